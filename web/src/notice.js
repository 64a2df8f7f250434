// The note above the game: one that the game can go on beside (a bad seed) can be closed, one
// that it cannot (the game did not load) cannot.

export class Notice {
  /**
   * @param {{notice: HTMLElement, noticeText: HTMLElement, noticeClose: HTMLButtonElement}} elements
   */
  constructor(elements) {
    this.box = elements.notice;
    this.words = elements.noticeText;
    this.close = elements.noticeClose;
    this.close.addEventListener("click", () => this.hide());
  }

  /**
   * @param {string} text
   * @param {{closable: boolean}} how
   */
  show(text, how) {
    this.words.textContent = text;
    this.close.hidden = !how.closable;
    this.box.hidden = false;
  }

  hide() {
    this.box.hidden = true;
  }

  /** The words of the note last shown. */
  get text() {
    return this.words.textContent;
  }
}
