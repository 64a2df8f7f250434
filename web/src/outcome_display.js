// What a move changed, shown: the panels drawn anew where they changed, the status labels
// and the clock as the game stands, the operand digit counts and the picture set as chosen,
// and the closing message where the move opened it.

import { checkValue } from "./choices.js";

/** @typedef {import("./types").Outcome} Outcome */

/**
 * @param {HTMLElement} element
 * @param {string} text
 */
function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

/**
 * @param {import("./game.js").Game} game
 * @param {{errors: HTMLElement, score: HTMLElement, clock: HTMLElement}} labels
 * @param {(view: import("./types").View) => void} drawPanels
 * @param {(text: string) => void} openMessage
 * @returns {(outcome: Outcome) => void}
 */
export function outcomeDisplay(game, labels, drawPanels, openMessage) {
  return (outcome) => {
    if (!outcome.taken) return;
    const view = game.view();
    if (outcome.taskPanel || outcome.answerPanel) drawPanels(view);
    setText(labels.errors, view.errorText);
    setText(labels.score, view.scoreText);
    if (outcome.clock !== null) setText(labels.clock, outcome.clock);
    if (outcome.operandDigits) {
      checkValue("operand-1", outcome.operandDigits[0]);
      checkValue("operand-2", outcome.operandDigits[1]);
    }
    checkValue("picture-set", view.pictureSet);
    if (outcome.message !== null) openMessage(outcome.message);
  };
}
