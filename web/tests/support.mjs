// What the web tests share: where the built site and the native session are, and the game
// core loaded in Node.

import fs from "node:fs";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { execFileSync } from "node:child_process";
import { loadGame } from "../src/game.js";

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const siteDir = process.env.RAZ_WEB_SITE ?? path.join(repo, "build/web");
export const nativeSession = process.env.RAZ_NATIVE_SESSION ?? path.join(repo, "build/web-native/native_session");
// The game core's loader as Emscripten made it, before the site's build bundles it.
const coreLoader = process.env.RAZ_CORE_LOADER ?? path.join(repo, "build/web-wasm/razuraviziv.mjs");

/**
 * The game core of the built site, in Node, on a clock that the test moves.
 * @param {number} seed
 * @param {{now: number}} clock
 */
export async function wasmGame(seed, clock) {
  const { default: createModule } = await import(pathToFileURL(coreLoader).href);
  // The loader is made for the browser: the module gets the site's .wasm handed in.
  const wasmBinary = fs.readFileSync(path.join(siteDir, "razuraviziv.wasm"));
  return loadGame(createModule, seed, { wasmBinary, now: () => clock.now });
}

/**
 * The game core's picture sets by number: each one's name and the id of its symbol 0, as a
 * game of the core shows them in its rows.
 */
export async function pictureSets() {
  const game = await wasmGame(0, { now: 0 });
  game.start(1, 1);
  return game.pictureSetNames().map((name, number) => {
    game.choosePictureSet(number);
    return { number, name, first: Math.min(...game.view().rows.map((row) => row.id)) };
  });
}

// What native_session prints after each move: taken, score and errors, equations, rows, cells,
// the message and what a screen reader hears of the equations.
export const kLinesPerMove = 7;

/**
 * Plays a script on the native build of the game (as the desktop builds it).
 * @param {number} seed
 * @param {string[]} script lines as native_session reads them
 * @returns {string[]} what it printed, one block of lines per move
 */
export function playNative(seed, script) {
  return execFileSync(nativeSession, [String(seed)], { input: script.join("\n") + "\n", encoding: "utf8" })
    .trimEnd()
    .split("\n");
}

/**
 * The native session's state after each move of a script.
 * @param {number} seed
 * @param {string[]} script
 */
export function nativeStates(seed, script) {
  const lines = playNative(seed, script);
  const states = [];
  for (let i = 0; i < lines.length; i += kLinesPerMove) {
    const [, score, , errors] = lines[i + 1].split(" ");
    states.push({
      score: Number(score),
      errors: Number(errors),
      equations: lines[i + 2].split(" ").slice(1),
      rows: lines[i + 3].split(" ").slice(1).map(Number),
      message: lines[i + 5].slice("message ".length).replace(/\\r\\n/g, "\n"),
      spoken: lines[i + 6].slice("spoken ".length).split(" | "),
    });
  }
  return states;
}
