// What the live region is given to say: a move's changes, once each.

import { test } from "node:test";
import assert from "node:assert/strict";
import { Announcer } from "../src/announcer.js";

test("a move's changes are said in the labels' order, nothing for none, and the same words again are said again", () => {
  const region = /** @type {HTMLElement} */ (/** @type {unknown} */ ({ textContent: "" }));
  const announcer = new Announcer(region);
  announcer.say(["Fehler 1", "Punkte 10"]);
  assert.equal(region.textContent, "Fehler 1, Punkte 10");
  announcer.say([]);
  assert.equal(region.textContent, "Fehler 1, Punkte 10", "no change, no word");
  announcer.say(["Punkte 31"]);
  assert.equal(region.textContent, "Punkte 31");
  // A second move that ends on the same score is a change the region must make, or a
  // screen reader stays silent.
  const before = region.textContent;
  announcer.say(["Punkte 31"]);
  assert.notEqual(region.textContent, before);
  assert.equal(region.textContent?.trim(), "Punkte 31");
});
