// The service worker and the offer of a new version. A new build's worker takes over at once;
// a page that is running keeps the game it has and offers to reload, and never reloads by
// itself.

/**
 * @param {HTMLButtonElement} offer the hidden button "Neue Version – neu laden"
 */
export function watchForUpdates(offer) {
  if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
  // A page that no worker controlled gets one on its first visit: that is no new version.
  // Every worker after the page's first is one, whether the first came before the page or
  // during its visit.
  let controlled = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (controlled) offer.hidden = false;
    controlled = true;
  });
  offer.addEventListener("click", () => location.reload());
  navigator.serviceWorker.register("sw.js").catch(() => {});
}
