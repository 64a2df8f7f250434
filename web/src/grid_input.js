// Input on the answer grid. Mouse: the left button claims, the right one strikes out, on
// press as on the desktop. Touch: a tap claims; a press held for half a second strikes out,
// with a ring that closes in meanwhile. Keyboard: the desktop's keys on the cell that has
// the focus (the keyboard cursor).

import { Button } from "./game.js";
import { cellOf, kHelpColumn, nearestCell } from "./answer_panel.js";

export const kLongPressMs = 500;
const kTouchSlopPx = 12;

/**
 * The keyboard cursor: the row and the column it aims at; the focus goes to the shown cell of
 * the row nearest to that column.
 */
export class GridCursor {
  /** @param {HTMLUListElement} list */
  constructor(list) {
    this.list = list;
    this.row = 1;
    this.column = 0;
  }

  /** @returns {HTMLButtonElement | null} the cell in the tab order */
  current() {
    return nearestCell(this.list, this.row, this.column) ?? this.list.querySelector(".cell");
  }

  /**
   * Puts the cursor's cell, and only it, into the tab order, and focuses it if asked.
   * @param {boolean} focus
   */
  update(focus) {
    for (const cell of this.list.querySelectorAll(".cell")) /** @type {HTMLElement} */ (cell).tabIndex = -1;
    const cell = this.current();
    if (!cell) return;
    cell.tabIndex = 0;
    if (focus) cell.focus();
  }

  /** @param {Element} cell */
  moveTo(cell) {
    ({ row: this.row, column: this.column } = cellOf(cell));
  }

  /** @param {number} step -1 for the row above, 1 for the one below */
  moveRow(step) {
    for (let row = this.row + step; row >= 1 && row <= 10; row += step) {
      if (nearestCell(this.list, row, this.column)) {
        this.row = row;
        return;
      }
    }
  }

  /** @param {(columns: number[], current: number) => number | undefined} pick */
  moveInRow(pick) {
    const columns = [...this.list.querySelectorAll(`.cell[data-row="${this.row}"]`)].map((c) => cellOf(c).column);
    const here = this.current();
    const column = pick(columns, here ? cellOf(here).column : this.column);
    if (column !== undefined) this.column = column;
  }
}

/**
 * @param {HTMLUListElement} list
 * @param {GridCursor} cursor
 * @param {(button: number, row: number, column: number) => void} press
 */
export function attachGridInput(list, cursor, press) {
  /** @type {Map<number, {cell: HTMLElement, x: number, y: number, timer: number, struck: boolean}>} */
  const touches = new Map();

  /** @param {EventTarget | null} target */
  const cellAt = (target) => (target instanceof Element ? target.closest(".cell") : null);

  /** @param {Element} cell @param {number} button */
  const pressCell = (cell, button) => {
    cursor.moveTo(cell);
    const { row, column } = cellOf(cell);
    press(button, row, column);
  };

  /** @param {number} pointerId */
  const endTouch = (pointerId) => {
    const touch = touches.get(pointerId);
    if (!touch) return null;
    clearTimeout(touch.timer);
    touch.cell.classList.remove("holding");
    touches.delete(pointerId);
    return touch;
  };

  // A touch is judged by how long it is held; its press comes with the lift or the timer.
  list.addEventListener("pointerdown", (event) => {
    const cell = cellAt(event.target);
    if (!cell || event.pointerType !== "touch") return;
    event.preventDefault();  // and so no mouse events follow the touch
    const touch = {
      cell: /** @type {HTMLElement} */ (cell),
      x: event.clientX,
      y: event.clientY,
      struck: false,
      timer: window.setTimeout(() => {
        touch.struck = true;
        touch.cell.classList.remove("holding");
        pressCell(cell, Button.right);
      }, kLongPressMs),
    };
    touch.cell.classList.add("holding");
    touches.set(event.pointerId, touch);
  });

  // The mouse acts on the press, as on the desktop. The press does not move the focus, which
  // stays where it was (or on the closing message that the press may open).
  list.addEventListener("mousedown", (event) => {
    const cell = cellAt(event.target);
    if (!cell) return;
    event.preventDefault();
    if (event.button === 0) pressCell(cell, Button.left);
    else if (event.button === 2) pressCell(cell, Button.right);
  });

  list.addEventListener("pointerup", (event) => {
    const touch = endTouch(event.pointerId);
    if (touch && !touch.struck) pressCell(touch.cell, Button.left);
  });
  list.addEventListener("pointercancel", (event) => endTouch(event.pointerId));
  list.addEventListener("pointermove", (event) => {
    const touch = touches.get(event.pointerId);
    if (touch && Math.hypot(event.clientX - touch.x, event.clientY - touch.y) > kTouchSlopPx) endTouch(event.pointerId);
  });

  // No browser menu over the grid, neither from the right button nor from a held touch.
  list.addEventListener("contextmenu", (event) => event.preventDefault());

  // A click without a pointer press comes from assistive technology: a left press.
  list.addEventListener("click", (event) => {
    const cell = cellAt(event.target);
    if (cell && event.detail === 0) pressCell(cell, Button.left);
  });

  list.addEventListener("keydown", (event) => {
    const cell = cellAt(event.target);
    if (!cell || event.ctrlKey || event.altKey || event.metaKey) return;
    cursor.moveTo(cell);
    const key = event.key;
    const typed = /^[0-9?]$/.test(key);  // characters that some layouts type with Shift
    if (event.shiftKey && !typed) return;
    /** @type {(() => void) | null} */
    let act = null;
    switch (key) {
      case "ArrowUp":
        act = () => cursor.moveRow(-1);
        break;
      case "ArrowDown":
        act = () => cursor.moveRow(1);
        break;
      case "ArrowLeft":
        act = () => cursor.moveInRow((columns, here) => columns.filter((c) => c < here).pop());
        break;
      case "ArrowRight":
        act = () => cursor.moveInRow((columns, here) => columns.find((c) => c > here));
        break;
      case "Home":
        act = () => cursor.moveInRow((columns) => columns[0]);
        break;
      case "End":
        act = () => cursor.moveInRow((columns) => columns[columns.length - 1]);
        break;
      case " ":
        act = () => pressCell(cell, Button.left);
        break;
      case "Delete":
      case "Backspace":
      case "x":
      case "X":
        act = () => pressCell(cell, Button.right);
        break;
      case "?":
        act = () => press(Button.left, cursor.row, kHelpColumn);
        break;
      default:
        if (/^[0-9]$/.test(key)) act = () => press(Button.left, cursor.row, Number(key));
    }
    if (!act) return;
    event.preventDefault();
    act();
    cursor.update(true);
  });
  // Space activates a button on release: the press was taken on key down already.
  list.addEventListener("keyup", (event) => {
    if (event.key === " " && cellAt(event.target)) event.preventDefault();
  });
}
