// Where the design's window puts its parts: the page draws the design from the desktop
// window's own layout (app/fzizode.ui, Qt Designer's file), so that the page's design keeps
// each control where the window has it. The site's style declares each place as custom
// properties of :root, --new-task-x: 16, in the window's pixels.

/** The window's parts that the page's design places, by their names in the window's file:
    the page's name for each and which of its x, y, width and height the page draws with. */
export const kPlacedParts = {
  Panel5: ["panels", "width height"],
  Panel4: ["panel-heading", "height"],
  Panel2: ["strip", "y width height"],
  b_neueaufgabe: ["new-task", "x y width height"],
  b_beispiele: ["examples", "x y width height"],
  l_zeit: ["clock", "x y height"],
  r_1operator: ["operand-1", "x y width height"],
  r_2operator: ["operand-2", "x y width height"],
  r_zeichensatz: ["picture-set", "x y width"],
  beschreibung: ["instructions", "x y width height"],
  l_fehler: ["errors", "x y height"],
  l_punkte: ["score", "x y height"],
};

const kWidget = /<widget class="[^"]*" name="([^"]+)">\s*<property name="geometry">\s*<rect>\s*<x>(-?\d+)<\/x>\s*<y>(-?\d+)<\/y>\s*<width>(\d+)<\/width>\s*<height>(\d+)<\/height>/g;

/**
 * The places of kPlacedParts in a window's file as a :root rule: each part's fields,
 * relative to its parent as the file has them. A part missing from the file, or there twice,
 * is refused.
 * @param {string} ui the window's file
 * @param {Record<string, [string, string]>} [parts]
 */
export function windowPlaces(ui, parts = kPlacedParts) {
  /** @type {Map<string, Record<string, string>>} */
  const found = new Map();
  for (const [, name, x, y, width, height] of ui.matchAll(kWidget)) {
    if (!(name in parts)) continue;
    if (found.has(name)) throw new Error(`the window's file has ${name} twice`);
    found.set(name, { x, y, width, height });
  }
  const declarations = Object.entries(parts).map(([name, [property, fields]]) => {
    const rect = found.get(name);
    if (!rect) throw new Error(`the window's file has no ${name} with a geometry`);
    return fields.split(" ").map((field) => `  --${property}-${field}: ${rect[field]};\n`).join("");
  });
  return `:root {\n${declarations.join("")}}\n`;
}
