// The answer grid: ten rows, each the symbol's picture and a button for every cell the rules
// still show; hidden cells are gone from the page. One cell at a time is in the tab order
// (the keyboard cursor). The buttons are made once and kept: a new puzzle moves only the
// cells that change.

import { pictureImage, showPicture } from "./pictures.js";

/** @typedef {import("./types").AnswerRow} AnswerRow */

export const kHelpColumn = 10;
const kHelpPicture = 14099;
const kDigitPictureBase = 14040;

/** @type {WeakMap<HTMLUListElement, Map<string, HTMLButtonElement>>} */
const cellsOfList = new WeakMap();

/**
 * A cell's name: the row's picture and the digit ("Käse: 3"), the help ("Käse: Hilfe"), or,
 * in a solved row, that it is solved ("Käse: 3, gelöst").
 * @param {AnswerRow} row
 * @param {number} column
 */
export function cellName(row, column) {
  if (column === kHelpColumn) return `${row.name}: Hilfe`;
  return `${row.name}: ${column}${row.solved ? ", gelöst" : ""}`;
}

/**
 * The button of a cell, made once: a new puzzle or a cell that comes back (a new puzzle
 * shows every cell again) finds it where it was.
 * @param {HTMLUListElement} list
 * @param {AnswerRow} row
 * @param {number} rowNumber
 * @param {number} column
 * @returns {HTMLButtonElement}
 */
function cellButton(list, row, rowNumber, column) {
  let cells = cellsOfList.get(list);
  if (!cells) cellsOfList.set(list, (cells = new Map()));
  const key = `${rowNumber} ${column}`;
  let button = cells.get(key);
  if (!button) {
    // The button shows its digit's (or the help's) picture itself.
    button = document.createElement("button");
    button.type = "button";
    button.className = "cell";
    button.tabIndex = -1;
    button.dataset.row = String(rowNumber);
    button.dataset.column = String(column);
    button.style.setProperty("--column", String(column));
    showPicture(button, column === kHelpColumn ? kHelpPicture : kDigitPictureBase + column, "");
    cells.set(key, button);
  }
  const label = cellName(row, column);
  if (button.getAttribute("aria-label") !== label) button.setAttribute("aria-label", label);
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
    const rowNumber = index + 1;
    let item = /** @type {HTMLLIElement | undefined} */ (list.children[index]);
    if (!item) {
      item = document.createElement("li");
      item.style.setProperty("--line", String(rowNumber));
    }
    let picture = item.firstElementChild;
    if (picture instanceof HTMLSpanElement) showPicture(picture, row.id, row.name);
    else picture = pictureImage(row, row.name);
    const cells = row.cells.flatMap((shown, column) => (shown ? [cellButton(list, row, rowNumber, column)] : []));
    placeChildren(item, [picture, ...cells]);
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

/**
 * The shown cell of the row nearest to the column (the earlier one of two as near), or null
 * for a row without shown cells.
 * @param {HTMLUListElement} list
 * @param {number} row
 * @param {number} column
 * @returns {HTMLButtonElement | null}
 */
export function nearestCell(list, row, column) {
  const buttons = /** @type {HTMLButtonElement[]} */ ([...list.querySelectorAll(`.cell[data-row="${row}"]`)]);
  let best = null;
  let bestDistance = Infinity;
  for (const button of buttons) {
    const distance = Math.abs(cellOf(button).column - column);
    if (distance < bestDistance) {
      best = button;
      bestDistance = distance;
    }
  }
  return best;
}
