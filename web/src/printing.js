// Printing: the puzzle on screen ("Drucken", Ctrl+P), with its solution page if asked, and a
// class set from the page's seed with its solution pages or its answer key, not both. The
// worksheet is built for printing only, and taken down after it.

import { chosenDigits, chosenPictureSet } from "./choices.js";
import { loadAllPictures } from "./pictures.js";
import { renderWorksheet } from "./worksheet.js";

/** @typedef {import("./types").SheetPage} SheetPage */

/**
 * @param {import("./game.js").Game} game
 * @param {{print: HTMLButtonElement, withSolution: HTMLInputElement, withAnswerKey: HTMLInputElement,
 *   classSet: HTMLButtonElement, classSetCount: HTMLInputElement, classSetNote: HTMLElement,
 *   worksheet: HTMLElement}} elements
 * @param {import("./announcer.js").Announcer} announcer
 */
export function attachPrinting(game, elements, announcer) {
  const { worksheet, withSolution, withAnswerKey, classSetCount } = elements;
  const printPages = async (/** @type {() => SheetPage[]} */ pages) => {
    await loadAllPictures();
    renderWorksheet(worksheet, pages());
    window.print();
  };
  const puzzlePages = () => game.worksheet(withSolution.checked);
  window.addEventListener("beforeprint", () => {
    if (worksheet.childElementCount === 0) renderWorksheet(worksheet, puzzlePages());
  });
  window.addEventListener("afterprint", () => worksheet.replaceChildren());
  elements.print.addEventListener("click", () => printPages(puzzlePages));
  // A class set has its solution pages or its answer key, not both: ticking one clears the
  // other, and a screen reader hears so. "Drucken" knows only the solution page.
  for (const [box, other, cleared] of /** @type {const} */ ([[withSolution, withAnswerKey, "Lösungsschlüssel aus"],
    [withAnswerKey, withSolution, "Lösungsblatt aus"]])) {
    box.addEventListener("change", () => {
      if (!box.checked || !other.checked) return;
      other.checked = false;
      announcer.say([cleared]);
    });
  }
  classSetCount.max = String(game.classSetMaxCount);
  // A number out of bounds is printed as the bound, and the field says so beside it.
  const note = elements.classSetNote;
  // Once typed anew, the field's description says nothing stale.
  classSetCount.addEventListener("input", () => {
    note.hidden = true;
    note.textContent = "";
  });
  elements.classSet.addEventListener("click", () => {
    const typed = classSetCount.valueAsNumber;
    const count = Math.min(game.classSetMaxCount, Math.max(1, Math.round(typed) || 1));
    if (!(typed >= 1 && typed <= game.classSetMaxCount)) {
      note.textContent = typed > game.classSetMaxCount ? `Höchstens ${count} Blätter.` : "Mindestens 1 Blatt.";
      note.hidden = false;
    }
    classSetCount.value = String(count);
    const answers = withAnswerKey.checked ? "answer-key" : withSolution.checked ? "solution-pages" : "none";
    printPages(() => game.classSet(count, ...chosenDigits(), chosenPictureSet(0), answers));
  });
}
