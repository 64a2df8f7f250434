// The answer grid: ten rows, each the symbol's picture and a button for every cell the rules
// still show; hidden cells are gone from the page. One cell at a time is in the tab order
// (the keyboard cursor).

import { pictureImage } from "./pictures.js";

/** @typedef {import("./types").AnswerRow} AnswerRow */

export const kHelpColumn = 10;
const kHelpPicture = 14099;
const kDigitPictureBase = 14040;

/**
 * @param {AnswerRow[]} rows
 * @param {HTMLUListElement} list
 */
export function renderAnswerPanel(list, rows) {
  const items = rows.map((row, index) => {
    const rowNumber = index + 1;
    const item = document.createElement("li");
    item.style.setProperty("--line", String(rowNumber));
    item.append(pictureImage(row, row.name));
    row.cells.forEach((shown, column) => {
      if (!shown) return;
      const button = document.createElement("button");
      button.type = "button";
      button.className = "cell";
      button.tabIndex = -1;
      button.dataset.row = String(rowNumber);
      button.dataset.column = String(column);
      button.style.setProperty("--column", String(column));
      const help = column === kHelpColumn;
      button.setAttribute("aria-label", `${row.name}: ${help ? "Hilfe" : column}`);
      button.append(pictureImage({ id: help ? kHelpPicture : kDigitPictureBase + column, size: 40 }, "", "cell-picture"));
      item.append(button);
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
