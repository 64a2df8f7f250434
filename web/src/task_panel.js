// The task panel: ten equations as list items, each picture an image named in German and
// each sign text with its spoken word, in reading order, at the places the game core gives.
// A new puzzle changes the elements that are there rather than building them anew.

import { pictureImage, placePicture, setStyle, showPicture } from "./pictures.js";

/** @typedef {import("./types").Glyph} Glyph */

/**
 * The text of a sign: visible as drawn, spoken as the desktop's screen-reader text says it.
 * @returns {HTMLElement}
 */
function signElement() {
  const span = document.createElement("span");
  span.className = "sign";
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
 * @param {import("./types").SignGlyph} glyph
 */
function showSign(element, glyph) {
  if (element.dataset.sign === glyph.sign) return;
  element.dataset.sign = glyph.sign;
  const [shown, spoken] = element.children;
  shown.textContent = glyph.sign;
  spoken.textContent = ` ${glyph.spoken} `;
}

/**
 * The element of a glyph: the one given where it is of the same kind (changed to show the
 * glyph), or a new one.
 * @param {Glyph} glyph
 * @param {Element | undefined} there
 * @returns {HTMLElement}
 */
function glyphElement(glyph, there) {
  if ("sign" in glyph) {
    const element = there instanceof HTMLElement && there.dataset.sign ? there : signElement();
    showSign(element, glyph);
    return element;
  }
  if (there instanceof HTMLSpanElement && there.getAttribute("role") === "img") {
    placePicture(there, glyph);
    showPicture(there, glyph.id, glyph.name);
    return there;
  }
  return pictureImage(glyph, glyph.name);
}

/**
 * @param {HTMLOListElement} list
 * @param {Glyph[][]} equations
 */
export function renderTaskPanel(list, equations) {
  equations.forEach((glyphs, index) => {
    let line = list.children[index];
    if (!line) line = list.appendChild(document.createElement("li"));
    glyphs.forEach((glyph, at) => {
      const there = line.children[at];
      const element = glyphElement(glyph, there);
      setStyle(element, "--x", glyph.x);
      setStyle(element, "--y", glyph.y);
      if (element !== there) {
        if (there) there.replaceWith(element);
        else line.append(element);
      }
    });
    while (line.children.length > glyphs.length) line.lastElementChild?.remove();
  });
}
