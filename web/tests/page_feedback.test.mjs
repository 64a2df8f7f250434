// What a child sees and a screen reader hears of a move: a wrong press marked at its cell,
// the changed labels announced once (never the clock's drain), and the focus back where it
// was after the closing message.

import { test } from "node:test";
import assert from "node:assert/strict";
import { browserAndSite, cell, centreOf, firstTick, kTestTimeoutMs, labels, openGame, settableTime } from "./browser.mjs";
import { nativeStates } from "./support.mjs";

const shared = browserAndSite();

/**
 * Keeps what the page's live regions are told from now on, as a screen reader would hear it.
 * @param {import("puppeteer-core").Page} page
 */
const listen = (page) =>
  page.evaluate(() => {
    /** @type {any} */ (window).heard = [];
    for (const region of document.querySelectorAll("[role=status], [role=alert], [aria-live]:not([aria-live=off])")) {
      new MutationObserver(() => /** @type {any} */ (window).heard.push(region.textContent?.trim() ?? ""))
        .observe(region, { childList: true, characterData: true, subtree: true });
    }
  });
/** @param {import("puppeteer-core").Page} page @returns {Promise<string[]>} */
const heard = (page) => page.evaluate(() => /** @type {any} */ (window).heard);

test("a wrong claim and a wrong strike-out flash red at the cell, without moving anything", { timeout: kTestTimeoutMs }, async () => {
  const seed = 17;
  const [state] = nativeStates(seed, ["start 1 1"]);
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, { before: settableTime });
  await firstTick(page);
  const wrong = cell(1, (state.rows[0] + 1) % 10);
  const pixels = async (/** @type {string} */ selector) => {
    const box = await (await page.$(selector))?.boundingBox();
    assert.ok(box);
    return { box, shot: Buffer.from(await page.screenshot({ clip: box })) };
  };
  const calm = await pixels(wrong);
  const { x, y } = await centreOf(page, wrong);
  await page.mouse.click(x, y);
  const marked = await pixels(wrong);
  assert.equal((await labels(page)).errors, "Fehler 1");
  assert.notDeepEqual(marked.shot, calm.shot, "the wrong cell shows it at once");
  assert.deepEqual(marked.box, calm.box, "and stays where it was");
  const fade = await page.$eval(wrong, (button) => button.getAnimations({ subtree: true }).map((a) => a.effect?.getComputedTiming().endTime));
  assert.ok(fade.length === 1 && Number(fade[0]) <= 700, `the mark fades within a moment (${fade} ms)`);
  await page.$eval(wrong, (button) => Promise.all(button.getAnimations({ subtree: true }).map((a) => a.finished)));
  assert.deepEqual((await pixels(wrong)).shot, calm.shot, "the mark is gone after a moment");

  // The same wrong press again while its mark still shows: the mark starts anew.
  await page.mouse.click(x, y);
  await page.waitForFunction((selector) => {
    const marks = document.querySelector(selector)?.getAnimations({ subtree: true }) ?? [];
    return marks.length === 1 && Number(marks[0].currentTime) >= 250;
  }, {}, wrong);
  await page.mouse.click(x, y);
  const running = await page.$eval(wrong, (button) => button.getAnimations({ subtree: true }).map((a) => Number(a.currentTime)));
  assert.equal(running.length, 1, "one mark");
  assert.ok(running[0] < 150, `the mark started anew (${running[0]} ms in)`);

  // Striking out the row's own digit is wrong too: the cell stays, marked.
  const own = cell(2, state.rows[1]);
  const ownCalm = await pixels(own);
  const at = await centreOf(page, own);
  await page.mouse.click(at.x, at.y, { button: "right" });
  assert.equal((await labels(page)).errors, "Fehler 4");
  assert.notDeepEqual((await pixels(own)).shot, ownCalm.shot);

  // A "?" key once the help is gone is a wrong claim too: the mark stands at the cell the
  // cursor is on, since the help's own cell is no longer there.
  const help = await centreOf(page, cell(3, 10));
  await page.mouse.click(help.x, help.y);
  assert.equal(await page.$$eval('#answer-rows .cell[data-column="10"]', (cells) => cells.length), 0, "the help is taken");
  await page.focus('#answer-rows .cell[tabindex="0"]');
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Home");
  const cursorCell = await page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement).dataset.column);
  assert.notEqual(cursorCell, "9");
  await page.keyboard.press("?");
  assert.equal((await labels(page)).errors, "Fehler 5");
  assert.deepEqual(await page.$$eval(".cell.wrong", (cells) => cells.map((c) => [/** @type {HTMLElement} */ (c).dataset.row, /** @type {HTMLElement} */ (c).dataset.column])),
    [["4", cursorCell]]);
  await context.close();
});

test("without motion the mark of a wrong press stands still until the next move", { timeout: kTestTimeoutMs }, async () => {
  const seed = 17;
  const [state] = nativeStates(seed, ["start 1 1"]);
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, {
    before: async (page) => {
      await settableTime(page);
      await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
    },
  });
  const wrong = cell(1, (state.rows[0] + 1) % 10);
  const box = await (await page.$(wrong))?.boundingBox();
  assert.ok(box);
  const calm = Buffer.from(await page.screenshot({ clip: box }));
  const { x, y } = await centreOf(page, wrong);
  await page.mouse.click(x, y);
  const marked = Buffer.from(await page.screenshot({ clip: box }));
  // Nothing of it runs out with time: no animation, no transition.
  assert.equal(await page.$eval(wrong, (button) => button.getAnimations({ subtree: true }).length), 0, "the mark stands");
  assert.deepEqual(Buffer.from(await page.screenshot({ clip: box })), marked, "the mark stands");
  assert.notDeepEqual(marked, calm);
  const other = await centreOf(page, cell(3, (state.rows[2] + 1) % 10));
  await page.mouse.click(other.x, other.y, { button: "right" });
  assert.deepEqual(Buffer.from(await page.screenshot({ clip: box })), calm, "gone at the next move");
  await context.close();
});

test("moves are announced by what they changed, once; the clock's drain and its ticks are not", { timeout: kTestTimeoutMs }, async () => {
  const seed = 23;
  const [state] = nativeStates(seed, ["start 1 1"]);
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, { before: settableTime });
  await firstTick(page);
  await listen(page);
  // Ten seconds pass: the clock shows them and takes a point, unannounced.
  await page.evaluate(() => ((/** @type {any} */ (window).testNow = 10_500)));
  await page.waitForFunction(() => document.querySelector("#score")?.textContent === "Punkte 18");
  assert.equal(await page.$eval("#clock", (clock) => clock.textContent?.trim()), "Zeit 00:10");
  assert.deepEqual(await heard(page), [], "the clock is not read out by itself");

  const click = async (/** @type {number} */ row, /** @type {number} */ column, /** @type {"left" | "right"} */ button = "left") => {
    const { x, y } = await centreOf(page, cell(row, column));
    await page.mouse.click(x, y, { button });
  };
  await click(1, (state.rows[0] + 1) % 10);
  await click(2, (state.rows[1] + 1) % 10, "right");
  await click(3, state.rows[2]);
  const gained = (await labels(page)).score;
  await click(4, (state.rows[3] + 1) % 10);
  await click(5, (state.rows[4] + 1) % 10);
  assert.deepEqual(await heard(page), ["Fehler 1, Punkte 8", gained, "Fehler 2, Punkte " + (Number(gained.split(" ")[1]) - 10),
    "Fehler 3, Punkte " + (Number(gained.split(" ")[1]) - 20)],
  "a wrong claim: errors and points; a strike-out of a wrong digit: nothing; a right claim: points");
  await context.close();
});

test("a tick or a move rewrites only the labels it changes: a screen reader's place on the others stays", { timeout: kTestTimeoutMs }, async () => {
  const seed = 23;
  const [state] = nativeStates(seed, ["start 1 1"]);
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, { before: settableTime });
  await firstTick(page);
  // Every change of "Fehler N" and "Punkte N" in the document, as a screen reader is told of
  // it: a text written anew is a new line to read, and its old one is gone from under the
  // reader's cursor, whether its words differ or not.
  await page.evaluate(() => {
    const w = /** @type {any} */ (window);
    /** @type {Set<string>} */
    const rewritten = new Set();
    const note = (/** @type {MutationRecord[]} */ records) => {
      for (const record of records) {
        const node = record.target instanceof Element ? record.target : record.target.parentElement;
        rewritten.add(node?.closest("#errors, #score")?.id ?? "?");
      }
    };
    const observer = new MutationObserver(note);
    for (const id of ["errors", "score"]) {
      observer.observe(/** @type {HTMLElement} */ (document.getElementById(id)), { childList: true, characterData: true, subtree: true });
    }
    w.takeRewritten = () => {
      note(observer.takeRecords());
      const labels = [...rewritten].sort();
      rewritten.clear();
      return labels;
    };
  });
  const click = async (/** @type {number} */ row, /** @type {number} */ column, /** @type {"left" | "right"} */ button = "left") => {
    const { x, y } = await centreOf(page, cell(row, column));
    await page.mouse.click(x, y, { button });
  };
  const steps = [
    { what: "a tick that shows one second more", changed: [], act: async () => {
      await page.evaluate(() => ((/** @type {any} */ (window).testNow = 1500)));
      await page.waitForFunction(() => document.querySelector("#clock-time")?.textContent === "00:01");
    } },
    { what: "a strike-out of a wrong digit", changed: [], act: () => click(2, (state.rows[1] + 1) % 10, "right") },
    { what: "a right claim", changed: ["score"], act: () => click(3, state.rows[2]) },
    { what: "a wrong claim", changed: ["errors", "score"], act: () => click(1, (state.rows[0] + 1) % 10) },
  ];
  for (const step of steps) {
    const before = await labels(page);
    await step.act();
    const after = await labels(page);
    const changed = /** @type {const} */ (["errors", "score"]).filter((label) => before[label] !== after[label]);
    assert.deepEqual(changed, step.changed, `${step.what}: the labels it changes`);
    assert.deepEqual(await page.evaluate(() => /** @type {any} */ (window).takeRewritten()), step.changed, `${step.what}: only those are written`);
  }
  await context.close();
});

test("after the closing message, by mouse, touch or keyboard, the focus is back where it was", { timeout: kTestTimeoutMs }, async () => {
  const seed = 5;
  const [state] = nativeStates(seed, ["start 1 1"]);
  const focused = (/** @type {import("puppeteer-core").Page} */ page) =>
    page.evaluate(() => document.activeElement?.getAttribute("aria-label") ?? document.activeElement?.id ?? document.activeElement?.tagName);
  const rowOf = (/** @type {number} */ digit) => state.rows.indexOf(digit) + 1;
  // The dialog's close event comes in a task after its [open] goes; the page's own handler,
  // which moves the focus, was registered before this one.
  const whenClosed = (/** @type {import("puppeteer-core").Page} */ page) => page.evaluate(() => {
    /** @type {any} */ (window).messageClosed = new Promise((resolve) =>
      /** @type {HTMLDialogElement} */ (document.getElementById("message")).addEventListener("close", resolve, { once: true }));
  });

  // Played by keys from the grid, closed by a click on "OK": the focus goes back to the grid.
  const keys = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, { before: settableTime });
  for (let i = 0; i < 8 && !(await keys.page.evaluate(() => document.activeElement?.classList.contains("cell"))); ++i) await keys.page.keyboard.press("Tab");
  for (let digit = 0; digit < 10; ++digit) {
    while ((await keys.page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement).dataset.row)) !== String(rowOf(digit))) {
      await keys.page.keyboard.press(Number(await keys.page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement).dataset.row)) < rowOf(digit) ? "ArrowDown" : "ArrowUp");
    }
    await keys.page.keyboard.press(String(digit));
  }
  await keys.page.waitForSelector("#message[open]");
  const ok = await centreOf(keys.page, "#message-ok");
  await whenClosed(keys.page);
  await keys.page.mouse.click(ok.x, ok.y);
  await keys.page.evaluate(() => /** @type {any} */ (window).messageClosed);
  assert.match(await focused(keys.page), /^.+: 9, gelöst$/, "closed by mouse: the cell that had the focus, where 9 was claimed");
  await keys.context.close();

  // Played by touch, nothing focused: closed by a tap, the focus goes to the grid's cell,
  // not to the page.
  const touch = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, { width: 390, height: 844, touch: true, before: settableTime });
  for (let digit = 0; digit < 10; ++digit) {
    const { x, y } = await centreOf(touch.page, cell(rowOf(digit), digit));
    await touch.page.touchscreen.tap(x, y);
  }
  await touch.page.waitForSelector("#message[open]");
  const tapOk = await centreOf(touch.page, "#message-ok");
  await whenClosed(touch.page);
  await touch.page.touchscreen.tap(tapOk.x, tapOk.y);
  await touch.page.evaluate(() => /** @type {any} */ (window).messageClosed);
  assert.match(await focused(touch.page), /^.+: \d, gelöst$/, "closed by touch: the grid's cell");
  await touch.context.close();
});
