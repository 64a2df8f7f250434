// Playing the page in headless Chromium, through real input only: mouse, touch and keys.

import { test } from "node:test";
import assert from "node:assert/strict";
import { browserAndSite, cell, centreOf, countPrintRequests, drawsSomething, firstTick, kTestTimeoutMs, labels, openGame, settableTime, textOf } from "./browser.mjs";
import { nativeStates, pictureSets, wasmGame } from "./support.mjs";

const shared = browserAndSite();

/**
 * Waits from now on for the closing message's close event, which comes in a task of its own
 * after the press that closed it (its [open] goes in the press); the page's own handler,
 * registered before, has run by then.
 * @param {import("puppeteer-core").Page} page
 * @returns {Promise<() => Promise<unknown>>} what to await once the message is being closed
 */
async function closeEvent(page) {
  await page.$eval("#message", (message) => {
    /** @type {any} */ (window).messageClosed = new Promise((resolve) => message.addEventListener("close", resolve, { once: true }));
  });
  return () => page.evaluate(() => /** @type {any} */ (window).messageClosed);
}

test("example 0 played by clicks ends with the score and the message of the native build", { timeout: kTestTimeoutMs }, async () => {
  const seed = 2026;
  /** @type {string[]} */
  const errors = [];
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, {
    before: async (page) => {
      await settableTime(page);
      // Anything the page's policy refused, or any error, shows here.
      page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
      page.on("pageerror", (error) => errors.push(String(error)));
    },
  });
  // The first tick takes the point of second 0; the native game gets the same tick.
  await page.waitForFunction(() => document.querySelector("#score")?.textContent === "Punkte 19");
  await page.click("#examples");
  const [, , example] = nativeStates(seed, ["start 1 1", "tick", "example"]);
  assert.equal(await page.$$eval('input[name="operand-1"]:checked', (items) => items.length), 1);

  // A wrong pick first, then every digit in its row.
  const presses = [[example.rows.indexOf(4) + 1, 5], ...[...Array(10).keys()].map((d) => [example.rows.indexOf(d) + 1, d])];
  for (const [row, column] of presses) {
    const { x, y } = await centreOf(page, cell(row, column));
    await page.mouse.click(x, y);
  }
  const native = nativeStates(seed, ["start 1 1", "tick", "example", ...presses.map(([r, c]) => `press 0 ${r} ${c}`)]).pop();
  assert.ok(native);
  assert.deepEqual(await labels(page), { errors: `Fehler ${native.errors}`, score: `Punkte ${native.score}` });
  await page.waitForSelector("#message[open]");
  assert.equal(await textOf(page, "#message-text"), native.message);
  assert.match(native.message, /^Gratulation! Du hast die Aufgabe gelöst!\nEndstand: /);
  // The signs, changed from the first puzzle's to the example's, are said as they show.
  assert.deepEqual(await page.$$eval("#equations [data-sign]", (signs) => signs.map((sign) => sign.textContent?.trim().replace(/\s+/g, " "))),
    example.equations.flatMap((equation) => [equation.includes("-") ? "- minus" : "+ plus", "= gleich"]));
  // Every digit stands as itself in the task panel now.
  const alts = await page.$$eval("#equations [role=img]", (images) => images.map((image) => image.getAttribute("aria-label")));
  assert.ok(alts.every((alt) => /^[0-9]$/.test(alt)), alts.join(" "));
  assert.deepEqual(errors, []);
  assert.deepEqual(await page.evaluate(() => [document.cookie, localStorage.length, sessionStorage.length]), ["", 0, 0],
    "nothing is saved");
  await context.close();
});

test("a right click strikes out without a menu, a long touch strikes out and a short one claims", { timeout: kTestTimeoutMs }, async () => {
  const seed = 11;
  const [state] = nativeStates(seed, ["start 1 1"]);
  const rowOf = (/** @type {number} */ digit) => state.rows.indexOf(digit) + 1;
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, {
    width: 390, height: 844, touch: true, before: settableTime,
  });
  await page.waitForFunction(() => document.querySelector("#score")?.textContent === "Punkte 19");
  const score = await textOf(page, "#score");
  const menus = await page.evaluate(() => {
    window.addEventListener("contextmenu", (event) => ((window.menuShown = !event.defaultPrevented)));
    return true;
  });
  assert.ok(menus);

  // What the live regions are told from here on, as a screen reader would hear it.
  await page.evaluate(() => {
    window.announced = [];
    for (const region of document.querySelectorAll("[role=status], [aria-live]")) {
      new MutationObserver(() => window.announced.push(region.textContent ?? "")).observe(region, {
        childList: true, characterData: true, subtree: true,
      });
    }
  });
  const wrong = (rowOf(2) === 1 ? 3 : 2);
  let at = await centreOf(page, cell(1, wrong));
  await page.mouse.click(at.x, at.y, { button: "right" });
  assert.equal(await page.$(cell(1, wrong)), null, "the struck-out cell is gone");
  assert.equal(await page.evaluate(() => window.menuShown), false, "the grid has no browser menu");
  assert.deepEqual(await page.evaluate(() => window.announced), [], "a strike-out that changes no label is not announced");

  const held = cell(2, state.rows[1] === 7 ? 8 : 7);
  // Whether the held cell ever showed that it is held, however fast the press goes by.
  await page.$eval(held, (button) => {
    new MutationObserver(() => {
      if (button.classList.contains("holding")) button.dataset.wasHeld = "true";
    }).observe(button, { attributes: true, attributeFilter: ["class"] });
  });
  const heldButton = await page.$(held);
  // The page's own clock times the hold: from the finger down to the cell gone.
  await page.evaluate((selector) => {
    const grid = /** @type {HTMLElement} */ (document.querySelector("#answer-rows"));
    grid.addEventListener("pointerdown", () => (window.heldFrom = Date.now()), { capture: true, once: true });
    new MutationObserver((_, observer) => {
      if (document.querySelector(selector)) return;
      window.struckAfter = Date.now() - window.heldFrom;
      observer.disconnect();
    }).observe(grid, { childList: true, subtree: true });
  }, held);
  at = await centreOf(page, held);
  await page.touchscreen.touchStart(at.x, at.y);
  await page.waitForFunction((selector) => !document.querySelector(selector), {}, held);
  await page.touchscreen.touchEnd();
  assert.equal(await heldButton?.evaluate((button) => button.dataset.wasHeld), "true", "a held cell shows it");
  assert.equal(await page.$(held), null, "a long touch strikes out");
  const struckAfter = await page.evaluate(() => window.struckAfter);
  assert.ok(struckAfter >= 400 && struckAfter <= 800, `struck out after ${struckAfter} ms, about half a second`);
  assert.equal(await textOf(page, "#score"), score, "striking out a wrong digit costs nothing");

  // The time of a long press is over for a touch once a finger put down after it has struck
  // out a wrong digit of another row by its own long press (the earlier finger's timer is due
  // first).
  const rowCells = (/** @type {number} */ row) => page.$$eval(`#answer-rows .cell[data-row="${row}"]`, (cells) => cells.map((c) => c.getAttribute("aria-label")));
  const longPressOver = async (/** @type {number} */ row) => {
    const other = cell(row, state.rows[row - 1] === 6 ? 5 : 6);
    const { x, y } = await centreOf(page, other);
    const finger = await page.touchscreen.touchStart(x, y);
    await page.waitForFunction((selector) => !document.querySelector(selector), {}, other);
    await finger.end();
  };

  // A finger that moves off its place, then rests and lifts, presses nothing.
  const dragged = cell(4, state.rows[3] === 6 ? 5 : 6);
  at = await centreOf(page, dragged);
  const draggedRow = await rowCells(4);
  const finger = await page.touchscreen.touchStart(at.x, at.y);
  await finger.move(at.x + 30, at.y);
  await longPressOver(6);
  await finger.end();
  assert.deepEqual(await rowCells(4), draggedRow, "a drag strikes nothing out");
  assert.deepEqual(await labels(page), { errors: "Fehler 0", score }, "a drag claims nothing");

  // A touch the browser cancels (the system took it over) presses nothing, then or later.
  const cancelled = cell(5, state.rows[4] === 6 ? 5 : 6);
  at = await centreOf(page, cancelled);
  const cancelledRow = await rowCells(5);
  const input = await page.createCDPSession();
  await input.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y }] });
  assert.equal(await page.$eval(cancelled, (button) => button.classList.contains("holding")), true, "held");
  await input.send("Input.dispatchTouchEvent", { type: "touchCancel", touchPoints: [] });
  await longPressOver(7);
  assert.deepEqual(await rowCells(5), cancelledRow, "a cancelled touch strikes nothing out");
  assert.deepEqual(await labels(page), { errors: "Fehler 0", score }, "a cancelled touch claims nothing");
  assert.equal(await page.$eval(cancelled, (button) => button.classList.contains("holding")), false, "no ring is left");

  const digit = state.rows[2];
  at = await centreOf(page, cell(3, digit));
  await page.touchscreen.tap(at.x, at.y);
  assert.deepEqual(await page.$$eval('#answer-rows .cell[data-row="3"]', (cells) => cells.map((c) => c.getAttribute("aria-label"))),
    [`${await page.$eval("#answer-rows li:nth-child(3) > [role=img]", (img) => img.getAttribute("aria-label"))}: ${digit}, gelöst`], "a tap claims, and the row says that it is solved");
  assert.ok((await page.$$eval("#equations [role=img]", (images) => images.map((image) => image.getAttribute("aria-label")))).includes(String(digit)));
  assert.equal(await textOf(page, "#errors"), "Fehler 0");
  const scoreNow = await textOf(page, "#score");
  assert.notEqual(scoreNow, score);
  assert.deepEqual((await page.evaluate(() => window.announced)).filter((text) => text.trim()), [scoreNow],
    "the claim's new score is announced, and nothing else");
  await context.close();
});

test("a tap that slides as far as the game core's slop claims; one that slides further presses nothing, however long it is held", { timeout: kTestTimeoutMs }, async () => {
  const seed = 11;
  const { touchSlopPx: slop } = await wasmGame(seed, { now: 0 });
  const [state] = nativeStates(seed, ["start 1 1"]);
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, {
    width: 390, height: 844, touch: true, before: settableTime,
  });
  await firstTick(page);
  const rowCells = (/** @type {number} */ row) => page.$$eval(`#answer-rows .cell[data-row="${row}"]`, (cells) => cells.map((c) => c.getAttribute("aria-label")));
  const score = (await labels(page)).score;
  // Each slide starts on its row's own digit, sideways (a slide up or down scrolls the page).
  for (const [row, slide] of [[1, slop - 1], [2, slop]]) {
    const at = await centreOf(page, cell(row, state.rows[row - 1]));
    const finger = await page.touchscreen.touchStart(at.x, at.y);
    await finger.move(at.x + slide, at.y);
    await finger.end();
    const cells = await rowCells(row);
    assert.equal(cells.length, 1, `a slide of ${slide} px claims`);
    assert.match(cells[0] ?? "", /, gelöst$/);
  }
  const solved = await labels(page);
  assert.notEqual(solved.score, score);
  assert.equal(solved.errors, "Fehler 0");

  // Past the slop the finger presses nothing: not on the lift, nor when its time of a long
  // press is over. A second finger, held from after the slide on a wrong digit of another
  // row, strikes that digit out only after the first one's time would have come.
  for (const [row, slide, other] of [[3, slop + 1, 5], [4, slop + 8, 6]]) {
    const before = await rowCells(row);
    const at = await centreOf(page, cell(row, state.rows[row - 1]));
    const finger = await page.touchscreen.touchStart(at.x, at.y);
    await finger.move(at.x + slide, at.y);
    // A digit that no row solved here has taken away.
    const wrong = cell(other, [...Array(10).keys()].find((digit) => !state.rows.slice(0, 4).includes(digit) && digit !== state.rows[other - 1]) ?? -1);
    const held = await centreOf(page, wrong);
    const second = await page.touchscreen.touchStart(held.x, held.y);
    await page.waitForFunction((selector) => !document.querySelector(selector), {}, wrong);
    await second.end();
    await finger.end();
    assert.deepEqual(await rowCells(row), before, `a slide of ${slide} px neither claims nor strikes out`);
    assert.deepEqual(await labels(page), solved, `a slide of ${slide} px costs nothing`);
  }
  await context.close();
});

test("the keyboard plays as on the desktop", { timeout: kTestTimeoutMs }, async () => {
  const seed = 99;
  const [state] = nativeStates(seed, ["start 1 1"]);
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, { before: settableTime });
  // The first tick takes its point now rather than in the middle of what is compared below.
  await firstTick(page);
  // The grid is described by the game core's words for the keys, as the desktop's is.
  const described = await page.$eval("#answer-rows", (rows) => document.getElementById(rows.getAttribute("aria-describedby") ?? "")?.textContent);
  assert.equal(described, (await wasmGame(seed, { now: 0 })).keysHelp());
  const focused = () => page.evaluate(() => document.activeElement?.getAttribute("aria-label") ?? document.activeElement?.id ?? "");
  // Tab reaches the grid: one stop, on row 1's first digit.
  for (let i = 0; i < 5 && !(await focused()).endsWith(": 0"); ++i) await page.keyboard.press("Tab");
  const name = (/** @type {number} */ row) => page.$eval(`#answer-rows li:nth-child(${row}) > [role=img]`, (img) => img.getAttribute("aria-label"));
  assert.equal(await focused(), `${await name(1)}: 0`);

  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("End");
  assert.equal(await focused(), `${await name(2)}: Hilfe`);
  await page.keyboard.press("ArrowLeft");
  assert.equal(await focused(), `${await name(2)}: 9`);

  // A digit key claims that digit for the cursor's row; the focus stays in the row.
  await page.keyboard.press(String(state.rows[1]));
  assert.equal(await focused(), `${await name(2)}: ${state.rows[1]}, gelöst`);
  assert.equal(await page.$$eval('#answer-rows .cell[data-row="2"]', (cells) => cells.length), 1);

  // Delete strikes out a wrong digit; Space claims the right one; "?" gives the help.
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Home");
  const first = await focused();
  const wrongFirst = state.rows[2] !== Number(first.split(": ")[1]);
  await page.keyboard.press(wrongFirst ? "Delete" : "ArrowRight");
  if (!wrongFirst) await page.keyboard.press("Delete");
  assert.equal(await textOf(page, "#errors"), "Fehler 0");
  assert.equal(await page.$$eval('#answer-rows .cell[data-row="3"]', (cells) => cells.length), 9);
  while ((await focused()) !== `${await name(3)}: ${state.rows[2]}`) await page.keyboard.press("ArrowRight");
  const before = await textOf(page, "#score");
  await page.keyboard.press("Space");
  assert.notEqual(await textOf(page, "#score"), before);
  await page.keyboard.press("ArrowDown");
  // "?" as a German keyboard types it: with Shift.
  await page.keyboard.down("Shift");
  await page.keyboard.press("?");
  await page.keyboard.up("Shift");
  assert.equal(await page.$$eval('#answer-rows .cell[data-column="10"]', (cells) => cells.length), 0, "the help is used");
  assert.equal(await textOf(page, "#errors"), "Fehler 0");

  // A click aims the cursor at its cell, as on the desktop: Space then claims the same cell.
  const wrong = await page.$$eval('#answer-rows .cell[data-row="6"]', (cells, digit) =>
    cells.map((cell) => Number(/** @type {HTMLElement} */ (cell).dataset.column)).find((column) => column !== digit && column !== 10), state.rows[5]);
  const target = await centreOf(page, `#answer-rows .cell[data-row="6"][data-column="${wrong}"]`);
  await page.mouse.click(target.x, target.y);
  assert.equal(await textOf(page, "#errors"), "Fehler 1");
  assert.equal(await focused(), `${await name(6)}: ${wrong}`, "the focus went with the cursor");
  await page.keyboard.press("Space");
  assert.equal(await textOf(page, "#errors"), "Fehler 2");
  // A press that removes the focused cell leaves the focus on the cell the cursor stands on
  // now, not on the page.
  await page.mouse.click(target.x, target.y, { button: "right" });
  assert.equal(await page.$(`#answer-rows .cell[data-row="6"][data-column="${wrong}"]`), null, "struck out");
  assert.match(await focused(), new RegExp(`^${await name(6)}: \\d$`), "the focus is on a cell of the row");

  // Enter deals a new task from anywhere, and presses no focused button.
  const equations = await page.$eval("#equations", (list) => list.textContent);
  await page.focus("#examples");
  await page.keyboard.press("Enter");
  assert.notEqual(await page.$eval("#equations", (list) => list.textContent), equations);
  assert.equal(await page.$$eval("#answer-rows .cell", (cells) => cells.length), 110);
  assert.equal(await page.$eval('input[name="operand-1"]', (item) => item.checked), true, "no example was loaded");
  await context.close();
});

test("with Shift the grid's named keys do nothing, as on the desktop", { timeout: kTestTimeoutMs }, async () => {
  const seed = 99;
  const [state] = nativeStates(seed, ["start 1 1"]);
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, { before: settableTime });
  await firstTick(page);
  const focused = () => page.evaluate(() => document.activeElement?.getAttribute("aria-label") ?? document.activeElement?.id ?? "");
  // The cursor on a wrong digit in the middle of row 2, where every one of these keys would
  // act alone: move the cursor, strike the digit out or claim it.
  for (let i = 0; i < 5 && !(await page.evaluate(() => document.activeElement?.classList.contains("cell"))); ++i) await page.keyboard.press("Tab");
  await page.keyboard.press("ArrowDown");
  const column = state.rows[1] === 4 ? 5 : 4;
  for (let i = 0; i < column; ++i) await page.keyboard.press("ArrowRight");
  const aimed = await focused();
  assert.match(aimed, new RegExp(`: ${column}$`));
  const grid = await page.$("#answer-rows");
  assert.ok(grid);
  const seen = async () => ({ focused: await focused(), ...(await labels(page)) });
  const before = await seen();
  const pixels = Buffer.from(await grid.screenshot());
  for (const key of /** @type {const} */ (["ArrowRight", "ArrowDown", "ArrowLeft", "ArrowUp", "Home", "End", "Delete", "Backspace", "Space", "x"])) {
    await page.keyboard.down("Shift");
    await page.keyboard.press(key);
    await page.keyboard.up("Shift");
    const after = await seen();
    assert.equal(after.focused, aimed, `Shift+${key} leaves the cursor where it was`);
    assert.deepEqual(after, before, `Shift+${key} changes neither the score nor the errors`);
    assert.ok(Buffer.from(await grid.screenshot()).equals(pixels), `Shift+${key} changes nothing the grid shows`);
  }
  await context.close();
});

test("Enter with Shift, Ctrl or Alt does nothing on any control, as on the desktop", { timeout: kTestTimeoutMs }, async () => {
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=99`, {
    before: async (page) => {
      await settableTime(page);
      await countPrintRequests(page);
    },
  });
  await firstTick(page);
  // "Drucken" pressed prints; from then on the pictures that a print waits for are there, so
  // that a request to print would come within the key's own handling.
  const { x, y } = await centreOf(page, "#print");
  await page.mouse.click(x, y);
  await page.waitForFunction(() => /** @type {any} */ (window).printRequests === 1);
  const seen = async () => ({
    equations: await page.$eval("#equations", (list) => list.textContent),
    operandDigits: await page.$$eval('input[name^="operand-"]', (items) => items.map((item) => /** @type {HTMLInputElement} */ (item).checked)),
    ...(await labels(page)),
    cells: await page.$$eval("#answer-rows .cell", (cells) => cells.map((c) => c.getAttribute("aria-label")).join()),
    printRequests: await page.evaluate(() => /** @type {any} */ (window).printRequests),
  });
  const before = await seen();
  for (const [control, what] of [["#new-task", "deals"], ["#examples", "loads an example"], ["#print", "prints"],
    ['#answer-rows .cell[tabindex="0"]', "presses the cell"]]) {
    for (const modifier of /** @type {const} */ (["Shift", "Control", "Alt"])) {
      await page.focus(control);
      await page.keyboard.down(modifier);
      await page.keyboard.press("Enter");
      await page.keyboard.up(modifier);
      assert.deepEqual(await seen(), before, `${modifier}+Enter on ${control} ${what}`);
    }
  }
  await context.close();
});

test("Enter on the page's own controls does what each does and deals no new task", { timeout: kTestTimeoutMs }, async () => {
  // A seed that is none: the page says so in a note that can be closed.
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=keiner`, { before: countPrintRequests });
  const equations = await page.$eval("#equations", (list) => list.textContent);
  const printRequests = () => page.evaluate(() => /** @type {any} */ (window).printRequests);
  const checked = () => page.$$eval("#with-solution, #with-answer-key", (boxes) => boxes.map((box) => /** @type {HTMLInputElement} */ (box).checked));
  const enterOn = async (/** @type {string} */ selector) => {
    await page.focus(selector);
    await page.keyboard.press("Enter");
  };
  const printed = async (/** @type {number} */ requests) => {
    await page.waitForFunction((n) => /** @type {any} */ (window).printRequests === n, {}, requests);
    const sheets = await page.$$eval("#worksheet .sheet", (all) => all.length);
    await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    return sheets;
  };

  await enterOn("#print");
  assert.equal(await printed(1), 1, "Drucken prints the puzzle");
  await enterOn("#with-solution");
  assert.deepEqual(await checked(), [true, false], "Mit Lösungsblatt is ticked");
  await enterOn("#with-answer-key");
  assert.deepEqual(await checked(), [false, true], "Mit Lösungsschlüssel is ticked, instead");
  await enterOn("#with-answer-key");
  assert.deepEqual(await checked(), [false, false]);
  // The class set's number, typed and confirmed with Enter, prints the class set.
  await page.click("#class-set-count", { count: 3 });
  await page.keyboard.type("2");
  await page.keyboard.press("Enter");
  assert.equal(await printed(2), 2, "a class set of two");
  await enterOn("#class-set");
  assert.equal(await printed(3), 2, "Blätter drucken prints it again");
  await enterOn("#notice-close");
  assert.equal(await page.$eval("#notice", (note) => /** @type {HTMLElement} */ (note).hidden), true, "the note is closed");
  assert.equal(await page.$eval("#equations", (list) => list.textContent), equations, "no new task was dealt");
  assert.equal(await printRequests(), 3);
  // The offer of a new version loads it.
  await page.$eval("#update", (offer) => { /** @type {HTMLElement} */ (offer).hidden = false; });
  await Promise.all([page.waitForNavigation(), enterOn("#update")]);
  await context.close();
});

test("the clock shows the time at every tick, as often as the game core ticks", { timeout: kTestTimeoutMs }, async () => {
  const { clockTickMs } = await wasmGame(2, { now: 0 });
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=2`, { before: settableTime });
  // The game's time runs twice as fast as the page's, so that every tick shows a new time;
  // the times between five new times shown.
  const gaps = await page.evaluate(() => new Promise((resolve) => {
    const clock = /** @type {HTMLElement} */ (document.getElementById("clock-time"));
    /** @type {number[]} */
    const shown = [];
    const start = Date.now();
    const run = setInterval(() => ((/** @type {any} */ (window).testNow = 2 * (Date.now() - start))), 20);
    new MutationObserver(() => {
      shown.push(Date.now());
      if (shown.length < 6) return;
      clearInterval(run);
      resolve(shown.slice(1).map((at, i) => at - shown[i]));
    }).observe(clock, { childList: true, characterData: true, subtree: true });
  }));
  // A busy machine delays a tick now and then; the middle gap is the clock's.
  const middle = /** @type {number[]} */ (gaps).toSorted((a, b) => a - b)[2];
  assert.ok(Math.abs(middle - clockTickMs) < 50, `${gaps.join(", ")} ms between the times shown, not ${clockTickMs}`);
  await context.close();
});

test("every picture of every set, the digits and the help is drawn", { timeout: kTestTimeoutMs }, async () => {
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=4`, { before: settableTime });
  /** @type {string[]} */
  const blank = [];
  const check = async (/** @type {string} */ selector, /** @type {string} */ what) => {
    for (const element of await page.$$(selector)) {
      if (!(await drawsSomething(page, element))) blank.push(`${what} ${await element.evaluate((e) => /** @type {SVGElement} */ (e).dataset.picture)}`);
    }
  };
  await check('#answer-rows li:first-child .cell', "digit");
  for (const { number: set } of await pictureSets()) {
    const { x, y } = await centreOf(page, `input[name="picture-set"][value="${set}"]`);
    await page.mouse.click(x, y);
    await page.waitForFunction((s) => document.querySelector(`input[name="picture-set"][value="${s}"]`)?.matches(":checked"), {}, set);
    await check("#answer-rows > li > [role=img]", `set ${set}, picture`);
    // Each cell is named after its row's picture of this set.
    const stale = await page.$$eval("#answer-rows > li", (rows) => rows.flatMap((row) => {
      const name = row.querySelector("[role=img]")?.getAttribute("aria-label");
      return [...row.querySelectorAll(".cell")].map((c) => c.getAttribute("aria-label") ?? "").filter((label) => !label.startsWith(`${name}: `));
    }));
    assert.deepEqual(stale, [], `set ${set}: cells named after another picture`);
  }
  assert.deepEqual(blank, [], "pictures that draw nothing");

  // After new puzzles each picture of the task shows what its row's picture shows: of the
  // ten row pictures, its own is the one it looks most like, pixel by pixel.
  for (let deal = 0; deal < 3; ++deal) await page.keyboard.press("Enter");
  const shot = Buffer.from(await page.screenshot()).toString("base64");
  const unlike = await page.evaluate(async (png) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext("2d"));
    context.drawImage(image, 0, 0);
    const scale = image.naturalWidth / innerWidth;
    const pixels = (/** @type {Element} */ e) => {
      const r = e.getBoundingClientRect();
      return context.getImageData(Math.round(r.left * scale), Math.round(r.top * scale), Math.round(r.width * scale), Math.round(r.height * scale)).data;
    };
    const distance = (/** @type {Uint8ClampedArray} */ a, /** @type {Uint8ClampedArray} */ b) => {
      let sum = 0;
      for (let i = 0; i < Math.min(a.length, b.length); ++i) sum += Math.abs(a[i] - b[i]);
      return sum;
    };
    const rows = [...document.querySelectorAll("#answer-rows > li > [role=img]")].map((e) => ({ id: /** @type {HTMLElement} */ (e).dataset.picture, pixels: pixels(e) }));
    return [...document.querySelectorAll("#equations [role=img]")].flatMap((e) => {
      const id = /** @type {HTMLElement} */ (e).dataset.picture;
      if (!rows.some((row) => row.id === id)) return [];  // a digit of the task, solved: no row shows it
      const own = pixels(e);
      const nearest = rows.reduce((best, row) => (distance(own, row.pixels) < distance(own, best.pixels) ? row : best));
      return nearest.id === id ? [] : [`${id} looks like ${nearest.id}`];
    });
  }, shot);
  assert.deepEqual(unlike, [], "task pictures unlike their rows' pictures");
  await context.close();
});

test("the closing message takes the focus and blocks the board while the clock goes on", { timeout: kTestTimeoutMs }, async () => {
  const seed = 5;
  const [state] = nativeStates(seed, ["start 1 1"]);
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, {
    before: async (page) => {
      await settableTime(page);
      // The page's ticks are counted, so that the test can wait for the clock's next ones.
      await page.evaluateOnNewDocument(() => {
        /** @type {any} */ (window).ticks = 0;
        const every = window.setInterval;
        window.setInterval = /** @type {any} */ ((/** @type {() => void} */ handler, /** @type {number} */ ms) =>
          every(() => { handler(); ++(/** @type {any} */ (window).ticks); }, ms));
      });
    },
  });
  await firstTick(page);
  for (let digit = 0; digit < 10; ++digit) {
    const { x, y } = await centreOf(page, cell(state.rows.indexOf(digit) + 1, digit));
    await page.mouse.click(x, y);
  }
  await page.waitForSelector("#message[open]");
  assert.equal(await page.evaluate(() => document.activeElement?.id), "message-ok");
  const blocked = await labels(page);
  // A second of the game passes: the clock shows it.
  const clock = await textOf(page, "#clock");
  await page.evaluate(() => ((/** @type {any} */ (window).testNow += 1000)));
  await page.waitForFunction((shown) => document.querySelector("#clock")?.textContent !== shown, {}, clock);
  const { x, y } = await centreOf(page, cell(state.rows.indexOf(0) + 1, 0));
  await page.mouse.click(x, y);
  await page.mouse.click(x, y, { button: "right" });
  assert.equal(await page.evaluate(() => document.activeElement?.id), "message-ok", "the message keeps the focus");
  const focusedCell = () => page.evaluate(() => document.activeElement?.classList.contains("cell"));
  let closed = await closeEvent(page);
  await page.keyboard.press("Enter");
  await closed();
  assert.equal(await focusedCell(), true, "the focus is back on the grid");
  assert.equal((await labels(page)).errors, blocked.errors, "the presses on the board were not taken");
  // Closed, the clock has stopped: two ticks later, five seconds of the game on, it shows the
  // same time.
  const stopped = await textOf(page, "#clock");
  const ticks = await page.evaluate(() => /** @type {any} */ (window).ticks);
  await page.evaluate(() => ((/** @type {any} */ (window).testNow += 5000)));
  await page.waitForFunction((n) => /** @type {any} */ (window).ticks >= n + 2, {}, ticks);
  assert.equal(await textOf(page, "#clock"), stopped);

  // A further left press shows the message again; Esc closes it too, for the game as well:
  // the next press shows it once more.
  await page.mouse.click(x, y);
  await page.waitForSelector("#message[open]");
  closed = await closeEvent(page);
  await page.keyboard.press("Escape");
  await closed();
  assert.equal(await focusedCell(), true, "the focus is back on the grid");
  await page.mouse.click(x, y);
  await page.waitForSelector("#message[open]");
  await context.close();
});

test("a press on \"Neue Aufgabe\" right after the press that closes the closing message deals a new puzzle", { timeout: kTestTimeoutMs }, async () => {
  const seed = 5;
  // The moves so far, for the native game to tell the rows of each puzzle.
  const script = ["start 1 1"];
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, { before: settableTime });
  await firstTick(page);
  const newTask = await centreOf(page, "#new-task");
  const equations = () => page.$eval("#equations", (list) => list.textContent);
  /** @type {Record<string, (ok: {x: number, y: number}) => Promise<void>>} */
  const closers = {
    "a click on OK": (ok) => page.mouse.click(ok.x, ok.y),
    "Esc": () => page.keyboard.down("Escape"),
  };
  const cpu = await page.createCDPSession();
  for (const [closer, close] of Object.entries(closers)) {
    const rows = nativeStates(seed, script).at(-1)?.rows ?? [];
    for (let digit = 0; digit < 10; ++digit) {
      const at = await centreOf(page, cell(rows.indexOf(digit) + 1, digit));
      await page.mouse.click(at.x, at.y);
      script.push(`press 0 ${rows.indexOf(digit) + 1} ${digit}`);
    }
    script.push("close", "new 1 1");
    await page.waitForSelector("#message[open]");
    const solved = await equations();
    const ok = await centreOf(page, "#message-ok");
    // The press that closes and the click on "Neue Aufgabe" go to the browser at once, as
    // from a quick hand, and the page runs slowly, as on a busy device: the click comes before
    // the task that sends the dialog's close event.
    const closed = await closeEvent(page);
    await cpu.send("Emulation.setCPUThrottlingRate", { rate: 20 });
    await Promise.all([close(ok), page.mouse.click(newTask.x, newTask.y)]);
    await cpu.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    if (closer === "Esc") await page.keyboard.up("Escape");
    await closed();
    assert.equal(await page.$eval("#message", (message) => /** @type {HTMLDialogElement} */ (message).open), false);
    assert.notEqual(await equations(), solved, `after ${closer}: a new puzzle is dealt`);
    assert.equal(await page.$$eval("#answer-rows .cell", (cells) => cells.length), 110, `after ${closer}: on a fresh grid`);
    assert.equal(await page.evaluate(() => document.activeElement?.id), "new-task",
      `after ${closer}: the focus stays where the press put it, the late close event takes it nowhere`);
  }
  await context.close();
});
