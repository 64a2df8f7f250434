// The game's pictures for the page: the desktop's SVG files, each as a data: address that an
// <img> shows, written into two modules of the page's script: the pictures of the first
// puzzle (the digits, the help and the first set) and those of the other three sets, which
// the page loads when one of them is chosen. No picture is a request of its own, and an image
// of an SVG file is drawn by the browser as the vector it is, on screen and on paper.
// The files are the desktop's, untouched but for what a data: address need not carry:
// comments, titles and the blanks between elements.

import fs from "node:fs";
import path from "node:path";

const kPicture = /^<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg"(?: version="1\.2" baseProfile="tiny")? width="(\d+)" height="\1" viewBox="0 0 \1 \1">([\s\S]*)<\/svg>$/;

// What a picture may not hold: only shapes and gradients, with references inside the file.
const kRefused = /** @type {const} */ ([
  [/<(?!\/?(?:g|path|rect|circle|ellipse|line|polyline|polygon|defs|linearGradient|radialGradient|stop)[\s/>])[!?a-zA-Z/]/,
    "holds more than shapes and gradients"],
  [/\sstyle=|\son[a-z]+=/i, "holds styles or scripts"],
  [/url\(\s*['"]|href='|xlink:|href="(?!#)/, "refers to something outside itself"],
]);

// The pictures of the first puzzle: the digits 14040 to 14049, the help 14099 and the first
// set, "Essen und Trinken" (14050 to 14059).
const isFirst = (/** @type {number} */ id) => (id >= 14040 && id <= 14059) || id === 14099;

/**
 * The data: address of one picture file.
 * @param {string} id
 * @param {string} text the file's content
 * @returns {string}
 */
export function pictureAddress(id, text) {
  const plain = text.replace(/<!--[\s\S]*?-->/g, "").replace(/<title>[^<]*<\/title>/g, "").trim();
  const root = kPicture.exec(plain);
  if (!root) throw new Error(`${id}.svg: not a picture of the house's form`);
  for (const [pattern, reason] of kRefused) {
    if (pattern.test(root[2])) throw new Error(`${id}.svg: ${reason}`);
  }
  const svg = plain.replace(/>\s+</g, "><").replace(/\s+/g, " ").replaceAll('"', "'");
  // In a data: address "%" and "#" must be escaped; the rest may stand as it is.
  return `data:image/svg+xml,${svg.replaceAll("%", "%25").replaceAll("#", "%23")}`;
}

/**
 * Every picture of the folder, by id.
 * @param {string} dir
 * @returns {Map<number, string>}
 */
export function pictureAddresses(dir) {
  const names = fs.readdirSync(dir).filter((name) => name.endsWith(".svg")).sort();
  if (names.length === 0) throw new Error(`${dir}: no pictures`);
  return new Map(names.map((name) => {
    const id = path.basename(name, ".svg");
    return [Number(id), pictureAddress(id, fs.readFileSync(path.join(dir, name), "utf8"))];
  }));
}

/**
 * The two modules' texts: each exports kPictures, a frozen object of data: addresses by id.
 * @param {string} dir
 * @returns {{first: string, more: string}}
 */
export function pictureModules(dir) {
  const all = [...pictureAddresses(dir)];
  /** @param {[number, string][]} entries */
  const module = (entries) =>
    `// Made when building (web/tools/picture_data.mjs) from assets/pictures.\n` +
    `export const kPictures = Object.freeze(${JSON.stringify(Object.fromEntries(entries), null, 0)});\n`;
  return { first: module(all.filter(([id]) => isFirst(id))), more: module(all.filter(([id]) => !isFirst(id))) };
}
