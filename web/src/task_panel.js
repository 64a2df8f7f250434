// The task panel: ten equations as list items, each picture an image named in German and
// each sign text with its spoken word, in reading order, at the desktop's pixel places.

import { pictureImage } from "./pictures.js";

/** @typedef {import("./types").Glyph} Glyph */

const kSpokenSign = /** @type {Record<string, string>} */ ({ "+": "plus", "-": "minus", "=": "gleich" });

/**
 * The text of a sign: visible as drawn, spoken as the desktop's screen-reader text says it.
 * @param {string} sign
 * @param {string} className
 * @returns {HTMLElement}
 */
export function signElement(sign, className) {
  const span = document.createElement("span");
  span.className = className;
  const shown = document.createElement("span");
  shown.setAttribute("aria-hidden", "true");
  shown.textContent = sign;
  const spoken = document.createElement("span");
  spoken.className = "visually-hidden";
  spoken.textContent = ` ${kSpokenSign[sign] ?? sign} `;
  span.append(shown, spoken);
  return span;
}

/**
 * The glyphs of one line; y is made relative to the line's top (42 · line − 20).
 * @param {Glyph[]} glyphs
 * @param {number} lineTop
 * @param {string} pictureClass
 * @param {string} signClass
 * @returns {(HTMLElement | SVGSVGElement)[]}
 */
export function glyphElements(glyphs, lineTop, pictureClass, signClass) {
  return glyphs.map((glyph) => {
    /** @type {HTMLElement | SVGSVGElement} */
    let element;
    if ("sign" in glyph) {
      element = signElement(glyph.sign, signClass);
    } else {
      element = pictureImage({ ...glyph, y: undefined }, glyph.name, pictureClass);
    }
    element.style.setProperty("--x", String(glyph.x));
    element.style.setProperty("--y", String(glyph.y - lineTop));
    return element;
  });
}

/**
 * @param {HTMLOListElement} list
 * @param {Glyph[][]} equations
 */
export function renderTaskPanel(list, equations) {
  const items = equations.map((glyphs, index) => {
    const line = index + 1;
    const item = document.createElement("li");
    item.style.setProperty("--line", String(line));
    item.append(...glyphElements(glyphs, 42 * line - 20, "picture", "sign"));
    return item;
  });
  list.replaceChildren(...items);
}
