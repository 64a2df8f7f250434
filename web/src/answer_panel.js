// The answer grid: ten rows, each the symbol's picture and a button for every cell the rules
// still show; hidden cells are gone from the page. One cell at a time is in the tab order
// (the keyboard cursor). The buttons are made once and kept: a new puzzle moves only the
// cells that change.

import { pictureImage, placePicture, setStyle, showPicture } from "./pictures.js";

/** @typedef {import("./types").AnswerRow} AnswerRow */

/** @type {WeakMap<HTMLUListElement, Map<string, HTMLButtonElement>>} */
const cellsOfList = new WeakMap();

/**
 * The button of a cell, made once: a new puzzle or a cell that comes back (a new puzzle
 * shows every cell again) finds it where it was.
 * @param {HTMLUListElement} list
 * @param {number} rowNumber
 * @param {import("./types").AnswerCell} cell
 * @returns {HTMLButtonElement}
 */
function cellButton(list, rowNumber, cell) {
  let cells = cellsOfList.get(list);
  if (!cells) cellsOfList.set(list, (cells = new Map()));
  const key = `${rowNumber} ${cell.column}`;
  let button = cells.get(key);
  if (!button) {
    // The button shows its digit's (or the help's) picture itself.
    button = document.createElement("button");
    button.type = "button";
    button.className = "cell";
    button.tabIndex = -1;
    button.dataset.row = String(rowNumber);
    button.dataset.column = String(cell.column);
    showPicture(button, cell.id, "");
    cells.set(key, button);
  }
  setStyle(button, "--x", cell.x);
  setStyle(button, "--y", cell.y);
  if (button.getAttribute("aria-label") !== cell.name) button.setAttribute("aria-label", cell.name);
  return button;
}

/**
 * Makes the children of parent the given nodes, in order, moving only those out of place.
 * @param {Element} parent
 * @param {Element[]} wanted
 */
function placeChildren(parent, wanted) {
  wanted.forEach((node, index) => {
    const there = parent.children[index];
    if (there !== node) parent.insertBefore(node, there ?? null);
  });
  while (parent.children.length > wanted.length) parent.lastElementChild?.remove();
}

/**
 * @param {HTMLUListElement} list
 * @param {AnswerRow[]} rows
 */
export function renderAnswerPanel(list, rows) {
  const items = rows.map((row, index) => {
    const item = /** @type {HTMLLIElement | undefined} */ (list.children[index]) ?? document.createElement("li");
    let picture = item.firstElementChild;
    if (picture instanceof HTMLSpanElement) {
      showPicture(picture, row.id, row.name);
      placePicture(picture, row);
    } else {
      picture = pictureImage(row, row.name);
    }
    placeChildren(item, [picture, ...row.cells.map((cell) => cellButton(list, index + 1, cell))]);
    return item;
  });
  placeChildren(list, items);
}

/**
 * The cell of a button of the grid.
 * @param {Element} button
 * @returns {{row: number, column: number}}
 */
export function cellOf(button) {
  const element = /** @type {HTMLElement} */ (button);
  return { row: Number(element.dataset.row), column: Number(element.dataset.column) };
}

/**
 * The button of a cell, or null where the cell is hidden.
 * @param {HTMLUListElement} list
 * @param {number} row
 * @param {number} column
 * @returns {HTMLButtonElement | null}
 */
export function cellButtonAt(list, row, column) {
  return list.querySelector(`.cell[data-row="${row}"][data-column="${column}"]`);
}
