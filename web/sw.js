// The service worker: keeps every file of the game in one cache named by the build's content,
// so that the game starts and plays without a network after the first visit, and a new
// build replaces the old cache, which it deletes. The build puts kCacheName and kFiles before this text.

/// <reference lib="webworker" />
/** @type {ServiceWorkerGlobalScope} */
const worker = /** @type {any} */ (self);

// The files come from the network, never from the browser's HTTP cache: a host may let the
// browser keep the old build's files for hours. The new version takes over at once; a page
// that is running keeps what it has loaded and offers to reload.
worker.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(kCacheName)
      .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => worker.skipWaiting()),
  );
});

worker.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== kCacheName).map((name) => caches.delete(name))))
      .then(() => worker.clients.claim()),
  );
});

worker.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== worker.location.origin) return;
  // Every page address in the scope that names no file kept, with a query (?seed=N) or
  // without, is the one page.
  const lookup =
    request.mode === "navigate"
      ? caches.match(request).then((cached) => cached ?? caches.match("./"))
      : caches.match(request);
  event.respondWith(lookup.then((cached) => cached ?? fetch(request)));
});
