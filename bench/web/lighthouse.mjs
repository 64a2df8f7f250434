// Lighthouse's scores for the built site, mobile and desktop presets, as bench/web/lighthouse.sh
// runs it: each preset N times (a fresh profile each), the median of each score and measure.

import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import lighthouse from "lighthouse";
import * as chromeLauncher from "chrome-launcher";
import desktopConfig from "lighthouse/core/config/desktop-config.js";

const here = path.dirname(fileURLToPath(import.meta.url));
const { serve } = await import(path.join(here, "../../web/tools/serve.mjs"));
const at = process.argv.indexOf("--runs");
const runs = at > 0 ? Number(process.argv[at + 1]) : 3;
const site = await serve(path.join(here, "../../build/web"), 0);

const median = (/** @type {number[]} */ values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
console.log(`Lighthouse 12.2.3, ${runs} runs a preset; load average ${os.loadavg().map((l) => l.toFixed(1)).join(" ")}`);
for (const [preset, config] of /** @type {const} */ ([["mobile", undefined], ["desktop", desktopConfig]])) {
  /** @type {Record<string, number[]>} */
  const values = {};
  /** @type {Set<string>} */
  const failed = new Set();
  for (let run = 0; run < runs; ++run) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "razuraviziv-lighthouse-"));
    const chrome = await chromeLauncher.launch({
      chromePath: process.env.RAZ_CHROMIUM ?? "/usr/bin/chromium",
      userDataDir: profile,
      chromeFlags: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    });
    const result = await lighthouse(site.url, { port: chrome.port, output: "json", logLevel: "error" }, config);
    await chrome.kill();
    fs.rmSync(profile, { recursive: true, force: true });
    const lhr = /** @type {any} */ (result).lhr;
    for (const [id, category] of Object.entries(lhr.categories)) (values[id] ??= []).push(Math.round(/** @type {any} */ (category).score * 100));
    for (const id of ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "cumulative-layout-shift", "speed-index"]) {
      (values[id] ??= []).push(lhr.audits[id].numericValue);
    }
    for (const audit of Object.values(lhr.audits)) {
      const a = /** @type {any} */ (audit);
      if (a.score !== null && a.score < 1 && a.scoreDisplayMode === "binary") failed.add(a.id);
    }
  }
  const scores = ["performance", "accessibility", "best-practices", "seo"].map((id) => `${id} ${median(values[id])}`).join(", ");
  const measures = ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "speed-index"]
    .map((id) => `${id.replace(/-/g, " ")} ${median(values[id]).toFixed(0)} ms`).join(", ");
  console.log(`${preset}: ${scores}\n  ${measures}, cumulative layout shift ${median(values["cumulative-layout-shift"]).toFixed(3)}`);
  if (failed.size) console.log(`  audits not passed in some run: ${[...failed].join(", ")}`);
}
site.server.close();
