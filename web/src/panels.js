// Both panels drawn as the game stands: the task's equations and the answer grid, once the
// pictures they show are loaded (a set not loaded yet is drawn when its pictures are).

import { renderAnswerPanel } from "./answer_panel.js";
import { loadAllPictures, picturesReady } from "./pictures.js";
import { renderTaskPanel } from "./task_panel.js";

/** @typedef {import("./types").View} View */

/** The ids of the pictures a view shows. */
function pictureIds(/** @type {View} */ view) {
  return [...view.rows.map((row) => row.id), ...view.equations.flat().flatMap((glyph) => ("id" in glyph ? [glyph.id] : []))];
}

/**
 * @param {import("./game.js").Game} game
 * @param {{equations: HTMLOListElement, rows: HTMLUListElement}} panels
 * @param {import("./keyboard_cursor.js").KeyboardCursor} cursor
 * @returns {(view: View) => void}
 */
export function panelDrawer(game, panels, cursor) {
  const draw = (/** @type {View} */ view) => {
    if (!picturesReady(pictureIds(view))) {
      loadAllPictures().then(() => draw(game.view()));
      return;
    }
    renderTaskPanel(panels.equations, view.equations);
    // A keyboard press may remove the focused cell: the focus stays with the cursor.
    const gridHadFocus = panels.rows.contains(document.activeElement);
    renderAnswerPanel(panels.rows, view.rows);
    cursor.place(gridHadFocus);
  };
  return draw;
}
