// The built site with the page's modules as the browser's own modules instead of esbuild's
// bundle, each minified on its own, all named in <link rel="modulepreload"> so that the
// browser fetches them at once rather than import by import; to weigh the bundle against
// them in one run of bench.mjs (after scripts/build-web):
//   node bench/web/unbundled_site.mjs OUT_DIR
//   node bench/web/bench.mjs --other OUT_DIR

import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath, pathToFileURL } from "node:url";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const require = createRequire(path.join(repo, "web", "package.json"));
const esbuild = await import(pathToFileURL(require.resolve("esbuild")).href);
const { pictureModules } = await import(pathToFileURL(path.join(repo, "web/tools/picture_data.mjs")).href);
const { writeServiceWorker } = await import(pathToFileURL(path.join(repo, "web/tools/service_worker.mjs")).href);

const outDir = process.argv[2];
if (!outDir) {
  console.error("usage: unbundled_site.mjs OUT_DIR");
  process.exit(2);
}
const site = path.join(repo, "build/web");
if (!fs.existsSync(path.join(site, "index.html"))) throw new Error("build the site first (scripts/build-web)");

fs.rmSync(outDir, { recursive: true, force: true });
fs.cpSync(site, outDir, { recursive: true });
for (const name of fs.readdirSync(outDir)) {
  if (name === "app.js" || name.startsWith("picture_data_more-")) fs.rmSync(path.join(outDir, name));
}

const minified = async (/** @type {string} */ source) =>
  (await esbuild.transform(source, { minify: true, format: "esm", target: "es2020", loader: "js" })).code;
/** @type {string[]} */
const modules = [];
const write = async (/** @type {string} */ name, /** @type {string} */ source) => {
  fs.writeFileSync(path.join(outDir, name), await minified(source));
  modules.push(name);
};
for (const name of fs.readdirSync(path.join(repo, "web/src")).filter((file) => file.endsWith(".js") && file !== "boot.js")) {
  const source = fs.readFileSync(path.join(repo, "web/src", name), "utf8").replace('from "razuraviziv-core"', 'from "./razuraviziv.js"');
  await write(name, source);
}
const pictures = pictureModules(path.join(repo, "assets/pictures"));
await write("picture_data_first.js", pictures.first);
fs.writeFileSync(path.join(outDir, "picture_data_more.js"), await minified(pictures.more));
await write("razuraviziv.js", fs.readFileSync(path.join(repo, "build/web-wasm/razuraviziv.mjs"), "utf8"));

const preloads = modules.map((name) => `<link rel="modulepreload" href="${name}">`).join("\n");
const page = fs.readFileSync(path.join(outDir, "index.html"), "utf8")
  .replace('<script type="module" src="app.js"></script>', `${preloads}\n<script type="module" src="main.js"></script>`);
if (!page.includes('src="main.js"')) throw new Error("the built index.html loads no app.js");
fs.writeFileSync(path.join(outDir, "index.html"), page);
writeServiceWorker(outDir, path.join(repo, "web/sw.js"), "unbundled");
console.log(`${outDir}: ${modules.length} modules`);
