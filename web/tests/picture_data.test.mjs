// The pictures as data: addresses: the files of the house's form only, each whole.

import { test } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { pictureAddress, pictureAddresses, pictureModules } from "../tools/picture_data.mjs";
import { repo } from "./support.mjs";

const root = '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">';

test("a picture becomes a data: address of its shapes, without comments, title and blanks", () => {
  const address = pictureAddress("14030", `${root}
<!-- a cone, 100% -->
<title>Eistüte</title>
<defs><linearGradient id="c"><stop offset="0" stop-color="#fff"/></linearGradient></defs>
  <rect fill="url(#c)"   width="4" height="4"/>
</svg>
`);
  assert.equal(address, "data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 32 32'>" +
    "<defs><linearGradient id='c'><stop offset='0' stop-color='%23fff'/></linearGradient></defs><rect fill='url(%23c)' width='4' height='4'/></svg>");
  assert.equal(decodeURIComponent(address.slice(address.indexOf(",") + 1)).includes("#fff"), true);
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
    ["a link elsewhere", `${root}<linearGradient id="a" href="other.svg#b"/></svg>`, /outside itself/],
  ];
  for (const [what, text, error] of cases) {
    assert.throws(() => pictureAddress("14001", /** @type {string} */ (text)), /** @type {RegExp} */ (error), /** @type {string} */ (what));
  }
});

test("the first puzzle's pictures (digits, help, first set) and the other three sets, each of the 51 once", async () => {
  const dir = path.join(repo, "assets", "pictures");
  assert.equal(pictureAddresses(dir).size, 51);
  const { first, more } = pictureModules(dir);
  const ids = (/** @type {string} */ text) => Object.keys(JSON.parse(/kPictures = Object\.freeze\((.*)\);/.exec(text)?.[1] ?? "{}")).map(Number);
  const firstIds = ids(first);
  const moreIds = ids(more);
  assert.deepEqual(firstIds, [...Array(20).keys()].map((i) => 14040 + i).concat(14099));
  assert.equal(moreIds.length, 30);
  assert.deepEqual(firstIds.filter((id) => moreIds.includes(id)), []);
});
