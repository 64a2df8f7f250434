// Input on the answer grid. Mouse: the left button claims, the right one strikes out, on
// press as on the desktop. Touch: a tap claims; a press held for the game core's time of a
// long press strikes out, with a ring that closes in meanwhile; a finger that slides further
// than the core's slop presses nothing. Keyboard: the desktop's keys, as keys of the grid
// for the game core's keyboard cursor.

import { Button } from "./game.js";
import { cellOf } from "./answer_panel.js";

/** @typedef {import("./types").GridKey} GridKey */

// The keys of the grid as the page's keys name them; the game core's keyboard cursor says
// what each does (the same as in the desktop's window).
/** @type {Record<string, GridKey>} */
const kGridKeys = {
  ArrowUp: "up",
  ArrowDown: "down",
  ArrowLeft: "left",
  ArrowRight: "right",
  Home: "home",
  End: "end",
  " ": "press",
  Delete: "strike",
  Backspace: "strike",
  x: "strike",
  X: "strike",
  "?": "help",
};

/**
 * @param {HTMLUListElement} list
 * @param {{press: (button: number, row: number, column: number) => void, key: (key: GridKey, digit: number) => void}} to
 *   press: a mouse button or a finger on a cell; key: a key of the grid for the cursor
 * @param {{longPressMs: number, touchSlopPx: number}} finger how long a finger rests to strike
 *   out, and how far it may slide meanwhile (the game core's)
 */
export function attachGridInput(list, to, finger) {
  /** @type {Map<number, {cell: HTMLElement, x: number, y: number, timer: number, struck: boolean}>} */
  const touches = new Map();

  /** @param {EventTarget | null} target */
  const cellAt = (target) => (target instanceof Element ? target.closest(".cell") : null);

  /** @param {Element} cell @param {number} button */
  const pressCell = (cell, button) => {
    const { row, column } = cellOf(cell);
    to.press(button, row, column);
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
      }, finger.longPressMs),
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
    if (touch && Math.hypot(event.clientX - touch.x, event.clientY - touch.y) > finger.touchSlopPx) endTouch(event.pointerId);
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
    if (!cell) return;
    // Enter presses no cell: alone it deals a new task (the page's), with Shift, Ctrl or Alt
    // it does nothing, as on the desktop.
    if (event.key === "Enter") {
      event.preventDefault();
      return;
    }
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const key = event.key;
    const typed = /^[0-9?]$/.test(key);  // characters that some layouts type with Shift
    if (event.shiftKey && !typed) return;
    const gridKey = /^[0-9]$/.test(key) ? "digit" : kGridKeys[key];
    if (!gridKey) return;
    event.preventDefault();
    to.key(gridKey, gridKey === "digit" ? Number(key) : 0);
  });
  // Space activates a button on release: the press was taken on key down already.
  list.addEventListener("keyup", (event) => {
    if (event.key === " " && cellAt(event.target)) event.preventDefault();
  });
}
