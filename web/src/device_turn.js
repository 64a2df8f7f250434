// Turned, the device lays the page out anew: the panels come into view at its top, wherever
// the page had been scrolled to.

export function scrollToTopWhenTurned() {
  window.matchMedia("(orientation: portrait)").addEventListener("change", () => window.scrollTo(0, 0));
}
