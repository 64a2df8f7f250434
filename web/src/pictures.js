// The game's pictures: two sheets of the desktop's SVG files (web/tools/picture_data.mjs),
// each one image, and every picture on the page a box that shows its part of a sheet. The
// first sheet (the first puzzle's pictures) is an image of the page itself, #pictures-first,
// which the browser makes while the page's script loads; the other three sets come with
// their own module when one of them is first needed.

import { kSheet as kFirstPlaces } from "./picture_data_first.js";

/** @typedef {{image: string, width: number, height: number, places: Readonly<Record<string, [number, number]>>}} Sheet */

/** The sheet of each picture: the class that shows it. */
/** @type {Map<number, string>} */
const sheets = new Map();
/** @type {Promise<void> | null} */
let more = null;
/** The sheets' images, kept so that the browser keeps their documents. */
/** @type {HTMLImageElement[]} */
const images = [];

/**
 * Makes a sheet's pictures available to the page's style: the class sheet-NAME shows the
 * sheet in design pixels (--u) in a picture's box, and pID shows picture ID's place at the
 * box's top left. In lengths rather than in shares of the box: WebKit takes a share of the
 * box rounded to whole pixels, and so draws the far pictures of a sheet pixels off.
 * A rule of its own for each rather than custom properties: a property's value is worked out
 * anew for every element that uses it, and the image is long. The sheet's image is an
 * element that loads it, so that its document is made now rather than at the first paint of
 * its pictures.
 * @param {string} name
 * @param {Sheet} sheet
 * @param {HTMLImageElement} image showing sheet.image
 */
function addSheet(name, sheet, image) {
  const designPixels = (/** @type {number} */ count) => `calc(var(--u) * ${count})`;
  const rules = [`.sheet-${name} { background-image: url("${sheet.image}"); background-size: ${designPixels(sheet.width)} ${designPixels(sheet.height)}; }`];
  for (const [id, [x, y]] of Object.entries(sheet.places)) {
    rules.push(`.p${id} { background-position: ${designPixels(-x)} ${designPixels(-y)}; }`);
    sheets.set(Number(id), `sheet-${name}`);
  }
  const style = new CSSStyleSheet();
  style.replaceSync(rules.join("\n"));
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, style];
  images.push(image);
}

// The first sheet's image is the page's own, made as the page was read.
const firstImage = document.getElementById("pictures-first");
if (!(firstImage instanceof HTMLImageElement)) throw new Error("#pictures-first fehlt");
addSheet("first", { ...kFirstPlaces, image: firstImage.src }, firstImage);

/**
 * Whether every picture of ids can be shown now.
 * @param {Iterable<number>} ids
 */
export function picturesReady(ids) {
  for (const id of ids) if (!sheets.has(id)) return false;
  return true;
}

/** Loads the pictures of the other sets; resolves at once where they are here. */
export function loadAllPictures() {
  more ??= import("./picture_data_more.js").then(({ kSheet }) => {
    const image = new Image();
    image.src = kSheet.image;
    image.decode().catch(() => {});
    addSheet("more", kSheet, image);
  });
  return more;
}

/**
 * Shows the picture of id in element, named alt for screen readers, or hidden from them where
 * alt is "" (a text beside it names it, or the element is a button of its own name). Changes
 * only what differs.
 * @param {HTMLElement} element
 * @param {number} id
 * @param {string} alt
 */
export function showPicture(element, id, alt) {
  const key = String(id);
  const was = element.dataset.picture;
  if (was !== key) {
    if (was) element.classList.remove(`p${was}`, sheets.get(Number(was)) ?? "");
    element.classList.add(`p${key}`, sheets.get(id) ?? "");
    element.dataset.picture = key;
  }
  if (alt && element.getAttribute("aria-label") !== alt) element.setAttribute("aria-label", alt);
}

/**
 * A picture of id at (x, y) in design pixels of its container: an image named alt, or,
 * where alt is "", a box that screen readers pass over.
 * @param {{id: number, x?: number, y?: number}} picture
 * @param {string} alt
 * @param {string} [className]
 * @returns {HTMLSpanElement}
 */
export function pictureImage(picture, alt, className = "picture") {
  const span = document.createElement("span");
  span.className = className;
  if (alt) span.setAttribute("role", "img");
  else span.setAttribute("aria-hidden", "true");
  placePicture(span, picture);
  showPicture(span, picture.id, alt);
  return span;
}

/**
 * Sets the place of a picture, in design pixels of its container; its box is 40 × 40, the
 * picture at its top left.
 * @param {HTMLElement} element
 * @param {{x?: number, y?: number}} picture
 */
export function placePicture(element, picture) {
  if (picture.x !== undefined) setStyle(element, "--x", picture.x);
  if (picture.y !== undefined) setStyle(element, "--y", picture.y);
}

/**
 * Sets a custom property where its value differs.
 * @param {HTMLElement} element
 * @param {string} name
 * @param {number} value
 */
export function setStyle(element, name, value) {
  const text = String(value);
  if (element.style.getPropertyValue(name) !== text) element.style.setProperty(name, text);
}
