// A move of the player: shown, its changes of the status labels said once to a screen reader,
// and a press that was wrong marked at its cell.

/** @typedef {import("./types").Outcome} Outcome */

import { cellButtonAt } from "./answer_panel.js";

/**
 * @param {{rows: HTMLUListElement, errors: HTMLElement, score: HTMLElement}} elements
 * @param {(outcome: Outcome) => void} show
 * @param {import("./announcer.js").Announcer} announcer
 * @param {import("./keyboard_cursor.js").KeyboardCursor} cursor where a wrong key's cell is gone
 * @returns {(apply: () => {outcome: Outcome | null, pressed?: {row: number, column: number} | null}) => void}
 *   takes the move: its outcome (null where the player's key moved the cursor only) and the
 *   cell it was made on
 */
export function playerMoves(elements, show, announcer, cursor) {
  const labels = [elements.errors, elements.score];
  return (apply) => {
    for (const marked of elements.rows.querySelectorAll(".cell.wrong")) marked.classList.remove("wrong");
    const before = labels.map((label) => label.textContent);
    const { outcome, pressed } = apply();
    if (!outcome) return;
    show(outcome);
    announcer.say(labels.filter((label, i) => label.textContent !== before[i]).map((label) => label.textContent ?? ""));
    if (pressed && outcome.errorLabel) {
      const cell = cellButtonAt(elements.rows, pressed.row, pressed.column) ?? cursor.button();
      if (cell) {
        void cell.offsetWidth;  // so that a mark on the same cell starts again
        cell.classList.add("wrong");
      }
    }
  };
}
