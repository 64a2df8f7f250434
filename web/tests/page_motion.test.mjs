// What moves on the page, and that nothing does for a player whose system asks for reduced
// motion: the ring of a held touch and the mark of a wrong press then stand still, shown all
// the same.

import { test } from "node:test";
import assert from "node:assert/strict";
import { browserAndSite, cell, centreOf, firstTick, kTestTimeoutMs, labels, openGame, settableTime } from "./browser.mjs";
import { nativeStates } from "./support.mjs";

const shared = browserAndSite();

/**
 * What a cell shows the moment it takes a class: the names of the animations running on it
 * and its marks, and how its mark (the pseudo-element) is drawn then. Kept in window.marks.
 * @param {import("puppeteer-core").Page} page
 * @param {string} selector
 * @param {string} className
 * @param {"::after" | "::before"} pseudo
 */
const watchMark = (page, selector, className, pseudo) =>
  page.$eval(selector, (button, className, pseudo) => {
    new MutationObserver((_, observer) => {
      if (!button.classList.contains(className)) return;
      const mark = getComputedStyle(button, pseudo);
      /** @type {any} */ (window).marks = {
        running: button.getAnimations({ subtree: true }).map((a) => /** @type {CSSAnimation} */ (a).animationName),
        drawn: { opacity: mark.opacity, transform: mark.transform, border: mark.borderTopStyle, shadow: mark.boxShadow !== "none" },
      };
      observer.disconnect();
    }).observe(button, { attributes: true, attributeFilter: ["class"] });
  }, className, pseudo);

test("the held ring and the wrong mark move as they show, and stand still where the player asks for reduced motion", { timeout: kTestTimeoutMs }, async () => {
  const seed = 12;
  const [state] = nativeStates(seed, ["start 1 1"]);
  const cases = [
    { reduced: false, hold: ["hold"], wrong: ["wrong"] },
    // Without motion: the ring as it ends, a still frame for the wrong press.
    { reduced: true, hold: [], wrong: [] },
  ];
  for (const c of cases) {
    const what = c.reduced ? "reduced motion" : "motion";
    const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=${seed}`, {
      width: 390, height: 844, touch: true,
      before: async (page) => {
        await settableTime(page);
        await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: c.reduced ? "reduce" : "no-preference" }]);
      },
    });
    await firstTick(page);

    // A long touch on a wrong digit: the ring shows from the finger down.
    const held = cell(1, (state.rows[0] + 1) % 10);
    await watchMark(page, held, "holding", "::after");
    let at = await centreOf(page, held);
    await page.touchscreen.touchStart(at.x, at.y);
    await page.waitForFunction(() => /** @type {any} */ (window).marks);
    const ring = await page.evaluate(() => /** @type {any} */ (window).marks);
    // Held on until the digit is struck out, which costs nothing.
    await page.waitForFunction((selector) => !document.querySelector(selector), {}, held);
    await page.touchscreen.touchEnd();
    assert.deepEqual(ring.running, c.hold, `${what}: the ring's animations`);
    assert.equal(ring.drawn.border, "solid", `${what}: the ring shows`);
    if (c.reduced) assert.deepEqual([ring.drawn.opacity, ring.drawn.transform], ["1", "none"], `${what}: the ring as it ends, at once`);

    // A wrong claim: the cell is marked, at once.
    const wrong = cell(2, (state.rows[1] + 1) % 10);
    const calm = Buffer.from(await page.screenshot({ clip: await (await page.$(wrong))?.boundingBox() ?? undefined }));
    await page.evaluate(() => delete (/** @type {any} */ (window).marks));
    await watchMark(page, wrong, "wrong", "::before");
    at = await centreOf(page, wrong);
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForFunction(() => /** @type {any} */ (window).marks);
    assert.equal((await labels(page)).errors, "Fehler 1");
    const mark = await page.evaluate(() => /** @type {any} */ (window).marks);
    assert.deepEqual(mark.running, c.wrong, `${what}: the mark's animations`);
    assert.equal(mark.drawn.shadow, true, `${what}: the mark shows`);
    if (c.reduced) {
      assert.equal(mark.drawn.opacity, "1", `${what}: the mark does not fade`);
      const shown = Buffer.from(await page.screenshot({ clip: await (await page.$(wrong))?.boundingBox() ?? undefined }));
      assert.notDeepEqual(shown, calm, `${what}: the wrong cell looks marked`);
    }
    await context.close();
  }
});
