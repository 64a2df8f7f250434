// The pictures as two sheets of one image each: the files of the house's form only, each
// picture whole, at its place, with ids of its own.

import { test } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { pageImage, pictureInSheet, pictureModules, pictureSheet } from "../tools/picture_data.mjs";
import { repo } from "./support.mjs";

const root = '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">';

test("a picture stands in its sheet at its place, its ids and the references to them made its own", () => {
  const { size, svg } = pictureInSheet("14030", `${root}
<!-- a cone -->
<title>Eistüte</title>
<defs><linearGradient id="c"><stop offset="0" stop-color="#fff"/></linearGradient>
<linearGradient id="cyl" href="#c"/></defs>
<rect fill="url(#c)" width="4" height="4"/><rect fill="url(#cyl)" width="2" height="2"/></svg>
`, 80, 40);
  assert.equal(size, 32);
  assert.equal(svg.replace(/\s*\n\s*/g, ""), '<svg x="80" y="40" width="32" height="32" viewBox="0 0 32 32">' +
    '<defs><linearGradient id="p14030-c"><stop offset="0" stop-color="#fff"/></linearGradient>' +
    '<linearGradient id="p14030-cyl" href="#p14030-c"/></defs>' +
    '<rect fill="url(#p14030-c)" width="4" height="4"/><rect fill="url(#p14030-cyl)" width="2" height="2"/></svg>');
});

test("files that are no plain picture of shapes and gradients are refused", () => {
  const cases = [
    ["another root", '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="40" viewBox="0 0 32 40"><rect/></svg>', /not a picture/],
    ["no end", `${root}<rect/>`, /not a picture/],
    ["a style", `${root}<rect style="fill:red"/></svg>`, /styles or scripts/],
    ["an event handler", `${root}<rect onclick="go()"/></svg>`, /styles or scripts/],
    ["an outside image", `${root}<image href="cat.png"/></svg>`, /more than shapes/],
    ["a script", `${root}<script>alert(1)</script></svg>`, /more than shapes/],
    ["a foreign object", `${root}<foreignObject><p>Hallo</p></foreignObject></svg>`, /more than shapes/],
    ["a quoted reference", `${root}<rect fill='url("#c")'/></svg>`, /not scoped/],
    ["a link elsewhere", `${root}<linearGradient id="a" href="other.svg#b"/></svg>`, /not scoped/],
    ["a reference to no id of its own", `${root}<rect fill="url(#elsewhere)"/></svg>`, /does not hold/],
  ];
  for (const [what, text, error] of cases) {
    assert.throws(() => pictureInSheet("14001", /** @type {string} */ (text), 0, 0), /** @type {RegExp} */ (error), /** @type {string} */ (what));
  }
});

test("a sheet places eight pictures a row in places of 40, an empty gutter of 40 between two, in one data: image", () => {
  const files = /** @type {[number, string][]} */ ([...Array(9).keys()].map((i) => [14040 + i, `${root}<rect width="1" height="1" fill="#ff0000"/></svg>`]));
  const sheet = pictureSheet(files);
  assert.deepEqual([sheet.width, sheet.height], [600, 120]);
  assert.deepEqual(sheet.places[14040], [0, 0]);
  assert.deepEqual(sheet.places[14047], [560, 0]);
  assert.deepEqual(sheet.places[14048], [0, 80]);
  assert.ok(sheet.image.startsWith("data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' width='600' height='120'"));
  assert.match(sheet.image, /<svg x='560' y='0' width='32' height='32' viewBox='0 0 32 32'>/, "each picture at its place, no larger than it is");
  assert.ok(!/[#"\n]/.test(sheet.image), "no character that a data: address or a style would take otherwise");
  assert.ok(sheet.image.includes("fill='%23ff0000'"));
});

test("the page's image of a sheet keeps its address whole, whatever it holds", () => {
  const image = "data:image/svg+xml,<svg a='1&2' b=\"3\"></svg>";
  const element = pageImage(image);
  assert.match(element, /^<img id="pictures-first" src="[^"]*" alt="" hidden>$/);
  const src = /src="([^"]*)"/.exec(element)?.[1].replaceAll("&quot;", '"').replaceAll("&amp;", "&");
  assert.equal(src, image);
});

test("the first puzzle's pictures (digits, help, first set) and the other three sets, each of the 51 once", () => {
  const { first, firstImage, more } = pictureModules(path.join(repo, "assets", "pictures"));
  const ids = (/** @type {string} */ text) => Object.keys(JSON.parse(/kSheet = (.*);/.exec(text)?.[1] ?? "{}").places).map(Number);
  assert.equal(JSON.parse(/kSheet = (.*);/.exec(first)?.[1] ?? "{}").image, undefined, "the first sheet's image is the page's");
  assert.equal((firstImage.match(/<svg x=/g) ?? []).length, 21, "and holds its 21 pictures");
  const firstIds = ids(first);
  const moreIds = ids(more);
  assert.deepEqual(firstIds, [...Array(20).keys()].map((i) => 14040 + i).concat(14099));
  assert.equal(moreIds.length, 30);
  assert.deepEqual(firstIds.filter((id) => moreIds.includes(id)), []);
  const image = JSON.parse(/kSheet = (.*);/.exec(more)?.[1] ?? "{}").image;
  assert.equal(new Set([...image.matchAll(/ id='([^']+)'/g)].map((m) => m[1])).size, [...image.matchAll(/ id='/g)].length, "no id twice");
});
