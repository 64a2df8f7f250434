// Headless Chromium from Debian, driven by puppeteer-core, on the built site served as
// `./run web` serves it.

import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before } from "node:test";
import puppeteer from "puppeteer-core";
import { serve } from "../tools/serve.mjs";
import { siteDir } from "./support.mjs";

export async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "razuraviziv-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.RAZ_CHROMIUM ?? "/usr/bin/chromium",
    args: [
      "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      `--user-data-dir=${profile}`,
    ],
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

/** The built site on a free port of its own. */
export async function serveSite() {
  return serve(siteDir, 0);
}

/**
 * A fresh page in a context of its own (no service worker, no cache of another test), with
 * the game ready.
 * @param {import("puppeteer-core").Browser} browser
 * @param {string} url
 * @param {{width?: number, height?: number, touch?: boolean, scale?: number, lasting?: boolean,
 *   before?: (page: import("puppeteer-core").Page) => Promise<void>}} [options]
 *   scale: device pixels per CSS pixel, as a zoom of the browser sets them;
 *   lasting: in the browser's own context, which (unlike a fresh one) installs apps
 */
export async function openGame(browser, url, options = {}) {
  const context = options.lasting ? browser.defaultBrowserContext() : await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({
    width: options.width ?? 1280, height: options.height ?? 800,
    hasTouch: options.touch ?? false, isMobile: options.touch ?? false, deviceScaleFactor: options.scale ?? 1,
  });
  if (options.before) await options.before(page);
  await page.goto(url);
  await page.waitForSelector("html[data-ready]");
  return { page, context };
}

/**
 * The centre of an element, for a real press there.
 * @param {import("puppeteer-core").Page} page
 * @param {string} selector
 */
export async function centreOf(page, selector) {
  const element = await page.waitForSelector(selector);
  const box = await element?.boundingBox();
  if (!box) throw new Error(`${selector} is not on screen`);
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

/**
 * A real left press at the centre of an element.
 * @param {import("puppeteer-core").Page} page
 * @param {string} selector
 */
export async function clickOn(page, selector) {
  const { x, y } = await centreOf(page, selector);
  await page.mouse.click(x, y);
}

/**
 * The browser's print dialog stands for the printer: the page's requests to print are counted
 * in window.printRequests. For openGame's before.
 * @param {import("puppeteer-core").Page} page
 */
export async function countPrintRequests(page) {
  await page.evaluateOnNewDocument(() => {
    /** @type {any} */ (window).printRequests = 0;
    window.print = () => ++(/** @type {any} */ (window).printRequests);
  });
}

/** The selector of the answer cell at (row, column). */
export const cell = (/** @type {number} */ row, /** @type {number} */ column) =>
  `#answer-rows .cell[data-row="${row}"][data-column="${column}"]`;

/** @param {import("puppeteer-core").Page} page @param {string} selector */
export const textOf = (page, selector) => page.$eval(selector, (element) => element.textContent ?? "");

/**
 * Whether the element draws anything: its part of the screen with and without it differ.
 * @param {import("puppeteer-core").Page} page
 * @param {import("puppeteer-core").ElementHandle<Element>} element
 */
export async function drawsSomething(page, element) {
  const clip = await element.boundingBox();
  if (!clip || clip.width === 0 || clip.height === 0) return false;
  const shown = await page.screenshot({ clip });
  await element.evaluate((e) => /** @type {SVGElement | HTMLElement} */ (e).style.setProperty("visibility", "hidden"));
  const hidden = await page.screenshot({ clip });
  await element.evaluate((e) => /** @type {SVGElement | HTMLElement} */ (e).style.removeProperty("visibility"));
  return !Buffer.from(shown).equals(Buffer.from(hidden));
}

/**
 * The page's clock stands where the test puts it (window.testNow, from 0 on): it ticks, but
 * time passes only when the test says so.
 * @param {import("puppeteer-core").Page} page
 */
export const settableTime = (page) =>
  page.evaluateOnNewDocument(() => {
    /** @type {any} */ (window).testNow = 0;
    Object.defineProperty(performance, "now", { value: () => /** @type {any} */ (window).testNow });
  });

/**
 * Waits for the clock's first tick, which takes the point of second 0 from a fresh game.
 * @param {import("puppeteer-core").Page} page
 */
export const firstTick = (page) => page.waitForFunction(() => document.querySelector("#score")?.textContent === "Punkte 19");

/** @param {import("puppeteer-core").Page} page */
export const labels = async (page) => ({ errors: await textOf(page, "#errors"), score: await textOf(page, "#score") });

/**
 * Starts a browser and a server of the built site before a file's tests, and ends both after.
 * @returns {{chromium: Awaited<ReturnType<typeof launchBrowser>>, site: Awaited<ReturnType<typeof serveSite>>}}
 */
export function browserAndSite() {
  const shared = /** @type {any} */ ({});
  before(async () => {
    shared.site = await serveSite();
    shared.chromium = await launchBrowser();
  });
  after(async () => {
    await shared.chromium?.close();
    shared.site?.server.close();
  });
  return shared;
}

// A hung browser fails its test instead of the whole run.
export const kTestTimeoutMs = 180_000;
