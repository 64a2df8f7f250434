// The game's pictures: the desktop's SVG files as data: addresses (web/tools/picture_data.mjs),
// each shown by an <img>. Those of the first puzzle are part of the page's script; the other
// three sets come with their own module when one of them is first needed.

import { kPictures as kFirstPictures } from "./picture_data_first.js";

/** @type {Map<number, string>} */
const addresses = new Map(Object.entries(kFirstPictures).map(([id, address]) => [Number(id), address]));
/** @type {Promise<void> | null} */
let more = null;

/**
 * Whether every picture of ids can be shown now.
 * @param {Iterable<number>} ids
 */
export function picturesReady(ids) {
  for (const id of ids) if (!addresses.has(id)) return false;
  return true;
}

/** Loads the pictures of the other sets; resolves at once where they are here. */
export function loadAllPictures() {
  more ??= import("./picture_data_more.js").then(({ kPictures }) => {
    for (const [id, address] of Object.entries(kPictures)) addresses.set(Number(id), address);
  });
  return more;
}

/**
 * Shows the picture of id in img, named alt for screen readers, or hidden from them where alt
 * is "" (a text beside it names it). Changes only what differs.
 * @param {HTMLImageElement} img
 * @param {number} id
 * @param {string} alt
 */
export function showPicture(img, id, alt) {
  const key = String(id);
  if (img.dataset.picture !== key) {
    img.src = addresses.get(id) ?? "";
    img.dataset.picture = key;
  }
  if (img.getAttribute("alt") !== alt) img.setAttribute("alt", alt);
}

/**
 * A picture of id at (x, y) in design pixels of its container, sized by the picture.
 * @param {{id: number, size: number, x?: number, y?: number}} picture
 * @param {string} alt
 * @param {string} [className]
 * @returns {HTMLImageElement}
 */
export function pictureImage(picture, alt, className = "picture") {
  const img = document.createElement("img");
  img.className = className;
  img.decoding = "sync";
  img.draggable = false;
  placePicture(img, picture);
  showPicture(img, picture.id, alt);
  return img;
}

/**
 * Sets the place and size of a picture, in design pixels of its container.
 * @param {HTMLElement} element
 * @param {{size: number, x?: number, y?: number}} picture
 */
export function placePicture(element, picture) {
  setStyle(element, "--size", picture.size);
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
