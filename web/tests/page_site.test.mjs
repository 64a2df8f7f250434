// The page as a site: accessibility by axe, offline play, updates, bad conditions and print.

import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { browserAndSite, cell, centreOf, clickOn, countPrintRequests, drawsSomething, kTestTimeoutMs, openGame, serveSite, textOf } from "./browser.mjs";
import { nativeStates, pictureSets, repo, siteDir, wasmGame } from "./support.mjs";
import { serve } from "../tools/serve.mjs";
import { writeServiceWorker } from "../tools/service_worker.mjs";

const shared = browserAndSite();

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
  const [state] = nativeStates(seed, ["start 1 1"]);
  // axe is injected as a script of the test; the page's policy would refuse it.
  const bypass = (/** @type {import("puppeteer-core").Page} */ page) => page.setBypassCSP(true);
  const desktop = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, { before: bypass });
  assert.equal(await desktop.page.$eval("main", (main) => main.getAttribute("aria-busy")), null, "the game is no longer busy");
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
  const phone = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, { width: 320, height: 568, touch: true, before: bypass });
  await check(phone.page, "phone");
  await phone.context.close();
});

test("installed once, the game starts and plays offline, and Chromium finds it installable", { timeout: kTestTimeoutMs }, async (t) => {
  const own = await serveSite();
  t.after(() => own.server.closeAllConnections());
  t.after(() => own.server.listening && own.server.close());
  const { page } = await openGame(shared.chromium.browser, `${own.url}?seed=3`, { lasting: true });
  t.after(() => page.close());
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  assert.equal(await page.$eval("#update", (offer) => /** @type {HTMLElement} */ (offer).hidden), true,
    "a first visit's worker is no new version");
  // Every icon that the page and its manifest name is there, a PNG of its size.
  const icons = await page.evaluate(async () => {
    const manifest = await (await fetch(/** @type {HTMLLinkElement} */ (document.querySelector('link[rel="manifest"]')).href)).json();
    const named = [...document.querySelectorAll('link[rel~="icon"], link[rel="apple-touch-icon"]')].map((link) => /** @type {HTMLLinkElement} */ (link).href)
      .concat(manifest.icons.map((/** @type {{src: string}} */ icon) => new URL(icon.src, location.href).href));
    return Promise.all(named.map(async (href) => {
      const image = new Image();
      image.src = href;
      const loaded = await image.decode().then(() => true, () => false);
      return `${href.split("/").pop()} ${loaded ? `${image.naturalWidth}×${image.naturalHeight}` : "missing"}`;
    }));
  });
  assert.deepEqual(icons.sort(), ["icon-180.png 180×180", "icon-192.png 192×192", "icon-32.png 32×32", "icon-512.png 512×512"]);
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
  const [state] = nativeStates(3, ["start 1 1"]);
  const { x, y } = await centreOf(page, cell(1, state.rows[0]));
  await page.mouse.click(x, y);
  assert.equal(await page.$$eval('#answer-rows .cell[data-row="1"]', (cells) => cells.length), 1);
  const picture = await page.$("#equations [role=img]");
  assert.ok(picture && await drawsSomething(page, picture), "the pictures came from the cache");
  // The other sets' pictures, which the page loads when one is chosen, are kept as well.
  const set = await centreOf(page, 'input[name="picture-set"][value="3"]');
  await page.mouse.click(set.x, set.y);
  await page.waitForFunction(() => document.querySelector("#answer-rows [role=img]")?.classList.contains("sheet-more"));
  const figure = await page.$("#answer-rows [role=img]");
  assert.ok(figure && await drawsSomething(page, figure), "the other sets came from the cache");
});

/**
 * Two builds that differ, this one and the same with a changed script and its own worker, on
 * a host of their own that serves the first until deploy() puts the second up in its place.
 * @param {import("node:test").TestContext} t
 * @param {{maxAge?: number}} [options] as serve() takes them
 */
async function twoBuilds(t, options = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "razuraviziv-update-"));
  const [first, second, live] = ["first", "second", "live"].map((name) => path.join(dir, name));
  fs.cpSync(siteDir, first, { recursive: true });
  fs.cpSync(siteDir, second, { recursive: true });
  fs.appendFileSync(path.join(second, "app.js"), '\ndocument.documentElement.dataset.build = "second";\n');
  const secondCache = writeServiceWorker(second, path.join(repo, "web", "sw.js"), "test");
  fs.symlinkSync(first, live);
  const host = await serve(live, 0, options);
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  t.after(() => host.server.closeAllConnections());
  t.after(() => host.server.close());
  const deploy = () => {
    fs.symlinkSync(second, `${live}.new`);
    fs.renameSync(`${live}.new`, live);
  };
  return { url: host.url, secondCache, deploy };
}

/**
 * Opens the game in the browser's own context, which keeps service workers, and waits until
 * its worker controls it.
 * @param {string} url
 */
async function openControlled(url) {
  const { page } = await openGame(shared.chromium.browser, url, { lasting: true });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === "activated");
  return page;
}

test("a new build reaches a player on a host that lets browsers keep files: offered at once, shown by the second reload", { timeout: kTestTimeoutMs }, async (t) => {
  // Every file but sw.js may be kept by the browser for an hour, as many hosts set it.
  const { url, secondCache, deploy } = await twoBuilds(t, { maxAge: 3600 });
  const page = await openControlled(`${url}?seed=4`);
  t.after(() => page.close());

  // The second build goes up; the player reloads once.
  deploy();
  await page.reload();
  await page.waitForSelector("html[data-ready]");
  await page.evaluate(() => ((/** @type {any} */ (window).stillHere = true)));
  await page.waitForSelector("#update:not([hidden])", { timeout: 30_000 });
  assert.equal(await page.evaluate(() => /** @type {any} */ (window).stillHere), true, "the page did not reload by itself");
  assert.equal(await page.evaluate(() => document.documentElement.dataset.build), undefined, "the running game is the first build's");
  assert.equal(await textOf(page, "#update"), "Neue Version – neu laden");
  // The new worker deletes the old cache as it takes over.
  await page.waitForFunction(async () => (await caches.keys()).length === 1);
  assert.deepEqual(await page.evaluate(() => caches.keys()), [secondCache], "only the new version's cache is left");

  // On a phone on its side, where the title bar is not shown, the offer stands in view, and
  // a press on it is a press on it. (Only the size changes: another kind of screen would
  // reload the page.)
  const viewport = page.viewport();
  await page.setViewport({ ...viewport, width: 844, height: 390 });
  assert.deepEqual(await page.$eval("#update", (offer) => {
    const r = offer.getBoundingClientRect();
    return { inView: r.width > 0 && r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
      pressed: document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === offer };
  }), { inView: true, pressed: true }, "the offer on a phone on its side");
  if (viewport) await page.setViewport(viewport);

  // The second reload, here by the offer, shows the new build.
  const { x, y } = await centreOf(page, "#update");
  await Promise.all([page.waitForNavigation(), page.mouse.click(x, y)]);
  await page.waitForSelector("html[data-ready]");
  assert.equal(await page.evaluate(() => document.documentElement.dataset.build), "second");
  assert.equal(await page.$eval("#update", (offer) => /** @type {HTMLElement} */ (offer).hidden), true, "nothing more to offer");
});

test("the tab of a first visit is offered a new build too, once its first worker has come", { timeout: kTestTimeoutMs }, async (t) => {
  const { url, deploy } = await twoBuilds(t);
  // The first visit: its worker comes and takes the page over, which is no new version.
  const first = await openControlled(`${url}?seed=4`);
  t.after(() => first.close());
  assert.equal(await first.$eval("#update", (offer) => /** @type {HTMLElement} */ (offer).hidden), true, "no offer for the first worker");
  await first.evaluate(() => ((/** @type {any} */ (window).stillHere = true)));

  // The second build goes up, and the browser finds it as the player opens the game in
  // another tab: both tabs are offered it.
  deploy();
  const second = await openControlled(`${url}?seed=5`);
  t.after(() => second.close());
  for (const page of [second, first]) await page.waitForSelector("#update:not([hidden])", { timeout: 30_000 });
  assert.equal(await first.evaluate(() => /** @type {any} */ (window).stillHere), true, "the first tab did not reload by itself");
  assert.equal(await first.evaluate(() => document.documentElement.dataset.build), undefined, "the first tab's game is the first build's");

  // A press on the offer in the first tab loads the new build there.
  const { x, y } = await centreOf(first, "#update");
  await Promise.all([first.waitForNavigation(), first.mouse.click(x, y)]);
  await first.waitForSelector("html[data-ready]");
  assert.equal(await first.evaluate(() => document.documentElement.dataset.build), "second");
  assert.equal(await first.$eval("#update", (offer) => /** @type {HTMLElement} */ (offer).hidden), true, "nothing more to offer");
});

/**
 * The controls that could be used: enabled buttons, radio buttons and check boxes.
 * @param {import("puppeteer-core").Page} page
 */
const usableControls = (page) =>
  page.$$eval("button, input", (controls) =>
    controls.filter((c) => !c.matches(":disabled") && c.getClientRects().length > 0 && !c.closest("dialog"))
      .map((c) => c.id || c.textContent?.trim() || /** @type {HTMLInputElement} */ (c).value));

/**
 * Whether the words that the game is loading are on screen.
 * @param {import("puppeteer-core").Page} page
 */
const saysLoading = (page) => page.$eval("#loading", (words) =>
  getComputedStyle(words).visibility === "visible" && words.getBoundingClientRect().height > 0);

test("a slow first visit says that the game is loading from the first paint until the puzzle stands", { timeout: kTestTimeoutMs }, async (t) => {
  const context = await shared.chromium.browser.createBrowserContext();
  t.after(() => context.close());
  const page = await context.newPage();
  await page.setViewport({ width: 1366, height: 657 });
  await page.emulateNetworkConditions({ download: 400 * 1024 / 8, upload: 400 * 1024 / 8, latency: 400 });
  await page.emulateCPUThrottling(4);
  // What the page showed at its first paint, looked at as soon as the browser tells of it.
  await page.evaluateOnNewDocument(() => {
    new PerformanceObserver((entries) => {
      const paint = entries.getEntriesByName("first-contentful-paint")[0];
      if (!paint) return;
      const words = document.getElementById("loading");
      /** @type {any} */ (window).firstPaint = {
        late: performance.now() - paint.startTime,
        loading: words !== null && getComputedStyle(words).visibility === "visible" && words.getBoundingClientRect().height > 0,
      };
    }).observe({ type: "paint", buffered: true });
  });
  // The game core waits until the first paint has been looked at.
  /** @type {() => void} */
  let release = () => {};
  const released = new Promise((resolve) => { release = () => resolve(undefined); });
  await page.setRequestInterception(true);
  page.on("request", (request) => (request.url().endsWith(".wasm") ? released.then(() => request.continue()) : request.continue()));
  const navigation = page.goto(shared.site.url);
  const firstPaint = await (await page.waitForFunction(() => /** @type {any} */ (window).firstPaint, { timeout: 20_000 })).jsonValue();
  assert.ok(firstPaint.loading, "the first paint says it");
  assert.ok(firstPaint.late < 500, `looked at ${firstPaint.late} ms after the first paint`);
  const words = await page.$("#loading");
  assert.ok(words && await drawsSomething(page, words), "its pixels are on screen");
  assert.equal(await textOf(page, "#loading"), "Das Spiel wird geladen …");
  // A screen reader hears it once, as the page's status, not inside the game that is busy.
  assert.deepEqual(await page.$eval("#loading", (element) => [element.getAttribute("role"), element.closest("[aria-busy]")]), ["status", null]);
  release();
  await navigation;
  await page.waitForSelector("html[data-ready=true]", { timeout: 20_000 });
  assert.equal(await page.$eval("#loading", (element) => getComputedStyle(element).display), "none", "gone with the puzzle");
});

test("bad conditions: a blocked script or .wasm, a bad seed, no JavaScript: a German note, no game that looks playable", { timeout: kTestTimeoutMs }, async () => {
  /** @param {(url: string) => boolean} refused */
  const without = (refused) => async (/** @type {import("puppeteer-core").Page} */ page) => {
    await page.setRequestInterception(true);
    page.on("request", (request) => (refused(request.url()) ? request.abort() : request.continue()));
  };
  const blocked = await openGame(shared.chromium.browser, shared.site.url, { before: without((url) => url.endsWith(".wasm")) });
  assert.equal(await blocked.page.evaluate(() => document.documentElement.dataset.ready), "failed");
  // The page says it in the words of its note for a script that never ran.
  const failed = (await textOf(blocked.page, ".late-notice")).trim();
  assert.match(failed, /^Das Spiel konnte nicht geladen werden\./);
  assert.equal(await textOf(blocked.page, "#notice-text"), failed);
  assert.equal(await saysLoading(blocked.page), false, "the failure note in place of the words that it is loading");
  assert.deepEqual(await usableControls(blocked.page), [], "no control that does nothing");
  assert.deepEqual(
    await blocked.page.$$eval('input[name="picture-set"]', (items) => items.map((item) => item.closest("label")?.textContent)),
    (await pictureSets()).map((set) => set.name),
    "the picture sets bear their names without the game core");
  assert.equal(await blocked.page.$eval(".panels", (panels) => getComputedStyle(panels).visibility), "hidden");
  assert.equal(await blocked.page.$eval("main", (main) => main.getAttribute("aria-busy")), null, "a failed game is no busy one");
  await blocked.context.close();

  // A game core that comes late, after the page has said it did not: the note goes once the
  // game stands.
  const late = await shared.chromium.browser.createBrowserContext();
  const latePage = await late.newPage();
  await latePage.setRequestInterception(true);
  latePage.on("request", (request) => (request.url().endsWith(".wasm") ? setTimeout(() => request.continue(), 7000) : request.continue()));
  await latePage.goto(shared.site.url);
  await latePage.waitForFunction(() => document.getElementById("notice")?.hidden === false, { timeout: 15_000 });
  assert.equal(await latePage.evaluate(() => document.documentElement.dataset.ready), undefined, "said while the core was still coming");
  assert.equal(await textOf(latePage, "#notice-text"), failed);
  assert.equal(await saysLoading(latePage), false);
  await latePage.waitForSelector("html[data-ready=true]", { timeout: 15_000 });
  assert.equal(await latePage.$eval("#notice", (note) => /** @type {HTMLElement} */ (note).hidden), true, "the note went");
  await late.close();

  // Without the page's script nothing marks the page; a few seconds on, the note shows.
  const context = await shared.chromium.browser.createBrowserContext();
  const page = await context.newPage();
  await without((url) => url.endsWith("/app.js"))(page);
  await page.goto(shared.site.url);
  await page.waitForFunction(() => {
    const note = document.querySelector(".late-notice");
    return note !== null && getComputedStyle(note).visibility === "visible" && note.getBoundingClientRect().height > 0;
  }, { timeout: 15_000 });
  assert.equal(await page.$eval(".late-notice", (note) => /** @type {HTMLElement} */ (note).innerText), failed);
  assert.equal(await saysLoading(page), false);
  assert.equal(await page.$eval("main", (main) => main.getAttribute("aria-busy")), "true");
  assert.deepEqual(await usableControls(page), []);
  await context.close();

  // The page's range of seeds is the game core's, written into the script when it was put together.
  const { largestSeed } = (await wasmGame(0, { now: 0 })).module;
  const badSeed = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${largestSeed + 1}`);
  assert.ok((await textOf(badSeed.page, "#notice")).includes(`keine ganze Zahl von 0 bis ${largestSeed}. Es gilt ein zufälliges Spiel.`),
    await textOf(badSeed.page, "#notice"));
  // The note can be closed; the game goes on beside it.
  const close = await centreOf(badSeed.page, "#notice-close");
  await badSeed.page.mouse.click(close.x, close.y);
  assert.equal(await badSeed.page.$eval("#notice", (note) => /** @type {HTMLElement} */ (note).hidden), true, "closed");
  assert.equal(await badSeed.page.$$eval("#answer-rows .cell", (cells) => cells.length), 110);
  await badSeed.context.close();

  const noScript = await shared.chromium.browser.createBrowserContext();
  const quiet = await noScript.newPage();
  await quiet.setJavaScriptEnabled(false);
  await quiet.goto(shared.site.url);
  assert.match(await quiet.$eval("main", (main) => main.innerText), /Razuraviziv braucht JavaScript\./);
  assert.equal(await saysLoading(quiet), false);
  assert.deepEqual(await usableControls(quiet), []);
  await noScript.close();
});

test("the worksheet prints as vectors: one page, two with the solution, gradients kept", { timeout: kTestTimeoutMs }, async () => {
  const seed = 12;
  const [state] = nativeStates(seed, ["start 1 1"]);
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`);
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
  // The worksheet stands in the page only while it prints: its pictures are read then.
  await page.evaluate(() => window.addEventListener("beforeprint", () => {
    /** @type {any} */ (window).printed = [...document.querySelectorAll("#worksheet .sheet:first-child [data-picture]")]
      .map((picture) => Number(/** @type {HTMLElement} */ (picture).dataset.picture));
  }));
  const sheet = await pdf("sheet.pdf");
  const printed = await page.evaluate(() => /** @type {any} */ (window).printed);
  assert.equal(printed.length, state.equations.join("").replace(/\D/g, "").length + 10, "a picture for each digit, and the table's ten");
  assert.deepEqual(printed.filter((/** @type {number} */ id) => id >= 14040 && id <= 14049), [], "no digit picture on the puzzle page");
  assert.equal(await page.$eval("#worksheet", (sheets) => sheets.children.length), 0, "taken down after printing");
  assert.equal(sheet.pages, 1);
  assert.equal(sheet.images, 0, "the pictures stay vectors");
  for (const text of ["Razuraviziv", "Name: ______________________ Datum: ______________", "Welche Ziffer steht für welches Bild?"]) {
    assert.ok(sheet.text.includes(text), text);
  }
  assert.ok(!sheet.text.includes("Lösung"));
  // The line that names the puzzle holds the seed and the place; nothing else a digit.
  const label = `Nr. ${seed}-1 · 1+1 · Essen und Trinken`;
  assert.ok(sheet.text.includes(label), label);
  assert.doesNotMatch(sheet.text.replace(label, ""), /[0-9]/, "the puzzle page gives no digit away");

  await page.click("#with-solution");
  const both = await pdf("with-solution.pdf");
  assert.equal(both.pages, 2);
  assert.equal(both.images, 0);
  assert.ok(both.text.includes("Lösung") && both.text.includes("Die Aufgaben:"));
  assert.doesNotMatch(both.text.split("\f")[0].replace(label, ""), /[0-9]/, "the puzzle page gives no digit away");
  assert.ok(both.text.split("\f")[1].includes(label), "the solution page names its puzzle too");
  state.equations.forEach((equation, i) => {
    const [, a, sign, b, c] = /^(\d+)([+-])(\d+)=(\d+)$/.exec(equation) ?? [];
    assert.ok(both.text.includes(`${i + 1}. ${a} ${sign} ${b} = ${c}`), equation);
  });

  // "Symbole 2" shades its pictures with gradients, which reach the paper as PDF shadings.
  const shaded = (/** @type {string} */ name) => fs.readFileSync(path.join(dir, name)).includes("/ShadingType");
  assert.ok(!shaded("with-solution.pdf"), "the food pictures have no gradients");
  const { x, y } = await centreOf(page, 'input[name="picture-set"][value="2"]');
  await page.mouse.click(x, y);
  await page.waitForFunction(() => document.querySelector("#answer-rows [role=img]")?.classList.contains("sheet-more"));
  await pdf("symbols-2.pdf");
  assert.ok(shaded("symbols-2.pdf"), "the gradients of \"Symbole 2\" are printed");
  fs.rmSync(dir, { recursive: true, force: true });
  await context.close();
});

test("a class set from the page: one puzzle a page, named, the same puzzles as the desktop's --worksheet deals", { timeout: kTestTimeoutMs }, async (t) => {
  const seed = 77;
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, {
    // The browser's print dialog is the test's PDF.
    before: countPrintRequests,
  });
  t.after(() => context.close());
  const click = (/** @type {string} */ selector) => clickOn(page, selector);
  await click('input[name="operand-1"][value="2"]');
  await click('input[name="picture-set"][value="1"]');
  await click("#with-solution");
  const printClassSet = async (/** @type {string} */ count, /** @type {number} */ requests) => {
    await page.click("#class-set-count", { count: 3 });
    await page.keyboard.type(count);
    await click("#class-set");
    await page.waitForFunction((n) => /** @type {any} */ (window).printRequests === n, {}, requests);
  };
  // Asked for more than the game core's most, the page makes that many, and says so in the
  // field, whose bound it is.
  const most = (await wasmGame(seed, { now: 0 })).classSetMaxCount;
  await printClassSet(String(most + 1), 1);
  assert.deepEqual(await page.$eval("#class-set-count", (field) => [/** @type {HTMLInputElement} */ (field).value, /** @type {HTMLInputElement} */ (field).max]),
    [String(most), String(most)]);
  assert.equal(await page.$$eval("#worksheet .sheet", (sheets) => sheets.length), 2 * most, "the most puzzles and their solutions");
  await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
  await printClassSet("3", 2);

  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "razuraviziv-class-set-"));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const file = path.join(dir, "klassensatz.pdf");
  await page.pdf({ path: file, preferCSSPageSize: true });
  const pages = execFileSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" }).replace(/[ \t]+/g, " ").split("\f").filter((text) => text.trim());
  assert.equal(pages.length, 6, "three puzzles, then their solutions");
  const labels = pages.map((text) => /Nr\. \d+-\d+ · \d\+\d · \S+/.exec(text)?.[0]);
  assert.deepEqual(labels, [1, 2, 3, 1, 2, 3].map((n) => `Nr. ${seed}-${n} · 2+1 · Symbole`));
  assert.ok(pages[0].includes("Aufgabe 1") && pages[3].includes("Lösung zu Seite 1"));
  // The puzzles the desktop deals for `--worksheet --seed 77 --digits 2+1`: the game's first
  // and next ones with those digits.
  const dealt = nativeStates(seed, ["start 2 1", "new 2 1", "new 2 1"]);
  dealt.forEach((state, i) => {
    state.equations.forEach((equation, line) => {
      const [, a, sign, b, c] = /^(\d+)([+-])(\d+)=(\d+)$/.exec(equation) ?? [];
      assert.ok(pages[3 + i].includes(`${line + 1}. ${a} ${sign} ${b} = ${c}`), `puzzle ${i + 1}: ${equation}`);
    });
  });
});

test("a class set with its answer key: after the puzzles, eight a page, each sheet's label over its pictures' digits; the key and the solution pages exclude each other", { timeout: kTestTimeoutMs }, async (t) => {
  const seed = 23;
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, {
    before: countPrintRequests,
  });
  t.after(() => context.close());
  const click = (/** @type {string} */ selector) => clickOn(page, selector);
  const ticked = () => page.$$eval(["#with-solution", "#with-answer-key"].join(","),
    (boxes) => boxes.map((box) => /** @type {HTMLInputElement} */ (box).checked));
  let requests = 0;
  const printed = async (/** @type {string} */ button) => {
    await click(button);
    await page.waitForFunction((n) => /** @type {any} */ (window).printRequests === n, {}, ++requests);
  };

  await click("#with-solution");
  // Pressed on its words, the key's box is ticked and the solution pages' cleared.
  await click('label:has(> #with-answer-key)');
  assert.deepEqual(await ticked(), [false, true]);
  assert.equal(await textOf(page, "#announce"), "Lösungsblatt aus");
  await page.click("#class-set-count", { count: 3 });
  await page.keyboard.type("9");
  await printed("#class-set");

  const sheets = await page.$$eval("#worksheet .sheet", (all) => all.map((sheet) => {
    const items = [...sheet.children];
    return {
      labels: items.map((item) => item.textContent ?? "").filter((text) => text.startsWith("Nr. ")),
      digits: items.filter((item) => item.classList.contains("sheet-box")).map((box) => Number(box.textContent)),
    };
  }));
  assert.equal(sheets.length, 9 + 2, "nine puzzles, then the key's two pages");
  const labels = Array.from({ length: 9 }, (_, i) => `Nr. ${seed}-${i + 1} · 1+1 · Essen und Trinken`);
  assert.deepEqual(sheets.slice(0, 9).map((sheet) => sheet.labels), labels.map((label) => [label]), "each sheet's label");
  assert.deepEqual(sheets.slice(9).map((sheet) => sheet.labels), [labels.slice(0, 8), labels.slice(8)], "the key names them in order");
  // The digits of each puzzle's ten pictures in the order of its table, as the game deals them.
  const dealt = nativeStates(seed, ["start 1 1", ...Array.from({ length: 8 }, () => "new 1 1")]);
  assert.deepEqual(sheets.slice(9).map((sheet) => sheet.digits), [dealt.slice(0, 8).flatMap((state) => state.rows), dealt[8].rows]);

  // On paper: each key entry's line, then its digits.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "razuraviziv-answer-key-"));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const file = path.join(dir, "schluessel.pdf");
  await page.pdf({ path: file, preferCSSPageSize: true });
  const pages = execFileSync("pdftotext", ["-layout", file, "-"], { encoding: "utf8" }).replace(/[^\S\f]+/g, " ").split("\f").filter((text) => text.trim());
  assert.equal(pages.length, 11);
  assert.ok(pages[9].includes("Lösungsschlüssel") && pages[10].includes("Aufgabe 9"));
  labels.forEach((label, i) => {
    const entry = `Aufgabe ${i + 1} ${label} ${dealt[i].rows.join(" ")} `;
    assert.ok(pages[i < 8 ? 9 : 10].includes(entry), entry);
  });
  await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));

  // By keyboard: Space on the solution pages' box ticks it and clears the key's.
  await page.focus("#with-solution");
  await page.keyboard.press("Space");
  assert.deepEqual(await ticked(), [true, false]);
  assert.equal(await textOf(page, "#announce"), "Lösungsschlüssel aus");
  // "Drucken" has no key: with the key ticked, it prints the puzzle alone.
  await page.focus("#with-answer-key");
  await page.keyboard.press("Space");
  assert.deepEqual(await ticked(), [false, true]);
  await printed("#print");
  assert.equal(await page.$$eval("#worksheet .sheet", (all) => all.length), 1);
});

test("a class set in each picture set names that set and shows its pictures; a count out of bounds prints as its bound, and the field says so", { timeout: kTestTimeoutMs }, async (t) => {
  const seed = 41;
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, {
    before: countPrintRequests,
  });
  t.after(() => context.close());
  const click = (/** @type {string} */ selector) => clickOn(page, selector);
  let requests = 0;
  /**
   * Prints a class set of the number typed into the field ("": the field emptied) and gives
   * what its sheets show: the line that names each one's puzzle, and each one's pictures,
   * with how many of them the page's style leaves undrawn.
   * @param {string} typed
   */
  const printClassSet = async (typed) => {
    await page.click("#class-set-count", { count: 3 });
    await page.keyboard.press("Backspace");
    await page.keyboard.type(typed);
    await click("#class-set");
    await page.waitForFunction((n) => /** @type {any} */ (window).printRequests === n, {}, ++requests);
    const sheets = await page.$$eval("#worksheet .sheet", (all) => all.map((sheet) => {
      const pictures = [...sheet.querySelectorAll("[data-picture]")].map((picture) => /** @type {HTMLElement} */ (picture));
      return {
        label: [...sheet.children].map((item) => item.textContent ?? "").find((text) => text.startsWith("Nr. ")),
        pictures: [...new Set(pictures.map((picture) => Number(picture.dataset.picture)))].sort((a, b) => a - b),
        undrawn: pictures.filter((picture) => !getComputedStyle(picture).backgroundImage.startsWith("url(")).length,
      };
    }));
    await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    return sheets;
  };

  // A number out of bounds prints as the bound that the field then shows, and the note beside
  // it, which a screen reader hears as the field's description, says why.
  const corrected = async () => page.$eval("#class-set-count", (field) => {
    const note = document.getElementById(field.getAttribute("aria-describedby") ?? "");
    return {
      value: /** @type {HTMLInputElement} */ (field).value,
      // Hidden, it describes nothing either.
      note: (note?.getClientRects().length ? note.textContent : note?.textContent || undefined) ?? null,
    };
  });
  const emptied = await printClassSet("");
  assert.deepEqual(await corrected(), { value: "1", note: "Mindestens 1 Blatt." });
  assert.deepEqual(emptied.map((sheet) => sheet.label), [`Nr. ${seed}-1 · 1+1 · Essen und Trinken`], "one sheet");
  const tooMany = await printClassSet("41");
  assert.deepEqual(await corrected(), { value: "40", note: "Höchstens 40 Blätter." });
  assert.equal(tooMany.length, 40);

  // Each set's ten pictures, as the game core numbers them; the last set first, so that no
  // set is the one chosen before.
  for (const set of (await pictureSets()).reverse()) {
    await click(`input[name="picture-set"][value="${set.number}"]`);
    const sheets = await printClassSet("2");
    assert.deepEqual(sheets.map((sheet) => sheet.label), [1, 2].map((n) => `Nr. ${seed}-${n} · 1+1 · ${set.name}`), set.name);
    assert.deepEqual(await corrected(), { value: "2", note: null }, "a number in bounds says nothing");
    for (const sheet of sheets) {
      assert.deepEqual(sheet.pictures, Array.from({ length: 10 }, (_, digit) => set.first + digit), `${set.name}: its pictures`);
      assert.equal(sheet.undrawn, 0, `${set.name}: every picture drawn`);
    }
  }
});
