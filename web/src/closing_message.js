// The closing message of a solved puzzle, a modal dialog: the game is told in the press that
// closes it ("OK" or Esc), and the focus goes back where it was, however the dialog closed;
// where nothing had the focus (a mouse or a finger played), to the keyboard cursor's cell.

export class ClosingMessage {
  /**
   * @param {{message: HTMLDialogElement, messageText: HTMLElement, messageOk: HTMLButtonElement}} elements
   * @param {{closed: () => void, focusWithout: () => HTMLElement | null}} to closed: tells the
   *   game that its message closed; focusWithout: what takes the focus where nothing had it
   */
  constructor(elements, to) {
    this.dialog = elements.message;
    this.text = elements.messageText;
    this.to = to;
    /** @type {Element | null} */
    this.focusBefore = null;
    // Whether the game still holds its message open. The game is told in the press that
    // closes the dialog: the dialog's close event comes in a task of its own after it, and a
    // press on "Neue Aufgabe" made in between would find the board still blocked.
    this.gameMessageOpen = false;
    const close = () => {
      this.dialog.close();
      this.closed();
    };
    // "OK" and Esc close the dialog themselves, so that the game knows in the same press; any
    // other way of closing it tells the game with the close event.
    elements.messageOk.addEventListener("click", close);
    this.dialog.addEventListener("cancel", close);
    this.dialog.addEventListener("close", () => this.closed());
    // A press beside the open message leaves the focus on its button, as a modal box keeps it.
    document.addEventListener("mousedown", (event) => {
      const inside = event.target instanceof Node && event.target !== this.dialog && this.dialog.contains(event.target);
      if (this.dialog.open && !inside) event.preventDefault();
    });
  }

  /** Whether the message stands open. */
  get open() {
    return this.dialog.open;
  }

  /** Shows the message's text, lines parted by CR LF; an open dialog takes the new text. */
  show(/** @type {string} */ text) {
    this.text.textContent = text.replace(/\r\n/g, "\n");
    if (this.dialog.open) return;
    this.focusBefore = document.activeElement;
    this.gameMessageOpen = true;
    this.dialog.showModal();
  }

  // Once for each message, however it was closed; not for a message opened again meanwhile.
  closed() {
    if (!this.gameMessageOpen || this.dialog.open) return;
    this.gameMessageOpen = false;
    this.to.closed();
    const before = this.focusBefore;
    const back = before instanceof HTMLElement && before.isConnected && before !== document.body ? before : this.to.focusWithout();
    back?.focus({ preventScroll: true });
  }
}
