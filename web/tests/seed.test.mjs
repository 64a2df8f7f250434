// The seed in the page's address, read as the desktop reads `--seed N`.

import { test } from "node:test";
import assert from "node:assert/strict";
import { webcrypto } from "node:crypto";
import { randomSeed, seedFromQuery } from "../src/seed.js";

test("?seed= takes a whole number of 0 to 4294967295 in decimal digits and refuses anything else", () => {
  const cases = /** @type {const} */ ([
    ["?seed=0", 0],
    ["?seed=4294967295", 4294967295],
    ["?seed=0042", 42],
    ["?seed=7&seed=8", 7],
    ["?seed=-1", "bad"],
    ["?seed=%2B5", "bad"],
    ["?seed=4294967296", "bad"],
    ["?seed=9999999999", "bad"],
    ["?seed=12345678901", "bad"],
    ["?seed=00000000042", "bad"],  // more than ten digits, however small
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
});

test("without a seed each game gets a fresh one of 32 bits", () => {
  // Node 18 has the Web Crypto API only under node:crypto.
  globalThis.crypto ??= /** @type {Crypto} */ (/** @type {unknown} */ (webcrypto));
  const seeds = Array.from({ length: 20 }, randomSeed);
  assert.ok(seeds.every((seed) => Number.isInteger(seed) && seed >= 0 && seed <= 4294967295), seeds.join(" "));
  assert.ok(new Set(seeds).size > 1, "the seeds differ");
});
