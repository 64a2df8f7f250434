declare module "razuraviziv-core" {
  // The game core's loader, made by Emscripten; the site's build bundles it with the page.
  const createRazuraviziv: import("./types").CreateModule;
  export default createRazuraviziv;
}
