// The page in the other engines of children's browsers, driven alike: Firefox ESR (Gecko) by
// puppeteer-core over WebDriver BiDi, and WebKitGTK (Safari's engine) by selenium-webdriver
// through WebKitWebDriver, whose browser needs an X display (an Xvfb of its own). Each opens
// tabs of one interface (Tab): run a function in the page, take the viewport's pixels, press
// the mouse and keys.
// The site is served with a probe in front of the page's scripts (neither engine's driver
// tells the page's console, nor sets its clock, here alike): the errors it meets in
// window.pageErrors, and its clock standing where the test puts it (window.testNow, from 0 on).

import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { Builder, Button, Key, Origin } from "selenium-webdriver";
import { serve } from "../tools/serve.mjs";
import { siteDir } from "./support.mjs";

/**
 * @typedef {{
 *   engine: string,
 *   evaluate: <A extends unknown[], R>(fn: (...args: A) => R, ...args: A) => Promise<Awaited<R>>,
 *   screenshot: () => Promise<Buffer>,
 *   painted: () => Promise<void>,
 *   click: (x: number, y: number, button?: "left" | "right") => Promise<void>,
 *   press: (key: string) => Promise<void>,
 *   close: () => Promise<void>,
 * }} Tab
 *   screenshot: the viewport in device pixels, as PNG; painted: waits until the page as it
 *   stands now is on the screen; press: a key as KeyboardEvent.key names it
 * @typedef {{engine: string, open: (url: string, screen: {width: number, height: number, scale?: number}) => Promise<Tab>, close: () => Promise<void>}} Engine
 *   open: a fresh tab of the game at url, ready
 */

const kReadyMs = 30_000;

/** Runs in the page before its own scripts: every error and refusal it meets; its clock. */
const kProbe = `window.testNow = 0;
Object.defineProperty(performance, "now", { value: () => window.testNow });
window.pageErrors = [];
const keep = (text) => window.pageErrors.push(String(text));
addEventListener("error", (event) => keep(event.message || \`\${event.target?.tagName ?? ""} \${event.target?.src ?? event.target?.href ?? ""} failed\`), true);
addEventListener("unhandledrejection", (event) => keep(event.reason?.stack ?? event.reason));
addEventListener("securitypolicyviolation", (event) => keep(\`refused by \${event.violatedDirective}: \${event.blockedURI}\`));
const error = console.error.bind(console);
console.error = (...args) => { keep(args.join(" ")); error(...args); };
`;

/**
 * The built site, copied with the probe as the page's first script, on a port of its own.
 * @returns {Promise<{url: string, close: () => void}>}
 */
export async function probedSite() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "razuraviziv-site-"));
  fs.cpSync(siteDir, dir, { recursive: true });
  fs.writeFileSync(path.join(dir, "probe.js"), kProbe);
  const page = path.join(dir, "index.html");
  fs.writeFileSync(page, fs.readFileSync(page, "utf8").replace("<head>", '<head>\n<script src="probe.js"></script>'));
  const { server, url } = await serve(dir, 0);
  return { url, close: () => { server.close(); fs.rmSync(dir, { recursive: true, force: true }); } };
}

/**
 * Waits in the tab until fn holds there, or gives the value expected.
 * @param {Tab} tab @param {() => unknown} fn @param {unknown} [expected]
 */
export async function waitFor(tab, fn, timeoutMs = 10_000, expected = undefined) {
  const until = Date.now() + timeoutMs;
  for (let value = await tab.evaluate(fn); expected === undefined ? !value : value !== expected; value = await tab.evaluate(fn)) {
    if (Date.now() > until) throw new Error(`${tab.engine}: waited in vain for ${fn}${expected === undefined ? "" : `, gave ${value}, not ${expected}`}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

/** Waits until the game in the tab is ready. */
const ready = (/** @type {Tab} */ tab) => waitFor(tab, () => document.documentElement.dataset.ready === "true", kReadyMs);

/**
 * A tab of a page that puppeteer drives (Chromium's or Firefox's).
 * @param {import("puppeteer-core").Page} page
 * @param {string} name
 * @param {() => Promise<void>} close
 * @returns {Tab}
 */
export function puppeteerTab(page, name, close) {
  return {
    engine: name,
    evaluate: (fn, ...args) => /** @type {any} */ (page.evaluate(/** @type {any} */ (fn), ...args)),
    screenshot: async () => Buffer.from(await page.screenshot()),
    painted: async () => {
      await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    },
    click: (x, y, button = "left") => page.mouse.click(x, y, { button }),
    press: (key) => page.keyboard.press(/** @type {import("puppeteer-core").KeyInput} */ (key)),
    close,
  };
}

/**
 * Debian's Firefox ESR through puppeteer, with a profile of its own (the caller removes it).
 * @param {{headless: boolean, env?: Record<string, string | undefined>}} how
 */
async function startFirefox(how) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "razuraviziv-firefox-"));
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.RAZ_FIREFOX ?? "/usr/bin/firefox-esr",
    userDataDir: profile,
    ...how,
  });
  return { browser, profile };
}

/** Firefox ESR, headless. */
export async function launchFirefox() {
  const { browser, profile } = await startFirefox({ headless: true });
  /** @type {Engine} */
  const engine = {
    engine: "Firefox",
    async open(url, screen) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.scale ?? 1 });
      await page.goto(url);
      const tab = puppeteerTab(page, "Firefox", () => context.close());
      await ready(tab);
      return tab;
    },
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
  return engine;
}

/** A port that is free now. */
function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = /** @type {net.AddressInfo} */ (server.address());
      server.close(() => resolve(port));
    });
  });
}

/**
 * A process that has started; ended by end().
 * @param {string} command @param {string[]} args @param {NodeJS.ProcessEnv} env
 */
function start(command, args, env = process.env) {
  const child = spawn(command, args, { env, stdio: ["ignore", "ignore", "pipe", "pipe"] });
  let said = "";
  child.stderr?.on("data", (data) => { said = (said + data).slice(-2000); });
  const ended = new Promise((resolve) => child.once("exit", resolve));
  return {
    child,
    said: () => said,
    end: async () => {
      if (child.exitCode === null && child.signalCode === null) child.kill();
      await ended;
    },
  };
}

/** Keys as KeyboardEvent.key names them, in WebDriver's characters. */
const kWebDriverKeys = /** @type {Record<string, string>} */ ({
  Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, Home: Key.HOME, End: Key.END, Delete: Key.DELETE, Backspace: Key.BACK_SPACE,
  ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
});

/** An X display of its own (Xvfb), and the environment of a program shown on it. */
async function xDisplay() {
  const display = start("Xvfb", ["-displayfd", "3", "-screen", "0", "2400x1600x24", "-nolisten", "tcp"]);
  const number = await new Promise((resolve, reject) => {
    display.child.stdio[3]?.once("data", (data) => resolve(String(data).trim()));
    display.child.once("exit", () => reject(new Error(`Xvfb: ${display.said()}`)));
  });
  return { env: { ...process.env, DISPLAY: `:${number}` }, end: display.end };
}

/**
 * Firefox ESR in a window of an X display, and keys pressed on the display's keyboard as a
 * player's are, through the browser's own window (its toolbar takes Tab beyond the page's
 * end) rather than sent into the page as WebDriver's are.
 */
export async function launchFirefoxWindow() {
  const display = await xDisplay();
  const { browser, profile } = await startFirefox({ headless: false, env: display.env });
  const [page] = await browser.pages();
  /** @param {string[]} args */
  const xdotool = (...args) => execFileSync("xdotool", args, { env: display.env, encoding: "utf8" });
  const window = xdotool("search", "--sync", "--onlyvisible", "--class", "firefox").trim().split("\n").pop() ?? "";
  xdotool("windowfocus", "--sync", window);
  return {
    page,
    /** Presses a key (X's name of it: Tab) on the display's keyboard. */
    press: (/** @type {string} */ key) => { xdotool("key", key); },
    /** Clicks with the display's mouse at a point of the screen. */
    click: (/** @type {number} */ x, /** @type {number} */ y) => { xdotool("mousemove", "--sync", String(Math.round(x)), String(Math.round(y)), "click", "1"); },
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
      await display.end();
    },
  };
}

/** WebKitGTK's MiniBrowser on an X display of its own. */
export async function launchWebKit() {
  const display = await xDisplay();
  // Drawn by the processor: Skia's drawing through Mesa's software GL crashes the page's
  // process now and then (in swrast_dri.so) when many images come at once.
  const onDisplay = { ...display.env, WEBKIT_SKIA_ENABLE_CPU_RENDERING: "1" };
  // A driver of its own for each tab, ended with it: nothing of one tab's session outlives it.
  const startDriver = async () => {
    const port = await freePort();
    const driverProcess = start(process.env.RAZ_WEBKIT_DRIVER ?? "WebKitWebDriver", [`--port=${port}`], onDisplay);
    const server = `http://127.0.0.1:${port}`;
    // Up once it answers.
    for (let until = Date.now() + 10_000; ; await new Promise((resolve) => setTimeout(resolve, 50))) {
      const up = await fetch(`${server}/status`).then((response) => response.ok, () => false);
      if (up) return { server, end: driverProcess.end };
      if (Date.now() > until) throw new Error(`WebKitWebDriver did not start: ${driverProcess.said()}`);
    }
  };
  const capabilities = {
    browserName: "MiniBrowser",
    "webkitgtk:browserOptions": {
      binary: process.env.RAZ_WEBKIT_BROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
      // Each session without what an earlier one kept (its service worker, its cache).
      args: ["--automation", "--private"],
    },
  };
  /** @type {Engine} */
  const engine = {
    engine: "WebKit",
    async open(url, screen) {
      if (screen.scale && screen.scale !== 1) throw new Error("WebKit here draws one device pixel a CSS pixel");
      const driverProcess = await startDriver();
      const driver = await new Builder().usingServer(driverProcess.server).withCapabilities(capabilities).build();
      /** @type {Tab} */
      const tab = {
        engine: "WebKit",
        async evaluate(fn, ...args) {
          // A function's result at once where it is no promise.
          const result = await driver.executeScript(`const fail = (error) => ({ error: String(error && error.stack || error) });
try {
  const value = (${fn}).apply(null, arguments);
  return value && typeof value.then === "function" ? value.then((value) => ({ value }), fail) : { value };
} catch (error) {
  return fail(error);
}`, ...args);
          if (result.error) throw new Error(`WebKit: ${result.error}`);
          return result.value;
        },
        screenshot: async () => Buffer.from(await driver.takeScreenshot(), "base64"),
        painted: async () => {
          await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(true)))));
        },
        async click(x, y, button = "left") {
          await driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT })
            .press(button === "left" ? Button.LEFT : Button.RIGHT).release(button === "left" ? Button.LEFT : Button.RIGHT).perform();
        },
        async press(key) {
          const sent = kWebDriverKeys[key] ?? key;
          await driver.actions().keyDown(sent).keyUp(sent).perform();
        },
        async close() {
          await driver.quit();
          await driverProcess.end();
        },
      };
      try {
        // The window takes the display's focus, as the one window of a desktop would; where no
        // window manager gives it, the page never has the focus and shows no keyboard frame.
        execFileSync("xdotool", ["search", "--sync", "--onlyvisible", "--class", "MiniBrowser", "windowfocus", "--sync"], { env: onDisplay });
        // The window is sized so that its viewport is the screen's (447 wide at the least).
        await driver.manage().window().setRect({ width: screen.width, height: screen.height });
        const [innerWidth, innerHeight] = await tab.evaluate(() => [window.innerWidth, window.innerHeight]);
        await driver.manage().window().setRect({ width: 2 * screen.width - innerWidth, height: 2 * screen.height - innerHeight });
        await driver.get(url);
        await ready(tab);
        const viewport = await tab.evaluate(() => [window.innerWidth, window.innerHeight]);
        if (viewport[0] !== screen.width || viewport[1] !== screen.height) throw new Error(`WebKit: a viewport of ${JSON.stringify(viewport)} for ${JSON.stringify(screen)}`);
        return tab;
      } catch (error) {
        await tab.close();
        throw error;
      }
    },
    async close() {
      await display.end();
    },
  };
  return engine;
}
