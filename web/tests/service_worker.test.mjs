// The service worker's cache name and file list: any change of a byte renames the cache.

import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { cacheName, siteFiles, writeServiceWorker } from "../tools/service_worker.mjs";

/** A site of a few files in a folder of its own. */
function site(/** @type {Record<string, string | Buffer>} */ files) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "razuraviziv-site-"));
  for (const [name, content] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(dir, name)), { recursive: true });
    fs.writeFileSync(path.join(dir, name), content);
  }
  return dir;
}

test("a site that differs in one byte, or in a name, gets another cache name; the same site the same", () => {
  const files = { "index.html": "<!DOCTYPE html>", "app.js": "go();", "icons/icon-32.png": Buffer.from([1, 2, 3]) };
  const base = cacheName(site(files), "1.0.0");
  const cases = [
    ["the same files", files, true],
    ["one byte of a file", { ...files, "app.js": "go()." }, false],
    ["one byte of a picture", { ...files, "icons/icon-32.png": Buffer.from([1, 2, 4]) }, false],
    ["a file renamed", { "index.html": files["index.html"], "main.js": files["app.js"], "icons/icon-32.png": files["icons/icon-32.png"] }, false],
    ["a file added", { ...files, "manifest.webmanifest": "{}" }, false],
  ];
  for (const [what, changed, same] of cases) {
    assert.equal(cacheName(site(/** @type {Record<string, string>} */ (changed)), "1.0.0") === base, same, /** @type {string} */ (what));
  }
  assert.notEqual(cacheName(site(files), "1.0.1"), base, "another version");
});

test("the worker keeps every file of the site but itself, and the page's address", () => {
  const dir = site({ "index.html": "x", "sw.js": "old", "icons/icon-192.png": "y" });
  const template = path.join(dir, "template.js");
  fs.writeFileSync(template, "// the worker\n");
  const name = writeServiceWorker(dir, template, "2.0");
  assert.deepEqual(siteFiles(dir), ["icons/icon-192.png", "index.html", "template.js"]);
  const text = fs.readFileSync(path.join(dir, "sw.js"), "utf8");
  assert.ok(text.startsWith(`const kCacheName = ${JSON.stringify(name)};\n`));
  assert.deepEqual(JSON.parse(/const kFiles = (\[[^\]]*\]);/.exec(text)?.[1] ?? ""), ["./", "icons/icon-192.png", "index.html", "template.js"]);
  assert.ok(text.endsWith("// the worker\n"));
});
