// The game's pictures: the same SVG files as the desktop's, one per id.

/**
 * @param {number} id
 * @returns {string}
 */
export function pictureUrl(id) {
  return `pictures/${id}.svg`;
}

/**
 * An <img> of picture id at (x, y) in design pixels of its container, sized by the picture.
 * @param {{id: number, size: number, x?: number, y?: number}} picture
 * @param {string} alt the text alternative; "" where a text beside it names it
 * @param {string} [className]
 * @returns {HTMLImageElement}
 */
export function pictureImage(picture, alt, className = "picture") {
  const img = document.createElement("img");
  img.className = className;
  img.src = pictureUrl(picture.id);
  img.alt = alt;
  img.draggable = false;
  img.decoding = "sync";
  img.style.setProperty("--size", String(picture.size));
  if (picture.x !== undefined) img.style.setProperty("--x", String(picture.x));
  if (picture.y !== undefined) img.style.setProperty("--y", String(picture.y));
  return img;
}
