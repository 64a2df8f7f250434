// Whether each picture on the page, as the player sees it, is its own file drawn alone: the
// page is taken as shown, then with each picture's box showing its file instead of its part of
// a sheet (in the same box, by the same browser, at the picture's size at the box's top left,
// as the page places a picture), and the two are compared box by box. In any engine's tab.

import fs from "node:fs";
import path from "node:path";
import { decodePng, differingShare } from "./pixels.mjs";
import { repo } from "./support.mjs";

/** @typedef {import("./engines.mjs").Tab} Tab */

// A pixel differs where a channel is off by more than a quarter of its range; a picture is
// its file where hardly any do. Scaling and antialiasing move a channel by a few steps at an
// edge; a picture cut from a place even a few design pixels off differs in a fifth or more.
// Where a design pixel is no whole number of device pixels, the engine rounds each picture's
// edges, alone or in its sheet, to a device pixel its own way: then a pixel differs only
// beyond what the other shows within a device pixel of it, and rounding the one-pixel
// features of a pixel-art picture moves a few hundredths of it; a neighbour's sliver, a gap,
// a picture drawn pixels off or cut short is more.
const kChannelTolerance = 64;
const kWhole = { reach: 0, most: 0.01 };
const kRounded = { reach: 1, most: 0.03 };

/** Each picture file of assets/pictures as a data: address, and its size in design pixels. */
export function pictureFiles() {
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
 * The pictures that the page's elements of selector show unlike their own files.
 * @param {Tab} tab
 * @param {string} selector
 * @param {string[]} ids the picture each element must show, in the elements' order
 * @param {Record<string, {image: string, size: number}>} files
 * @returns {Promise<string[]>} "ID: SHARE" for each picture unlike its file
 */
export async function unlikeTheirFiles(tab, selector, ids, files) {
  // Each file once, however many boxes show it.
  const references = Object.fromEntries([...new Set(ids)].map((id) => [id, files[id]]));
  // Every image to show is loaded before the page is taken, the sheets and the files, and the
  // page painted with them.
  await tab.evaluate((selector, references) => Promise.all([
    ...[...document.querySelectorAll(selector)].map((e) => /^url\("(.*)"\)$/s.exec(getComputedStyle(e).backgroundImage)?.[1] ?? ""),
    ...Object.values(references).map((reference) => reference.image),
  ].map((url) => {
    const image = new Image();
    image.src = url;
    return image.decode();
  })).then(() => true), selector, references);
  await tab.painted();
  const shown = decodePng(await tab.screenshot());
  // The files by a rule of their own each, so that each is one image however many boxes show
  // it.
  await tab.evaluate((selector, references, ids) => {
    const elements = [...document.querySelectorAll(selector)];
    const box = elements[0].getBoundingClientRect().width;
    const alone = new CSSStyleSheet();
    alone.replaceSync(Object.entries(references).map(([id, reference]) => {
      const size = `${(box * reference.size) / 40}px`;
      return `${selector}.alone-${id} { background-image: url("${reference.image}"); background-size: ${size} ${size}; background-position: 0 0; }`;
    }).join("\n"));
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, alone];
    elements.forEach((element, index) => element.classList.add(`alone-${ids[index]}`));
    return true;
  }, selector, references, ids);
  await tab.painted();
  const alone = decodePng(await tab.screenshot());
  const how = await tab.evaluate(() => {
    const u = parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--u")) * devicePixelRatio;
    return Math.abs(u - Math.round(u)) < 1e-6;
  }) ? kWhole : kRounded;
  const boxes = await tab.evaluate((selector) => [...document.querySelectorAll(selector)].map((element, index, elements) => {
    element.classList.remove(...[...element.classList].filter((name) => name.startsWith("alone-")));
    if (index === elements.length - 1) document.adoptedStyleSheets = document.adoptedStyleSheets.slice(0, -1);
    const r = element.getBoundingClientRect();
    return { x: r.left / innerWidth, y: r.top / innerHeight, width: r.width / innerWidth, height: r.height / innerHeight };
  }), selector);
  if (boxes.length !== ids.length) throw new Error(`${selector}: ${boxes.length} shown, ${ids.length} expected`);
  return boxes.flatMap((relative, index) => {
    const box = { x: relative.x * shown.width, y: relative.y * shown.height, width: relative.width * shown.width, height: relative.height * shown.height };
    if (box.x < 0 || box.y < 0 || box.x + box.width > shown.width + 0.5 || box.y + box.height > shown.height + 0.5) {
      return [`${ids[index]}: beyond the screen`];
    }
    const share = differingShare(shown, alone, box, kChannelTolerance, { reach: how.reach });
    return share > how.most ? [`${ids[index]}: ${(100 * share).toFixed(1)} %`] : [];
  });
}

/**
 * The picture ids of the elements of selector, in their order.
 * @param {Tab} tab @param {string} selector
 * @returns {Promise<string[]>}
 */
export const shownPictures = (tab, selector) =>
  tab.evaluate((selector) => [...document.querySelectorAll(selector)].map((e) => /** @type {HTMLElement} */ (e).dataset.picture ?? ""), selector);

/**
 * Chooses picture set `set` by a click on its radio button, waits for the rows to show its
 * pictures (from id first on), and scrolls back to the page's top.
 * @param {Tab} tab
 * @param {number} set
 * @param {number} first
 */
export async function choosePictureSet(tab, set, first) {
  const at = await tab.evaluate((set) => {
    const item = /** @type {HTMLElement} */ (document.querySelector(`input[name="picture-set"][value="${set}"]`));
    item.scrollIntoView({ block: "center" });
    const r = item.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, set);
  await tab.click(at.x, at.y);
  for (let until = Date.now() + 10_000; ; await new Promise((resolve) => setTimeout(resolve, 20))) {
    const shown = await tab.evaluate((first) => [...document.querySelectorAll("#answer-rows > li > [role=img]")].every((e) => {
      const id = Number(/** @type {HTMLElement} */ (e).dataset.picture);
      return id >= first && id < first + 10;
    }), first);
    if (shown) break;
    if (Date.now() > until) throw new Error(`${tab.engine}: set ${set} not shown`);
  }
  await scrollToTop(tab);
}

/** Scrolls the page to its top, and waits until it stands there, painted. */
async function scrollToTop(/** @type {Tab} */ tab) {
  for (let i = 0; i < 50; ++i) {
    await tab.evaluate(() => { window.scrollTo(0, 0); return true; });
    await tab.painted();
    const top = await tab.evaluate(() => window.scrollY);
    if (top === 0) return;
  }
  throw new Error(`${tab.engine}: the page does not scroll to its top`);
}

/**
 * Every picture of the page unlike its file: the grid's digits, then for each set the rows'
 * and the task's pictures, once the set is chosen.
 * @param {Tab} tab
 * @param {number[]} setFirsts the id of each set's symbol 0
 * @param {{digit0: number, help: number}} ids of the digit 0 and of the help
 * @returns {Promise<string[]>} "WHERE: ID: SHARE" for each
 */
export async function picturesUnlikeTheirFiles(tab, setFirsts, ids) {
  const files = pictureFiles();
  await scrollToTop(tab);
  const columns = await tab.evaluate(() => [...document.querySelectorAll("#answer-rows .cell")].map((c) => Number(/** @type {HTMLElement} */ (c).dataset.column)));
  if (columns.length !== 110) throw new Error(`${columns.length} cells`);
  const digits = columns.map((column) => String(column === 10 ? ids.help : ids.digit0 + column));
  const unlike = (await unlikeTheirFiles(tab, "#answer-rows .cell", digits, files)).map((what) => `grid: ${what}`);
  for (const [set, first] of setFirsts.entries()) {
    await choosePictureSet(tab, set, first);
    const rows = await shownPictures(tab, "#answer-rows > li > [role=img]");
    const task = await shownPictures(tab, "#equations [role=img]");
    if (rows.toSorted().join() !== [...Array(10).keys()].map((i) => String(first + i)).join()) throw new Error(`set ${set}: the rows show ${rows.join(" ")}`);
    if (task.length < 20 || !task.every((id) => rows.includes(id))) throw new Error(`set ${set}: the task shows ${task.join(" ")}`);
    for (const [where, selector, shown] of [["rows", "#answer-rows > li > [role=img]", rows], ["task", "#equations [role=img]", task]]) {
      unlike.push(...(await unlikeTheirFiles(tab, /** @type {string} */ (selector), /** @type {string[]} */ (shown), files)).map((what) => `set ${set}, ${where}: ${what}`));
    }
  }
  return unlike;
}
