// The worksheet on paper, as the desktop prints it: the heading, a line for name and date,
// the equations as dealt, the table of the ten pictures with a box for each digit; with the
// solution page, the same table filled in and the equations in numbers. Sheet units are the
// task panel's pixels, 478 wide; print CSS scales them to the page.

import { fillLine } from "./task_panel.js";
import { pictureImage } from "./pictures.js";

/** @typedef {import("./types").Worksheet} Worksheet */

const kSheetWidth = 478;
const kEquationsTop = 80;
const kTableTop = 566;
const kSolutionTableTop = 80;

/**
 * @param {string} className
 * @param {string} text
 * @param {number} [top]
 * @returns {HTMLElement}
 */
function textElement(className, text, top) {
  const p = document.createElement("p");
  p.className = className;
  p.textContent = text;
  if (top !== undefined) p.style.top = `calc(var(--w) * ${top})`;
  return p;
}

/**
 * @param {string} main
 * @param {string} side
 */
function heading(main, side) {
  const div = document.createElement("div");
  div.className = "heading";
  const left = document.createElement("span");
  left.className = "heading-main";
  left.textContent = main;
  const right = document.createElement("span");
  right.className = "heading-side";
  right.textContent = side;
  div.append(left, right);
  return div;
}

/**
 * The ten pictures in two rows of five, each with its box; digits filled in when given.
 * @param {Worksheet} sheet
 * @param {number} top
 * @param {boolean} withDigits
 * @returns {HTMLElement[]}
 */
function table(sheet, top, withDigits) {
  return sheet.table.flatMap((entry, symbol) => {
    const left = (symbol % 5) * (kSheetWidth / 5) + 12;
    const placeTop = top + Math.floor(symbol / 5) * 60 + 4;
    const offset = (32 - entry.size) / 2;
    const picture = pictureImage({ ...entry, x: left + offset, y: placeTop + offset }, entry.name, "sheet-picture");
    const box = document.createElement("span");
    box.className = "digit-box";
    box.style.setProperty("--x", String(left + 40));
    box.style.setProperty("--y", String(placeTop - 4));
    if (withDigits) box.textContent = String(entry.digit);
    return [picture, box];
  });
}

/**
 * @param {Worksheet} sheet
 * @returns {HTMLElement}
 */
function puzzlePage(sheet) {
  const page = document.createElement("section");
  page.className = "sheet";
  page.append(
    heading("Razuraviziv", ""),
    textElement("text-line", "Name: ______________________   Datum: ______________", 44),
  );
  for (const glyphs of sheet.equations) {
    const line = document.createElement("div");
    line.className = "sheet-line";
    fillLine(line, glyphs, -kEquationsTop, "sheet-picture", "sheet-sign");
    page.append(line);
  }
  page.append(textElement("text-line", "Welche Ziffer steht für welches Bild?", 530), ...table(sheet, kTableTop, false));
  return page;
}

/**
 * @param {Worksheet} sheet
 * @returns {HTMLElement}
 */
function solutionPage(sheet) {
  const page = document.createElement("section");
  page.className = "sheet";
  page.append(heading("Lösung", "Razuraviziv"), ...table(sheet, kSolutionTableTop, true));
  page.append(textElement("text-line", "Die Aufgaben:", 220));
  sheet.inNumbers.forEach((text, index) => {
    const line = document.createElement("p");
    line.className = "in-numbers";
    line.textContent = `${index + 1}.   ${text}`;
    line.style.setProperty("--x", String(Math.floor(index / 5) * (kSheetWidth / 2) + 12));
    line.style.setProperty("--y", String(256 + (index % 5) * 34));
    page.append(line);
  });
  return page;
}

/**
 * Fills the container with the worksheet's pages (built for printing only).
 * @param {HTMLElement} container
 * @param {Worksheet} sheet
 * @param {boolean} withSolution
 */
export function renderWorksheet(container, sheet, withSolution) {
  container.replaceChildren(puzzlePage(sheet), ...(withSolution ? [solutionPage(sheet)] : []));
}
