// The seed in the page's address, read as the desktop reads `--seed N`.

import { test } from "node:test";
import assert from "node:assert/strict";
import { webcrypto } from "node:crypto";

// The site's assembly writes the game core's largest seed into the script; here a largest
// seed of the test's own, so that a number written by hand in the script shows.
const kLargestSeed = 65535;
Object.assign(globalThis, { RAZ_LARGEST_SEED: kLargestSeed });
const { badSeedNote, randomSeed, seedFromQuery } = await import("../src/seed.js");

test("?seed= takes a whole number of 0 to the largest seed in decimal digits and refuses anything else, with a note that names the range", () => {
  const cases = /** @type {const} */ ([
    ["?seed=0", 0],
    ["?seed=65535", 65535],
    ["?seed=0042", 42],
    ["?seed=00042", 42],
    ["?seed=7&seed=8", 7],
    ["?seed=-1", "bad"],
    ["?seed=%2B5", "bad"],
    ["?seed=65536", "bad"],
    ["?seed=99999", "bad"],
    ["?seed=000042", "bad"],  // more digits than the largest seed has, however small
    ["?seed=1.5", "bad"],
    ["?seed=1e3", "bad"],
    ["?seed=0x10", "bad"],
    ["?seed=%207", "bad"],
    ["?seed=7%20", "bad"],
    ["?seed=", "bad"],
    ["", null],
    ["?set=2", null],
  ]);
  for (const [search, expected] of cases) assert.equal(seedFromQuery(search), expected, search);
  assert.equal(badSeedNote, "Der Wert von „seed“ in der Adresse ist keine ganze Zahl von 0 bis 65535. Es gilt ein zufälliges Spiel.");
});

test("without a seed each game gets a fresh one of 32 bits", () => {
  // Node 18 has the Web Crypto API only under node:crypto.
  globalThis.crypto ??= /** @type {Crypto} */ (/** @type {unknown} */ (webcrypto));
  const seeds = Array.from({ length: 20 }, randomSeed);
  assert.ok(seeds.every((seed) => Number.isInteger(seed) && seed >= 0 && seed <= 4294967295), seeds.join(" "));
  assert.ok(new Set(seeds).size > 1, "the seeds differ");
});
