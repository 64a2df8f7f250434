// The game's pictures for the page: the desktop's SVG files joined into two picture sheets,
// each one SVG image as a data: address, and every picture on the page is a box that shows
// its part of a sheet. One SVG image is one document for the browser to make, however many
// pictures it holds, where an image per picture would cost a document each. The first sheet
// holds the pictures of the first puzzle (the digits, the help and the first set) and is part
// of the page's script; the second, the other three sets, comes with its own module when
// one of them is first chosen. An image of an SVG file is drawn as the vector it is, on
// screen and on paper.
// The files are the desktop's, untouched but for what a shared image needs: comments and
// titles go, and the ids inside a picture (its gradients) get the picture's id before them.

import fs from "node:fs";
import path from "node:path";

const kPicture = /^<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg"(?: version="1\.2" baseProfile="tiny")? width="(\d+)" height="\1" viewBox="0 0 \1 \1">([\s\S]*)<\/svg>$/;

// What a picture may not hold: only shapes and gradients, and references in the one form that
// gets scoped here.
const kRefused = /** @type {const} */ ([
  [/<(?!\/?(?:g|path|rect|circle|ellipse|line|polyline|polygon|defs|linearGradient|radialGradient|stop)[\s/>])[!?a-zA-Z/]/,
    "holds more than shapes and gradients"],
  [/\sstyle=|\son[a-z]+=/i, "holds styles or scripts"],
  [/url\(\s*['"]|href='|xlink:|href="(?!#)/, "refers to something in a form that is not scoped"],
]);

// A sheet's places: 40 × 40 each (the largest picture), eight in a row, each apart from the
// next by a gutter of empty space as wide: an engine that draws a picture of its sheet a few
// device pixels off, or smooths across its edge, shows nothing of its neighbours. The page
// shows each picture from the place that its sheet gives (pictures.js).
const kPlace = 40;
const kGutter = 40;
const kColumns = 8;

// The pictures of the first puzzle: the digits 14040 to 14049, the help 14099 and the first
// set, "Essen und Trinken" (14050 to 14059).
const isFirst = (/** @type {number} */ id) => (id >= 14040 && id <= 14059) || id === 14099;

/**
 * One picture file as a nested <svg> of a sheet, at (x, y).
 * @param {string} id
 * @param {string} text the file's content
 * @param {number} x
 * @param {number} y
 * @returns {{size: number, svg: string}}
 */
export function pictureInSheet(id, text, x, y) {
  const root = kPicture.exec(text.replace(/<!--[\s\S]*?-->/g, "").replace(/<title>[^<]*<\/title>/g, "").trim());
  if (!root) throw new Error(`${id}.svg: not a picture of the house's form`);
  const body = root[2];
  for (const [pattern, reason] of kRefused) {
    if (pattern.test(body)) throw new Error(`${id}.svg: ${reason}`);
  }
  let scoped = body;
  for (const [, inner] of body.matchAll(/(?<![\w-])id="([^"]+)"/g)) {
    scoped = scoped.replaceAll(`id="${inner}"`, `id="p${id}-${inner}"`).replaceAll(`url(#${inner})`, `url(#p${id}-${inner})`)
      .replaceAll(`href="#${inner}"`, `href="#p${id}-${inner}"`);
  }
  if (/url\(#(?!p\d+-)|href="#(?!p\d+-)/.test(scoped)) throw new Error(`${id}.svg: refers to an id it does not hold`);
  const size = Number(root[1]);
  return { size, svg: `<svg x="${x}" y="${y}" width="${size}" height="${size}" viewBox="0 0 ${size} ${size}">${scoped}</svg>` };
}

/**
 * A sheet of picture files: its image as a data: address, its size, and each picture's place
 * (its top left).
 * @param {[number, string][]} files id and content, in the order of their places
 * @returns {{image: string, width: number, height: number, places: Record<number, [number, number]>}}
 */
export function pictureSheet(files) {
  const pitch = kPlace + kGutter;
  const width = pitch * Math.min(kColumns, files.length) - kGutter;
  const height = pitch * Math.ceil(files.length / kColumns) - kGutter;
  /** @type {Record<number, [number, number]>} */
  const places = {};
  const parts = files.map(([id, text], index) => {
    const x = pitch * (index % kColumns);
    const y = pitch * Math.floor(index / kColumns);
    places[id] = [x, y];
    return pictureInSheet(String(id), text, x, y).svg;
  });
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">${parts.join("")}</svg>`
    .replace(/>\s+</g, "><").replace(/\s+/g, " ").replaceAll('"', "'");
  // In a data: address "%" and "#" must be escaped; the rest may stand as it is.
  return { image: `data:image/svg+xml,${svg.replaceAll("%", "%25").replaceAll("#", "%23")}`, width, height, places };
}

/**
 * The two modules' texts, each exporting kSheet, a sheet of pictureSheet, and the first
 * sheet's image, which the page holds itself (pageImage): so that the browser makes its
 * document while the page's script is still on its way. The first module's sheet has no image.
 * @param {string} dir
 * @returns {{first: string, firstImage: string, more: string}}
 */
export function pictureModules(dir) {
  const names = fs.readdirSync(dir).filter((name) => name.endsWith(".svg")).sort();
  if (names.length === 0) throw new Error(`${dir}: no pictures`);
  /** @type {[number, string][]} */
  const files = names.map((name) => [Number(path.basename(name, ".svg")), fs.readFileSync(path.join(dir, name), "utf8")]);
  /** @param {object} sheet */
  const module = (sheet) =>
    "// Made when building (web/tools/picture_data.mjs) from assets/pictures.\n" +
    `export const kSheet = ${JSON.stringify(sheet)};\n`;
  const { image: firstImage, ...first } = pictureSheet(files.filter(([id]) => isFirst(id)));
  return { first: module(first), firstImage, more: module(pictureSheet(files.filter(([id]) => !isFirst(id)))) };
}

/**
 * The page's element of the first sheet's image: loaded as the page is read, shown nowhere.
 * @param {string} image a data: address of pictureSheet
 */
export function pageImage(image) {
  return `<img id="pictures-first" src="${image.replaceAll("&", "&amp;").replaceAll('"', "&quot;")}" alt="" hidden>`;
}
