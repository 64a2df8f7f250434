// Puts the site together in its folder: the page (its modules joined into one, the pictures
// inside it), the game core, the icons, the manifest and the service worker with the list of
// files it keeps and a cache name made of the version and the content.
//   node web/tools/assemble.mjs WASM_BUILD_DIR OUT_DIR

import { createHash } from "node:crypto";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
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

/** @param {string} dir @returns {string[]} paths relative to outDir, sorted */
const listFiles = (dir) =>
  fs.readdirSync(path.join(outDir, dir), { withFileTypes: true }).flatMap((entry) => {
    const relative = dir ? `${dir}/${entry.name}` : entry.name;
    return entry.isDirectory() ? listFiles(relative) : [relative];
  });
const files = listFiles("").sort();

const version = /project\(razuraviziv VERSION ([0-9.]+)/.exec(fs.readFileSync(path.join(root, "CMakeLists.txt"), "utf8"))?.[1];
const hash = createHash("sha256");
for (const file of files) hash.update(file).update("\0").update(fs.readFileSync(path.join(outDir, file)));
const cacheName = `razuraviziv-${version ?? "0"}-${hash.digest("hex").slice(0, 16)}`;

const head = `const kCacheName = ${JSON.stringify(cacheName)};\nconst kFiles = ${JSON.stringify(["./", ...files], null, 1)};\n\n`;
fs.writeFileSync(path.join(outDir, "sw.js"), head + fs.readFileSync(path.join(web, "sw.js"), "utf8"));
console.log(`${outDir}: ${files.length + 1} files, cache ${cacheName}`);
