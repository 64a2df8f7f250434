// The game core loaded for a seed, from the module that the page's first script set compiling
// (boot.js). Where it fails, or takes longer than the page's patience, the page says that the
// game could not be loaded, in place of its words that the game is loading; a core that comes
// late after all takes that note away again.

import createRazuraviziv from "razuraviziv-core";
import { loadGame } from "./game.js";

/** @typedef {import("./game.js").Game} Game */

// How long the game core may take to load before the page says that it did not.
const kLoadPatienceMs = 6000;

/**
 * @param {number} seed
 * @param {import("./notice.js").Notice} notice
 * @param {string} failed the words that the game could not be loaded
 * @param {HTMLElement} loading the words that the game is loading, which the page's style shows
 *   until the game stands
 * @returns {Promise<Game | null>} the game, or null where the core could not be loaded
 */
export async function loadCore(seed, notice, failed, loading) {
  const sayFailed = () => {
    loading.hidden = true;
    notice.show(failed, { closable: false });
  };
  const patience = window.setTimeout(sayFailed, kLoadPatienceMs);
  performance.mark("razuraviziv-start");
  try {
    const game = await instantiate(seed);
    window.clearTimeout(patience);
    if (notice.text === failed) notice.hide();
    performance.mark("razuraviziv-loaded");
    return game;
  } catch {
    window.clearTimeout(patience);
    sayFailed();
    return null;
  }
}

/**
 * The game of the seed on the compiled core.
 * @param {number} seed
 * @returns {Promise<Game>}
 */
async function instantiate(seed) {
  const compiling = globalThis.razuravizivCore ?? WebAssembly.compileStreaming(fetch("razuraviziv.wasm"));
  const core = await compiling;
  performance.mark("razuraviziv-compiled");
  if (!core) throw new Error("razuraviziv.wasm fehlt");
  return loadGame(createRazuraviziv, seed, {
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(core, imports).then((instance) => {
        performance.mark("razuraviziv-instantiated");
        receive(instance, core);
      });
      return {};
    },
  });
}
