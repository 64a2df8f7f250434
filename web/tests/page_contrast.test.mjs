// The page under forced colours (Windows' contrast themes), dark and light, in each layout, as
// the player sees it on the screen: every text stands out from what is painted under it, a
// chosen radio button or check box from an unchosen one, and the grid's keyboard frame, a
// wrong press's mark and a held finger's ring show on their cells.

import { test } from "node:test";
import assert from "node:assert/strict";
import { browserAndSite, cell, centreOf, kTestTimeoutMs, openGame } from "./browser.mjs";
import { contrast, decodePng, differingShare, pixelsIn, textContrast } from "./pixels.mjs";
import { nativeStates } from "./support.mjs";

const shared = browserAndSite();

const kScreens = [
  { what: "the design", width: 1366, height: 657 },
  { what: "a tablet upright", width: 768, height: 1024 },
  { what: "a phone", width: 390, height: 844 },
  { what: "half a screen", width: 960, height: 1080 },
];
const kSchemes = /** @type {const} */ (["dark", "light"]);

// WCAG's least contrast of text, and of the parts of a control that tell its state.
const kTextContrast = 4.5;
const kControlContrast = 3;

/** @typedef {{x: number, y: number, width: number, height: number}} Box */

/**
 * A fresh game under forced colours of the scheme; optionally with reduced motion, and the
 * page's long timers (a held finger's) kept waiting until window.releaseTimers().
 * @param {"dark" | "light"} scheme
 * @param {{width: number, height: number, touch?: boolean, still?: boolean}} screen
 */
function openForced(scheme, screen) {
  return openGame(shared.chromium.browser, `${shared.site.url}?seed=6`, {
    ...screen,
    before: async (page) => {
      const cdp = await page.createCDPSession();
      // Puppeteer's emulateMediaFeatures does not take forced-colors; the protocol does.
      await cdp.send("Emulation.setEmulatedMedia", {
        features: [
          { name: "forced-colors", value: "active" },
          { name: "prefers-color-scheme", value: scheme },
          { name: "prefers-reduced-motion", value: screen.still ? "reduce" : "no-preference" },
        ],
      });
      if (screen.still) await page.evaluateOnNewDocument(parkLongTimers);
    },
  });
}

// Runs in the page: timers of a quarter second or more wait until the test releases them.
function parkLongTimers() {
  const start = window.setTimeout.bind(window);
  /** @type {(() => void)[]} */
  const parked = [];
  /** @type {any} */ (window).setTimeout = (/** @type {() => void} */ callback, /** @type {number} */ ms = 0, /** @type {any[]} */ ...args) => {
    if (ms < 250) return start(callback, ms, ...args);
    parked.push(() => callback(...args));
    return 0;
  };
  /** @type {any} */ (window).releaseTimers = () => parked.splice(0).forEach((callback) => callback());
}

/**
 * The whole page as painted (scrolled parts too) and its texts' boxes in the same pixels:
 * each visible text node's lines (less the white space at either end), and the number field's
 * content.
 * @param {import("puppeteer-core").Page} page
 */
async function textsAndPixels(page) {
  await page.evaluate(() => document.fonts.ready);
  const image = decodePng(await page.screenshot({ fullPage: true }));
  const texts = await page.evaluate(() => {
    /** @type {{text: string, box: {x: number, y: number, width: number, height: number}}[]} */
    const found = [];
    const clipped = (/** @type {Element | null} */ element) => {
      for (let e = element; e; e = e.parentElement) if (getComputedStyle(e).clipPath !== "none") return true;
      return false;
    };
    const add = (/** @type {string} */ text, /** @type {DOMRect} */ r) => {
      if (r.width >= 1 && r.height >= 1) found.push({ text, box: { x: r.left + scrollX, y: r.top + scrollY, width: r.width, height: r.height } });
    };
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const content = node.textContent ?? "";
      const start = content.search(/\S/);
      const element = node.parentElement;
      if (start < 0 || !element?.checkVisibility({ opacityProperty: true, visibilityProperty: true }) || clipped(element)) continue;
      const range = document.createRange();
      range.setStart(node, start);
      range.setEnd(node, content.trimEnd().length);
      for (const r of range.getClientRects()) add(content.trim().slice(0, 40), r);
    }
    for (const field of document.querySelectorAll("input[type=number]")) {
      const style = getComputedStyle(field);
      const r = field.getBoundingClientRect();
      const [left, top, right, bottom] = ["Left", "Top", "Right", "Bottom"].map((side) =>
        parseFloat(style.getPropertyValue(`border-${side.toLowerCase()}-width`)) + parseFloat(style.getPropertyValue(`padding-${side.toLowerCase()}`)));
      add(`${field.id}: ${/** @type {HTMLInputElement} */ (field).value}`, new DOMRect(r.left + left, r.top + top, r.width - left - right, r.height - top - bottom));
    }
    return found;
  });
  return { image, texts };
}

/**
 * How a control shows its state: the colour around it, and how far its middle stands out
 * from that. An unchosen control is hollow, a chosen one marked in its middle.
 * @param {import("./pixels.mjs").Pixels} image
 * @param {Box} box
 */
function controlLook(image, box) {
  const ring = [
    { x: box.x - 4, y: box.y - 4, width: box.width + 8, height: 3 },
    { x: box.x - 4, y: box.y + box.height + 1, width: box.width + 8, height: 3 },
  ].flatMap((part) => pixelsIn(image, part));
  const ground = mostCommon(ring);
  const middle = pixelsIn(image, { x: box.x + box.width * 0.3, y: box.y + box.height * 0.3, width: box.width * 0.4, height: box.height * 0.4 });
  return Math.max(...middle.map((pixel) => contrast(pixel, ground)));
}

/** @param {[number, number, number][]} pixels */
function mostCommon(pixels) {
  /** @type {Map<string, number>} */
  const counts = new Map();
  for (const pixel of pixels) counts.set(pixel.join(), (counts.get(pixel.join()) ?? 0) + 1);
  const [key] = [...counts].reduce((best, entry) => (entry[1] > best[1] ? entry : best));
  return /** @type {[number, number, number]} */ (key.split(",").map(Number));
}

/** The boxes of a selector's elements in the page's pixels (scrolled parts too). */
const boxesOf = (/** @type {import("puppeteer-core").Page} */ page, /** @type {string} */ selector) =>
  page.$$eval(selector, (elements) => elements.map((e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left + scrollX, y: r.top + scrollY, width: r.width, height: r.height, checked: /** @type {HTMLInputElement} */ (e).checked };
  }));

test("under forced colours every text stands out from what lies under it, and a chosen control from an unchosen one, in each layout", { timeout: kTestTimeoutMs }, async () => {
  /** @type {string[]} */
  const faults = [];
  for (const scheme of kSchemes) {
    for (const screen of kScreens) {
      const what = `${screen.what} (${screen.width} × ${screen.height}), ${scheme}`;
      const { page, context } = await openForced(scheme, screen);
      // One check box ticked, to be seen beside the one left empty; then the page from its top.
      await page.$eval("#with-solution", (box) => box.scrollIntoView({ block: "center" }));
      const tick = await centreOf(page, "#with-solution");
      await page.mouse.click(tick.x, tick.y);
      await page.waitForFunction(() => /** @type {HTMLInputElement} */ (document.getElementById("with-solution")).checked);
      await page.mouse.move(0, 0);
      await page.evaluate(() => window.scrollTo(0, 0));

      const { image, texts } = await textsAndPixels(page);
      const names = texts.map((t) => t.text);
      for (const expected of ["Neue Aufgabe", "Beispiele", "00:00", "Fehler 0", "Zeichensatz", "Essen und Trinken", "Mit Lösungsblatt", "Mit Lösungsschlüssel", "Klassensatz:"]) {
        assert.ok(names.includes(expected), `${what}: "${expected}" is among the texts measured`);
      }
      for (const { text, box } of texts) {
        const { ground, ink, ratio } = textContrast(image, box);
        if (ratio < kTextContrast) faults.push(`${what}: "${text}" ${ratio.toFixed(1)}:1 (${ink} on ${ground})`);
      }

      // Each group's chosen item and the ticked box are marked in their middles; the unchosen
      // ones and the empty box are hollow, their middles as the ground around them.
      /** @type {[string, Box | undefined, Box | undefined][]} */
      const controls = [];
      for (const group of ["operand-1", "picture-set"]) {
        const items = await boxesOf(page, `input[name="${group}"]`);
        controls.push([group, items.find((item) => item.checked), items.find((item) => !item.checked)]);
      }
      controls.push(["the check boxes", (await boxesOf(page, "#with-solution"))[0], (await boxesOf(page, "#with-answer-key"))[0]]);
      for (const [name, chosen, unchosen] of controls) {
        assert.ok(chosen && unchosen, `${what}: ${name} shown`);
        const [marked, hollow] = [controlLook(image, chosen), controlLook(image, unchosen)];
        if (marked < kControlContrast) faults.push(`${what}, ${name}: the chosen one's middle ${marked.toFixed(1)}:1 against the ground`);
        if (hollow >= 1.5) faults.push(`${what}, ${name}: an unchosen one's middle ${hollow.toFixed(1)}:1 against the ground`);
      }
      await context.close();
    }
  }
  assert.deepEqual(faults, []);
});

test("under forced colours each panel's white stands out from the page around it, on every side", { timeout: kTestTimeoutMs }, async () => {
  const failures = [];
  for (const scheme of kSchemes) {
    for (const screen of kScreens) {
      const { page, context } = await openForced(scheme, screen);
      const image = decodePng(await page.screenshot());
      const panels = await boxesOf(page, ".panel");
      const inPanel = (/** @type {number} */ x, /** @type {number} */ y) =>
        panels.some((p) => x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + p.height);
      for (const [i, panel] of panels.entries()) {
        // At 20 places along the middle of each side, its edge's pixel and the three past it
        // (where the edge falls between pixels, either may show it): one of them
        // at 3:1 against the panel's white, at 18 places or more (a side that meets another
        // panel, or the screen's edge, is left out).
        /** @type {Record<string, (along: number, out: number) => [number, number]>} */
        const sides = {
          left: (along, out) => [panel.x - 0.5 - out, panel.y + panel.height * along],
          right: (along, out) => [panel.x + panel.width - 0.5 + out, panel.y + panel.height * along],
          top: (along, out) => [panel.x + panel.width * along, panel.y - 0.5 - out],
          bottom: (along, out) => [panel.x + panel.width * along, panel.y + panel.height - 0.5 + out],
        };
        for (const [side, at] of Object.entries(sides)) {
          let places = 0;
          let standing = 0;
          for (let n = 0; n < 20; ++n) {
            const points = [0, 1, 2, 3].map((out) => at(0.1 + 0.04 * n, out).map(Math.floor));
            if (points.some(([x, y]) => x < 0 || y < 0 || x >= image.width || y >= image.height || inPanel(x, y))) continue;
            places += 1;
            if (points.some(([x, y]) => pixelsIn(image, { x, y, width: 1, height: 1 }).some((rgb) => contrast(rgb, [255, 255, 255]) >= kControlContrast))) standing += 1;
          }
          if (places > 0 && standing < 0.9 * places) failures.push(`${scheme}, ${screen.what}: panel ${i + 1}'s ${side} side, ${standing} of ${places}`);
        }
      }
      await context.close();
    }
  }
  assert.deepEqual(failures, []);
});

test("under forced colours the keyboard frame, a wrong press's mark and a held finger's ring show on their cells", { timeout: kTestTimeoutMs }, async () => {
  const [state] = nativeStates(6, ["start 1 1"]);
  for (const scheme of kSchemes) {
    const { page, context } = await openForced(scheme, { width: 390, height: 844, touch: true, still: true });
    /**
     * How a cell's part of the screen changes with what act puts on it: at its edge (a few
     * pixels either side of its box's border, where a frame, a mark or a ring stands) and in
     * its middle (the picture, which stays as it was).
     */
    const change = async (/** @type {string} */ selector, /** @type {() => Promise<void>} */ act, /** @type {() => Promise<void>} */ undo) => {
      const box = /** @type {Box} */ (await (await page.$(selector))?.boundingBox());
      const before = decodePng(await page.screenshot());
      await act();
      const after = decodePng(await page.screenshot());
      await undo();
      const around = { x: box.x - 4, y: box.y - 4, width: box.width + 8, height: box.height + 8 };
      const middle = (/** @type {number} */ x, /** @type {number} */ y) =>
        Math.abs(x - box.x - box.width / 2) < box.width * 0.2 && Math.abs(y - box.y - box.height / 2) < box.height * 0.2;
      return {
        edge: differingShare(before, after, around, 64, { where: (x, y) => !middle(x, y) }),
        middle: differingShare(before, after, around, 64, { where: middle }),
      };
    };
    const wrongDigit = (/** @type {number} */ row) => cell(row, (state.rows[row - 1] + 1) % 10);
    /** @param {string} what @param {{edge: number, middle: number}} seen */
    const shows = (what, seen) => {
      assert.ok(seen.edge > 0.05, `${scheme}: ${what} shows (${(100 * seen.edge).toFixed(1)} % of the pixels at the cell's edge)`);
      assert.ok(seen.middle < 0.02, `${scheme}: the picture shows beside ${what} (${(100 * seen.middle).toFixed(1)} % of its middle changed)`);
    };

    // Tab brings the focus to the grid's first cell.
    shows("the keyboard frame", await change(cell(1, 0), async () => {
      for (let i = 0; i < 8 && !(await page.evaluate(() => document.activeElement?.classList.contains("cell"))); ++i) await page.keyboard.press("Tab");
    }, async () => page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement).blur())));

    // A finger held on a wrong digit: the ring, until the long press's timer is let go.
    const held = wrongDigit(2);
    shows("the held ring", await change(held, async () => {
      const at = await centreOf(page, held);
      await page.touchscreen.touchStart(at.x, at.y);
      await page.waitForSelector(`${held}.holding`);
    }, async () => {
      await page.evaluate(() => /** @type {any} */ (window).releaseTimers());
      await page.touchscreen.touchEnd();
      await page.waitForFunction((selector) => !document.querySelector(selector), {}, held);
    }));

    // A tap on a wrong digit: the mark, standing still until the next move.
    const wrong = wrongDigit(3);
    shows("the wrong mark", await change(wrong, async () => {
      const at = await centreOf(page, wrong);
      await page.touchscreen.tap(at.x, at.y);
      await page.waitForSelector(`${wrong}.wrong`);
    }, async () => {}));
    await context.close();
  }
});
