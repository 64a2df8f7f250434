// The design's measures that the game core holds, for the page's style: the site's build
// declares them as custom properties of :root, so that the style draws with the core's numbers
// instead of copies of them.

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
