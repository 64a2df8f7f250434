// The page: loads the game core, deals the first puzzle and wires the controls, the grid,
// the clock and the closing message to the game.

import createRazuraviziv from "razuraviziv-core";
import { Announcer } from "./announcer.js";
import { cellButtonAt, renderAnswerPanel } from "./answer_panel.js";
import { loadGame } from "./game.js";
import { GridCursor, attachGridInput } from "./grid_input.js";
import { loadAllPictures, makePictures, picturesReady } from "./pictures.js";
import { randomSeed, seedFromQuery } from "./seed.js";
import { renderTaskPanel } from "./task_panel.js";
import { watchForUpdates } from "./updates.js";
import { renderWorksheet } from "./worksheet.js";

/** @typedef {import("./game.js").Game} Game */
/** @typedef {import("./types").Outcome} Outcome */
/** @typedef {import("./types").View} View */

const kTickMs = 900;
// How long the game core may take to load before the page says that it did not.
const kLoadPatienceMs = 8000;
const kLoadFailed =
  "Das Spiel konnte nicht geladen werden. Bitte lade die Seite neu; hilft das nicht, braucht es einen aktuellen Browser mit WebAssembly.";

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
  notice: byId("notice", HTMLParagraphElement),
  equations: byId("equations", HTMLOListElement),
  rows: byId("answer-rows", HTMLUListElement),
  newTask: byId("new-task", HTMLButtonElement),
  examples: byId("examples", HTMLButtonElement),
  clock: byId("clock-time", HTMLSpanElement),
  errors: byId("errors", HTMLParagraphElement),
  score: byId("score", HTMLParagraphElement),
  announce: byId("announce", HTMLParagraphElement),
  print: byId("print", HTMLButtonElement),
  withSolution: byId("with-solution", HTMLInputElement),
  update: byId("update", HTMLButtonElement),
  message: byId("message", HTMLDialogElement),
  messageText: byId("message-text", HTMLParagraphElement),
  worksheet: byId("worksheet", HTMLElement),
};

/**
 * @param {HTMLElement} element
 * @param {string} text
 */
function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

/**
 * The index of the checked item of a radio group, -1 for none.
 * @param {string} name
 */
function checkedItem(name) {
  const items = [.../** @type {NodeListOf<HTMLInputElement>} */ (document.querySelectorAll(`input[name="${name}"]`))];
  return items.findIndex((item) => item.checked);
}

/**
 * @param {string} name
 * @param {number} index -1 or any index of no item checks none
 */
function checkItem(name, index) {
  document.querySelectorAll(`input[name="${name}"]`).forEach((item, i) => {
    /** @type {HTMLInputElement} */ (item).checked = i === index;
  });
}

/** @param {string} text */
function showNotice(text) {
  ui.notice.textContent = text;
  ui.notice.hidden = false;
}

/** The ids of the pictures a view shows. */
function pictureIds(/** @type {View} */ view) {
  return [...view.rows.map((row) => row.id), ...view.equations.flat().flatMap((glyph) => ("id" in glyph ? [glyph.id] : []))];
}

/** @param {Game} game */
function play(game) {
  const cursor = new GridCursor(ui.rows);
  const announcer = new Announcer(ui.announce);

  /** Draws both panels as the game stands; with a set not yet loaded, once its pictures are. */
  const drawPanels = (/** @type {View} */ view) => {
    if (!picturesReady(pictureIds(view))) {
      loadAllPictures().then(() => drawPanels(game.view()));
      return;
    }
    renderTaskPanel(ui.equations, view.equations);
    // A keyboard press may remove the focused cell: the focus stays in its row.
    const gridHadFocus = ui.rows.contains(document.activeElement);
    renderAnswerPanel(ui.rows, view.rows);
    cursor.update(gridHadFocus);
  };

  /** @param {Outcome} outcome */
  const show = (outcome) => {
    if (!outcome.taken) return;
    const view = game.view();
    if (outcome.taskPanel || outcome.answerPanel) drawPanels(view);
    setText(ui.errors, view.errorText);
    setText(ui.score, view.scoreText);
    if (outcome.clock !== null) setText(ui.clock, outcome.clock);
    if (outcome.operandItems) {
      checkItem("operand-1", outcome.operandItems[0]);
      checkItem("operand-2", outcome.operandItems[1]);
    }
    checkItem("picture-set", view.pictureSet);
    if (outcome.message !== null) openMessage(outcome.message);
  };

  /**
   * A move of the player: shown, its changes of the labels announced, and a press that was
   * wrong marked at its cell.
   * @param {() => Outcome} apply
   * @param {{row: number, column: number}} [pressed]
   */
  const move = (apply, pressed) => {
    for (const marked of ui.rows.querySelectorAll(".cell.wrong")) marked.classList.remove("wrong");
    const before = [ui.errors.textContent, ui.score.textContent];
    const outcome = apply();
    show(outcome);
    announcer.say([ui.errors, ui.score].filter((label, i) => label.textContent !== before[i]).map((label) => label.textContent ?? ""));
    if (pressed && outcome.errorLabel) {
      const cell = cellButtonAt(ui.rows, pressed.row, pressed.column) ?? cursor.current();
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
  /** @param {string} text */
  const openMessage = (text) => {
    ui.messageText.textContent = text.replace(/\r\n/g, "\n");
    if (ui.message.open) return;
    focusBefore = document.activeElement;
    ui.message.showModal();
  };
  ui.message.addEventListener("close", () => {
    show(game.closeMessage());
    const back = focusBefore instanceof HTMLElement && focusBefore.isConnected && focusBefore !== document.body
      ? focusBefore
      : cursor.current();
    back?.focus({ preventScroll: true });
  });
  // A press beside the open message leaves the focus on its button, as a modal box keeps it.
  document.addEventListener("mousedown", (event) => {
    const inside = event.target instanceof Node && event.target !== ui.message && ui.message.contains(event.target);
    if (ui.message.open && !inside) event.preventDefault();
  });

  attachGridInput(ui.rows, cursor, (button, row, column) => move(() => game.press(button, row, column), { row, column }));

  const newTask = () => move(() => game.newTask(checkedItem("operand-1"), checkedItem("operand-2")));
  ui.newTask.addEventListener("click", newTask);
  ui.examples.addEventListener("click", () => move(() => game.nextExample()));
  for (const item of document.querySelectorAll('input[name="picture-set"]')) {
    item.addEventListener("change", () => move(() => game.choosePictureSet(checkedItem("picture-set"))));
  }

  // Enter starts a new task from every control, as the desktop's shortcut does; it never
  // presses the focused button. The closing message takes its own keys.
  document.addEventListener(
    "keydown",
    (event) => {
      if (event.key !== "Enter" || ui.message.open) return;
      if (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey) return;
      event.preventDefault();
      newTask();
    },
    { capture: true },
  );

  // The worksheet is built for printing only, and taken down after it.
  const fillWorksheet = () => renderWorksheet(ui.worksheet, game.worksheet(), ui.withSolution.checked);
  window.addEventListener("beforeprint", fillWorksheet);
  window.addEventListener("afterprint", () => ui.worksheet.replaceChildren());
  ui.print.addEventListener("click", async () => {
    await loadAllPictures();
    fillWorksheet();
    window.print();
  });

  window.setInterval(() => show(game.tick()), kTickMs);

  show(game.start(checkedItem("operand-1"), checkedItem("operand-2")));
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
    showNotice("Der Wert von „seed“ in der Adresse ist keine ganze Zahl von 0 bis 4294967295. Es gilt ein zufälliges Spiel.");
  }
  const seed = typeof asked === "number" ? asked : randomSeed();
  const patience = window.setTimeout(() => showNotice(kLoadFailed), kLoadPatienceMs);
  /** @type {Game} */
  let game;
  performance.mark("razuraviziv-start");
  try {
    const compiling = globalThis.razuravizivCore ?? WebAssembly.compileStreaming(fetch("razuraviziv.wasm"));
    makePictures();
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
    showNotice(kLoadFailed);
    ui.main.removeAttribute("aria-busy");
    document.documentElement.dataset.ready = "failed";
    return;
  }
  window.clearTimeout(patience);
  // The game came late after all: the note that it did not goes.
  if (ui.notice.textContent === kLoadFailed) ui.notice.hidden = true;
  performance.mark("razuraviziv-loaded");
  play(game);
}

start();
