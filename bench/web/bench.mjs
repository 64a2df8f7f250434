// Measures the browser version in headless Chromium (Debian's), served by web/tools/serve.mjs
// (HTTP/1.1, gzip), on a site that scripts/build-web has built; with --keen and --one-line
// (bench/web/peers.sh gives both), beside Keen from Simon Tatham's collection built with the
// same Emscripten and an Emscripten page that writes one line of text, in one run; with
// --other, beside another build of ours (an earlier commit's build/web, or the site of
// unbundled_site.mjs), to weigh a change:
//   node bench/web/bench.mjs [--runs 21] [--site build/web] [--keen DIR] [--one-line DIR] [--other DIR]
// - the transfer of a first visit until the first puzzle is drawn (gzip, as served), and of
//   every file the service worker then keeps;
// - navigation to the first puzzle drawn (the frame after it is in the page, painted), in
//   fresh browser contexts, the pages taken in turns in each round: medians, and the median of
//   each round's ratio of ours to each other page;
// - the same from the service worker's cache (ours);
// - a new puzzle by key (ours: Enter; Keen: N) until its frame begins and until it is painted;
// - the page's elements and DOM nodes after a puzzle, and our memory after ten puzzles.
// Each time is taken inside the page, so that the driver's round trips do not count.

import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { createRequire } from "node:module";
import { fileURLToPath, pathToFileURL } from "node:url";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const require = createRequire(path.join(repo, "web", "package.json"));
const { default: puppeteer } = await import(pathToFileURL(require.resolve("puppeteer-core")).href);
const { serve } = await import(pathToFileURL(path.join(repo, "web/tools/serve.mjs")).href);

const option = (/** @type {string} */ name, /** @type {string | undefined} */ fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const runs = Number(option("--runs", "21"));
const site = path.resolve(option("--site", path.join(repo, "build/web")) ?? "");
const keenDir = option("--keen", undefined);
const oneLineDir = option("--one-line", undefined);
const otherDir = option("--other", undefined);

const median = (/** @type {number[]} */ values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const kb = (/** @type {number} */ bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const ms = (/** @type {number} */ value) => `${value.toFixed(1)} ms`;

// An empty page on a server of its own, as far from the browser as the game.
const emptyDir = fs.mkdtempSync(path.join(os.tmpdir(), "razuraviziv-empty-"));
fs.writeFileSync(path.join(emptyDir, "index.html"), '<!DOCTYPE html><html lang="de"><meta charset="utf-8"><title>leer</title></html>\n');

/** @typedef {{name: string, url: string, newPuzzleKey?: string, seeded?: boolean}} Page */
/** @type {Page[]} */
const pages = [];
/** @type {{server: import("node:http").Server}[]} */
const servers = [];
const addPage = async (/** @type {string} */ name, /** @type {string} */ dir, /** @type {string} */ file, /** @type {object} */ options, /** @type {string | undefined} */ key, seeded = false) => {
  const served = await serve(dir, 0, options);
  servers.push(served);
  pages.push({ name, url: served.url + file, newPuzzleKey: key, seeded });
};
await addPage("an empty page", emptyDir, "", { policy: false }, undefined);
if (oneLineDir) await addPage("an Emscripten page of one line", oneLineDir, "one_line.html", { policy: false }, undefined);
if (keenDir) await addPage("Keen (sgt-puzzles, Emscripten)", keenDir, "keen.html", { policy: false }, "n");
if (otherDir) await addPage(`Razuraviziv from ${otherDir}`, path.resolve(otherDir), "", {}, "Enter", true);
const other = otherDir ? pages.at(-1) : undefined;
await addPage("Razuraviziv", site, "", {}, "Enter", true);
const ours = /** @type {Page} */ (pages.at(-1));
const keen = pages.find((page) => page.name.startsWith("Keen"));

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "razuraviziv-bench-"));
const browser = await puppeteer.launch({
  executablePath: process.env.RAZ_CHROMIUM ?? "/usr/bin/chromium",
  args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`],
});

/** A fresh context (cold cache, no service worker) with one page at 1280 × 800. */
async function freshPage() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  return { context, page };
}

// Given to every new document before its own scripts: window.drawnAt becomes the time at
// which the first frame after the page is complete has been painted (a task posted from the
// frame's animation callback runs once its painting is done). Complete is: for our page and
// the one-line page, data-ready on <html>; for Keen, its notice "#apology" hidden, which its
// script does once the first puzzle is drawn; for the empty page, its load event.
const watchDrawn = () => {
  const afterFrame = () => new Promise((resolve) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve(performance.now());
    channel.port2.postMessage(null);
  }));
  /** @type {any} */ (window).afterFrame = afterFrame;
  /** @type {any} */ (window).drawnAt = new Promise((resolve) => {
    const complete = () => {
      const root = document.documentElement;
      if (root.dataset.ready) return true;
      const apology = document.getElementById("apology");
      if (apology) return apology.style.display === "none";
      return !document.getElementById("game") && !document.getElementById("line") && document.readyState === "complete";
    };
    let done = false;
    const check = () => {
      if (done || !complete()) return;
      done = true;
      afterFrame().then(resolve);
    };
    new MutationObserver(check).observe(document, { attributes: true, subtree: true, childList: true });
    window.addEventListener("load", check);
    document.addEventListener("readystatechange", check);
  });
};
const drawnAt = () => /** @type {any} */ (window).drawnAt;

/**
 * The transfer of a first visit until the page is drawn, in a fresh context.
 * @param {Page} target
 */
async function firstVisit(target) {
  const { context, page } = await freshPage();
  await page.evaluateOnNewDocument(watchDrawn);
  const client = await page.createCDPSession();
  await client.send("Network.enable");
  /** @type {Map<string, string>} */
  const urls = new Map();
  /** @type {Record<string, number>} */
  const byKind = {};
  let total = 0;
  let counting = true;
  client.on("Network.requestWillBeSent", (/** @type {any} */ e) => urls.set(e.requestId, e.request.url));
  client.on("Network.loadingFinished", (/** @type {any} */ e) => {
    if (!counting) return;
    const url = urls.get(e.requestId) ?? "";
    const kind = path.extname(new URL(url).pathname) || ".html";
    byKind[kind] = (byKind[kind] ?? 0) + e.encodedDataLength;
    total += e.encodedDataLength;
  });
  await page.goto(target.url);
  await page.evaluate(drawnAt);
  counting = false;
  const nodes = await page.evaluate(() => document.getElementsByTagName("*").length);
  const { nodes: domNodes } = await client.send("Memory.getDOMCounters");
  await context.close();
  return { total, byKind, nodes, domNodes };
}

// --- the first visit ---------------------------------------------------------------------------
console.log(`Chromium ${(await browser.version()).replace(/^HeadlessChrome\//, "")}, ${os.cpus().length} cores, ` +
  `load average ${os.loadavg().map((l) => l.toFixed(1)).join(" ")} at the start`);
console.log("\nFirst visit until the first puzzle is drawn (gzip and headers, as served); elements / DOM nodes then:");
for (const target of pages.slice(1)) {
  const visit = await firstVisit(target);
  console.log(`  ${target.name}: ${kb(visit.total)} (${Object.entries(visit.byKind).map(([kind, bytes]) => `${kind} ${kb(bytes)}`).join(", ")}); ` +
    `${visit.nodes} elements, ${visit.domNodes} DOM nodes`);
}
{
  // What the service worker fetches besides, to keep every file for offline play.
  const files = JSON.parse(/kFiles = (\[[^\]]*\])/.exec(fs.readFileSync(path.join(site, "sw.js"), "utf8"))?.[1] ?? "[]");
  let kept = 0;
  for (const file of files) {
    const bytes = fs.readFileSync(path.join(site, file === "./" ? "index.html" : file));
    kept += file.endsWith(".png") ? bytes.length : zlib.gzipSync(bytes, { level: 9 }).length;
  }
  console.log(`  Razuraviziv, every file its service worker keeps (${files.length}), gzip: ${kb(kept)}`);
}

// --- navigation to the first puzzle drawn, in turns ----------------------------------------------
{
  /** @type {Map<Page, number[]>} */
  const times = new Map(pages.map((page) => [page, []]));
  /** @type {number[][]} */
  const marks = [];
  for (let run = 0; run < runs; ++run) {
    // Each round in another order, so that no page always follows the same one.
    const order = pages.map((_, i) => pages[(i + run) % pages.length]);
    for (const target of order) {
      const { context, page } = await freshPage();
      await page.evaluateOnNewDocument(watchDrawn);
      await page.goto(target.seeded ? `${target.url}?seed=${run}` : target.url);
      times.get(target)?.push(await page.evaluate(drawnAt));
      if (target === ours) {
        marks.push(await page.evaluate(() => {
          const at = (/** @type {string} */ name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
          const navigation = /** @type {PerformanceNavigationTiming} */ (performance.getEntriesByType("navigation")[0]);
          return [navigation.responseEnd, navigation.domInteractive, at("razuraviziv-start"), at("razuraviziv-loaded"), at("razuraviziv-first-puzzle")];
        }));
      }
      await context.close();
    }
  }
  console.log(`\nNavigation to the first puzzle drawn, fresh browser contexts, ${runs} rounds (median; ours against each, median of the rounds' ratios):`);
  const ourTimes = /** @type {number[]} */ (times.get(ours));
  for (const target of pages) {
    const own = /** @type {number[]} */ (times.get(target));
    const ratio = target === ours ? "" : `; ours / this: ${median(ourTimes.map((t, i) => t / own[i])).toFixed(2)} ×`;
    console.log(`  ${target.name}: ${ms(median(own))}${ratio}`);
  }
  const names = ["HTML received", "HTML parsed", "script runs", "game core loaded", "first puzzle in the page"];
  console.log(`  ours, medians: ${names.map((name, i) => `${name} ${median(marks.map((m) => m[i])).toFixed(0)} ms`).join(", ")}`);
}

// --- the same on a later visit: ours from the service worker's cache -----------------------------
{
  const context = browser.defaultBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(ours.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
  await page.evaluateOnNewDocument(watchDrawn);
  const gameTimes = [];
  const emptyTimes = [];
  for (let run = 0; run < runs; ++run) {
    await page.goto(pages[0].url);
    emptyTimes.push(await page.evaluate(drawnAt));
    await page.goto(`${ours.url}?seed=${run}`);
    gameTimes.push(await page.evaluate(drawnAt));
  }
  console.log(`  ours on a later visit (service worker), median of ${runs}: ${ms(median(gameTimes))}; ` +
    `the empty page again ${ms(median(emptyTimes))}`);
  await page.close();
}

// --- a new puzzle by key ------------------------------------------------------------------------
/**
 * Presses the page's key for a new puzzle again and again: the times from the key's press
 * until the frame that shows the puzzle begins, and until it is painted.
 * @param {Page} target
 */
async function newPuzzles(target) {
  const { context, page } = await freshPage();
  await page.evaluateOnNewDocument(watchDrawn);
  await page.goto(target.seeded ? `${target.url}?seed=1` : target.url);
  await page.evaluate(drawnAt);
  /** @type {number[][]} */
  const times = [];
  for (let run = 0; run < Math.max(runs, 10); ++run) {
    await page.evaluate(() => {
      /** @type {any} */ (window).newPuzzleTime = new Promise((resolve) => {
        window.addEventListener("keydown", () => {
          const start = performance.now();
          // After the page's own handlers, on the way back up: the frame that follows.
          window.addEventListener("keydown", () => {
            requestAnimationFrame(() => {
              const begins = performance.now() - start;
              /** @type {any} */ (window).afterFrame().then((/** @type {number} */ painted) => resolve([begins, painted - start]));
            });
          }, { once: true });
        }, { capture: true, once: true });
      });
    });
    await page.keyboard.press(/** @type {import("puppeteer-core").KeyInput} */ (target.newPuzzleKey));
    times.push(await page.evaluate(() => /** @type {any} */ (window).newPuzzleTime));
    await page.evaluate(() => /** @type {any} */ (window).afterFrame());
  }
  return { times, context, page };
}
{
  console.log(`\nA new puzzle by key (ours: Enter, Keen: N), median of ${Math.max(runs, 10)}: until its frame begins / until it is painted`);
  for (const target of [ours, ...(other ? [other] : []), ...(keen ? [keen] : [])]) {
    const { times, context, page } = await newPuzzles(target);
    console.log(`  ${target.name}: ${ms(median(times.map((t) => t[0])))} / ${ms(median(times.map((t) => t[1])))}`);
    if (target === ours) {
      const client = await page.createCDPSession();
      await client.send("HeapProfiler.collectGarbage");
      const heap = await client.send("Runtime.getHeapUsage");
      const { nodes } = await client.send("Memory.getDOMCounters");
      console.log(`  ours after ${times.length + 1} puzzles: JavaScript heap ${kb(heap.usedSize)}, ${nodes} DOM nodes`);
    }
    await context.close();
  }
}

await browser.close();
for (const served of servers) served.server.close();
fs.rmSync(profile, { recursive: true, force: true });
fs.rmSync(emptyDir, { recursive: true, force: true });
