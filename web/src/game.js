// The game core compiled to WebAssembly, behind plain methods: a move goes in with the time
// it happens, and the outcome (what changed) comes back; the page reads the rest from view().
// The values are the core's own (web/binding.cpp); the page works nothing out of them but
// where to draw.

/**
 * @typedef {import("./types").Outcome} Outcome
 * @typedef {import("./types").View} View
 * @typedef {import("./types").SheetPage} SheetPage
 * @typedef {import("./types").KeyResult} KeyResult
 * @typedef {import("./types").GridKey} GridKey
 * @typedef {import("./types").GridCell} GridCell
 * @typedef {import("./types").NativeGame} NativeGame
 * @typedef {import("./types").GameModule} GameModule
 * @typedef {import("./types").CreateModule} CreateModule
 */

export const Button = Object.freeze({ left: 0, right: 1, middle: 2 });

export class Game {
  /**
   * @param {GameModule} module
   * @param {NativeGame} native
   * @param {() => number} now milliseconds on a clock that only moves forward
   */
  constructor(module, native, now) {
    this.module = module;
    this.native = native;
    this.now = now;
  }

  /**
   * @param {number} operandDigits1
   * @param {number} operandDigits2
   * @returns {Outcome}
   */
  start(operandDigits1, operandDigits2) {
    return this.native.start(this.now(), operandDigits1, operandDigits2);
  }

  /**
   * A press on cell (row, column) of the answer grid, with a mouse button of Button.
   * @param {number} button
   * @param {number} row
   * @param {number} column
   * @returns {Outcome}
   */
  press(button, row, column) {
    return this.native.press(this.now(), button, row, column);
  }

  /**
   * A key of the grid for the keyboard cursor at (row, column).
   * @param {{row: number, column: number}} cursor
   * @param {GridKey} key
   * @param {number} [digit]
   * @returns {KeyResult}
   */
  key(cursor, key, digit = 0) {
    return this.native.key(this.now(), cursor.row, cursor.column, key, digit);
  }

  /**
   * The cell the keyboard cursor at (row, column) stands on.
   * @param {{row: number, column: number}} cursor
   * @returns {GridCell | null}
   */
  cursorCell(cursor) {
    return this.native.cursorCell(cursor.row, cursor.column);
  }

  /**
   * @param {number} operandDigits1
   * @param {number} operandDigits2
   * @returns {Outcome}
   */
  newTask(operandDigits1, operandDigits2) {
    return this.native.newTask(this.now(), operandDigits1, operandDigits2);
  }

  /** @returns {Outcome} */
  nextExample() {
    return this.native.nextExample(this.now());
  }

  /**
   * @param {number} set a picture set's number; any other number keeps the set
   * @returns {Outcome}
   */
  choosePictureSet(set) {
    return this.native.choosePictureSet(this.now(), set);
  }

  /** @returns {Outcome} */
  closeMessage() {
    return this.native.closeMessage(this.now());
  }

  /** @returns {Outcome} */
  tick() {
    return this.native.tick(this.now());
  }

  /** @returns {View} */
  view() {
    return this.native.view();
  }

  /**
   * The worksheet of the puzzle as dealt.
   * @param {boolean} withSolution
   * @returns {SheetPage[]}
   */
  worksheet(withSolution) {
    return this.native.worksheet(withSolution);
  }

  /**
   * A class set from the game's seed, as `razuraviziv --worksheet --seed` makes it.
   * @param {number} count 1 to classSetMaxCount
   * @param {number} operandDigits1
   * @param {number} operandDigits2
   * @param {number} pictureSet
   * @param {import("./types").ClassSetAnswers} answers after the puzzles
   * @returns {SheetPage[]}
   */
  classSet(count, operandDigits1, operandDigits2, pictureSet, answers) {
    return this.native.classSet(count, operandDigits1, operandDigits2, pictureSet, answers);
  }

  /** @returns {string[]} the picture sets' names, in the order of their items */
  pictureSetNames() {
    return this.module.pictureSetNames();
  }

  /** @returns {string} how the keyboard plays, for a screen reader: the grid's keys and Enter */
  keysHelp() {
    return this.module.keysHelp();
  }

  /** How often the clock ticks while it runs, in milliseconds. */
  get clockTickMs() {
    return this.module.clockTickMs;
  }

  /** How long a finger rests on a cell before it strikes the cell out, in milliseconds. */
  get longPressMs() {
    return this.module.longPressMs;
  }

  /** How far a finger may slide and still tap or press long, in CSS pixels. */
  get touchSlopPx() {
    return this.module.touchSlopPx;
  }

  /** The most puzzles of a class set. */
  get classSetMaxCount() {
    return this.module.classSetMaxCount;
  }
}

/**
 * Loads the game core and makes a game of the seed.
 * @param {CreateModule} createModule the loader's factory
 * @param {number} seed
 * @param {{now?: () => number} & import("./types").ModuleOptions} [options]
 * @returns {Promise<Game>}
 */
export async function loadGame(createModule, seed, options = {}) {
  const { now = () => performance.now(), ...moduleOptions } = options;
  const module = await createModule({ ...moduleOptions, print: () => {}, printErr: () => {} });
  return new Game(module, new module.Game(seed), now);
}
