// The page on the screens children play on: what is in view without scrolling, the sizes of
// pictures, targets and text, turning the device, and a swipe that starts on the grid.

import { test } from "node:test";
import assert from "node:assert/strict";
import { browserAndSite, cell, centreOf, firstTick, kTestTimeoutMs, labels, openGame, settableTime, textOf } from "./browser.mjs";
import { nativeStates, wasmGame } from "./support.mjs";

const shared = browserAndSite();
// The window's client area, whose proportions the design keeps.
const { windowWidth, windowHeight } = (await wasmGame(0, { now: 0 })).module.designMeasures();

/**
 * What a screen shows of the page: scrolling, the parts in view, the smallest target and text.
 * @param {import("puppeteer-core").Page} page
 */
const screenFacts = (page) =>
  page.evaluate(() => {
    const shown = (/** @type {Element} */ e) => e.getClientRects().length > 0 && !e.closest(".visually-hidden");
    const box = (/** @type {string} */ selector) => {
      const r = /** @type {Element} */ (document.querySelector(selector)).getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const inView = (/** @type {Element} */ e) => {
      const r = e.getBoundingClientRect();
      return r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
    };
    // What a finger or a pointer presses: buttons, and each radio button and check box through
    // its label.
    const targets = [...document.querySelectorAll("button, label")].filter(shown);
    const texts = [...document.querySelectorAll("body *")].filter(
      (e) => shown(e) && [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent?.trim()));
    const controls = [...document.querySelectorAll(".strip button, .strip label")].filter(shown);
    return {
      scrollsDown: document.documentElement.scrollHeight - innerHeight,
      scrollsAcross: document.documentElement.scrollWidth - innerWidth,
      // A phone's browser widens its layout to a page that is wider than the screen.
      layoutWidth: innerWidth,
      task: box("#equations"),
      grid: box("#answer-rows"),
      cell: box("#answer-rows .cell"),
      statusInView: ["#clock", "#errors", "#score"].every((s) => inView(/** @type {Element} */ (document.querySelector(s)))),
      controlsOutOfView: controls.filter((c) => !inView(c)).map((c) => c.textContent?.trim()),
      smallTargets: targets.map((t) => t.getBoundingClientRect()).filter((r) => r.width < 24 || r.height < 24).length,
      smallestText: Math.min(...texts.map((e) => parseFloat(getComputedStyle(e).fontSize))),
      cells: document.querySelectorAll("#answer-rows .cell").length,
    };
  });

/** @param {{left: number, top: number, right: number, bottom: number}} r @param {number} width @param {number} height */
const whole = (r, width, height) => r.left >= -0.5 && r.top >= -0.5 && r.right <= width + 0.5 && r.bottom <= height + 0.5;

test("landscape screens show the whole design without scrolling, scaled to fit, every control in view", { timeout: kTestTimeoutMs }, async () => {
  for (const [width, height, touch] of [[1366, 657, false], [1280, 720, false], [1536, 730, false], [1024, 768, true], [1920, 1080, false], [1366, 1024, true]]) {
    const what = `${width} × ${height}`;
    const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=1`, { width, height, touch });
    const facts = await screenFacts(page);
    assert.deepEqual([facts.scrollsDown, facts.scrollsAcross, facts.controlsOutOfView, facts.statusInView, facts.smallTargets, facts.cells],
      [0, 0, [], true, 0, 110], what);
    // The design: task left, answers right, both from the top, and the whole of it as large
    // as the screen allows (one side of the window meets the screen's); with a mouse at most
    // at the window's own size, which the browser's zoom makes larger.
    assert.ok(facts.task.right <= facts.grid.left + 2 && Math.abs(facts.task.top - facts.grid.top) < 1, `${what}: side by side`);
    const design = await page.$eval(".app", (app) => app.getBoundingClientRect().toJSON());
    // The title bar the page draws above the window's client area.
    const titleBar = await page.evaluate(() => Number(getComputedStyle(document.documentElement).getPropertyValue("--title-bar-height")));
    const whole = Math.min(width / windowWidth, height / (windowHeight + titleBar));
    const size = touch ? whole : Math.min(whole, 1);
    assert.ok(Math.abs(design.width - size * windowWidth) < 1 && Math.abs(design.height - size * (windowHeight + titleBar)) < 1,
      `${what}: the window ${design.width} × ${design.height} at ${size} of its size`);
    const client = await page.$eval(".game", (game) => game.getBoundingClientRect().toJSON());
    assert.ok(Math.abs(client.width / client.height - windowWidth / windowHeight) < 0.01, `${what}: in the window's proportions`);
    // Text keeps the design's proportions: the clock's 19 and the instructions' 12 px.
    const [clock, instructions] = await page.$$eval(["#clock", ".instructions"].join(","), (es) => es.map((e) => parseFloat(getComputedStyle(e).fontSize)));
    assert.ok(Math.abs(clock / instructions - 19 / 12) < 0.02, `${what}: text in proportion`);
    if (width === 1366 && touch) assert.ok(facts.cell.width >= 52, `${what}: cells of ${facts.cell.width} px`);
    await context.close();
  }
});

test("a phone on its side shows task and grid side by side, whole; upright the status bar stays in view", { timeout: kTestTimeoutMs }, async () => {
  const cases = [
    // width, height, what must be wholly in view without scrolling
    { width: 844, height: 390, fits: true, beside: true },
    { width: 740, height: 360, fits: true, beside: true },
    { width: 390, height: 844, fits: true, beside: false },
    { width: 768, height: 1024, fits: true, beside: false, controls: true },
    { width: 360, height: 640, fits: false, beside: false },
    { width: 320, height: 568, fits: false, beside: false },
  ];
  for (const c of cases) {
    const what = `${c.width} × ${c.height}`;
    const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=1`,
      { width: c.width, height: c.height, touch: true, scale: 3 });
    const facts = await screenFacts(page);
    assert.deepEqual([facts.layoutWidth, facts.scrollsAcross, facts.smallTargets, facts.cells, facts.statusInView], [c.width, 0, 0, 110, true], what);
    assert.ok(facts.cell.width >= 24 && facts.cell.height >= 24, `${what}: cells of ${facts.cell.width} px`);
    assert.ok(facts.smallestText >= 14, `${what}: text of ${facts.smallestText} px`);
    assert.equal(facts.task.right <= facts.grid.left + 1, c.beside, `${what}: task and grid side by side`);
    assert.equal(whole(facts.task, c.width, c.height) && whole(facts.grid, c.width, c.height), c.fits, `${what}: task and grid in view`);
    // A tablet upright has room for the controls beside the panels.
    if (c.controls) assert.deepEqual([facts.scrollsDown, facts.controlsOutOfView], [0, []], `${what}: every control in view`);
    // Scrolled down to the grid's last row, "Fehler", "Punkte" and the clock are still in view.
    await page.$eval('#answer-rows .cell[data-row="10"]', (e) => e.scrollIntoView({ block: "end" }));
    assert.equal((await screenFacts(page)).statusInView, true, `${what}: the status in view with the last row`);
    await context.close();
  }
});

/**
 * The layout a screen shows, as the player sees it: "design" (the window's layout with its
 * title bar, task and grid side by side from the same top, as large as the screen allows in
 * the design's proportions), "beside" (a phone on its side: no title bar, the status bar
 * above task and grid side by side, both whole in view) or "upright" (the title bar, the
 * status bar above the task, the task above the grid); else the boxes that fit none of them.
 * @param {import("puppeteer-core").Page} page
 */
const layoutShown = (page) =>
  page.evaluate((proportions) => {
    const box = (/** @type {string} */ selector) => /** @type {Element} */ (document.querySelector(selector)).getBoundingClientRect();
    const [app, client, title, status, task, grid] = [".app", ".game", ".title-bar", ".status", "#equations", "#answer-rows"].map(box);
    const whole = (/** @type {DOMRect} */ r) => r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
    const beside = task.right <= grid.left + 2;
    const fills = Math.abs(app.width - innerWidth) < 1 || Math.abs(app.height - innerHeight) < 1;
    if (beside && title.height > 1 && Math.abs(task.top - grid.top) < 1 && fills && Math.abs(client.width / client.height - proportions) < 0.01) return "design";
    if (beside && title.height <= 1 && status.bottom <= Math.min(task.top, grid.top) + 0.5 && whole(task) && whole(grid)) return "beside";
    if (title.height > 1 && task.bottom <= grid.top && status.bottom <= task.top + 0.5) return "upright";
    const edges = (/** @type {DOMRect} */ r) => [r.left, r.top, r.right, r.bottom].map(Math.round).join(" ");
    return `app ${edges(app)}, title bar ${edges(title)}, status ${edges(status)}, task ${edges(task)}, grid ${edges(grid)}`;
  }, windowWidth / windowHeight);

/**
 * The first equation's first picture and the first row's picture and first cell, where the
 * layout's other parts (the title bar, the status bar, the controls) change what shows of
 * them: their boxes as shown, and with those parts hidden, differ.
 * @param {import("puppeteer-core").Page} page
 */
async function firstOnesCovered(page) {
  const others = ".title-bar, .status, .strip";
  const covered = [];
  for (const selector of ["#equations > li:first-child > [role=img]", "#answer-rows > li:first-child > [role=img]", "#answer-rows .cell"]) {
    const clip = await (await page.$(selector))?.boundingBox();
    if (!clip) throw new Error(`${selector} is not on screen`);
    const shown = Buffer.from(await page.screenshot({ clip }));
    await page.$$eval(others, (parts) => parts.forEach((part) => /** @type {HTMLElement} */ (part).style.setProperty("visibility", "hidden")));
    const alone = Buffer.from(await page.screenshot({ clip }));
    await page.$$eval(others, (parts) => parts.forEach((part) => /** @type {HTMLElement} */ (part).style.removeProperty("visibility")));
    if (!shown.equals(alone)) covered.push(selector);
  }
  return covered;
}

test("one pixel either side of the design's bounds, each screen shows one whole layout, nothing covered, nothing scrolls sideways", { timeout: kTestTimeoutMs }, async () => {
  const cases = [
    // The design needs 929 px across, 590 px down and a landscape screen (wider than high).
    { width: 928, height: 600, layout: "beside" },
    { width: 929, height: 600, layout: "design" },
    { width: 1000, height: 589, layout: "beside" },
    { width: 1000, height: 590, layout: "design" },
    { width: 1000, height: 1000, layout: "upright" },
    { width: 1001, height: 1000, layout: "design" },
  ];
  for (const c of cases) {
    const what = `${c.width} × ${c.height}`;
    const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=1`, { width: c.width, height: c.height });
    const facts = await screenFacts(page);
    assert.deepEqual({ layout: await layoutShown(page), covered: await firstOnesCovered(page), scrollsAcross: facts.scrollsAcross, statusInView: facts.statusInView },
      { layout: c.layout, covered: [], scrollsAcross: 0, statusInView: true }, what);
    await context.close();
  }
});

/**
 * What a sweep of screens checks at each: sideways scrolling, and which of what the page
 * shows lies inside the viewport (every answer cell and equation, the status, the controls).
 * @param {import("puppeteer-core").Page} page
 */
const whatIsInView = (page) =>
  page.evaluate(() => {
    const inView = (/** @type {Element} */ e) => {
      const r = e.getBoundingClientRect();
      return r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
    };
    const shown = (/** @type {Element} */ e) => e.getClientRects().length > 0;
    const all = (/** @type {string} */ selector) => [...document.querySelectorAll(selector)].filter(shown);
    const cells = all("#answer-rows .cell");
    return {
      scrollsAcross: /** @type {Element} */ (document.scrollingElement).scrollWidth > innerWidth,
      scrollsDown: /** @type {Element} */ (document.scrollingElement).scrollHeight > innerHeight,
      cellsInView: cells.filter(inView).length,
      cells: cells.length,
      equationsInView: all("#equations > li").filter(inView).length,
      statusInView: all("#clock, #errors, #score").every(inView),
      controlsInView: all(".strip button, .strip label").every(inView),
      smallestCell: Math.min(...cells.map((c) => Math.min(c.getBoundingClientRect().width, c.getBoundingClientRect().height))),
      // How much of the screen's width the panels leave.
      roomAcross: innerWidth - Math.max(...["#equations", "#answer-rows"].map((s) => /** @type {Element} */ (document.querySelector(s)).getBoundingClientRect().right))
        + Math.min(...["#equations", "#answer-rows"].map((s) => /** @type {Element} */ (document.querySelector(s)).getBoundingClientRect().left)),
    };
  });

test("on a sweep of window sizes, by finger and by mouse, nothing scrolls sideways and each screen shows what its layout promises", { timeout: kTestTimeoutMs }, async () => {
  const sizes = [];
  for (let width = 320; width <= 2560; width += 160) for (let height = 480; height <= 1600; height += 160) sizes.push([width, height]);
  // Tablets upright (an iPad Pro, also with the browser's bar; an iPad Air), a desktop browser
  // snapped to half a screen, and the edges of the layouts.
  sizes.push([1024, 1366], [1024, 1292], [834, 1112], [834, 1032], [768, 1024], [900, 1000], [960, 1040], [1100, 1300], [700, 850],
    [929, 590], [2560, 590], [900, 480], [2560, 568], [844, 390], [390, 844], [360, 640], [320, 568], [791, 500], [792, 500],
    [700, 700], [849, 849], [700, 831], [700, 832], [849, 1000]);
  const failures = [];
  for (const touch of [true, false]) {
    const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=1`, { width: 1024, height: 1366, touch });
    for (const [width, height] of sizes) {
      await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
      await page.evaluate(() => new Promise((laidOut) => requestAnimationFrame(() => requestAnimationFrame(laidOut))));
      const seen = await whatIsInView(page);
      // The design (a landscape screen of 929 × 590 and more): everything in view, nothing to
      // scroll. Upright from 700 px across: the whole game. By finger, a phone on its side:
      // task and grid whole; a phone upright: the status, and the panels where the screen
      // has room for them with cells of 24 px. With a mouse elsewhere (a small window, a
      // browser zoomed in): cells of 33 px where the screen is as wide, the page scrolling
      // down to them.
      const design = width > height && width >= 929 && height >= 590;
      const tablet = width <= height && width >= 700;
      const panelsWhole = design || tablet || (touch && (width > height || height >= 660));
      const widthBound = seen.roomAcross <= 32;
      const expected = {
        scrollsAcross: false,
        scrollsDown: design || tablet ? false : seen.scrollsDown,
        cellsInView: panelsWhole ? 110 : seen.cellsInView,
        cells: 110,
        equationsInView: panelsWhole ? 10 : seen.equationsInView,
        statusInView: true,
        controlsInView: design || tablet ? true : seen.controlsInView,
        smallestCell: Math.max(seen.smallestCell, touch || design || tablet || widthBound ? 24 : 33),
        roomAcross: seen.roomAcross,
      };
      try {
        assert.deepEqual(seen, expected);
      } catch {
        failures.push(`${touch ? "finger" : "mouse"} ${width} × ${height}: ${JSON.stringify(seen)}`);
      }
    }
    await context.close();
  }
  assert.deepEqual(failures, []);
});

/**
 * What a player sees of the game's size, in device pixels: an answer cell's width and the size
 * of each text shown (0 where it is not), and whether the page scrolls sideways.
 * @param {import("puppeteer-core").Page} page
 */
const sizesSeen = (page) =>
  page.evaluate(() => {
    const texts = {
      instructions: ".instructions", clock: "#clock", errors: "#errors", score: "#score", heading: ".panel-heading",
      newTask: ".new-task", examples: ".examples", legend: ".radio-group legend", pictureSet: ".picture-set label",
      withSolution: ".with-solution", print: ".print-controls .tool-button", classSet: ".class-set label",
    };
    const size = (/** @type {string} */ selector) => {
      const e = /** @type {Element} */ (document.querySelector(selector));
      return e.getClientRects().length > 0 ? parseFloat(getComputedStyle(e).fontSize) * devicePixelRatio : 0;
    };
    return {
      cell: /** @type {Element} */ (document.querySelector("#answer-rows .cell")).getBoundingClientRect().width * devicePixelRatio,
      text: Object.fromEntries(Object.entries(texts).map(([name, selector]) => [name, size(selector)])),
      scrollsAcross: /** @type {Element} */ (document.scrollingElement).scrollWidth > innerWidth,
    };
  });

/**
 * The texts that are smaller than `times` their size in `base`, as "name: size / base size".
 * @param {{text: Record<string, number>}} seen @param {{text: Record<string, number>}} base @param {number} times
 */
const textsBelow = (seen, base, times) =>
  Object.entries(seen.text).filter(([name, size]) => size < times * (base.text[name] ?? 0) - 0.01).map(([name, size]) => `${name}: ${size} / ${base.text[name]}`);

test("a desktop browser zoomed in shows the game larger: at 125 % its cells 1.15 times, at 200 % 1.6 times and its text 1.8 times, never smaller for more, never scrolling sideways", { timeout: kTestTimeoutMs }, async () => {
  const failures = [];
  for (const [width, height] of [[1366, 657], [1366, 768], [1280, 800], [1920, 1080], [2560, 1440]]) {
    /** @type {Map<number, Awaited<ReturnType<typeof sizesSeen>>>} */
    const seen = new Map();
    // The browser's zoom: the page's viewport smaller by the zoom, its device pixels more.
    for (const zoom of [1, 1.25, 1.5, 1.75, 2]) {
      const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=1`,
        { width: Math.round(width / zoom), height: Math.round(height / zoom), scale: zoom });
      seen.set(zoom, await sizesSeen(page));
      await context.close();
    }
    const at = (/** @type {number} */ zoom) => /** @type {Awaited<ReturnType<typeof sizesSeen>>} */ (seen.get(zoom));
    const what = `${width} × ${height}`;
    const cells = [...seen.values()].map((s) => s.cell);
    if (cells.some((cell, i) => i > 0 && cell < cells[i - 1] - 0.5)) failures.push(`${what}: cells ${cells.join(", ")}`);
    if (at(1.25).cell < 1.15 * at(1).cell || at(2).cell < 1.6 * at(1).cell) failures.push(`${what}: cells ${cells.join(", ")}`);
    const small = textsBelow(at(2), at(1), 1.8);
    if (small.length > 0) failures.push(`${what} at 200 %: ${small.join(", ")}`);
    if ([...seen.values()].some((s) => s.scrollsAcross)) failures.push(`${what}: scrolls sideways`);
  }
  assert.deepEqual(failures, []);
});

test("the game's text follows the browser's text size: twice the default, every text at least 1.5 times, nothing scrolling sideways", { timeout: kTestTimeoutMs }, async () => {
  const failures = [];
  const screens = [
    { width: 1366, height: 657, touch: false }, { width: 1920, height: 1080, touch: false }, { width: 2560, height: 1440, touch: false },
    { width: 1024, height: 768, touch: true }, { width: 834, height: 1112, touch: true }, { width: 390, height: 844, touch: true },
    { width: 844, height: 390, touch: true },
  ];
  for (const screen of screens) {
    /** @type {Awaited<ReturnType<typeof sizesSeen>>[]} */
    const seen = [];
    for (const standard of [16, 32]) {
      const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=1`, {
        ...screen,
        // The browser's setting of its text size.
        before: async (p) => { await (await p.createCDPSession()).send("Page.setFontSizes", { fontSizes: { standard } }); },
      });
      seen.push(await sizesSeen(page));
      await context.close();
    }
    const what = `${screen.width} × ${screen.height}${screen.touch ? " by finger" : ""}`;
    const small = textsBelow(seen[1], seen[0], 1.5);
    if (small.length > 0) failures.push(`${what}: ${small.join(", ")}`);
    if (seen.some((s) => s.scrollsAcross)) failures.push(`${what}: scrolls sideways`);
  }
  assert.deepEqual(failures, []);
});

/**
 * Whether the first equation and the first answer row lie wholly in view below the status
 * bar that stays on top.
 * @param {import("puppeteer-core").Page} page
 */
const firstOnesBelowStatus = (page) =>
  page.evaluate(() => {
    const status = /** @type {Element} */ (document.querySelector(".status")).getBoundingClientRect();
    return ["#equations > li:first-child", "#answer-rows > li:first-child"].every((selector) => {
      const r = /** @type {Element} */ (document.querySelector(selector)).getBoundingClientRect();
      return r.top >= status.bottom - 0.5 && r.bottom <= innerHeight + 0.5 && r.left >= -0.5 && r.right <= innerWidth + 0.5;
    });
  });

test("a new task or an example dealt from the controls scrolled to shows its panels below the status bar", { timeout: kTestTimeoutMs }, async () => {
  // Landscape screens too low for the design (phones on their side) and small phones upright,
  // where the controls lie below the panels.
  const sizes = [[900, 480], [2560, 568], [844, 390], [320, 568], [360, 640], [480, 640]];
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=1`, { width: 900, height: 480 });
  for (const [width, height] of sizes) {
    await page.setViewport({ width, height });
    await page.evaluate(() => new Promise((laidOut) => requestAnimationFrame(() => requestAnimationFrame(laidOut))));
    for (const control of ["#new-task", "#examples"]) {
      const what = `${width} × ${height}, ${control}`;
      await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
      await page.waitForFunction(() => window.scrollY > 0);
      assert.equal(await firstOnesBelowStatus(page), false, `${what}: scrolled down to the controls`);
      const before = await textOf(page, "#equations");
      await page.click(control);
      assert.notEqual(await textOf(page, "#equations"), before, `${what}: dealt`);
      await page.evaluate(() => new Promise((laidOut) => requestAnimationFrame(() => requestAnimationFrame(laidOut))));
      assert.equal(await firstOnesBelowStatus(page), true, `${what}: the first equation and row below the status bar`);
    }
  }
  await context.close();
});

test("in the design's title bar the title, an offer of a new version and each print control stand side by side", { timeout: kTestTimeoutMs }, async () => {
  for (const [width, height] of [[929, 590], [1366, 657], [1920, 1080]]) {
    const what = `${width} × ${height}`;
    const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=1`, { width, height });
    // The offer as a new build shows it (the service worker's part is checked with the site).
    await page.$eval("#update", (offer) => { /** @type {HTMLElement} */ (offer).hidden = false; });
    const parts = await page.evaluate(() => {
      const title = document.createRange();
      title.selectNodeContents(/** @type {Element} */ (document.querySelector(".title-bar h1")));
      const boxes = [["title", title.getBoundingClientRect()]];
      for (const selector of ["#update", "#print", "label:has(> #with-solution)", 'label[for="class-set-count"]', "#class-set-count",
        "label:has(> #with-answer-key)", "#class-set"]) {
        boxes.push([selector, /** @type {Element} */ (document.querySelector(selector)).getBoundingClientRect()]);
      }
      const bar = /** @type {Element} */ (document.querySelector(".title-bar")).getBoundingClientRect();
      return boxes.map(([name, r]) => ({ name: String(name), left: r.left, right: r.right, top: r.top, bottom: r.bottom,
        inBar: r.left >= bar.left - 0.5 && r.right <= bar.right + 0.5 && r.top >= bar.top - 0.5 && r.bottom <= bar.bottom + 0.5 }));
    });
    assert.deepEqual(parts.filter((p) => !p.inBar).map((p) => p.name), [], `${what}: in the title bar`);
    for (let i = 1; i < parts.length; ++i) {
      assert.ok(parts[i - 1].right <= parts[i].left, `${what}: ${parts[i - 1].name} ends at ${parts[i - 1].right}, ${parts[i].name} begins at ${parts[i].left}`);
    }
    await context.close();
  }
});

test("turning the device lays the page out anew and keeps the game", { timeout: kTestTimeoutMs }, async () => {
  const seed = 21;
  const [state] = nativeStates(seed, ["start 1 1"]);
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`,
    { width: 390, height: 844, touch: true, before: settableTime });
  await firstTick(page);
  const { x, y } = await centreOf(page, cell(1, state.rows[0]));
  await page.touchscreen.tap(x, y);
  const before = { ...(await labels(page)), equations: await textOf(page, "#equations"), cells: await page.$$eval("#answer-rows .cell", (c) => c.length) };
  // Scrolled down to the controls, as a player may be when turning it.
  await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
  await page.waitForFunction(() => window.scrollY > 300);
  await page.setViewport({ width: 844, height: 390, hasTouch: true, isMobile: true, deviceScaleFactor: 3 });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  const facts = await screenFacts(page);
  assert.ok(facts.task.right <= facts.grid.left + 1, "side by side once turned");
  assert.ok(whole(facts.grid, 844, 390), "the grid in view once turned");
  assert.deepEqual({ ...(await labels(page)), equations: await textOf(page, "#equations"), cells: await page.$$eval("#answer-rows .cell", (c) => c.length) },
    before, "the same game");
  await context.close();
});

test("on the narrowest screen a long score keeps the page as wide as the screen", { timeout: kTestTimeoutMs }, async () => {
  const seed = 8;
  const [state] = nativeStates(seed, ["start 1 1"]);
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`,
    { width: 320, height: 568, touch: true, before: settableTime });
  // 130 wrong claims by key, 10 points each: "Fehler 130", "Punkte -1280".
  await page.focus('#answer-rows .cell[tabindex="0"]');
  const wrong = String((state.rows[0] + 1) % 10);
  for (let i = 0; i < 130; ++i) await page.keyboard.press(/** @type {import("puppeteer-core").KeyInput} */ (wrong));
  assert.equal(await textOf(page, "#errors"), "Fehler 130");
  assert.match(await textOf(page, "#score"), /^Punkte -1\d\d\d$/);
  const facts = await screenFacts(page);
  assert.deepEqual([facts.layoutWidth, facts.scrollsAcross, facts.statusInView], [320, 0, true]);
  await context.close();
});

test("a swipe that starts on the grid scrolls the page and presses nothing", { timeout: kTestTimeoutMs }, async () => {
  const seed = 3;
  const [state] = nativeStates(seed, ["start 1 1"]);
  const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`,
    { width: 320, height: 568, touch: true, before: settableTime });
  await firstTick(page);
  const swiped = () => page.$$eval('#answer-rows .cell[data-row="2"]', (cells) => cells.map((c) => c.getAttribute("aria-label")));
  const before = { ...(await labels(page)), cells: await swiped() };
  await page.evaluate(() => {
    /** @type {any} */ (window).scrolled = new Promise((resolve) => window.addEventListener("scrollend", resolve, { once: true }));
  });
  const { x, y } = await centreOf(page, cell(2, 4));
  await page.touchscreen.touchStart(x, y);
  // Small steps, as a finger moves: the browser takes the swipe for a scroll before the grid
  // would take it for a wandering finger.
  for (let step = 1; step <= 40; ++step) await page.touchscreen.touchMove(x, y - 4 * step);
  await page.touchscreen.touchEnd();
  await page.evaluate(() => /** @type {any} */ (window).scrolled);
  assert.ok(await page.evaluate(() => window.scrollY > 0), "the page scrolled");
  // The time of a long press is over for the swipe once a finger put down after it has
  // struck out a wrong digit of the last row by its own long press (the swipe's timer, had
  // it one, would have been due first).
  const last = state.rows.length;
  const other = cell(last, state.rows[last - 1] === 6 ? 5 : 6);
  const held = await centreOf(page, other);
  assert.ok(held.y > 0 && held.y < 568, "the last row is in view once scrolled");
  const finger = await page.touchscreen.touchStart(held.x, held.y);
  await page.waitForFunction((selector) => !document.querySelector(selector), {}, other);
  await finger.end();
  assert.deepEqual({ ...(await labels(page)), cells: await swiped() }, before);
  await context.close();
});

test("the instructions say where the grid is, and on every touch screen how to strike out", { timeout: kTestTimeoutMs }, async () => {
  const design = "Jedes Symbol stellt eine Ziffer von 0 bis 9 dar.\nDurch Anklicken der zu dem Symbol gehörenden Ziffer auf der rechten Seite ist die\n" +
    "Aufgabe zu lösen.\nDurch Klicken auf \"?\" wird eine richtige Ziffer als Hilfe gegeben.";
  // The design's lines, by touch: the long press after the sentence on tapping, in its line.
  const designByTouch = "Jedes Symbol stellt eine Ziffer von 0 bis 9 dar.\nDurch Antippen der zu dem Symbol gehörenden Ziffer auf der rechten Seite ist die\n" +
    "Aufgabe zu lösen. Langes Drücken auf eine Ziffer streicht sie aus.\nDurch Tippen auf \"?\" wird eine richtige Ziffer als Hilfe gegeben.";
  const cases = [
    { width: 1366, height: 657, touch: false, text: design },
    { width: 1024, height: 768, touch: true, text: designByTouch },
    { width: 1180, height: 820, touch: true, text: designByTouch },
    { width: 1366, height: 1024, touch: true, text: designByTouch },
    { width: 390, height: 844, touch: true, text: /^Jedes Symbol .*\nDurch Antippen der .* Ziffer im Lösungsfeld unten ist die Aufgabe zu lösen\.\nLanges Drücken auf eine Ziffer streicht sie aus\.\nDurch Tippen auf "\?" .*$/ },
    { width: 844, height: 390, touch: true, text: /\nDurch Antippen der .* Ziffer auf der rechten Seite ist die Aufgabe zu lösen\.\nLanges Drücken auf eine Ziffer streicht sie aus\.\nDurch Tippen auf "\?" .*$/ },
    { width: 800, height: 400, touch: false, text: /\nDurch Anklicken der .* Ziffer auf der rechten Seite ist die Aufgabe zu lösen\.\nDurch Klicken auf "\?" wird eine richtige Ziffer als Hilfe gegeben\.$/ },
    // A desktop window zoomed in stacks the panels, the grid below.
    { width: 640, height: 400, touch: false, text: /\nDurch Anklicken der .* Ziffer im Lösungsfeld unten ist die Aufgabe zu lösen\.\nDurch Klicken auf "\?" wird eine richtige Ziffer als Hilfe gegeben\.$/ },
  ];
  for (const c of cases) {
    const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=1`, { width: c.width, height: c.height, touch: c.touch });
    const shown = await page.$eval(".instructions", (p) => /** @type {HTMLElement} */ (p).innerText.trim());
    if (typeof c.text === "string") assert.equal(shown, c.text, `${c.width} × ${c.height}`);
    else assert.match(shown, c.text, `${c.width} × ${c.height}`);
    await context.close();
  }
});

/**
 * The note's box, and the boxes of what it must leave uncovered: the panels' headings, each
 * equation and answer cell, and every control of the strip and the title bar; each with
 * whether it lies wholly in view.
 * @param {import("puppeteer-core").Page} page
 */
const noteAndParts = (page) =>
  page.evaluate(() => {
    const shown = (/** @type {Element} */ e) => e.getClientRects().length > 0 && !e.closest(".visually-hidden, [hidden]");
    const boxOf = (/** @type {Element} */ e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom,
        inView: r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5 };
    };
    const named = (/** @type {string} */ selector, /** @type {(e: Element, i: number) => string} */ name) =>
      [...document.querySelectorAll(selector)].filter(shown).map((e, i) => ({ name: name(e, i), panel: !!e.closest(".panels"), ...boxOf(e) }));
    const note = /** @type {HTMLElement} */ (document.getElementById("notice"));
    return {
      note: note.hidden ? null : { text: note.textContent?.trim() ?? "", ...boxOf(note) },
      close: boxOf(/** @type {Element} */ (document.getElementById("notice-close"))),
      parts: [
        ...named(".panel-heading", (e) => e.textContent?.trim() ?? ""),
        ...named("#equations > li", (_, i) => `equation ${i + 1}`),
        ...named("#answer-rows .cell", (e) => `cell ${e.getAttribute("data-row")}/${e.getAttribute("data-column")}`),
        ...named(".strip button, .strip label, .strip input[type=number]", (e) => e.id ? `#${e.id}` : e.textContent?.trim() ?? ""),
      ],
    };
  });

test("the note of a bad seed covers no heading, equation, cell or control, keeps the panels in view and gives its room back once closed", { timeout: kTestTimeoutMs }, async () => {
  const cases = [
    // The design, where every control is in view as well; a phone on its side and upright,
    // a tablet upright.
    { width: 1366, height: 657, touch: false, design: true },
    { width: 1920, height: 1080, touch: false, design: true },
    // The lowest design, where the controls' targets reach below the window under the note:
    // the page scrolls down to them.
    { width: 929, height: 590, touch: false, design: true, scrollsToControls: true },
    { width: 844, height: 390, touch: true },
    { width: 390, height: 844, touch: true },
    { width: 834, height: 1112, touch: true },
  ];
  /** @param {{left: number, top: number, right: number, bottom: number}} a @param {{left: number, top: number, right: number, bottom: number}} b */
  const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
  /** @param {Awaited<ReturnType<typeof noteAndParts>>["parts"]} parts */
  const panelBoxes = (parts) => parts.filter((p) => p.panel).map((p) => [p.name, ...[p.left, p.top, p.right, p.bottom].map(Math.round)].join(" "));
  for (const c of cases) {
    const what = `${c.width} × ${c.height}`;
    const screen = { width: c.width, height: c.height, touch: c.touch, scale: c.touch ? 3 : 1 };
    const plain = await openGame(shared.chromium.browser, `${shared.site.url}?seed=1`, screen);
    const without = await noteAndParts(plain.page);
    await plain.context.close();

    const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=abc`, screen);
    const shown = await noteAndParts(page);
    assert.match(shown.note?.text ?? "", /keine ganze Zahl/, `${what}: the note shows`);
    const note = /** @type {NonNullable<typeof shown.note>} */ (shown.note);
    assert.equal(note.inView && shown.close.inView, true, `${what}: the note and its close button in view`);
    assert.deepEqual(shown.parts.filter((p) => overlap(p, note)).map((p) => p.name), [], `${what}: covered by the note`);
    // What was wholly in view without the note still is: the panels' parts, on the design
    // the controls too.
    const keep = (/** @type {{panel: boolean}} */ p) => p.panel || (c.design && !c.scrollsToControls);
    const inView = (/** @type {typeof shown.parts} */ parts) => parts.filter((p) => keep(p) && p.inView).map((p) => p.name);
    assert.deepEqual(inView(shown.parts), inView(without.parts), `${what}: in view with the note as without it`);
    if (c.scrollsToControls) {
      // A player can scroll the page (a wheel or a swipe; a script could scroll it anyway).
      assert.notEqual(await page.evaluate(() => getComputedStyle(/** @type {Element} */ (document.scrollingElement)).overflowY), "hidden", `${what}: the page scrolls`);
      await page.evaluate(() => scrollTo(0, /** @type {Element} */ (document.scrollingElement).scrollHeight));
      const scrolled = await noteAndParts(page);
      const controls = (/** @type {typeof shown.parts} */ parts) => parts.filter((p) => !p.panel && p.inView).map((p) => p.name);
      assert.deepEqual(controls(scrolled.parts), controls(without.parts), `${what}: scrolled down, every control in view`);
      await page.evaluate(() => scrollTo(0, 0));
    }

    const close = await centreOf(page, "#notice-close");
    if (c.touch) await page.touchscreen.tap(close.x, close.y);
    else await page.mouse.click(close.x, close.y);
    await page.waitForFunction(() => /** @type {HTMLElement} */ (document.getElementById("notice")).hidden);
    await page.evaluate(() => new Promise((laidOut) => requestAnimationFrame(() => requestAnimationFrame(laidOut))));
    assert.deepEqual(panelBoxes((await noteAndParts(page)).parts), panelBoxes(without.parts), `${what}: closed, the panels stand where they do without the note`);
    await context.close();
  }
});
