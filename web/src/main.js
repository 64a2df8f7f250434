// The page: loads the game core, deals the first puzzle and wires the controls, the grid,
// the clock and the closing message to the game.

import { loadGame } from "./game.js";
import { renderAnswerPanel } from "./answer_panel.js";
import { renderTaskPanel } from "./task_panel.js";
import { GridCursor, attachGridInput } from "./grid_input.js";
import { randomSeed, seedFromQuery } from "./seed.js";
import { renderWorksheet } from "./worksheet.js";

/** @typedef {import("./game.js").Game} Game */
/** @typedef {import("./types").Outcome} Outcome */

const kTickMs = 900;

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
  clock: byId("clock", HTMLParagraphElement),
  errors: byId("errors", HTMLParagraphElement),
  score: byId("score", HTMLParagraphElement),
  print: byId("print", HTMLButtonElement),
  withSolution: byId("with-solution", HTMLInputElement),
  message: byId("message", HTMLDialogElement),
  messageText: byId("message-text", HTMLParagraphElement),
  worksheet: byId("worksheet", HTMLElement),
};

/**
 * @param {HTMLElement} element
 * @param {string} text
 */
function setText(element, text) {
  // Only a change is written, so that the live regions announce changes alone.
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

/** @param {Game} game */
function play(game) {
  const cursor = new GridCursor(ui.rows);

  /** @param {Outcome} outcome */
  const show = (outcome) => {
    if (!outcome.taken) return;
    const view = game.view();
    if (outcome.taskPanel) renderTaskPanel(ui.equations, view.equations);
    if (outcome.answerPanel) {
      // A keyboard press may remove the focused cell: the focus stays in its row.
      const gridHadFocus = ui.rows.contains(document.activeElement);
      renderAnswerPanel(ui.rows, view.rows);
      cursor.update(gridHadFocus);
    }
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

  /** @param {string} text */
  const openMessage = (text) => {
    ui.messageText.textContent = text.replace(/\r\n/g, "\n");
    if (!ui.message.open) ui.message.showModal();
  };
  ui.message.addEventListener("close", () => show(game.closeMessage()));
  // A press beside the open message leaves the focus on its button, as a modal box keeps it.
  document.addEventListener("mousedown", (event) => {
    const inside = event.target instanceof Node && event.target !== ui.message && ui.message.contains(event.target);
    if (ui.message.open && !inside) event.preventDefault();
  });

  attachGridInput(ui.rows, cursor, (button, row, column) => show(game.press(button, row, column)));

  const newTask = () => show(game.newTask(checkedItem("operand-1"), checkedItem("operand-2")));
  ui.newTask.addEventListener("click", newTask);
  ui.examples.addEventListener("click", () => show(game.nextExample()));
  for (const item of document.querySelectorAll('input[name="picture-set"]')) {
    item.addEventListener("change", () => show(game.choosePictureSet(checkedItem("picture-set"))));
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

  const fillWorksheet = () => renderWorksheet(ui.worksheet, game.worksheet(), ui.withSolution.checked);
  window.addEventListener("beforeprint", fillWorksheet);
  ui.print.addEventListener("click", () => {
    fillWorksheet();
    window.print();
  });

  window.setInterval(() => show(game.tick()), kTickMs);

  show(game.start(checkedItem("operand-1"), checkedItem("operand-2")));
  fillWorksheet();
  ui.main.removeAttribute("aria-busy");
  document.documentElement.dataset.ready = "true";
  performance.mark("razuraviziv-first-puzzle");
}

async function start() {
  const asked = seedFromQuery(location.search);
  if (asked === "bad") {
    showNotice("Der Wert von „seed“ in der Adresse ist keine ganze Zahl von 0 bis 4294967295. Es gilt ein zufälliges Spiel.");
  }
  const seed = typeof asked === "number" ? asked : randomSeed();
  /** @type {Game} */
  let game;
  performance.mark("razuraviziv-start");
  try {
    if (!globalThis.createRazuraviziv) throw new Error("razuraviziv.js fehlt");
    game = await loadGame(globalThis.createRazuraviziv, seed);
  } catch {
    showNotice(
      "Das Spiel konnte nicht geladen werden. Bitte lade die Seite neu; hilft das nicht, braucht es einen aktuellen Browser mit WebAssembly.",
    );
    ui.main.removeAttribute("aria-busy");
    document.documentElement.dataset.ready = "failed";
    return;
  }
  performance.mark("razuraviziv-loaded");
  play(game);
}

if ("serviceWorker" in navigator && location.protocol !== "file:") {
  navigator.serviceWorker.register("sw.js").catch(() => {});
}
start();
