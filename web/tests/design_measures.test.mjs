// The design's measures in the page's style come from the game core: the site's style
// declares each as the core gives it, and the page's style draws with every one of them.

import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { designProperties } from "../tools/design_measures.mjs";
import { repo, siteDir, wasmGame } from "./support.mjs";

test("the site's style declares the game core's measures, and the page's style uses each", async () => {
  const { module: core } = await wasmGame(0, { now: 0 });
  const declarations = [...designProperties(core).matchAll(/(--[a-z-]+): (\d+(?:\.\d+)?);/g)];
  const measures = { ...core.designMeasures(), longPressMs: core.longPressMs };
  assert.equal(declarations.length, Object.keys(measures).length, "a declaration for each measure");
  const site = fs.readFileSync(path.join(siteDir, "style.css"), "utf8");
  const source = fs.readFileSync(path.join(repo, "web", "style.css"), "utf8");
  for (const [, name, value] of declarations) {
    assert.match(site, new RegExp(`:root\\{[^}]*${name}: ?${value}[;}]`), `the site's style declares ${name}: ${value}`);
    assert.ok(source.includes(`var(${name})`), `style.css draws with ${name}`);
  }
  assert.match(designProperties(core), /--task-panel-width: \d+;/, "named in kebab case");
});
