// Each picture on the page, as the player sees it, is its own file drawn alone: the digits of
// the answer grid and the pictures of the task and of the rows, in every picture set.

import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { browserAndSite, centreOf, kTestTimeoutMs, openGame } from "./browser.mjs";
import { pictureSets, repo } from "./support.mjs";

const shared = browserAndSite();

// Picture id of symbol 0 of each set, as the game core numbers them; the digits' and the help's.
const kSetBases = (await pictureSets()).map((set) => set.first);
const kDigit0 = 14040;
const kHelp = 14099;

// A pixel differs where a channel is off by more than a quarter of its range; a picture is
// its file where hardly any do. Scaling and antialiasing move a channel by a few steps at an
// edge; a picture cut from a place even a few design pixels off differs in a fifth or more.
const kChannelTolerance = 64;
const kMostDiffering = 0.01;

/** Each picture file of assets/pictures as a data: address, and its size in design pixels. */
function pictureFiles() {
  const dir = path.join(repo, "assets", "pictures");
  /** @type {Record<string, {image: string, size: number}>} */
  const files = {};
  for (const name of fs.readdirSync(dir).filter((n) => n.endsWith(".svg"))) {
    const text = fs.readFileSync(path.join(dir, name), "utf8");
    const size = Number(/^<svg [^>]*width="(\d+)"/.exec(text)?.[1]);
    files[path.basename(name, ".svg")] = { image: `data:image/svg+xml;base64,${Buffer.from(text).toString("base64")}`, size };
  }
  return files;
}

/**
 * The pictures that the page's elements of selector show unlike their own files. The page is
 * taken as shown, then with each element showing its file alone instead of its part of a
 * sheet (in the same box, by the same browser, at the picture's size at the box's top left,
 * as the page places a picture), and the two are compared box by box.
 * @param {import("puppeteer-core").Page} page
 * @param {string} selector
 * @param {string[]} ids the picture each element must show, in the elements' order
 * @param {Record<string, {image: string, size: number}>} files
 * @returns {Promise<string[]>} "ID: SHARE" for each picture unlike its file
 */
async function unlikeTheirFiles(page, selector, ids, files) {
  const references = ids.map((id) => files[id]);
  // Every image to show is loaded before the page is taken: the sheets and the files.
  await page.$$eval(selector, (elements, references) => Promise.all([
    ...elements.map((e) => /^url\("(.*)"\)$/s.exec(getComputedStyle(e).backgroundImage)?.[1] ?? ""),
    ...references.map((reference) => reference.image),
  ].map((url) => {
    const image = new Image();
    image.src = url;
    return image.decode();
  })), references);
  const shown = Buffer.from(await page.screenshot()).toString("base64");
  const alone = await page.$$eval(selector, (elements, references) => {
    elements.forEach((element, index) => {
      const { style } = /** @type {HTMLElement} */ (element);
      const share = `${(100 * references[index].size) / 40}%`;
      style.setProperty("background-image", `url("${references[index].image}")`);
      style.setProperty("background-size", `${share} ${share}`);
      style.setProperty("background-position", "0 0");
    });
  }, references).then(() => page.screenshot());
  const shares = await page.$$eval(selector, async (elements, shown, alone, tolerance) => {
    for (const element of elements) {
      for (const name of ["background-image", "background-size", "background-position"]) /** @type {HTMLElement} */ (element).style.removeProperty(name);
    }
    const pixels = async (/** @type {string} */ png) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext("2d"));
      context.drawImage(image, 0, 0);
      return { context, scale: image.naturalWidth / innerWidth };
    };
    const [one, other] = [await pixels(shown), await pixels(alone)];
    return elements.map((element) => {
      const r = element.getBoundingClientRect();
      const [x, y, w, h] = [r.left, r.top, r.width, r.height].map((v) => Math.round(v * one.scale));
      const a = one.context.getImageData(x, y, w, h).data;
      const b = other.context.getImageData(x, y, w, h).data;
      let differing = 0;
      for (let i = 0; i < a.length; i += 4) {
        if (Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2])) > tolerance) ++differing;
      }
      return differing / (w * h);
    });
  }, shown, Buffer.from(alone).toString("base64"), kChannelTolerance);
  return shares.flatMap((share, index) => (share > kMostDiffering ? [`${ids[index]}: ${(100 * share).toFixed(1)} %`] : []));
}

/**
 * Chooses picture set `set` by a click on its radio button and waits for the rows to show it.
 * @param {import("puppeteer-core").Page} page
 * @param {number} set
 */
async function choosePictureSet(page, set) {
  const { x, y } = await centreOf(page, `input[name="picture-set"][value="${set}"]`);
  await page.mouse.click(x, y);
  await page.waitForFunction((base) => [...document.querySelectorAll("#answer-rows > li > [role=img]")].every((e) => {
    const id = Number(/** @type {HTMLElement} */ (e).dataset.picture);
    return id >= base && id < base + 10;
  }), {}, kSetBases[set]);
}

test("each digit of the grid and each picture of the task and of the rows shows its own file, in every set", { timeout: kTestTimeoutMs }, async () => {
  const files = pictureFiles();
  // The design at one and at two CSS pixels a design pixel, where each picture's place in its
  // sheet falls on whole pixels (at other scales the browser may round a sheet's last column
  // or row a device pixel off).
  for (const screen of [{ width: 1032, height: 656, scale: 2 }, { width: 2064, height: 1312, scale: 1 }]) {
    const what = `${screen.width} × ${screen.height}`;
    const { page, context } = await openGame(shared.chromium.browser, `${shared.site.url}?seed=6`, screen);
    // Every cell of the fresh grid: the digit of its column, or the help in the last.
    const columns = await page.$$eval("#answer-rows .cell", (cells) => cells.map((c) => Number(/** @type {HTMLElement} */ (c).dataset.column)));
    assert.equal(columns.length, 110);
    const digits = columns.map((column) => String(column === 10 ? kHelp : kDigit0 + column));
    assert.deepEqual(await unlikeTheirFiles(page, "#answer-rows .cell", digits, files), [], `${what}: digits unlike their files`);
    for (const set of kSetBases.keys()) {
      await choosePictureSet(page, set);
      // The rows show the set's ten pictures, and the task the rows' pictures; each is drawn
      // as its file (the sheets' first, middle and last places among them).
      const rows = await page.$$eval("#answer-rows > li > [role=img]", (images) => images.map((e) => /** @type {HTMLElement} */ (e).dataset.picture ?? ""));
      assert.deepEqual(rows.toSorted(), [...Array(10).keys()].map((i) => String(kSetBases[set] + i)), `${what}, set ${set}: the rows' pictures`);
      const task = await page.$$eval("#equations [role=img]", (images) => images.map((e) => /** @type {HTMLElement} */ (e).dataset.picture ?? ""));
      assert.ok(task.length >= 20 && task.every((id) => rows.includes(id)), `${what}, set ${set}: the task shows ${task.join(" ")}`);
      for (const [selector, ids] of [["#answer-rows > li > [role=img]", rows], ["#equations [role=img]", task]]) {
        assert.deepEqual(await unlikeTheirFiles(page, selector, ids, files), [], `${what}, set ${set}: ${selector} unlike their files`);
      }
    }
    await context.close();
  }
});
