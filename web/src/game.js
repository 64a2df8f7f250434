// The game core compiled to WebAssembly, behind plain methods: a move goes in with the time
// it happens, and the outcome (what changed) comes back; the page reads the rest from view().

/**
 * @typedef {import("./types").Outcome} Outcome
 * @typedef {import("./types").View} View
 * @typedef {import("./types").Worksheet} Worksheet
 * @typedef {import("./types").NativeGame} NativeGame
 * @typedef {import("./types").CreateModule} CreateModule
 */

export const Button = Object.freeze({ left: 0, right: 1, middle: 2 });

export class Game {
  /**
   * @param {NativeGame} native
   * @param {() => number} now milliseconds on a clock that only moves forward
   */
  constructor(native, now) {
    this.native = native;
    this.now = now;
  }

  /**
   * @param {number} operandItem1
   * @param {number} operandItem2
   * @returns {Outcome}
   */
  start(operandItem1, operandItem2) {
    return JSON.parse(this.native.start(this.now(), operandItem1, operandItem2));
  }

  /**
   * A press on cell (row, column) of the answer grid, with a mouse button of Button.
   * @param {number} button
   * @param {number} row
   * @param {number} column
   * @returns {Outcome}
   */
  press(button, row, column) {
    return JSON.parse(this.native.press(this.now(), button, row, column));
  }

  /**
   * @param {number} operandItem1
   * @param {number} operandItem2
   * @returns {Outcome}
   */
  newTask(operandItem1, operandItem2) {
    return JSON.parse(this.native.newTask(this.now(), operandItem1, operandItem2));
  }

  /** @returns {Outcome} */
  nextExample() {
    return JSON.parse(this.native.nextExample(this.now()));
  }

  /**
   * @param {number} item
   * @returns {Outcome}
   */
  choosePictureSet(item) {
    return JSON.parse(this.native.choosePictureSet(this.now(), item));
  }

  /** @returns {Outcome} */
  closeMessage() {
    return JSON.parse(this.native.closeMessage(this.now()));
  }

  /** @returns {Outcome} */
  tick() {
    return JSON.parse(this.native.tick(this.now()));
  }

  /** @returns {View} */
  view() {
    return JSON.parse(this.native.view());
  }

  /** @returns {string[]} each equation as a screen reader says it, "1: Käse plus …" */
  spokenEquations() {
    return JSON.parse(this.native.spokenEquations());
  }

  /** @returns {Worksheet} */
  worksheet() {
    return JSON.parse(this.native.worksheet());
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
  return new Game(new module.Game(seed), now);
}
