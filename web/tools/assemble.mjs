// Puts the site together in its folder: the page (its modules joined into one, the pictures
// inside it), the game core, the icons, the manifest and the service worker
// (service_worker.mjs).
//   node web/tools/assemble.mjs WASM_BUILD_DIR OUT_DIR

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { siteFiles, writeServiceWorker } from "./service_worker.mjs";
import { pictureSprite } from "./sprite.mjs";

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

for (const name of ["style.css", "manifest.webmanifest"]) copy(path.join(web, name), path.join(outDir, name));

// The page's modules as one: a first visit asks for one file instead of eight. The modules
// import one another by relative path, one import a line, and share no top-level name.
/** @type {string[]} */
const bundled = [];
/** @type {Map<string, string>} */
const declaredIn = new Map();
/** @param {string} name */
const addModule = (name) => {
  if (bundled.some((text) => text.startsWith(`// ${name}\n`))) return;
  const text = fs.readFileSync(path.join(web, "src", name), "utf8");
  for (const [, dependency] of text.matchAll(/^import .* from "\.\/([\w.]+)";$/gm)) addModule(dependency);
  for (const [, declared] of text.matchAll(/^(?:export )?(?:async )?(?:function|const|let|class) (\w+)/gm)) {
    if (declaredIn.has(declared)) throw new Error(`${declared} is declared in ${declaredIn.get(declared)} and ${name}`);
    declaredIn.set(declared, name);
  }
  bundled.push(`// ${name}\n` + text.replace(/^import .* from "\.\/[\w.]+";\n/gm, "").replace(/^export /gm, ""));
};
addModule("main.js");
fs.writeFileSync(path.join(outDir, "app.js"), bundled.join("\n"));
const page = fs.readFileSync(path.join(web, "index.html"), "utf8")
  .replace('<script type="module" src="src/main.js"></script>', '<script type="module" src="app.js"></script>')
  .replace("<!-- pictures -->", () => pictureSprite(path.join(root, "assets", "pictures")));
if (!page.includes('src="app.js"')) throw new Error("index.html loads no src/main.js");
if (!page.includes('<svg class="pictures"')) throw new Error("index.html has no place for the pictures");
fs.writeFileSync(path.join(outDir, "index.html"), page);
for (const name of ["razuraviziv.js", "razuraviziv.wasm"]) copy(path.join(wasmDir, name), path.join(outDir, name));
fs.mkdirSync(path.join(outDir, "icons"), { recursive: true });
for (const size of [192, 512]) {
  execFileSync("rsvg-convert", [
    "--width", String(size), "--height", String(size),
    "--output", path.join(outDir, "icons", `icon-${size}.png`),
    path.join(root, "assets", "icon", "MAINICON.svg"),
  ]);
}

const version = /project\(razuraviziv VERSION ([0-9.]+)/.exec(fs.readFileSync(path.join(root, "CMakeLists.txt"), "utf8"))?.[1];
const cache = writeServiceWorker(outDir, path.join(web, "sw.js"), version ?? "0");
console.log(`${outDir}: ${siteFiles(outDir).length + 1} files, cache ${cache}`);
