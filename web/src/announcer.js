// What a screen reader hears of a move: the status texts that the move changed ("Fehler 2",
// "Punkte 31"), once, in a polite live region. The clock's drain changes the score label
// without a word; the visible labels themselves are no live regions.

export class Announcer {
  /** @param {HTMLElement} region a role="status" element, visually hidden */
  constructor(region) {
    this.region = region;
  }

  /** @param {string[]} texts what changed, in the order of the labels; nothing for none */
  say(texts) {
    if (texts.length === 0) return;
    let text = texts.join(", ");
    // The same words twice in a row are a change all the same: they differ by a blank.
    if (this.region.textContent === text) text += "\u00a0";
    this.region.textContent = text;
  }
}
