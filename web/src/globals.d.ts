declare module "razuraviziv-core" {
  // The game core's loader, made by Emscripten; the site's build bundles it with the page.
  const createRazuraviziv: import("./types").CreateModule;
  export default createRazuraviziv;
}

// The game core, compiled by the page's first script (boot.js); null where that failed.
declare var razuravizivCore: Promise<WebAssembly.Module | null> | undefined;
