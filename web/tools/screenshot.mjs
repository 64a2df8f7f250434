// The README's pictures of the browser version on a Chromebook's, a tablet's (both ways) and a
// phone's screen (docs/web-chromebook.png, docs/web-tablet.png, docs/web-tablet-upright.png,
// docs/web-phone.png): the built site in headless Chromium with a fixed seed, a few digits
// found.
//   node web/tools/screenshot.mjs   (after scripts/build-web)

import path from "node:path";
import { fileURLToPath } from "node:url";
import { cell, centreOf, launchBrowser, openGame, serveSite } from "../tests/browser.mjs";
import { nativeStates } from "../tests/support.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const seed = 2027;

// The digit of each row of the grid, as the game session built natively deals them for the
// page's first puzzle (one-digit operands).
const [{ rows }] = nativeStates(seed, ["start 1 1"]);

const site = await serveSite();
const chromium = await launchBrowser();
/** @param {import("puppeteer-core").Page} page */
const play = async (page) => {
  for (const [digit, button] of /** @type {const} */ ([[7, "left"], [2, "left"], [5, "left"], [9, "left"]])) {
    const { x, y } = await centreOf(page, cell(rows.indexOf(digit) + 1, digit));
    await page.mouse.click(x, y, { button });
  }
  for (const [row, column] of [[rows.indexOf(4) + 1, 3], [rows.indexOf(4) + 1, 6], [rows.indexOf(0) + 1, 1]]) {
    const { x, y } = await centreOf(page, cell(row, column));
    await page.mouse.click(x, y, { button: "right" });
  }
};
// The puzzle begins at 0 on the page's clock, which then stands at 1:23.
/** @param {import("puppeteer-core").Page} page */
const clockAt = (page) =>
  page.evaluateOnNewDocument(() => {
    let reads = 0;
    Object.defineProperty(performance, "now", { value: () => (reads++ === 0 ? 0 : 83000) });
  });

const screens = [
  { name: "web-chromebook.png", width: 1366, height: 657, touch: false },
  { name: "web-tablet.png", width: 1024, height: 768, touch: true },
  { name: "web-tablet-upright.png", width: 768, height: 1024, touch: true },
  { name: "web-phone.png", width: 390, height: 844, touch: true },
];
for (const screen of screens) {
  const { page } = await openGame(chromium.browser, `${site.url}?seed=${seed}`, { ...screen, before: clockAt });
  await play(page);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await page.screenshot({ path: path.join(repo, "docs", screen.name) });
}

await chromium.close();
site.server.close();
