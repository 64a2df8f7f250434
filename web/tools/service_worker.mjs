// The service worker of a built site: the list of files it keeps and a cache name made of the
// version and the files' names and contents, put before the worker's own text (web/sw.js).
// A build that changes any byte of any file gets a new cache name, so that an installed copy
// is replaced.

import { createHash } from "node:crypto";
import fs from "node:fs";
import path from "node:path";

/**
 * Every file of the site but the service worker itself, relative to dir, sorted.
 * @param {string} dir
 * @param {string} [sub]
 * @returns {string[]}
 */
export function siteFiles(dir, sub = "") {
  return fs.readdirSync(path.join(dir, sub), { withFileTypes: true })
    .flatMap((entry) => {
      const relative = sub ? `${sub}/${entry.name}` : entry.name;
      return entry.isDirectory() ? siteFiles(dir, relative) : [relative];
    })
    .filter((file) => file !== "sw.js")
    .sort();
}

/**
 * @param {string} dir
 * @param {string} version
 * @returns {string}
 */
export function cacheName(dir, version) {
  const hash = createHash("sha256");
  for (const file of siteFiles(dir)) hash.update(file).update("\0").update(fs.readFileSync(path.join(dir, file))).update("\0");
  return `razuraviziv-${version}-${hash.digest("hex").slice(0, 16)}`;
}

/**
 * Writes dir/sw.js for the files that dir holds now.
 * @param {string} dir the built site
 * @param {string} template the worker's text (web/sw.js)
 * @param {string} version
 * @returns {string} the cache name
 */
export function writeServiceWorker(dir, template, version) {
  const name = cacheName(dir, version);
  const head = `const kCacheName = ${JSON.stringify(name)};\nconst kFiles = ${JSON.stringify(["./", ...siteFiles(dir)], null, 1)};\n\n`;
  fs.writeFileSync(path.join(dir, "sw.js"), head + fs.readFileSync(template, "utf8"));
  return name;
}
