// The style's custom media queries, replaced by their conditions as the site is put together.

import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { expandCustomMedia } from "../tools/custom_media.mjs";
import { repo } from "./support.mjs";

const kWide = "@custom-media --wide (orientation: landscape) and (min-width: 929px);\n";

test("each name in an @media rule's query becomes its condition, in parentheses; nothing else changes", () => {
  const cases = [
    ["@media (--wide) { a { b: c } }", "@media ((orientation: landscape) and (min-width: 929px)) { a { b: c } }"],
    ["@media not (--wide) {}", "@media not ((orientation: landscape) and (min-width: 929px)) {}"],
    ["@media (orientation: landscape) and (not (--wide)) {}",
      "@media (orientation: landscape) and (not ((orientation: landscape) and (min-width: 929px))) {}"],
    ["@media(--wide){}", "@media((orientation: landscape) and (min-width: 929px)){}"],
    ["@media (--wide) { @media (pointer: coarse) { a { b: c } } }",
      "@media ((orientation: landscape) and (min-width: 929px)) { @media (pointer: coarse) { a { b: c } } }"],
    // Custom properties and strings are no queries; a comment goes, with any rule in it.
    ['a { --x: var(--wide); content: "/* (--wide) */" } @media (--wide) {}',
      'a { --x: var(--wide); content: "/* (--wide) */" } @media ((orientation: landscape) and (min-width: 929px)) {}'],
    ["/* @custom-media --wide (width: 1px); */ @media (--wide) {}", " @media ((orientation: landscape) and (min-width: 929px)) {}"],
  ];
  for (const [css, expanded] of cases) assert.equal(expandCustomMedia(`${kWide}${css}`), `\n${expanded}`, css);
  assert.equal(expandCustomMedia("@custom-media --a (width: 1px);\n@custom-media --b not (height: 2px);\n@media (--a) and (--b) {}"),
    "\n\n@media ((width: 1px)) and (not (height: 2px)) {}");
});

test("names not declared, declared twice or never used, and definitions that are no plain condition are refused", () => {
  const cases = [
    [`${kWide}@media (--wide) {} @media (--narrow) {}`, /no @custom-media --narrow/],
    [`${kWide}${kWide}@media (--wide) {}`, /--wide is declared twice/],
    [`${kWide}@media (width: 1px) {}`, /--wide is used by no @media rule/],
    [`${kWide}@media --wide {}`, /not in parentheses/],
    [`${kWide}@media (--wide) and --wide {}`, /not in parentheses/],
    ["@custom-media --both (width: 1px), (height: 1px);\n@media (--both) {}", /not a media condition/],
    ["@custom-media --screen screen and (width: 1px);\n@media (--screen) {}", /not a media condition/],
    [`${kWide}@custom-media --wider (--wide) and (min-width: 1200px);\n@media (--wider) {}`, /not a media condition/],
    ["@custom-media --open (width: 1px)\n@media (--open) {}", /not of the form/],
  ];
  for (const [css, error] of cases) assert.throws(() => expandCustomMedia(css), error, css);
});

test("the page's style declares each layout's bounds once, and its rules all take them from there", () => {
  const css = fs.readFileSync(path.join(repo, "web", "style.css"), "utf8");
  // The design's 929 × 590 and the column's 700 px in em of 16 px, which the text's size
  // scales; the panels' 791 px, which it does not.
  const bounds = ["58.0625em", "36.875em", "43.75em", "791px"];
  for (const bound of bounds) assert.equal(css.split(bound).length - 1, 1, `${bound} is written once`);
  assert.deepEqual([...css.matchAll(/@(?:media|custom-media)[^{;]*?\b(\d+(?:\.\d+)?px)/g)].map((m) => m[1]), ["791px"], "no other layout bound in px");
  const expanded = expandCustomMedia(css);
  assert.doesNotMatch(expanded, /--design-layout|--stacked|--upright-with-column|@custom-media/);
  const design = "((orientation: landscape) and (min-width: 58.0625em) and (min-height: 36.875em))";
  const queries = [...expanded.matchAll(/@media ([^{]*\b58\.0625em[^{]*)\{/g)].map((match) => match[1].trim());
  assert.deepEqual(queries, [design, `not ${design}`, `(orientation: landscape) and (not ${design}) and (not ((orientation: portrait) or ((not (pointer: coarse)) and (max-width: 791px))))`]);
});
