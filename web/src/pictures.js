// The game's pictures: the desktop's SVG files, which the page holds as symbols of one inline
// SVG (id "p" and the picture id); each picture on the page is a use of its symbol.

const kSvg = "http://www.w3.org/2000/svg";

/**
 * A picture of id at (x, y) in design pixels of its container, sized by the picture: an
 * image named alt for screen readers, or hidden from them where alt is "" (a text beside it
 * names it).
 * @param {{id: number, size: number, x?: number, y?: number}} picture
 * @param {string} alt
 * @param {string} [className]
 * @returns {SVGSVGElement}
 */
export function pictureImage(picture, alt, className = "picture") {
  const svg = document.createElementNS(kSvg, "svg");
  svg.setAttribute("class", className);
  if (alt) {
    svg.setAttribute("role", "img");
    svg.setAttribute("aria-label", alt);
  } else {
    svg.setAttribute("aria-hidden", "true");
  }
  svg.dataset.picture = String(picture.id);
  svg.style.setProperty("--size", String(picture.size));
  if (picture.x !== undefined) svg.style.setProperty("--x", String(picture.x));
  if (picture.y !== undefined) svg.style.setProperty("--y", String(picture.y));
  const use = document.createElementNS(kSvg, "use");
  use.setAttribute("href", `#p${picture.id}`);
  svg.append(use);
  return svg;
}
