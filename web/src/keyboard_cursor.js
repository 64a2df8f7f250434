// The keyboard cursor of the answer grid: the row and the column it aims at, where the game
// core says which cell it stands on and what each key does. Its cell's button is the grid's
// one stop in the tab order.

import { cellButtonAt } from "./answer_panel.js";

/** @typedef {import("./game.js").Game} Game */
/** @typedef {import("./types").GridKey} GridKey */

export class KeyboardCursor {
  /**
   * @param {Game} game
   * @param {HTMLUListElement} rows the answer grid
   */
  constructor(game, rows) {
    this.game = game;
    this.rows = rows;
    this.aim = { row: 1, column: 0 };
  }

  /** A press aims the cursor at the pressed cell, as on the desktop. */
  aimAt(/** @type {number} */ row, /** @type {number} */ column) {
    this.aim = { row, column };
  }

  /**
   * A key of the grid at the cursor, which then aims where the key took it.
   * @param {GridKey} key
   * @param {number} digit
   */
  key(key, digit) {
    const result = this.game.key(this.aim, key, digit);
    this.aim = { row: result.row, column: result.column };
    return result;
  }

  /** The button the cursor stands on, or null. */
  button() {
    const cell = this.game.cursorCell(this.aim);
    return cell ? cellButtonAt(this.rows, cell.row, cell.column) : null;
  }

  /** Puts the cursor's button, and only it, into the tab order, and focuses it if asked. */
  place(/** @type {boolean} */ focus) {
    for (const cell of this.rows.querySelectorAll('.cell[tabindex="0"]')) /** @type {HTMLElement} */ (cell).tabIndex = -1;
    const button = this.button();
    if (!button) return;
    button.tabIndex = 0;
    if (focus) button.focus();
  }
}
