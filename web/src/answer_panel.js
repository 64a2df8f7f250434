// The answer grid: ten rows, each the symbol's picture and a button for every cell the rules
// still show; hidden cells are gone from the page. One cell at a time is in the tab order
// (the keyboard cursor).

import { pictureImage } from "./pictures.js";

/** @typedef {import("./types").AnswerRow} AnswerRow */

export const kHelpColumn = 10;
const kHelpPicture = 14099;
const kDigitPictureBase = 14040;

/** @type {WeakMap<HTMLUListElement, Map<string, HTMLButtonElement>>} */
const cellsOfList = new WeakMap();

/**
 * The button of a cell. A cell that comes back (a new puzzle shows every cell again) is the
 * same element, so that a new puzzle builds no buttons.
 * @param {HTMLUListElement} list
 * @param {AnswerRow} row
 * @param {number} rowNumber
 * @param {number} column
 * @returns {HTMLButtonElement}
 */
function cellButton(list, row, rowNumber, column) {
  let cells = cellsOfList.get(list);
  if (!cells) cellsOfList.set(list, (cells = new Map()));
  const help = column === kHelpColumn;
  const label = `${row.name}: ${help ? "Hilfe" : column}`;
  const key = `${rowNumber} ${label}`;
  let button = cells.get(key);
  if (!button) {
    button = document.createElement("button");
    button.type = "button";
    button.className = "cell";
    button.dataset.row = String(rowNumber);
    button.dataset.column = String(column);
    button.style.setProperty("--column", String(column));
    button.setAttribute("aria-label", label);
    button.append(pictureImage({ id: help ? kHelpPicture : kDigitPictureBase + column, size: 40 }, "", "cell-picture"));
    cells.set(key, button);
  }
  button.tabIndex = -1;
  button.classList.remove("holding");
  return button;
}

/**
 * @param {HTMLUListElement} list
 * @param {AnswerRow[]} rows
 */
export function renderAnswerPanel(list, rows) {
  const items = rows.map((row, index) => {
    const rowNumber = index + 1;
    const item = document.createElement("li");
    item.style.setProperty("--line", String(rowNumber));
    item.append(pictureImage(row, row.name));
    row.cells.forEach((shown, column) => {
      if (shown) item.append(cellButton(list, row, rowNumber, column));
    });
    return item;
  });
  list.replaceChildren(...items);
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
