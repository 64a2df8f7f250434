// The page: loads the game core and wires the parts of the page to the game, as the
// desktop's window is made of its parts: the panels and the keyboard cursor, the player's
// moves and what they change, the closing message, Enter, printing, the clock's ticks and
// turning the device.

import { Announcer } from "./announcer.js";
import { chosenDigits, chosenPictureSet, onPictureSetChosen } from "./choices.js";
import { ClosingMessage } from "./closing_message.js";
import { startClockTicks } from "./clock_ticks.js";
import { loadCore } from "./core_loading.js";
import { followDevicePixels } from "./device_pixels.js";
import { scrollToTopWhenDealt, scrollToTopWhenTurned } from "./device_turn.js";
import { attachGridInput } from "./grid_input.js";
import { KeyboardCursor } from "./keyboard_cursor.js";
import { dealOnEnter } from "./new_task_key.js";
import { Notice } from "./notice.js";
import { outcomeDisplay } from "./outcome_display.js";
import { pageElements } from "./page_elements.js";
import { panelDrawer } from "./panels.js";
import { loadAllPictures } from "./pictures.js";
import { playerMoves } from "./player_moves.js";
import { attachPrinting } from "./printing.js";
import { badSeedNote, randomSeed, seedFromQuery } from "./seed.js";
import { watchForUpdates } from "./updates.js";

/** @typedef {import("./game.js").Game} Game */

const ui = pageElements();
const notice = new Notice(ui);
// That the game could not be loaded, in the words of the page's note for a script that never
// ran.
const kLoadFailed = (ui.loadFailed.textContent ?? "").trim();

/** @param {Game} game */
function play(game) {
  const announcer = new Announcer(ui.announce);
  const cursor = new KeyboardCursor(game, ui.rows);
  const message = new ClosingMessage(ui, {
    closed: () => show(game.closeMessage()),
    focusWithout: () => cursor.button(),
  });
  const show = outcomeDisplay(game, ui, panelDrawer(game, ui, cursor), (text) => message.show(text));
  const move = playerMoves(ui, show, announcer, cursor);

  attachGridInput(ui.rows, {
    press: (button, row, column) => {
      cursor.aimAt(row, column);
      move(() => ({ outcome: game.press(button, row, column), pressed: { row, column } }));
    },
    key: (key, digit) => {
      move(() => {
        const result = cursor.key(key, digit);
        return { outcome: result.outcome, pressed: result.acted };
      });
      cursor.place(true);
    },
  }, game);

  const newTask = () => {
    move(() => ({ outcome: game.newTask(...chosenDigits()) }));
    scrollToTopWhenDealt();
  };
  ui.newTask.addEventListener("click", newTask);
  ui.examples.addEventListener("click", () => {
    move(() => ({ outcome: game.nextExample() }));
    scrollToTopWhenDealt();
  });
  ui.answerKeys.textContent = game.keysHelp();
  onPictureSetChosen(() => move(() => ({ outcome: game.choosePictureSet(chosenPictureSet(-1)) })));
  dealOnEnter(message, newTask);
  attachPrinting(game, ui, announcer);
  startClockTicks(game, show);
  scrollToTopWhenTurned();

  show(game.start(...chosenDigits()));
  for (const control of document.querySelectorAll(".strip :disabled")) {
    /** @type {HTMLButtonElement | HTMLInputElement | HTMLFieldSetElement} */ (control).disabled = false;
  }
  ui.main.removeAttribute("aria-busy");
  document.documentElement.dataset.ready = "true";
  performance.mark("razuraviziv-first-puzzle");
  // Once the first puzzle has been drawn: the service worker, which fetches every file once
  // more for offline play, and the other sets' pictures, so that choosing or printing one
  // waits for nothing.
  requestAnimationFrame(() => setTimeout(() => {
    watchForUpdates(ui.update);
    loadAllPictures();
  }, 0));
}

async function start() {
  document.documentElement.dataset.script = "";
  followDevicePixels(document.documentElement);
  const asked = seedFromQuery(location.search);
  if (asked === "bad") {
    notice.show(badSeedNote, { closable: true });
  }
  const game = await loadCore(typeof asked === "number" ? asked : randomSeed(), notice, kLoadFailed, ui.loading);
  if (!game) {
    ui.main.removeAttribute("aria-busy");
    document.documentElement.dataset.ready = "failed";
    return;
  }
  play(game);
}

start();
