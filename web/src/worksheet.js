// The worksheet on paper: the pages that the game core lays out (as the desktop prints them),
// each item placed on the sheet in sheet units, the task panel's pixels, 478 wide; print CSS
// scales them to the page.

import { showPicture } from "./pictures.js";

/** @typedef {import("./types").SheetItem} SheetItem */
/** @typedef {import("./types").SheetPage} SheetPage */

/**
 * @param {SheetItem} item
 * @returns {HTMLElement}
 */
function itemElement(item) {
  const element = document.createElement("span");
  element.className = `sheet-item sheet-${item.kind} align-${item.align}${item.bold ? " bold" : ""}`;
  for (const [name, value] of /** @type {const} */ ([["--x", item.x], ["--y", item.y], ["--width", item.width],
    ["--height", item.height], ["--size", item.fontSize]])) {
    element.style.setProperty(name, String(value));
  }
  if (item.kind === "picture") {
    element.setAttribute("role", "img");
    showPicture(element, item.picture, item.text);
  } else {
    element.textContent = item.text;
  }
  return element;
}

/**
 * Fills the container with the worksheet's pages (built for printing only).
 * @param {HTMLElement} container
 * @param {SheetPage[]} pages
 */
export function renderWorksheet(container, pages) {
  container.replaceChildren(...pages.map((items) => {
    const page = document.createElement("section");
    page.className = "sheet";
    page.append(...items.map(itemElement));
    return page;
  }));
}
