// Turned, the device lays the page out anew: the panels come into view at its top, wherever
// the page had been scrolled to.

export function scrollToTopWhenTurned() {
  window.matchMedia("(orientation: portrait)").addEventListener("change", () => window.scrollTo(0, 0));
}

// A new puzzle, dealt from the controls below the panels where the page had been scrolled
// down to them, begins at its top: the panels come into view below the status bar that stays
// on top, as when turned (at once, so that nothing moves on its own for long).
export function scrollToTopWhenDealt() {
  window.scrollTo(0, 0);
}
