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
    tellItsHeight(this.box, document.documentElement);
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

/**
 * Keeps the note's height, 0 while it is hidden, in the style of the page (--notice-height):
 * each layout fits the game into the screen's height below the note, so that the note covers
 * none of it.
 * @param {HTMLElement} box
 * @param {HTMLElement} root
 */
function tellItsHeight(box, root) {
  new ResizeObserver(([entry]) => {
    const height = `${entry.borderBoxSize[0].blockSize}px`;
    // The style's own value is 0: a hidden note, as at the start, changes nothing, so that
    // the page is not laid out anew for it.
    const current = root.style.getPropertyValue("--notice-height") || "0px";
    if (height !== current) root.style.setProperty("--notice-height", height);
  }).observe(box);
}
