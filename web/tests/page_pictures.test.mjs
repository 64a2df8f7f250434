// Each picture on the page, as the player sees it, is its own file drawn alone: the digits of
// the answer grid and the pictures of the task and of the rows, in every picture set, in
// Chromium (the other engines: page_engines.test.mjs).

import { test } from "node:test";
import assert from "node:assert/strict";
import { browserAndSite, kTestTimeoutMs, openGame } from "./browser.mjs";
import { puppeteerTab } from "./engines.mjs";
import { picturesUnlikeTheirFiles } from "./pictures_alone.mjs";
import { pictureSets } from "./support.mjs";

const shared = browserAndSite();

// Picture id of symbol 0 of each set, as the game core numbers them; the digits' and the help's.
const kSetFirsts = (await pictureSets()).map((set) => set.first);
const kIds = { digit0: 14040, help: 14099 };

test("each digit of the grid and each picture of the task and of the rows shows its own file, in every set", { timeout: kTestTimeoutMs }, async () => {
  // The design at one and at two CSS pixels a design pixel, where each picture's place in its
  // sheet falls on whole pixels; then the design, a phone upright and on its side and a
  // laptop at 150 %, where the browser rounds each picture's edges its own way.
  const screens = [
    { width: 1032, height: 656, scale: 2 }, { width: 2064, height: 1312, scale: 1 },
    { width: 1366, height: 657, scale: 1 }, { width: 390, height: 844, scale: 1, touch: true }, { width: 844, height: 390, scale: 3, touch: true },
    { width: 1280, height: 800, scale: 1.5 },
  ];
  for (const screen of screens) {
    const what = `${screen.width} × ${screen.height} at ${screen.scale}`;
    const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=6`, screen);
    const tab = puppeteerTab(page, "Chromium", () => context.close());
    assert.deepEqual(await picturesUnlikeTheirFiles(tab, kSetFirsts, kIds), [], `${what}: pictures unlike their files`);
    await tab.close();
  }
});
