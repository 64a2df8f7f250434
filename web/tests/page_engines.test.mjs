// The page in the other engines of children's browsers, Firefox ESR (Gecko) and WebKitGTK
// (Safari's engine), through real clicks and keys as in Chromium: it loads without an error,
// plays by the mouse and by the keys, gives its examples, and shows each picture as its own
// file alone at the sizes where the engines drew their neighbours' slivers or drew them
// pixels off.

import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { cell, kTestTimeoutMs } from "./browser.mjs";
import { launchFirefox, launchFirefoxWindow, launchWebKit, probedSite, waitFor } from "./engines.mjs";
import { picturesUnlikeTheirFiles } from "./pictures_alone.mjs";
import { nativeStates, pictureSets } from "./support.mjs";

/** @typedef {import("./engines.mjs").Tab} Tab */

const kSetFirsts = (await pictureSets()).map((set) => set.first);
const kIds = { digit0: 14040, help: 14099 };

const kEngines = [
  {
    launch: launchFirefox,
    name: "Firefox",
    // A phone's width upright, a small window on its side at three device pixels a CSS pixel
    // (a phone on its side, by mouse, would grow its cells and scroll), the design, and a
    // laptop's screen at 150 %.
    screens: [
      { width: 390, height: 844 },
      { width: 900, height: 480, scale: 3 },
      { width: 1366, height: 657 },
      { width: 1280, height: 800, scale: 1.5 },
    ],
  },
  {
    launch: launchWebKit,
    name: "WebKit",
    // Its narrowest window, a tablet upright and the design at its own size (one device pixel
    // a CSS pixel here). The design at other sizes WebKit draws with the far pictures of a
    // sheet up to two device pixels off.
    screens: [{ width: 447, height: 844 }, { width: 768, height: 1024 }, { width: 1032, height: 656 }],
  },
];

/** @type {{url: string, close: () => void}} */
let site;
before(async () => { site = await probedSite(); });
after(() => site?.close());

/** The centre of the element of selector, in the viewport, scrolled into view. */
const centreOf = (/** @type {Tab} */ tab, /** @type {string} */ selector) => tab.evaluate((selector) => {
  const element = document.querySelector(selector);
  if (!element) throw new Error(`${selector} fehlt`);
  element.scrollIntoView({ block: "nearest" });
  const r = element.getBoundingClientRect();
  return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
}, selector);

/** @param {Tab} tab @param {string} selector */
const clickOn = async (tab, selector, /** @type {"left" | "right"} */ button = "left") => {
  const { x, y } = await centreOf(tab, selector);
  await tab.click(x, y, button);
};

/** What the status shows. */
const labels = (/** @type {Tab} */ tab) => tab.evaluate(() => ({
  errors: document.getElementById("errors")?.textContent,
  score: document.getElementById("score")?.textContent,
}));

/** The row and column of the focused cell, and whether its keyboard frame is drawn. */
const focusedCell = (/** @type {Tab} */ tab) => tab.evaluate(() => {
  const focused = /** @type {HTMLElement | null} */ (document.activeElement);
  if (!focused?.classList.contains("cell")) return null;
  return { row: Number(focused.dataset.row), column: Number(focused.dataset.column), frame: focused.matches(":focus-visible") && getComputedStyle(focused).outlineStyle !== "none" };
});

/** The number of cells left in a row. */
const cellsInRow = (/** @type {Tab} */ tab, /** @type {number} */ row) =>
  tab.evaluate((row) => document.querySelectorAll(`#answer-rows .cell[data-row="${row}"]`).length, row);

for (const engine of kEngines) {
  describe(engine.name, () => {
    /** @type {import("./engines.mjs").Engine} */
    let browser;
    before(async () => { browser = await engine.launch(); });
    after(() => browser?.close());

    test("the game loads, plays by clicks and by keys and gives its examples, without an error", { timeout: kTestTimeoutMs }, async () => {
      const seed = 11;
      const [state] = nativeStates(seed, ["start 1 1"]);
      const tab = await browser.open(`${site.url}?seed=${seed}`, { width: 1366, height: 657 });
      try {
      // The first tick takes the point of second 0, as the native game's "tick".
      await waitFor(tab, () => document.getElementById("score")?.textContent === "Punkte 19");

      // The mouse: a left click claims row 1's digit, a right click strikes out a wrong one in
      // row 2, a click on row 3's "?" gives its digit.
      const wrong = [...Array(10).keys()].find((digit) => ![state.rows[0], state.rows[1], state.rows[2]].includes(digit));
      await clickOn(tab, cell(1, state.rows[0]));
      await clickOn(tab, cell(2, wrong), "right");
      await clickOn(tab, cell(3, 10));
      const clicked = ["start 1 1", "tick", `press 0 1 ${state.rows[0]}`, `press 1 2 ${wrong}`, "press 0 3 10"];
      const byMouse = nativeStates(seed, clicked).pop();
      assert.deepEqual(await labels(tab), { errors: `Fehler ${byMouse?.errors}`, score: `Punkte ${byMouse?.score}` }, "after the clicks");
      assert.deepEqual([await cellsInRow(tab, 1), await cellsInRow(tab, 3)], [1, 1], "rows 1 and 3 solved");
      assert.equal(await tab.evaluate((selector) => document.querySelector(selector), cell(2, wrong)), null, "the struck-out digit is gone");

      // The keys: Tab brings the focus and its frame to the grid; the arrows move it, a digit
      // claims, Space claims the cell under the frame.
      for (let i = 0; i < 12 && !(await focusedCell(tab)); ++i) await tab.press("Tab");
      const first = await focusedCell(tab);
      assert.ok(first?.frame, `Tab brings the keyboard frame to the grid: ${JSON.stringify(first)}`);
      await tab.press("ArrowDown");
      const below = await focusedCell(tab);
      assert.ok(below && below.row > first.row && below.frame, `ArrowDown moves the frame down: ${JSON.stringify(below)}`);
      await tab.press(String(state.rows[below.row - 1]));
      assert.equal(await cellsInRow(tab, below.row), 1, "the digit key claims the row's digit");
      // Down to a row not yet solved, to its last cell, and Space claims that cell.
      for (let i = 0; i < 10; ++i) {
        await tab.press("ArrowDown");
        const at = await focusedCell(tab);
        if (at && (await cellsInRow(tab, at.row)) > 1) break;
      }
      await tab.press("End");
      const last = /** @type {{row: number, column: number, frame: boolean}} */ (await focusedCell(tab));
      const lastColumn = await tab.evaluate((row) => Math.max(...[...document.querySelectorAll(`#answer-rows .cell[data-row="${row}"]`)]
        .map((c) => Number(/** @type {HTMLElement} */ (c).dataset.column))), last?.row);
      assert.equal(last?.column, lastColumn, "End goes to the row's last cell");
      await tab.press(" ");
      const byKeys = nativeStates(seed, [...clicked, `press 0 ${below.row} ${state.rows[below.row - 1]}`, `press 0 ${last.row} ${last.column}`]).pop();
      assert.deepEqual(await labels(tab), { errors: `Fehler ${byKeys?.errors}`, score: `Punkte ${byKeys?.score}` }, "after the keys");

      // "Beispiele" sets the first example: its signs stand in the task.
      await clickOn(tab, "#examples");
      const example = nativeStates(seed, [...clicked, "example"]).pop();
      const signs = example?.equations.flatMap((equation) => [equation.includes("-") ? "-" : "+", "="]).join(" ");
      await waitFor(tab, () => [...document.querySelectorAll("#equations [data-sign]")].map((sign) => sign.textContent?.trim()[0]).join(" "), 10_000, signs);
      assert.deepEqual(await tab.evaluate(() => /** @type {any} */ (window).pageErrors), [], "no error");
      } finally {
        await tab.close();
      }
    });

    test("each picture of the grid, the rows and the task shows its own file alone, in every set, at each size", { timeout: kTestTimeoutMs }, async () => {
      /** @type {string[]} */
      const unlike = [];
      for (const screen of engine.screens) {
        const tab = await browser.open(`${site.url}?seed=6`, screen);
        const what = `${screen.width} × ${screen.height} at ${screen.scale ?? 1}`;
        try {
          unlike.push(...(await picturesUnlikeTheirFiles(tab, kSetFirsts, kIds)).map((found) => `${what}: ${found}`));
        } finally {
          await tab.close();
        }
      }
      assert.deepEqual(unlike, []);
    });
  });
}

// Past the page's last control Firefox takes the focus into its toolbar, and the page loses
// it (document.hasFocus()); a player's Tab there goes on through the toolbar and back into
// the page, which then has the focus again, and the grid its keyboard frame. WebDriver's keys
// are sent into the page, past the toolbar: with them the page never gets the focus back, and
// shows no frame on any control (headless or not), which no player meets.
test("Firefox: Tab on a keyboard goes past the page's end, through the browser's toolbar and back to the grid, its frame shown", { timeout: kTestTimeoutMs }, async () => {
  const firefox = await launchFirefoxWindow();
  try {
    const { page } = firefox;
    await page.goto(`${site.url}?seed=11`);
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
    // A click on the page's title gives the page the focus, as a player's first click does.
    const title = await page.evaluate(() => {
      const box = /** @type {HTMLElement} */ (document.querySelector(".title-bar h1")).getBoundingClientRect();
      const screen = /** @type {{mozInnerScreenX: number, mozInnerScreenY: number}} */ (/** @type {unknown} */ (window));
      return { x: screen.mozInnerScreenX + box.left + box.width / 2, y: screen.mozInnerScreenY + box.top + box.height / 2 };
    });
    firefox.click(title.x, title.y);
    await page.waitForFunction(() => document.hasFocus());
    const where = () => page.evaluate(() => {
      const focused = /** @type {HTMLElement | null} */ (document.activeElement);
      return { page: document.hasFocus(), cell: Boolean(focused?.classList.contains("cell")), frame: Boolean(focused?.matches(":focus-visible")) };
    });
    /** Presses Tab until the page's focus is where it should be, a few times at most. */
    const tabUntil = async (/** @type {string} */ what, /** @type {(state: {page: boolean, cell: boolean}) => boolean} */ holds) => {
      for (let i = 0; i < 20; ++i) {
        const before = JSON.stringify(await page.evaluate(() => [document.hasFocus(), document.activeElement?.outerHTML.slice(0, 60)]));
        firefox.press("Tab");
        // The key has come once the page's focus has moved, or (in the toolbar) after a while.
        await page.waitForFunction((before) => JSON.stringify([document.hasFocus(), document.activeElement?.outerHTML.slice(0, 60)]) !== before, { timeout: 1000 }, before).catch(() => {});
        if (holds(await where())) return;
      }
      throw new Error(`Tab never brought the focus ${what}`);
    };
    await tabUntil("to the grid", (state) => state.page && state.cell);
    assert.deepEqual(await where(), { page: true, cell: true, frame: true }, "the grid's frame shows");
    await tabUntil("past the page's end", (state) => !state.page);
    await tabUntil("back to the grid", (state) => state.page && state.cell);
    assert.deepEqual(await where(), { page: true, cell: true, frame: true }, "back in the page, the grid's frame shows again");
  } finally {
    await firefox.close();
  }
});
