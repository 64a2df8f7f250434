// The page in headless Chromium, through real input only: mouse, touch and keys.

import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { cell, centreOf, drawsSomething, launchBrowser, openGame, serveSite, textOf } from "./browser.mjs";
import { nativeStates } from "./support.mjs";

// A hung browser fails its test instead of the whole run.
const kTestTimeoutMs = 180_000;

/** @type {Awaited<ReturnType<typeof launchBrowser>>} */
let chromium;
/** @type {Awaited<ReturnType<typeof serveSite>>} */
let site;

before(async () => {
  site = await serveSite();
  chromium = await launchBrowser();
});
after(async () => {
  await chromium?.close();
  site?.server.close();
});

/** @param {number} ms */
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/**
 * The page's clock stands still at 0: it ticks, but no time passes.
 * @param {import("puppeteer-core").Page} page
 */
const stopTime = (page) => page.evaluateOnNewDocument(() => Object.defineProperty(performance, "now", { value: () => 0 }));

/** @param {import("puppeteer-core").Page} page */
const labels = async (page) => ({ errors: await textOf(page, "#errors"), score: await textOf(page, "#score") });

test("example 0 played by clicks ends with the score and the message of the native build", { timeout: kTestTimeoutMs }, async () => {
  const seed = 2026;
  /** @type {string[]} */
  const errors = [];
  const { page, context } = await openGame(chromium.browser, `${site.url}?seed=${seed}`, {
    before: async (page) => {
      await stopTime(page);
      // Anything the page's policy refused, or any error, shows here.
      page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
      page.on("pageerror", (error) => errors.push(String(error)));
    },
  });
  // The first tick takes the point of second 0; the native game gets the same tick.
  await page.waitForFunction(() => document.querySelector("#score")?.textContent === "Punkte 19");
  await page.click("#examples");
  const [, , example] = nativeStates(seed, ["start 0 0", "tick", "example"]);
  assert.equal(await page.$$eval('input[name="operand-1"]:checked', (items) => items.length), 1);

  // A wrong pick first, then every digit in its row.
  const presses = [[example.rows.indexOf(4) + 1, 5], ...[...Array(10).keys()].map((d) => [example.rows.indexOf(d) + 1, d])];
  for (const [row, column] of presses) {
    const { x, y } = await centreOf(page, cell(row, column));
    await page.mouse.click(x, y);
  }
  const native = nativeStates(seed, ["start 0 0", "tick", "example", ...presses.map(([r, c]) => `press 0 ${r} ${c}`)]).pop();
  assert.ok(native);
  assert.deepEqual(await labels(page), { errors: `Fehler ${native.errors}`, score: `Punkte ${native.score}` });
  await page.waitForSelector("#message[open]");
  assert.equal(await textOf(page, "#message-text"), native.message);
  assert.match(native.message, /^Gratulation! Du hast die Aufgabe gelöst!\nEndstand: /);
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
  const [state] = nativeStates(seed, ["start 0 0"]);
  const rowOf = (/** @type {number} */ digit) => state.rows.indexOf(digit) + 1;
  const { page, context } = await openGame(chromium.browser, `${site.url}?seed=${seed}`, {
    width: 390, height: 844, touch: true, before: stopTime,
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

  // A finger that moves off its place, then rests and lifts, presses nothing.
  const dragged = cell(4, state.rows[3] === 6 ? 5 : 6);
  at = await centreOf(page, dragged);
  const cellsBefore = await page.$$eval("#answer-rows .cell", (cells) => cells.length);
  await page.touchscreen.touchStart(at.x, at.y);
  await page.touchscreen.touchMove(at.x + 30, at.y);
  await sleep(700);
  await page.touchscreen.touchEnd();
  assert.equal(await page.$$eval("#answer-rows .cell", (cells) => cells.length), cellsBefore, "a drag strikes nothing out");
  assert.deepEqual(await labels(page), { errors: "Fehler 0", score }, "a drag claims nothing");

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

test("the keyboard plays as on the desktop", { timeout: kTestTimeoutMs }, async () => {
  const seed = 99;
  const [state] = nativeStates(seed, ["start 0 0"]);
  const { page, context } = await openGame(chromium.browser, `${site.url}?seed=${seed}`, { before: stopTime });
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
  await page.keyboard.press("?");
  assert.equal(await page.$$eval('#answer-rows .cell[data-column="10"]', (cells) => cells.length), 0, "the help is used");
  assert.equal(await textOf(page, "#errors"), "Fehler 0");

  // Enter deals a new task from anywhere, and presses no focused button.
  const equations = await page.$eval("#equations", (list) => list.textContent);
  await page.focus("#examples");
  await page.keyboard.press("Enter");
  assert.notEqual(await page.$eval("#equations", (list) => list.textContent), equations);
  assert.equal(await page.$$eval("#answer-rows .cell", (cells) => cells.length), 110);
  assert.equal(await page.$eval('input[name="operand-1"]', (item) => item.checked), true, "no example was loaded");
  await context.close();
});

test("every picture of the four sets, the digits and the help is drawn", { timeout: kTestTimeoutMs }, async () => {
  const { page, context } = await openGame(chromium.browser, `${site.url}?seed=4`, { before: stopTime });
  /** @type {string[]} */
  const blank = [];
  const check = async (/** @type {string} */ selector, /** @type {string} */ what) => {
    for (const element of await page.$$(selector)) {
      if (!(await drawsSomething(page, element))) blank.push(`${what} ${await element.evaluate((e) => /** @type {SVGElement} */ (e).dataset.picture)}`);
    }
  };
  await check('#answer-rows li:first-child .cell', "digit");
  for (const set of [0, 1, 2, 3]) {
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
  await context.close();
});

test("the closing message takes the focus and blocks the board while the clock goes on", { timeout: kTestTimeoutMs }, async () => {
  const seed = 5;
  const [state] = nativeStates(seed, ["start 0 0"]);
  const { page, context } = await openGame(chromium.browser, `${site.url}?seed=${seed}`);
  for (let digit = 0; digit < 10; ++digit) {
    const { x, y } = await centreOf(page, cell(state.rows.indexOf(digit) + 1, digit));
    await page.mouse.click(x, y);
  }
  await page.waitForSelector("#message[open]");
  assert.equal(await page.evaluate(() => document.activeElement?.id), "message-ok");
  const blocked = await labels(page);
  const clock = await textOf(page, "#clock");
  await page.waitForFunction((shown) => document.querySelector("#clock")?.textContent !== shown, {}, clock);
  const { x, y } = await centreOf(page, cell(state.rows.indexOf(0) + 1, 0));
  await page.mouse.click(x, y);
  await page.mouse.click(x, y, { button: "right" });
  assert.equal(await page.evaluate(() => document.activeElement?.id), "message-ok", "the message keeps the focus");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#message:not([open])");
  assert.equal((await labels(page)).errors, blocked.errors, "the presses on the board were not taken");

  // A further left press shows the message again; Esc closes it too.
  await page.mouse.click(x, y);
  await page.waitForSelector("#message[open]");
  await page.keyboard.press("Escape");
  await page.waitForSelector("#message:not([open])");
  // Closed, the clock has stopped.
  const stopped = await textOf(page, "#clock");
  await sleep(2000);
  assert.equal(await textOf(page, "#clock"), stopped);
  await context.close();
});

test("phones, and a desktop at 200 % zoom: nothing scrolls sideways, no button is smaller than 24 × 24, no text below 14 px", { timeout: kTestTimeoutMs }, async () => {
  // A window of 1280 × 800 zoomed to 200 % lays out 640 × 400 CSS px at two device pixels each.
  for (const [width, height, touch, scale] of [[320, 568, true, 3], [390, 844, true, 3], [844, 390, true, 3], [640, 400, false, 2]]) {
    const { page, context } = await openGame(chromium.browser, `${site.url}?seed=1`, { width, height, touch, scale });
    const facts = await page.evaluate(() => {
      const visible = (/** @type {Element} */ e) => e.getClientRects().length > 0 && !e.closest(".visually-hidden");
      const small = [...document.querySelectorAll("button")]
        .filter(visible)
        .map((b) => b.getBoundingClientRect())
        .filter((r) => r.width < 24 || r.height < 24);
      const textElements = [...document.querySelectorAll("body *")].filter(
        (e) => visible(e) && [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent?.trim()));
      return {
        overflow: document.documentElement.scrollWidth - window.innerWidth,
        small: small.length,
        smallestText: Math.min(...textElements.map((e) => parseFloat(getComputedStyle(e).fontSize))),
        cells: document.querySelectorAll("#answer-rows .cell").length,
      };
    });
    assert.deepEqual(facts, { overflow: 0, small: 0, smallestText: facts.smallestText, cells: 110 }, `${width} × ${height}`);
    assert.ok(facts.smallestText >= 14, `${width} × ${height}: text of ${facts.smallestText} px`);
    await context.close();
  }
});

test("axe finds no violation: fresh game, mid-game, message open, phone", { timeout: kTestTimeoutMs }, async () => {
  const require = createRequire(import.meta.url);
  const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
  /** @param {import("puppeteer-core").Page} page @param {string} when */
  const check = async (page, when) => {
    const violations = await page.evaluate(async (source) => {
      if (!("axe" in window)) new Function(source)();
      const result = await /** @type {any} */ (window).axe.run(document);
      return result.violations.map((/** @type {any} */ v) => `${v.id}: ${v.nodes.map((/** @type {any} */ n) => n.target).join(", ")}`);
    }, axeSource);
    assert.deepEqual(violations, [], when);
  };
  const seed = 8;
  const [state] = nativeStates(seed, ["start 0 0"]);
  // axe is injected as a script of the test; the page's policy would refuse it.
  const bypass = (/** @type {import("puppeteer-core").Page} */ page) => page.setBypassCSP(true);
  const desktop = await openGame(chromium.browser, `${site.url}?seed=${seed}`, { before: bypass });
  await check(desktop.page, "fresh game");
  for (let digit = 0; digit < 9; ++digit) {
    const { x, y } = await centreOf(desktop.page, cell(state.rows.indexOf(digit) + 1, digit));
    await desktop.page.mouse.click(x, y, { button: digit % 3 === 0 ? "right" : "left" });
  }
  await check(desktop.page, "mid-game");
  const { x, y } = await centreOf(desktop.page, cell(state.rows.indexOf(9) + 1, 9));
  await desktop.page.mouse.click(x, y);
  await desktop.page.waitForSelector("#message[open]");
  await check(desktop.page, "message open");
  await desktop.context.close();
  const phone = await openGame(chromium.browser, `${site.url}?seed=${seed}`, { width: 320, height: 568, touch: true, before: bypass });
  await check(phone.page, "phone");
  await phone.context.close();
});

test("installed once, the game starts and plays offline, and Chromium finds it installable", { timeout: kTestTimeoutMs }, async () => {
  const own = await serveSite();
  const { page } = await openGame(chromium.browser, `${own.url}?seed=3`, { lasting: true });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const client = await page.createCDPSession();
  const { installabilityErrors } = await client.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  // Offline: the server is gone.
  const closed = new Promise((resolve) => own.server.close(resolve));
  own.server.closeAllConnections();
  await closed;

  await page.reload();
  await page.waitForSelector("html[data-ready]");
  assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), "true");
  const [state] = nativeStates(3, ["start 0 0"]);
  const { x, y } = await centreOf(page, cell(1, state.rows[0]));
  await page.mouse.click(x, y);
  assert.equal(await page.$$eval('#answer-rows .cell[data-row="1"]', (cells) => cells.length), 1);
  const picture = await page.$("#equations [role=img]");
  assert.ok(picture && await drawsSomething(page, picture), "the pictures came from the cache");
  await page.close();
});

test("bad conditions: a blocked .wasm, a bad seed and no JavaScript each get a German note", { timeout: kTestTimeoutMs }, async () => {
  const blocked = await openGame(chromium.browser, site.url, {
    before: async (page) => {
      await page.setRequestInterception(true);
      page.on("request", (request) => (request.url().endsWith(".wasm") ? request.abort() : request.continue()));
    },
  });
  assert.equal(await blocked.page.evaluate(() => document.documentElement.dataset.ready), "failed");
  assert.match(await textOf(blocked.page, "#notice"), /^Das Spiel konnte nicht geladen werden\./);
  await blocked.context.close();

  const badSeed = await openGame(chromium.browser, `${site.url}?seed=4294967296`);
  assert.match(await textOf(badSeed.page, "#notice"), /keine ganze Zahl von 0 bis 4294967295\. Es gilt ein zufälliges Spiel\./);
  assert.equal(await badSeed.page.$$eval("#answer-rows .cell", (cells) => cells.length), 110);
  await badSeed.context.close();

  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto(site.url);
  assert.match(await page.$eval("main", (main) => main.innerText), /Razuraviziv braucht JavaScript\./);
  await context.close();
});

test("the worksheet prints as vectors: one page, two with the solution, gradients kept", { timeout: kTestTimeoutMs }, async () => {
  const seed = 12;
  const [state] = nativeStates(seed, ["start 0 0"]);
  const { page, context } = await openGame(chromium.browser, `${site.url}?seed=${seed}`);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "razuraviziv-print-"));
  /** @param {string} name */
  const pdf = async (name) => {
    const file = path.join(dir, name);
    await page.pdf({ path: file, preferCSSPageSize: true });
    const info = execFileSync("pdfinfo", [file], { encoding: "utf8" });
    return {
      pages: Number(/^Pages:\s+(\d+)/m.exec(info)?.[1]),
      text: execFileSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" }).replace(/[ \t]+/g, " "),
      images: execFileSync("pdfimages", ["-list", file], { encoding: "utf8" }).trim().split("\n").length - 2,
    };
  };
  // A digit solved on screen stays a picture on paper: the sheet is the puzzle as dealt.
  const claim = await centreOf(page, cell(1, state.rows[0]));
  await page.mouse.click(claim.x, claim.y);
  const sheet = await pdf("sheet.pdf");
  assert.deepEqual(await page.$$eval("#worksheet .sheet:first-child [data-picture]", (pictures) =>
    pictures.map((picture) => Number(/** @type {HTMLElement} */ (picture).dataset.picture)).filter((id) => id >= 14040 && id <= 14049)),
  [], "no digit picture on the puzzle page");
  assert.equal(sheet.pages, 1);
  assert.equal(sheet.images, 0, "the pictures stay vectors");
  for (const text of ["Razuraviziv", "Name: ______________________ Datum: ______________", "Welche Ziffer steht für welches Bild?"]) {
    assert.ok(sheet.text.includes(text), text);
  }
  assert.ok(!sheet.text.includes("Lösung"));
  assert.doesNotMatch(sheet.text, /[0-9]/, "the puzzle page gives no digit away");

  await page.click("#with-solution");
  const both = await pdf("with-solution.pdf");
  assert.equal(both.pages, 2);
  assert.equal(both.images, 0);
  assert.ok(both.text.includes("Lösung") && both.text.includes("Die Aufgaben:"));
  assert.doesNotMatch(both.text.split("\f")[0], /[0-9]/, "the puzzle page gives no digit away");
  state.equations.forEach((equation, i) => {
    const [, a, sign, b, c] = /^(\d+)([+-])(\d+)=(\d+)$/.exec(equation) ?? [];
    assert.ok(both.text.includes(`${i + 1}. ${a} ${sign} ${b} = ${c}`), equation);
  });

  // "Symbole 2" shades its pictures with gradients, which reach the paper as PDF shadings.
  const shaded = (/** @type {string} */ name) => fs.readFileSync(path.join(dir, name)).includes("/ShadingType");
  assert.ok(!shaded("with-solution.pdf"), "the food pictures have no gradients");
  const { x, y } = await centreOf(page, 'input[name="picture-set"][value="2"]');
  await page.mouse.click(x, y);
  await pdf("symbols-2.pdf");
  assert.ok(shaded("symbols-2.pdf"), "the gradients of \"Symbole 2\" are printed");
  fs.rmSync(dir, { recursive: true, force: true });
  await context.close();
});
