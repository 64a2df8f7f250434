// The design's measures in the page's style come from the game core: the site's style
// declares each as the core gives it, and the page's style draws with every one of them.

import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { designProperties } from "../tools/design_measures.mjs";
import { windowPlaces } from "../tools/window_places.mjs";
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

test("the site's style places the design's controls where the desktop window's file has them, and the page's style uses each place", () => {
  const fixture = `<widget class="QWidget" name="Tfzizode"><property name="geometry"><rect><x>0</x><y>0</y><width>1032</width><height>626</height></rect></property>
    <widget class="QPushButton" name="b_neu">
      <property name="geometry">
        <rect>
          <x>16</x>
          <y>-3</y>
          <width>129</width>
          <height>25</height>
        </rect>
      </property>
    </widget>
    <widget class="QLabel" name="l_text"><property name="geometry"><rect><x>1</x><y>2</y><width>3</width><height>4</height></rect></property></widget>`;
  assert.equal(windowPlaces(fixture, { b_neu: ["new", "x y width height"], l_text: ["text", "height"] }),
    ":root {\n  --new-x: 16;\n  --new-y: -3;\n  --new-width: 129;\n  --new-height: 25;\n  --text-height: 4;\n}\n");
  assert.throws(() => windowPlaces(fixture, { b_alt: ["old", "x"] }), /no b_alt/);
  assert.throws(() => windowPlaces(fixture + fixture, { b_neu: ["new", "x"] }), /b_neu twice/);

  const ui = fs.readFileSync(path.join(repo, "app", "fzizode.ui"), "utf8");
  const site = fs.readFileSync(path.join(siteDir, "style.css"), "utf8");
  const source = fs.readFileSync(path.join(repo, "web", "style.css"), "utf8");
  const declarations = [...windowPlaces(ui).matchAll(/(--[a-z0-9-]+): (-?\d+);/g)];
  assert.ok(declarations.some(([, name, value]) => name === "--new-task-x" && value === "16"), "the window's own file read");
  for (const [, name, value] of declarations) {
    assert.match(site, new RegExp(`:root\\{[^}]*${name}: ?${value}[;}]`), `the site's style declares ${name}: ${value}`);
    assert.ok(source.includes(`var(${name})`), `style.css draws with ${name}`);
  }
});
