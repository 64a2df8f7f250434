// A small static server for the built site, with the headers the game needs: the page's
// Content-Security-Policy, .wasm as application/wasm, and no caching by the browser beyond
// what the service worker keeps.
//   node web/tools/serve.mjs DIR [PORT]   tries PORT (8080) and the next ones until one is free

import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import zlib from "node:zlib";

export const kContentSecurityPolicy =
  "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self' data:; " +
  "connect-src 'self'; manifest-src 'self'; worker-src 'self'; object-src 'none'; base-uri 'self'; " +
  "form-action 'self'; frame-ancestors 'self'";

const kTypes = /** @type {Record<string, string>} */ ({
  ".html": "text/html; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
});

/**
 * Serves dir on 127.0.0.1 from port on, taking the next port while one is in use; port 0
 * takes any free port (the tests', so that runs side by side never meet).
 * @param {string} dir
 * @param {number} port
 * @param {{maxAge?: number, policy?: boolean}} [options] maxAge: let browsers keep every file but
 *   sw.js for so many seconds, as many hosts do (by default every file is asked for anew);
 *   policy: false sends no Content-Security-Policy (for the benchmark's other pages)
 * @returns {Promise<{server: http.Server, url: string}>}
 */
export function serve(dir, port = 8080, options = {}) {
  const root = path.resolve(dir);
  /** @type {Map<string, {plain: Buffer, gzip: Buffer}>} */
  const compressed = new Map();
  const server = http.createServer((request, response) => {
    const pathname = decodeURIComponent(new URL(request.url ?? "/", "http://localhost").pathname);
    let file = path.join(root, pathname);
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    if (pathname.endsWith("/")) file = path.join(file, "index.html");
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" }).end("Nicht gefunden\n");
        return;
      }
      const type = kTypes[path.extname(file)] ?? "application/octet-stream";
      /** @type {Record<string, string>} */
      const headers = {
        "Content-Type": type,
        ...(options.policy === false ? {} : { "Content-Security-Policy": kContentSecurityPolicy }),
        "X-Content-Type-Options": "nosniff",
        "Cache-Control": options.maxAge && path.basename(file) !== "sw.js" ? `max-age=${options.maxAge}` : "no-cache",
        Vary: "Accept-Encoding",
      };
      // Compressed as any web host would send it, once per file and content; PNG is
      // compressed already.
      if (type !== "image/png" && /\bgzip\b/.test(String(request.headers["accept-encoding"] ?? ""))) {
        const cached = compressed.get(file);
        if (!cached || !cached.plain.equals(body)) compressed.set(file, { plain: body, gzip: zlib.gzipSync(body, { level: 9 }) });
        body = /** @type {{gzip: Buffer}} */ (compressed.get(file)).gzip;
        headers["Content-Encoding"] = "gzip";
      }
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : body);
    });
  });
  return new Promise((resolve, reject) => {
    const tryPort = (/** @type {number} */ p) => {
      server.once("error", (/** @type {NodeJS.ErrnoException} */ error) => {
        if (error.code === "EADDRINUSE" && port !== 0 && p < port + 100) tryPort(p + 1);
        else reject(error);
      });
      server.listen(p, "127.0.0.1", () => {
        const address = /** @type {import("node:net").AddressInfo} */ (server.address());
        resolve({ server, url: `http://127.0.0.1:${address.port}/` });
      });
    };
    tryPort(port);
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [dir = "build/web", port = "8080"] = process.argv.slice(2);
  const { url } = await serve(dir, Number(port));
  console.log(`Razuraviziv im Browser: ${url}   (Strg+C beendet)`);
}
