// The pictures as symbols of one inline SVG: ids kept apart, and files of another form refused.

import { test } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { pictureSprite, pictureSymbol } from "../tools/sprite.mjs";
import { repo } from "./support.mjs";

const root = '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">';

test("a picture's own ids and the references to them get its id before them", () => {
  const symbol = pictureSymbol("14030", `${root}
<!-- a cone -->
<title>Eistüte</title>
<defs><linearGradient id="c"><stop offset="0" stop-color="#fff"/></linearGradient>
<linearGradient id="cyl" href="#c"/></defs>
<rect fill="url(#c)" width="4" height="4"/><rect fill="url(#cyl)" width="2" height="2"/></svg>
`);
  assert.equal(symbol, `<symbol id="p14030" viewBox="0 0 32 32">
<defs><linearGradient id="p14030-c"><stop offset="0" stop-color="#fff"/></linearGradient>
<linearGradient id="p14030-cyl" href="#p14030-c"/></defs>
<rect fill="url(#p14030-c)" width="4" height="4"/><rect fill="url(#p14030-cyl)" width="2" height="2"/>
</symbol>`);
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
    assert.throws(() => pictureSymbol("14001", /** @type {string} */ (text)), /** @type {RegExp} */ (error), /** @type {string} */ (what));
  }
});

test("the sprite of the game's pictures holds each of the 51 once, and no id twice", () => {
  const sprite = pictureSprite(path.join(repo, "assets", "pictures"));
  const symbols = [...sprite.matchAll(/<symbol id="p(\d+)"/g)].map((match) => match[1]);
  assert.equal(symbols.length, 51);
  const ids = [...sprite.matchAll(/\bid="([^"]+)"/g)].map((match) => match[1]);
  assert.deepEqual(ids.filter((id, index) => ids.indexOf(id) !== index), []);
});
