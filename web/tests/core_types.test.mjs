// The game core's values against their types: every object that the binding hands the page
// has exactly the fields that web/src/types.d.ts gives its interface, so that the page's
// checked script reads no field the core does not send and misses none that it does.

import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import ts from "typescript";
import { repo, wasmGame } from "./support.mjs";

/** The fields of each interface that types.d.ts exports, by the interface's name. */
function interfaceFields() {
  const file = path.join(repo, "web/src/types.d.ts");
  const source = ts.createSourceFile(file, fs.readFileSync(file, "utf8"), ts.ScriptTarget.Latest);
  /** @type {Map<string, string[]>} */
  const fields = new Map();
  for (const statement of source.statements) {
    if (!ts.isInterfaceDeclaration(statement)) continue;
    const names = statement.members.filter(ts.isPropertySignature).map((member) => member.name.getText(source));
    fields.set(statement.name.text, names);
  }
  return fields;
}

test("each value of the game core has the fields of its type, no more and no fewer", async () => {
  const game = await wasmGame(42, { now: 0 });
  const outcome = game.start(1, 1);
  const view = game.view();
  const key = game.key({ row: 1, column: 0 }, "right");
  const glyphs = view.equations.flat();
  /** @type {Record<string, object | undefined>} */
  const values = {
    Outcome: outcome,
    KeyResult: key,
    GridCell: key.cell ?? undefined,
    View: view,
    AnswerRow: view.rows[0],
    AnswerCell: view.rows[0].cells[0],
    PictureGlyph: glyphs.find((glyph) => "id" in glyph),
    SignGlyph: glyphs.find((glyph) => "sign" in glyph),
    SheetItem: game.worksheet(false)[0][0],
    DesignMeasures: game.module.designMeasures(),
  };
  const types = interfaceFields();
  for (const [name, value] of Object.entries(values)) {
    assert.ok(value, `the core hands over a ${name}`);
    const declared = types.get(name);
    assert.ok(declared, `types.d.ts declares ${name}`);
    assert.deepEqual(Object.keys(value).sort(), [...declared].sort(), name);
  }
});
