// Measures the browser version, in headless Chromium from the local server, on a site that
// scripts/build-web has built:
//   node bench/web/bench.mjs [--runs 21] [--site build/web]
// - the transfer of a first visit (gzip, as the server sends it) and of every file the
//   service worker then keeps;
// - navigation to the first puzzle drawn (the first frame after it is in the page), median
//   of the runs, against an empty page in the same run;
// - a new puzzle by Enter until its frame, median of the runs;
// - the JavaScript heap and the WebAssembly memory after ten puzzles.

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

const option = (/** @type {string} */ name, /** @type {string} */ fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const runs = Number(option("--runs", "21"));
const site = path.resolve(option("--site", path.join(repo, "build/web")));

const median = (/** @type {number[]} */ values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const kb = (/** @type {number} */ bytes) => `${(bytes / 1024).toFixed(1)} KB`;

// An empty page on a server of its own, as far from the game as the game from the server.
const emptyDir = fs.mkdtempSync(path.join(os.tmpdir(), "razuraviziv-empty-"));
fs.writeFileSync(path.join(emptyDir, "index.html"), '<!DOCTYPE html><html lang="de"><meta charset="utf-8"><title>leer</title></html>\n');
const game = await serve(site, 0);
const empty = await serve(emptyDir, 0);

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

// Waits until one more frame has been produced (the pictures are in the page itself, so the
// frame after a change shows it whole).
const drawn = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(() => resolve(performance.now()), 0)));

// Given to every new document before its own scripts: window.drawnAt becomes the time of
// the first frame after the page is complete, taken in the page itself, so that the
// round trips of the driver do not count. The game is complete when it marks itself ready
// (its first puzzle in the page), an empty page at its load event.
const watchDrawn = () => {
  /** @type {any} */ (window).drawnAt = new Promise((resolve) => {
    const frame = () => requestAnimationFrame(() => setTimeout(() => resolve(performance.now()), 0));
    const ready = () => document.documentElement.hasAttribute("data-ready");
    document.addEventListener("DOMContentLoaded", () => {
      if (!document.getElementById("game")) {
        if (document.readyState === "complete") frame();
        else window.addEventListener("load", frame, { once: true });
      } else if (ready()) {
        frame();
      } else {
        const observer = new MutationObserver(() => {
          if (!ready()) return;
          observer.disconnect();
          frame();
        });
        observer.observe(document.documentElement, { attributes: true, attributeFilter: ["data-ready"] });
      }
    }, { once: true });
  });
};
const drawnAt = () => /** @type {any} */ (window).drawnAt;

// --- transfer of a first visit --------------------------------------------------------------
{
  const { context, page } = await freshPage();
  const client = await page.createCDPSession();
  await client.send("Network.enable");
  /** @type {Map<string, string>} */
  const urls = new Map();
  let total = 0;
  /** @type {Record<string, number>} */
  const byKind = {};
  client.on("Network.requestWillBeSent", (/** @type {any} */ e) => urls.set(e.requestId, e.request.url));
  client.on("Network.loadingFinished", (/** @type {any} */ e) => {
    const url = urls.get(e.requestId) ?? "";
    const kind = path.extname(new URL(url).pathname) || ".html";
    byKind[kind] = (byKind[kind] ?? 0) + e.encodedDataLength;
    total += e.encodedDataLength;
  });
  await page.goto(game.url);
  await page.waitForSelector("html[data-ready]");
  await page.evaluate(drawn);
  console.log(`First visit, the page's own transfer (gzip, headers included): ${kb(total)} (goal 150 KB)`);
  console.log(`  ${Object.entries(byKind).map(([kind, bytes]) => `${kind} ${kb(bytes)}`).join(", ")}`);
  await context.close();

  // What the service worker fetches besides, to keep every file for offline play.
  const files = JSON.parse(/kFiles = (\[[^\]]*\])/.exec(fs.readFileSync(path.join(site, "sw.js"), "utf8"))?.[1] ?? "[]");
  let kept = 0;
  for (const file of files) {
    const bytes = fs.readFileSync(path.join(site, file === "./" ? "index.html" : file));
    kept += file.endsWith(".png") ? bytes.length : zlib.gzipSync(bytes, { level: 9 }).length;
  }
  console.log(`  every file the service worker keeps (${files.length}), gzip: ${kb(kept)}`);
}

// --- navigation to the first puzzle drawn, against an empty page ----------------------------
{
  const gameTimes = [];
  const emptyTimes = [];
  /** @type {number[][]} */
  const marks = [];
  for (let run = 0; run < runs; ++run) {
    for (const [url, times] of /** @type {const} */ ([[empty.url, emptyTimes], [`${game.url}?seed=${run}`, gameTimes]])) {
      const { context, page } = await freshPage();
      await page.evaluateOnNewDocument(watchDrawn);
      await page.goto(url);
      times.push(await page.evaluate(drawnAt));
      if (url !== empty.url) {
        marks.push(await page.evaluate(() => {
          const at = (/** @type {string} */ name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
          const navigation = /** @type {PerformanceNavigationTiming} */ (performance.getEntriesByType("navigation")[0]);
          return [navigation.responseEnd, navigation.domInteractive, at("razuraviziv-start"), at("razuraviziv-loaded"), at("razuraviziv-first-puzzle")];
        }));
      }
      await context.close();
    }
  }
  const g = median(gameTimes);
  const e = median(emptyTimes);
  console.log(`Navigation to the first puzzle drawn, median of ${runs}: ${g.toFixed(1)} ms; ` +
    `empty page ${e.toFixed(1)} ms; ratio ${(g / e).toFixed(2)} × (goal 1.5 ×)`);
  const names = ["HTML received", "HTML parsed", "modules run", "game core loaded", "first puzzle in the page"];
  console.log(`  medians: ${names.map((name, i) => `${name} ${median(marks.map((m) => m[i])).toFixed(0)} ms`).join(", ")}`);
}

// --- the same, on a later visit: the game from the service worker's cache ------------------
{
  // The browser's own context: the one where the service worker is installed.
  const context = browser.defaultBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(game.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
  await page.evaluateOnNewDocument(watchDrawn);
  const gameTimes = [];
  const emptyTimes = [];
  for (let run = 0; run < runs; ++run) {
    await page.goto(empty.url);
    emptyTimes.push(await page.evaluate(drawnAt));
    await page.goto(`${game.url}?seed=${run}`);
    gameTimes.push(await page.evaluate(drawnAt));
  }
  const g = median(gameTimes);
  const e = median(emptyTimes);
  console.log(`  a later visit (service worker), median of ${runs}: ${g.toFixed(1)} ms; ` +
    `empty page again ${e.toFixed(1)} ms; ratio ${(g / e).toFixed(2)} ×`);
  await page.close();
}

// --- a new puzzle by Enter, and the memory after ten -----------------------------------------
{
  const { context, page } = await freshPage();
  // Keeps hold of the game core's memory, to read its size.
  await page.evaluateOnNewDocument(() => {
    const instantiate = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = async (...args) => {
      const result = await instantiate(...args);
      /** @type {any} */ (window).wasmMemory = Object.values(result.instance.exports).find((e) => e instanceof WebAssembly.Memory);
      return result;
    };
  });
  await page.goto(`${game.url}?seed=1`);
  await page.waitForSelector("html[data-ready]");
  await page.evaluate(drawn);
  const times = [];
  for (let run = 0; run < Math.max(runs, 10); ++run) {
    await page.evaluate(() => {
      /** @type {any} */ (window).newPuzzleTime = new Promise((resolve) => {
        window.addEventListener("keydown", (event) => {
          const start = event.timeStamp;
          // After the page's own handler (this listener on the way back up runs last): the
          // new puzzle in the page and laid out; then the frame that shows it.
          window.addEventListener("keydown", () => {
            document.body.getBoundingClientRect();
            const laidOut = performance.now() - start;
            requestAnimationFrame(() => resolve([laidOut, performance.now() - start]));
          }, { once: true });
        }, { capture: true, once: true });
      });
    });
    await page.keyboard.press("Enter");
    times.push(await page.evaluate(() => /** @type {any} */ (window).newPuzzleTime));
    await page.evaluate(drawn);
  }
  console.log(`A new puzzle (Enter), median of ${times.length}: in the page and laid out ${median(times.map((t) => t[0])).toFixed(2)} ms, ` +
    `until its frame begins ${median(times.map((t) => t[1])).toFixed(2)} ms (goal 16 ms)`);

  const client = await page.createCDPSession();
  await client.send("HeapProfiler.collectGarbage");
  const heap = await client.send("Runtime.getHeapUsage");
  const wasm = await page.evaluate(() => /** @type {any} */ (window).wasmMemory?.buffer.byteLength ?? NaN);
  console.log(`After ${times.length + 1} puzzles: JavaScript heap ${kb(heap.usedSize)}, ` +
    `WebAssembly memory ${kb(wasm)}, together ${(heap.usedSize + wasm) / 1048576 < 10 ? "" : "over "}` +
    `${((heap.usedSize + wasm) / 1048576).toFixed(2)} MB (goal 10 MB)`);
  await context.close();
}

await browser.close();
game.server.close();
empty.server.close();
fs.rmSync(profile, { recursive: true, force: true });
fs.rmSync(emptyDir, { recursive: true, force: true });
