// What the site takes from the game core when it is put together: the design's measures for
// the page's style, which the site's build declares as custom properties of :root, so that the
// style draws with the core's numbers instead of copies of them; and the picture sets' items,
// named as the core names the sets, which the page shows even where the core does not load.

import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

/**
 * The game core as built in wasmDir, loaded in Node.
 * @param {string} wasmDir
 * @returns {Promise<import("../src/types").GameModule>}
 */
export async function loadCore(wasmDir) {
  const { default: createModule } = await import(pathToFileURL(path.resolve(wasmDir, "razuraviziv.mjs")).href);
  const wasmBinary = fs.readFileSync(path.join(wasmDir, "razuraviziv.wasm"));
  return createModule({ wasmBinary, print: () => {}, printErr: () => {} });
}

/**
 * The core's design measures and the time of a long press (the held cell's ring takes it) as
 * a :root rule, each as a number under its name in kebab case: --task-panel-width: 478.
 * @param {import("../src/types").GameModule} core
 */
export function designProperties(core) {
  const values = { ...core.designMeasures(), longPressMs: core.longPressMs };
  const declarations = Object.entries(values).map(([name, value]) => {
    if (!Number.isFinite(value)) throw new Error(`the core's ${name} is no number: ${value}`);
    return `  --${name.replace(/[A-Z]/g, (upper) => `-${upper.toLowerCase()}`)}: ${value};\n`;
  });
  return `:root {\n${declarations.join("")}}\n`;
}

/** @param {string} text */
const escapeHtml = (text) => text.replace(/[&<>"]/g, (c) => `&${{ "&": "amp", "<": "lt", ">": "gt", '"': "quot" }[c]};`);

/**
 * The radio items of the picture sets, one for each name, the first checked, as the page's
 * "Zeichensatz" group holds them.
 * @param {string[]} names
 */
export function pictureSetItems(names) {
  if (names.length === 0) throw new Error("the core names no picture set");
  return names
    .map((name, number) => `<label><input type="radio" name="picture-set" value="${number}"${number === 0 ? " checked" : ""}><span>${escapeHtml(name)}</span></label>`)
    .join("");
}
