// The game's pictures as one inline SVG of symbols, one per picture id, for the page to put
// at the start of its body: each picture then stands as a <use> of its symbol, drawn in the
// page's own document, instead of an image that the browser loads and decodes by itself.
// The files are the desktop's, untouched but for what a shared document needs: comments and
// titles go, and the ids inside a picture (its gradients) get the picture's id before them.

import fs from "node:fs";
import path from "node:path";

const kPicture = /^<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg"(?: version="1\.2" baseProfile="tiny")? width="(\d+)" height="\1" viewBox="(0 0 \1 \1)">([\s\S]*)<\/svg>$/;

// What a picture may not hold: the page would draw it as part of itself, so only shapes and
// gradients, and references in the one form that gets scoped here.
const kRefused = /** @type {const} */ ([
  [/<(?!\/?(?:g|path|rect|circle|ellipse|line|polyline|polygon|defs|linearGradient|radialGradient|stop)[\s/>])[!?a-zA-Z/]/,
    "holds more than shapes and gradients"],
  [/\sstyle=|\son[a-z]+=/i, "holds styles or scripts"],
  [/url\(\s*['"]|href='|xlink:|href="(?!#)/, "refers to something in a form that is not scoped"],
]);

/**
 * The symbol of one picture file.
 * @param {string} id
 * @param {string} text the file's content
 * @returns {string}
 */
export function pictureSymbol(id, text) {
  const root = kPicture.exec(text.replace(/<!--[\s\S]*?-->/g, "").replace(/<title>[^<]*<\/title>/g, "").trim());
  if (!root) throw new Error(`${id}.svg: not a picture of the house's form`);
  const body = root[3].split("\n").filter((line) => line.trim() !== "").join("\n");
  for (const [pattern, reason] of kRefused) {
    if (pattern.test(body)) throw new Error(`${id}.svg: ${reason}`);
  }
  const ids = [...body.matchAll(/(?<![\w-])id="([^"]+)"/g)].map((match) => match[1]);
  let scoped = body;
  for (const inner of ids) {
    scoped = scoped.replaceAll(`id="${inner}"`, `id="p${id}-${inner}"`).replaceAll(`url(#${inner})`, `url(#p${id}-${inner})`)
      .replaceAll(`href="#${inner}"`, `href="#p${id}-${inner}"`);
  }
  const dangling = /url\(#(?!p\d+-)|href="#(?!p\d+-)/.exec(scoped);
  if (dangling) throw new Error(`${id}.svg: refers to an id it does not hold`);
  return `<symbol id="p${id}" viewBox="${root[2]}">\n${scoped}\n</symbol>`;
}

/**
 * Every picture of the folder as one hidden inline SVG.
 * @param {string} dir
 * @returns {string}
 */
export function pictureSprite(dir) {
  const symbols = fs.readdirSync(dir).filter((name) => name.endsWith(".svg")).sort()
    .map((name) => pictureSymbol(path.basename(name, ".svg"), fs.readFileSync(path.join(dir, name), "utf8")));
  if (symbols.length === 0) throw new Error(`${dir}: no pictures`);
  return `<svg class="pictures" xmlns="http://www.w3.org/2000/svg" width="0" height="0" aria-hidden="true" focusable="false">\n${symbols.join("\n")}\n</svg>`;
}
