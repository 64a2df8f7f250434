// The task panel: ten equations as list items, each picture an image named in German and
// each sign text with its spoken word, in reading order, at the desktop's pixel places. A new
// puzzle changes the elements that are there rather than building them anew.

import { pictureImage, placePicture, setStyle, showPicture } from "./pictures.js";

/** @typedef {import("./types").Glyph} Glyph */

const kSpokenSign = /** @type {Record<string, string>} */ ({ "+": "plus", "-": "minus", "=": "gleich" });

/**
 * The text of a sign: visible as drawn, spoken as the desktop's screen-reader text says it.
 * @param {string} className
 * @returns {HTMLElement}
 */
function signElement(className) {
  const span = document.createElement("span");
  span.className = className;
  const shown = document.createElement("span");
  shown.setAttribute("aria-hidden", "true");
  const spoken = document.createElement("span");
  spoken.className = "visually-hidden";
  span.append(shown, spoken);
  return span;
}

/**
 * Shows a sign in an element of signElement, changing only what differs.
 * @param {HTMLElement} element
 * @param {string} sign
 */
function showSign(element, sign) {
  if (element.dataset.sign === sign) return;
  element.dataset.sign = sign;
  const [shown, spoken] = element.children;
  shown.textContent = sign;
  spoken.textContent = ` ${kSpokenSign[sign] ?? sign} `;
}

/**
 * The element of a glyph: the one given where it is of the same kind (changed to show the
 * glyph), or a new one.
 * @param {Glyph} glyph
 * @param {Element | undefined} there
 * @param {string} pictureClass
 * @param {string} signClass
 * @returns {HTMLElement}
 */
function glyphElement(glyph, there, pictureClass, signClass) {
  if ("sign" in glyph) {
    const element = there instanceof HTMLElement && there.dataset.sign ? there : signElement(signClass);
    showSign(element, glyph.sign);
    return element;
  }
  if (there instanceof HTMLSpanElement && there.getAttribute("role") === "img") {
    placePicture(there, glyph);
    showPicture(there, glyph.id, glyph.name);
    return there;
  }
  return pictureImage({ ...glyph, y: undefined }, glyph.name, pictureClass);
}

/**
 * Makes the children of a line the glyphs' elements, in reading order; y is made relative to
 * the line's top.
 * @param {Element} line
 * @param {Glyph[]} glyphs
 * @param {number} lineTop
 * @param {string} pictureClass
 * @param {string} signClass
 */
export function fillLine(line, glyphs, lineTop, pictureClass, signClass) {
  glyphs.forEach((glyph, index) => {
    const there = line.children[index];
    const element = glyphElement(glyph, there, pictureClass, signClass);
    setStyle(element, "--x", glyph.x);
    setStyle(element, "--y", glyph.y - lineTop);
    if (element !== there) {
      if (there) there.replaceWith(element);
      else line.append(element);
    }
  });
  while (line.children.length > glyphs.length) line.lastElementChild?.remove();
}

/**
 * @param {HTMLOListElement} list
 * @param {Glyph[][]} equations
 */
export function renderTaskPanel(list, equations) {
  equations.forEach((glyphs, index) => {
    const lineNumber = index + 1;
    let line = list.children[index];
    if (!line) {
      line = document.createElement("li");
      /** @type {HTMLElement} */ (line).style.setProperty("--line", String(lineNumber));
      list.append(line);
    }
    fillLine(line, glyphs, 42 * lineNumber - 20, "picture", "sign");
  });
}
