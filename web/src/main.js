// The page: loads the game core, deals the first puzzle and wires the controls, the grid,
// the clock and the closing message to the game.

import createRazuraviziv from "razuraviziv-core";
import { Announcer } from "./announcer.js";
import { cellButtonAt, renderAnswerPanel } from "./answer_panel.js";
import { loadGame } from "./game.js";
import { attachGridInput } from "./grid_input.js";
import { loadAllPictures, picturesReady } from "./pictures.js";
import { randomSeed, seedFromQuery } from "./seed.js";
import { renderTaskPanel } from "./task_panel.js";
import { watchForUpdates } from "./updates.js";
import { renderWorksheet } from "./worksheet.js";

/** @typedef {import("./game.js").Game} Game */
/** @typedef {import("./types").Outcome} Outcome */
/** @typedef {import("./types").View} View */
/** @typedef {import("./types").GridKey} GridKey */

// How long the game core may take to load before the page says that it did not.
const kLoadPatienceMs = 6000;

/**
 * @template {HTMLElement} T
 * @param {string} id
 * @param {new () => T} type
 * @returns {T}
 */
function byId(id, type) {
  const element = document.getElementById(id);
  if (!(element instanceof type)) throw new Error(`#${id} fehlt`);
  return element;
}

const ui = {
  main: byId("game", HTMLElement),
  notice: byId("notice", HTMLDivElement),
  noticeText: byId("notice-text", HTMLSpanElement),
  noticeClose: byId("notice-close", HTMLButtonElement),
  loadFailed: byId("load-failed", HTMLParagraphElement),
  equations: byId("equations", HTMLOListElement),
  rows: byId("answer-rows", HTMLUListElement),
  newTask: byId("new-task", HTMLButtonElement),
  examples: byId("examples", HTMLButtonElement),
  pictureSets: byId("picture-sets", HTMLFieldSetElement),
  clock: byId("clock-time", HTMLSpanElement),
  errors: byId("errors", HTMLParagraphElement),
  score: byId("score", HTMLParagraphElement),
  announce: byId("announce", HTMLParagraphElement),
  answerKeys: byId("answer-keys", HTMLParagraphElement),
  print: byId("print", HTMLButtonElement),
  withSolution: byId("with-solution", HTMLInputElement),
  withAnswerKey: byId("with-answer-key", HTMLInputElement),
  classSet: byId("class-set", HTMLButtonElement),
  classSetCount: byId("class-set-count", HTMLInputElement),
  update: byId("update", HTMLButtonElement),
  message: byId("message", HTMLDialogElement),
  messageText: byId("message-text", HTMLParagraphElement),
  messageOk: byId("message-ok", HTMLButtonElement),
  worksheet: byId("worksheet", HTMLElement),
};

// That the game could not be loaded, in the words of the page's note for a script that never
// ran.
const kLoadFailed = (ui.loadFailed.textContent ?? "").trim();

/**
 * @param {HTMLElement} element
 * @param {string} text
 */
function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

/** @param {string} name */
function radios(name) {
  return /** @type {HTMLInputElement[]} */ ([...document.querySelectorAll(`input[name="${name}"]`)]);
}

/**
 * The value of the checked item of a radio group, or fallback where none is checked.
 * @param {string} name
 * @param {number} fallback
 */
function checkedValue(name, fallback) {
  const checked = radios(name).find((item) => item.checked);
  return checked ? Number(checked.value) : fallback;
}

/**
 * Checks the item of the given value, and no item for a value that none has.
 * @param {string} name
 * @param {number} value
 */
function checkValue(name, value) {
  for (const item of radios(name)) item.checked = Number(item.value) === value;
}

// The operand digit counts chosen: the first item is one digit, the other (or none) two.
const chosenDigits = (/** @type {string} */ name) => checkedValue(name, 2);

/**
 * A note above the game; one that the game can go on beside can be closed.
 * @param {string} text
 * @param {{closable: boolean}} how
 */
function showNotice(text, how) {
  ui.noticeText.textContent = text;
  ui.noticeClose.hidden = !how.closable;
  ui.notice.hidden = false;
}
ui.noticeClose.addEventListener("click", () => { ui.notice.hidden = true; });

/** The ids of the pictures a view shows. */
function pictureIds(/** @type {View} */ view) {
  return [...view.rows.map((row) => row.id), ...view.equations.flat().flatMap((glyph) => ("id" in glyph ? [glyph.id] : []))];
}

/** @param {Game} game */
function play(game) {
  const announcer = new Announcer(ui.announce);
  // The keyboard cursor: the row and the column it aims at; the game core says which cell it
  // stands on and what each key does.
  let cursor = { row: 1, column: 0 };

  /** The button the cursor stands on, or null. */
  const cursorButton = () => {
    const cell = game.cursorCell(cursor);
    return cell ? cellButtonAt(ui.rows, cell.row, cell.column) : null;
  };
  /** Puts the cursor's button, and only it, into the tab order, and focuses it if asked. */
  const placeCursor = (/** @type {boolean} */ focus) => {
    for (const cell of ui.rows.querySelectorAll('.cell[tabindex="0"]')) /** @type {HTMLElement} */ (cell).tabIndex = -1;
    const button = cursorButton();
    if (!button) return;
    button.tabIndex = 0;
    if (focus) button.focus();
  };

  /** Draws both panels as the game stands; with a set not yet loaded, once its pictures are. */
  const drawPanels = (/** @type {View} */ view) => {
    if (!picturesReady(pictureIds(view))) {
      loadAllPictures().then(() => drawPanels(game.view()));
      return;
    }
    renderTaskPanel(ui.equations, view.equations);
    // A keyboard press may remove the focused cell: the focus stays with the cursor.
    const gridHadFocus = ui.rows.contains(document.activeElement);
    renderAnswerPanel(ui.rows, view.rows);
    placeCursor(gridHadFocus);
  };

  /** @param {Outcome} outcome */
  const show = (outcome) => {
    if (!outcome.taken) return;
    const view = game.view();
    if (outcome.taskPanel || outcome.answerPanel) drawPanels(view);
    setText(ui.errors, view.errorText);
    setText(ui.score, view.scoreText);
    if (outcome.clock !== null) setText(ui.clock, outcome.clock);
    if (outcome.operandDigits) {
      checkValue("operand-1", outcome.operandDigits[0]);
      checkValue("operand-2", outcome.operandDigits[1]);
    }
    checkValue("picture-set", view.pictureSet);
    if (outcome.message !== null) openMessage(outcome.message);
  };

  /**
   * A move of the player: shown, its changes of the labels announced, and a press that was
   * wrong marked at its cell.
   * @param {() => {outcome: Outcome | null, pressed?: {row: number, column: number} | null}} apply
   *   the move's outcome (null where the player's key moved the cursor only) and the cell it
   *   was made on
   */
  const move = (apply) => {
    for (const marked of ui.rows.querySelectorAll(".cell.wrong")) marked.classList.remove("wrong");
    const before = [ui.errors.textContent, ui.score.textContent];
    const { outcome, pressed } = apply();
    if (!outcome) return;
    show(outcome);
    announcer.say([ui.errors, ui.score].filter((label, i) => label.textContent !== before[i]).map((label) => label.textContent ?? ""));
    if (pressed && outcome.errorLabel) {
      const cell = cellButtonAt(ui.rows, pressed.row, pressed.column) ?? cursorButton();
      if (cell) {
        void cell.offsetWidth;  // so that a mark on the same cell starts again
        cell.classList.add("wrong");
      }
    }
  };

  // The closing message, and the focus back where it was once it is closed, however that
  // happens; where nothing had the focus (a mouse or a finger played), the grid's cell.
  /** @type {Element | null} */
  let focusBefore = null;
  // Whether the game still holds its message open. The game is told in the press that closes
  // the dialog: the dialog's close event comes in a task of its own after it, and a press on
  // "Neue Aufgabe" made in between would find the board still blocked.
  let gameMessageOpen = false;
  /** @param {string} text */
  const openMessage = (text) => {
    ui.messageText.textContent = text.replace(/\r\n/g, "\n");
    if (ui.message.open) return;
    focusBefore = document.activeElement;
    gameMessageOpen = true;
    ui.message.showModal();
  };
  // Once for each message, however it was closed; not for a message opened again meanwhile.
  const messageClosed = () => {
    if (!gameMessageOpen || ui.message.open) return;
    gameMessageOpen = false;
    show(game.closeMessage());
    const back = focusBefore instanceof HTMLElement && focusBefore.isConnected && focusBefore !== document.body
      ? focusBefore
      : cursorButton();
    back?.focus({ preventScroll: true });
  };
  const closeMessage = () => {
    ui.message.close();
    messageClosed();
  };
  // "OK" and Esc close the dialog themselves, so that the game knows in the same press; any
  // other way of closing it tells the game with the close event.
  ui.messageOk.addEventListener("click", closeMessage);
  ui.message.addEventListener("cancel", closeMessage);
  ui.message.addEventListener("close", messageClosed);
  // A press beside the open message leaves the focus on its button, as a modal box keeps it.
  document.addEventListener("mousedown", (event) => {
    const inside = event.target instanceof Node && event.target !== ui.message && ui.message.contains(event.target);
    if (ui.message.open && !inside) event.preventDefault();
  });

  attachGridInput(ui.rows, {
    // A press aims the keyboard cursor at the pressed cell, as on the desktop.
    press: (button, row, column) => {
      cursor = { row, column };
      move(() => ({ outcome: game.press(button, row, column), pressed: { row, column } }));
    },
    key: (key, digit) => {
      move(() => {
        const result = game.key(cursor, key, digit);
        cursor = { row: result.row, column: result.column };
        return { outcome: result.outcome, pressed: result.acted };
      });
      placeCursor(true);
    },
  }, game);

  const newTask = () => move(() => ({ outcome: game.newTask(chosenDigits("operand-1"), chosenDigits("operand-2")) }));
  ui.newTask.addEventListener("click", newTask);
  ui.examples.addEventListener("click", () => move(() => ({ outcome: game.nextExample() })));
  ui.answerKeys.textContent = game.keysHelp();
  // An item for each of the game core's picture sets, by its name; the first is chosen.
  for (const [number, name] of game.pictureSetNames().entries()) {
    const item = Object.assign(document.createElement("input"), {
      type: "radio", name: "picture-set", value: String(number), checked: number === 0,
    });
    const label = document.createElement("label");
    label.append(item, Object.assign(document.createElement("span"), { textContent: name }));
    ui.pictureSets.append(label);
    item.addEventListener("change", () => move(() => ({ outcome: game.choosePictureSet(checkedValue("picture-set", -1)) })));
  }

  // Enter starts a new task from every control, as the desktop's shortcut does; it never
  // presses the focused button, nor goes into the number of a class set. With Shift, Ctrl or
  // Alt it does nothing at all, as on the desktop. The closing message takes its own keys.
  document.addEventListener(
    "keydown",
    (event) => {
      if (event.key !== "Enter" || ui.message.open) return;
      event.preventDefault();
      if (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return;
      newTask();
    },
    { capture: true },
  );

  // The worksheet is built for printing only, and taken down after it: the puzzle on screen
  // (Ctrl+P, "Drucken"), or a class set from the page's seed.
  const printPages = async (/** @type {() => import("./types").SheetPage[]} */ pages) => {
    await loadAllPictures();
    renderWorksheet(ui.worksheet, pages());
    window.print();
  };
  const puzzlePages = () => game.worksheet(ui.withSolution.checked);
  window.addEventListener("beforeprint", () => {
    if (ui.worksheet.childElementCount === 0) renderWorksheet(ui.worksheet, puzzlePages());
  });
  window.addEventListener("afterprint", () => ui.worksheet.replaceChildren());
  ui.print.addEventListener("click", () => printPages(puzzlePages));
  // A class set has its solution pages or its answer key, not both: ticking one clears the
  // other, and a screen reader hears so. "Drucken" knows only the solution page.
  for (const [box, other, cleared] of /** @type {const} */ ([[ui.withSolution, ui.withAnswerKey, "Lösungsschlüssel aus"],
    [ui.withAnswerKey, ui.withSolution, "Lösungsblatt aus"]])) {
    box.addEventListener("change", () => {
      if (!box.checked || !other.checked) return;
      other.checked = false;
      announcer.say([cleared]);
    });
  }
  ui.classSetCount.max = String(game.classSetMaxCount);
  ui.classSet.addEventListener("click", () => {
    const count = Math.min(game.classSetMaxCount, Math.max(1, Math.round(ui.classSetCount.valueAsNumber) || 1));
    ui.classSetCount.value = String(count);
    const answers = ui.withAnswerKey.checked ? "answer-key" : ui.withSolution.checked ? "solution-pages" : "none";
    printPages(() => game.classSet(count, chosenDigits("operand-1"), chosenDigits("operand-2"),
      checkedValue("picture-set", 0), answers));
  });

  window.setInterval(() => show(game.tick()), game.clockTickMs);
  // Turned, the device lays the page out anew: the panels come into view at its top, wherever
  // the page had been scrolled to.
  window.matchMedia("(orientation: portrait)").addEventListener("change", () => window.scrollTo(0, 0));

  show(game.start(chosenDigits("operand-1"), chosenDigits("operand-2")));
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
  const asked = seedFromQuery(location.search);
  if (asked === "bad") {
    showNotice("Der Wert von „seed“ in der Adresse ist keine ganze Zahl von 0 bis 4294967295. Es gilt ein zufälliges Spiel.", { closable: true });
  }
  const seed = typeof asked === "number" ? asked : randomSeed();
  const patience = window.setTimeout(() => showNotice(kLoadFailed, { closable: false }), kLoadPatienceMs);
  /** @type {Game} */
  let game;
  performance.mark("razuraviziv-start");
  try {
    const compiling = globalThis.razuravizivCore ?? WebAssembly.compileStreaming(fetch("razuraviziv.wasm"));
    const core = await compiling;
    performance.mark("razuraviziv-compiled");
    if (!core) throw new Error("razuraviziv.wasm fehlt");
    game = await loadGame(createRazuraviziv, seed, {
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(core, imports).then((instance) => {
          performance.mark("razuraviziv-instantiated");
          receive(instance, core);
        });
        return {};
      },
    });
  } catch {
    window.clearTimeout(patience);
    showNotice(kLoadFailed, { closable: false });
    ui.main.removeAttribute("aria-busy");
    document.documentElement.dataset.ready = "failed";
    return;
  }
  window.clearTimeout(patience);
  // The game came late after all: the note that it did not goes.
  if (ui.noticeText.textContent === kLoadFailed) ui.notice.hidden = true;
  performance.mark("razuraviziv-loaded");
  play(game);
}

start();
