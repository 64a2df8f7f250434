// The game core as the page gets it: moves in, outcomes and views out, and the same game as
// the native build for the same seed and moves.

import { test } from "node:test";
import assert from "node:assert/strict";
import { Button } from "../src/game.js";
import { playNative, wasmGame } from "./support.mjs";

/** @typedef {import("../src/game.js").Game} Game */

/**
 * Plays a script on the WebAssembly build and prints what native_session prints.
 * @param {Game} game
 * @param {{now: number}} clock
 * @param {string[]} script
 */
function playWasm(game, clock, script) {
  const lines = [];
  for (const line of script) {
    const [command, ...args] = line.split(" ");
    const [x, y, z] = args.map(Number);
    /** @type {Record<string, () => import("../src/types").Outcome>} */
    const moves = {
      start: () => game.start(x, y),
      press: () => game.press(x, y, z),
      new: () => game.newTask(x, y),
      example: () => game.nextExample(),
      set: () => game.choosePictureSet(x),
      close: () => game.closeMessage(),
      tick: () => game.tick(),
    };
    if (command === "time") {
      clock.now = x;
      continue;
    }
    const outcome = moves[command]();
    const view = game.view();
    const sheet = game.worksheet();
    lines.push(
      `taken ${Number(outcome.taken)}`,
      `score ${view.score} errors ${view.errorCount} running ${Number(view.clockRunning)}`,
      `equations ${sheet.inNumbers.map((e) => e.replace(/ /g, "")).join(" ")}`,
      `rows ${sheet.table.map((entry) => entry.digit).join(" ")}`,
      `cells ${view.rows.map((row) => row.cells.map(Number).join("")).join(" ")}`,
      `message ${view.message === null ? "-" : view.message.replace(/\r/g, "\\r").replace(/\n/g, "\\n")}`,
    );
  }
  return lines;
}

/**
 * The digit of each answer row 1..10, as the worksheet's solution tells it.
 * @param {Game} game
 */
const rowDigits = (game) => game.worksheet().table.map((entry) => entry.digit);

test("a seed deals the same first and next puzzles as the native build, for every operand setting", async () => {
  const script = ["start 0 0", "new 0 0", "new 1 0", "new 0 1", "new 1 1", "new 0 0"];
  for (const seed of [0, 5, 777, 123456, 4294967295]) {
    const clock = { now: 0 };
    const native = playNative(seed, script);
    assert.equal(native.length, script.length * 6);
    assert.deepEqual(playWasm(await wasmGame(seed, clock), clock, script), native, `seed ${seed}`);
  }
});

test("a whole game of every kind of move ends the same as on the native build", async () => {
  const seed = 31337;
  const clock = { now: 0 };
  const game = await wasmGame(seed, clock);
  game.start(0, 0);
  game.nextExample();
  const rows = rowDigits(game);
  const rowOf = (/** @type {number} */ digit) => rows.indexOf(digit) + 1;
  const script = [
    "start 0 0", "time 950", "tick", "example",
    `press 0 ${rowOf(3)} 3`, `press 0 ${rowOf(3)} 3`, `press 0 ${rowOf(4)} 5`, "press 0 0 4", "press 0 11 -2",
    `press 1 ${rowOf(6)} 2`, `press 1 ${rowOf(6)} 6`, `press 1 ${rowOf(6)} 10`, "press 2 1 1",
    `press 0 ${rowOf(7)} 10`, `press 0 ${rowOf(8)} 10`, "set 3", "time 21000", "tick", "set 9",
    ...[0, 1, 2, 4, 5, 8, 9].map((d) => `press 0 ${rowOf(d)} ${d}`),
    "press 0 1 1", "time 32000", "tick", "close", "time 45000", "tick", "new 1 1", "example", "example",
  ];
  const fresh = { now: 0 };
  assert.deepEqual(playWasm(await wasmGame(seed, fresh), fresh, script), playNative(seed, script));
});

test("each move's outcome says what changed", async () => {
  const clock = { now: 0 };
  const game = await wasmGame(42, clock);
  assert.deepEqual(game.start(0, 0), {
    taken: true, errorLabel: true, scoreLabel: false, clock: null, taskPanel: true, answerPanel: true,
    clockSwitched: true, operandItems: null, message: null,
  });
  assert.deepEqual(game.nextExample().operandItems, [0, 0]);
  const rows = rowDigits(game);
  const rowOf = (/** @type {number} */ digit) => rows.indexOf(digit) + 1;
  const other = (/** @type {number} */ digit) => (digit + 1) % 10;

  const cases = [
    { move: () => game.press(Button.left, rowOf(3), 3), changed: ["taskPanel", "answerPanel"], score: 8, errors: 0 },
    { move: () => game.press(Button.left, rowOf(3), 3), changed: ["taskPanel", "answerPanel"], score: 0, errors: 0 },
    { move: () => game.press(Button.left, rowOf(4), other(4)), changed: ["errorLabel", "answerPanel"], score: -10, errors: 1 },
    { move: () => game.press(Button.left, 11, 0), changed: ["errorLabel", "answerPanel"], score: -10, errors: 1 },
    { move: () => game.press(Button.right, rowOf(5), other(5)), changed: ["answerPanel"], score: 0, errors: 0 },
    { move: () => game.press(Button.right, rowOf(6), 6), changed: ["errorLabel", "taskPanel", "answerPanel"], score: -10, errors: 1 },
    { move: () => game.press(Button.right, 1, 10), changed: [], score: 0, errors: 0 },
    { move: () => game.press(Button.left, rowOf(7), 10), changed: ["taskPanel", "answerPanel"], score: -50 + 16, errors: 0 },
  ];
  for (const [index, { move, changed, score, errors }] of cases.entries()) {
    const before = game.view();
    const outcome = move();
    const after = game.view();
    const flags = ["errorLabel", "scoreLabel", "taskPanel", "answerPanel", "clockSwitched"];
    assert.deepEqual(flags.filter((flag) => outcome[/** @type {"taskPanel"} */ (flag)]), changed, `case ${index}`);
    assert.equal(after.score - before.score, score, `case ${index}`);
    assert.equal(after.errorCount - before.errorCount, errors, `case ${index}`);
    assert.equal(after.errorText, `Fehler ${after.errorCount}`);
    assert.equal(after.scoreText, `Punkte ${after.score}`);
  }
  assert.equal(game.press(Button.middle, 1, 1).taken, false);
  // The help has gone from every row; the struck-out cell has gone from its row.
  assert.ok(game.view().rows.every((row) => !row.cells[10]));
  assert.equal(game.view().rows[rowOf(5) - 1].cells[other(5)], false);

  clock.now = 10000;
  const tick = game.tick();
  assert.equal(tick.clock, "00:10");
  for (const digit of [0, 1, 2, 4, 5, 8, 9]) game.press(Button.left, rowOf(digit), digit);
  const last = game.view();
  assert.match(last.message ?? "", /^Gratulation! Du hast die Aufgabe gelöst!\r\nEndstand: -?\d+ Punkte\.$/);
  assert.equal(game.press(Button.left, rowOf(0), 0).taken, false, "the message blocks the board");
  assert.equal(game.newTask(0, 0).taken, false, "and the controls");
  clock.now = 20000;
  assert.deepEqual([game.tick().taken, game.view().score], [true, last.score - 1], "the clock goes on");
  const closed = game.closeMessage();
  assert.equal(closed.clockSwitched, true);
  assert.equal(game.view().clockRunning, false);
  assert.equal(game.tick().taken, false);
});

test("the task panel's glyphs read as the desktop's screen-reader text, and solved digits show their own picture", async () => {
  const clock = { now: 0 };
  const game = await wasmGame(7, clock);
  game.start(0, 0);
  game.nextExample();
  game.nextExample();  // the second example: two-digit operands, three-digit results
  const spoken = { "+": "plus", "-": "minus", "=": "gleich" };
  const read = () =>
    game.view().equations.map((glyphs, i) =>
      `${i + 1}: ` + glyphs.map((g) => ("sign" in g ? spoken[/** @type {"+"} */ (g.sign)] : g.name)).join(" "));
  assert.deepEqual(read(), game.spokenEquations());

  const rows = game.worksheet().table.map((entry) => entry.digit);
  const row = rows.indexOf(5) + 1;
  const symbol = game.view().rows[row - 1].id;
  const before = game.view().equations[0];
  game.press(Button.left, row, 5);
  assert.deepEqual(read(), game.spokenEquations());
  // 15 − 15 = 0: the 5s at x 80 and 220 turn from the symbol into the digit picture.
  const after = game.view().equations[0];
  for (const [i, glyph] of before.entries()) {
    if (!("id" in glyph) || glyph.id !== symbol) continue;
    assert.deepEqual(after[i], { x: glyph.x - 4, y: glyph.y - 4, id: 14045, size: 40, name: "5" });
  }
  assert.deepEqual(before.filter((g) => "id" in g && g.id === symbol).map((g) => g.x), [80, 220]);
  // The worksheet keeps the puzzle as dealt.
  assert.ok(game.worksheet().equations[0].every((g) => !("id" in g) || g.id !== 14045));
});
