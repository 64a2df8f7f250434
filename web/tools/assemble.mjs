// Puts the site together in its folder: the page (its modules and the game core's loader
// joined and minified by esbuild; the pictures of the first puzzle inside the page, those of
// the other sets in a part of the script of their own), its style (the layouts' named
// bounds written out, custom_media.mjs, and the design's measures from the game core,
// design_measures.mjs), the game core, the icons, the manifest and the service worker
// (service_worker.mjs).
//   node web/tools/assemble.mjs WASM_BUILD_DIR OUT_DIR

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import * as esbuild from "esbuild";
import { expandCustomMedia } from "./custom_media.mjs";
import { designProperties, loadCore, pictureSetItems } from "./design_measures.mjs";
import { windowPlaces } from "./window_places.mjs";
import { pageImage, pictureModules } from "./picture_data.mjs";
import { siteFiles, writeServiceWorker } from "./service_worker.mjs";

const [wasmDir, outDir] = process.argv.slice(2);
if (!wasmDir || !outDir) {
  console.error("usage: assemble.mjs WASM_BUILD_DIR OUT_DIR");
  process.exit(2);
}
const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const root = path.resolve(web, "..");

/** @param {string} from @param {string} to */
const copy = (from, to) => {
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.copyFileSync(from, to);
};

fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(outDir, { recursive: true });

// The pictures' modules are made from assets/pictures, not read from src/.
const pictures = pictureModules(path.join(root, "assets", "pictures"));
/** @type {esbuild.Plugin} */
const pictureData = {
  name: "picture-data",
  setup(build) {
    build.onResolve({ filter: /^\.\/picture_data_(first|more)\.js$/ }, (args) => ({ path: args.path, namespace: "pictures" }));
    build.onLoad({ filter: /.*/, namespace: "pictures" }, (args) => ({
      contents: args.path.includes("first") ? pictures.first : pictures.more,
      loader: "js",
    }));
  },
};
// The script reads the address's seed before the core has loaded, so the core's largest seed
// is written into it.
const core = await loadCore(wasmDir);
if (!Number.isInteger(core.largestSeed)) throw new Error(`the game core in ${wasmDir} has no largestSeed (${core.largestSeed}): built before it had one?`);
await esbuild.build({
  entryPoints: { app: path.join(web, "src", "main.js") },
  bundle: true,
  splitting: true,
  format: "esm",
  minify: true,
  target: "es2020",
  chunkNames: "[name]-[hash]",
  outdir: outDir,
  // The game core's loader, which Emscripten made, is bundled with the page's modules.
  alias: { "razuraviziv-core": path.resolve(wasmDir, "razuraviziv.mjs") },
  define: { RAZ_LARGEST_SEED: String(core.largestSeed) },
  plugins: [pictureData],
  logLevel: "warning",
});
// Most of the page's script runs as the page starts, the rest at the first moves: its first
// line has V8 (Chromium) compile every function of it while the file streams in, away from
// the page's thread, rather than each at its first call on it.
const appScript = path.join(outDir, "app.js");
fs.writeFileSync(appScript, `//# allFunctionsCalledOnLoad\n${fs.readFileSync(appScript, "utf8")}`);
// The style names its layouts' bounds (@custom-media), which esbuild leaves to the browser,
// and draws with the game core's measures and the window's places, which it gets declared
// first.
const measures = designProperties(core) + windowPlaces(fs.readFileSync(path.join(root, "app", "fzizode.ui"), "utf8"));
/** @type {esbuild.Plugin} */
const siteStyle = {
  name: "site-style",
  setup(build) {
    build.onLoad({ filter: /\.css$/ }, (args) => ({
      contents: measures + expandCustomMedia(fs.readFileSync(args.path, "utf8")),
      loader: "css",
    }));
  },
};
await esbuild.build({
  entryPoints: [path.join(web, "style.css"), path.join(web, "src", "boot.js")],
  entryNames: "[name]",
  minify: true,
  outdir: outDir,
  plugins: [siteStyle],
  logLevel: "warning",
});
copy(path.join(web, "manifest.webmanifest"), path.join(outDir, "manifest.webmanifest"));

const page = fs.readFileSync(path.join(web, "index.html"), "utf8")
  .replace('<script type="module" src="src/main.js"></script>', '<script type="module" src="app.js"></script>')
  .replace("<body>\n", `<body>\n${pageImage(pictures.firstImage)}\n`)
  .replace("<!-- picture-set items -->", pictureSetItems(core.pictureSetNames()));
if (!page.includes('src="app.js"')) throw new Error("index.html loads no src/main.js");
if (!page.includes('id="pictures-first"')) throw new Error("index.html has no <body> line for the first pictures");
if (!page.includes('name="picture-set"')) throw new Error("index.html has no place for the picture sets' items");
fs.writeFileSync(path.join(outDir, "index.html"), page);
copy(path.join(wasmDir, "razuraviziv.wasm"), path.join(outDir, "razuraviziv.wasm"));

// A small icon for the page's tab, one for a phone's home screen, and the manifest's two.
fs.mkdirSync(path.join(outDir, "icons"), { recursive: true });
for (const [size, svg] of /** @type {const} */ ([[32, "MAINICON.svg"], [180, "MAINICON.svg"], [192, "MAINICON.svg"], [512, "MAINICON.svg"]])) {
  execFileSync("rsvg-convert", [
    "--width", String(size), "--height", String(size),
    "--output", path.join(outDir, "icons", `icon-${size}.png`),
    path.join(root, "assets", "icon", svg),
  ]);
}

const version = /project\(razuraviziv VERSION ([0-9.]+)/.exec(fs.readFileSync(path.join(root, "CMakeLists.txt"), "utf8"))?.[1];
const cache = writeServiceWorker(outDir, path.join(web, "sw.js"), version ?? "0");
console.log(`${outDir}: ${siteFiles(outDir).length + 1} files, cache ${cache}`);
