// The pixels of a screenshot, read in Node whatever browser took it: a PNG decoder for the
// forms browsers write (8 bits a channel, RGB or RGBA, not interlaced), and what the page
// tests measure on them.

import zlib from "node:zlib";

/** @typedef {{width: number, height: number, data: Uint8Array}} Pixels RGBA, row by row */

/**
 * @param {Uint8Array} png
 * @returns {Pixels}
 */
export function decodePng(png) {
  const bytes = Buffer.from(png);
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error("not a PNG");
  let offset = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  /** @type {Buffer[]} */
  const chunks = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString("latin1", offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8);
      channels = { 2: 3, 6: 4 }[colour] ?? 0;
      if (depth !== 8 || channels === 0 || interlace !== 0) throw new Error(`PNG of depth ${depth}, colour type ${colour}, interlace ${interlace}`);
    } else if (type === "IDAT") {
      chunks.push(body);
    } else if (type === "IEND") {
      break;
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const rows = new Uint8Array(stride * height);
  for (let y = 0; y < height; ++y) unfilterRow(raw, y * (stride + 1), rows, y * stride, stride, channels);
  const data = new Uint8Array(width * height * 4);
  for (let i = 0, j = 0; i < rows.length; i += channels, j += 4) {
    data[j] = rows[i];
    data[j + 1] = rows[i + 1];
    data[j + 2] = rows[i + 2];
    data[j + 3] = channels === 4 ? rows[i + 3] : 255;
  }
  return { width, height, data };
}

/**
 * Undoes the filter of one row of a PNG (its first byte names the filter).
 * @param {Uint8Array} raw @param {number} from @param {Uint8Array} out @param {number} to
 * @param {number} stride @param {number} step bytes a pixel
 */
function unfilterRow(raw, from, out, to, stride, step) {
  const filter = raw[from];
  for (let i = 0; i < stride; ++i) {
    const value = raw[from + 1 + i];
    const left = i >= step ? out[to + i - step] : 0;
    const up = to >= stride ? out[to - stride + i] : 0;
    const upLeft = i >= step && to >= stride ? out[to - stride + i - step] : 0;
    let predicted = 0;
    if (filter === 1) predicted = left;
    else if (filter === 2) predicted = up;
    else if (filter === 3) predicted = (left + up) >> 1;
    else if (filter === 4) {
      const p = left + up - upLeft;
      const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
      predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
    }
    out[to + i] = (value + predicted) & 0xff;
  }
}

/**
 * The pixels of a box of the image, clipped to it (whole pixels, the box's edges rounded).
 * @param {Pixels} image
 * @param {{x: number, y: number, width: number, height: number}} box
 * @returns {[number, number, number][]}
 */
export function pixelsIn(image, box) {
  const [x0, y0] = [Math.max(0, Math.round(box.x)), Math.max(0, Math.round(box.y))];
  const [x1, y1] = [Math.min(image.width, Math.round(box.x + box.width)), Math.min(image.height, Math.round(box.y + box.height))];
  /** @type {[number, number, number][]} */
  const pixels = [];
  for (let y = y0; y < y1; ++y) {
    for (let x = x0; x < x1; ++x) {
      const i = 4 * (y * image.width + x);
      pixels.push([image.data[i], image.data[i + 1], image.data[i + 2]]);
    }
  }
  return pixels;
}

/**
 * The share of the pixels of a box that differ between two images of the same size by more
 * than tolerance in a channel; only those pixels for which where(x, y) holds, if given. With a
 * reach, a pixel differs only where a channel of it lies beyond what the other image shows
 * that near (either way), by more than tolerance: an edge that rounding has moved by as much,
 * and the blend of its antialiasing, is alike; a sliver or a gap is not.
 * @param {Pixels} one @param {Pixels} other
 * @param {{x: number, y: number, width: number, height: number}} box
 * @param {number} tolerance
 * @param {{where?: (x: number, y: number) => boolean, reach?: number}} [options]
 */
export function differingShare(one, other, box, tolerance, options = {}) {
  const { where = () => true, reach = 0 } = options;
  const [x0, y0] = [Math.max(0, Math.round(box.x)), Math.max(0, Math.round(box.y))];
  const [x1, y1] = [Math.min(one.width, Math.round(box.x + box.width)), Math.min(one.height, Math.round(box.y + box.height))];
  const alike = (/** @type {Pixels} */ a, /** @type {Pixels} */ b, /** @type {number} */ x, /** @type {number} */ y) => {
    const i = 4 * (y * a.width + x);
    for (let c = 0; c < 3; ++c) {
      let [low, high] = [255, 0];
      for (let v = Math.max(0, y - reach); v <= Math.min(b.height - 1, y + reach); ++v) {
        for (let u = Math.max(0, x - reach); u <= Math.min(b.width - 1, x + reach); ++u) {
          const value = b.data[4 * (v * b.width + u) + c];
          [low, high] = [Math.min(low, value), Math.max(high, value)];
        }
      }
      if (a.data[i + c] < low - tolerance || a.data[i + c] > high + tolerance) return false;
    }
    return true;
  };
  let [counted, differing] = [0, 0];
  for (let y = y0; y < y1; ++y) {
    for (let x = x0; x < x1; ++x) {
      if (!where(x, y)) continue;
      ++counted;
      if (!alike(one, other, x, y) || !alike(other, one, x, y)) ++differing;
    }
  }
  return counted ? differing / counted : 0;
}

/** The relative luminance of a colour of sRGB, as WCAG defines it. */
export function luminance(/** @type {[number, number, number]} */ rgb) {
  const [r, g, b] = rgb.map((channel) => {
    const c = channel / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

/** The contrast ratio of two colours, from 1 to 21. */
export function contrast(/** @type {[number, number, number]} */ one, /** @type {[number, number, number]} */ other) {
  const [a, b] = [luminance(one), luminance(other)].sort((x, y) => y - x);
  return (a + 0.05) / (b + 0.05);
}

/**
 * What a text in a box of the image shows against what lies under it: the box's most common
 * colour is taken as the ground, the pixel that stands out most from it as the text's (the
 * core of a stroke, where antialiasing has left its colour whole).
 * @param {Pixels} image
 * @param {{x: number, y: number, width: number, height: number}} box
 * @returns {{ground: [number, number, number], ink: [number, number, number], ratio: number}}
 */
export function textContrast(image, box) {
  const pixels = pixelsIn(image, box);
  /** @type {Map<number, number>} */
  const counts = new Map();
  for (const [r, g, b] of pixels) {
    const key = (r << 16) | (g << 8) | b;
    counts.set(key, (counts.get(key) ?? 0) + 1);
  }
  const [key] = [...counts].reduce((best, entry) => (entry[1] > best[1] ? entry : best), [0, 0]);
  /** @type {[number, number, number]} */
  const ground = [(key >> 16) & 0xff, (key >> 8) & 0xff, key & 0xff];
  let ink = ground;
  let ratio = 1;
  for (const pixel of pixels) {
    const r = contrast(pixel, ground);
    if (r > ratio) [ink, ratio] = [pixel, r];
  }
  return { ground, ink, ratio };
}
