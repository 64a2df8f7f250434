// The first script of the page, a small one of its own: it sets the game core compiling as
// soon as the page begins, while the page's script still loads. The page's script takes the
// compiled module (or null, where it could not be had) from razuravizivCore.

globalThis.razuravizivCore = WebAssembly.compileStreaming(fetch("razuraviziv.wasm", { credentials: "same-origin" })).catch(() => null);
