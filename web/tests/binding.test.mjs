// The game core as the page gets it: moves in, outcomes and views out, and the same game as
// the native build for the same seed and moves.

import { test } from "node:test";
import assert from "node:assert/strict";
import { Button } from "../src/game.js";
import { kLinesPerMove, playNative, wasmGame } from "./support.mjs";

/** @typedef {import("../src/game.js").Game} Game */
/** @typedef {import("../src/types").SheetItem} SheetItem */

/**
 * The equations that a solution page writes in numbers, line by line, without blanks: "4-2=2".
 * @param {SheetItem[]} items
 */
const equationsInNumbers = (items) => items.filter((item) => /^\d+ [+-] \d+ = \d+$/.test(item.text)).map((item) => item.text.replace(/ /g, ""));

/**
 * What the solution page says of the puzzle: each row's digit, as its table's boxes hold
 * them, and the equations in numbers.
 * @param {Game} game
 */
function solution(game) {
  const items = game.worksheet(true)[1];
  return {
    rows: items.filter((item) => item.kind === "box").map((item) => Number(item.text)),
    equations: equationsInNumbers(items),
  };
}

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
    const sheet = solution(game);
    lines.push(
      `taken ${Number(outcome.taken)}`,
      `score ${view.score} errors ${view.errorCount} running ${Number(view.clockRunning)}`,
      `equations ${sheet.equations.join(" ")}`,
      `rows ${sheet.rows.join(" ")}`,
      `cells ${view.rows.map((row) => [...Array(11).keys()].map((c) => Number(row.cells.some((cell) => cell.column === c))).join("")).join(" ")}`,
      `message ${view.message === null ? "-" : view.message.replace(/\r/g, "\\r").replace(/\n/g, "\\n")}`,
      `spoken ${view.equations.map((glyphs, i) => `${i + 1}: ` + glyphs.map((g) => ("sign" in g ? g.spoken : g.name)).join(" ")).join(" | ")}`,
    );
  }
  return lines;
}

/**
 * The digit of each answer row 1..10, as the worksheet's solution tells it.
 * @param {Game} game
 */
const rowDigits = (game) => solution(game).rows;

test("a seed deals the same first and next puzzles as the native build, for every operand setting", async () => {
  const script = ["start 1 1", "new 1 1", "new 2 1", "new 1 2", "new 2 2", "new 1 1"];
  for (const seed of [0, 5, 777, 123456, 4294967295]) {
    const clock = { now: 0 };
    const native = playNative(seed, script);
    assert.equal(native.length, script.length * kLinesPerMove);
    assert.deepEqual(playWasm(await wasmGame(seed, clock), clock, script), native, `seed ${seed}`);
  }
});

test("a whole game of every kind of move ends the same as on the native build, and reads as the desktop's screen reader says it", async () => {
  const seed = 31337;
  const clock = { now: 0 };
  const game = await wasmGame(seed, clock);
  game.start(1, 1);
  game.nextExample();
  const rows = rowDigits(game);
  const rowOf = (/** @type {number} */ digit) => rows.indexOf(digit) + 1;
  const script = [
    "start 1 1", "time 950", "tick", "example",
    `press 0 ${rowOf(3)} 3`, `press 0 ${rowOf(3)} 3`, `press 0 ${rowOf(4)} 5`, "press 0 0 4", "press 0 11 -2",
    `press 1 ${rowOf(6)} 2`, `press 1 ${rowOf(6)} 6`, `press 1 ${rowOf(6)} 10`, "press 2 1 1",
    `press 0 ${rowOf(7)} 10`, `press 0 ${rowOf(8)} 10`, "set 3", "time 21000", "tick", "set 9",
    ...[0, 1, 2, 4, 5, 8, 9].map((d) => `press 0 ${rowOf(d)} ${d}`),
    "press 0 1 1", "time 32000", "tick", "close", "time 45000", "tick", "new 2 2", "example", "example",
  ];
  const fresh = { now: 0 };
  assert.deepEqual(playWasm(await wasmGame(seed, fresh), fresh, script), playNative(seed, script));
});

test("each move's outcome says what changed", async () => {
  const clock = { now: 0 };
  const game = await wasmGame(42, clock);
  assert.deepEqual(game.start(1, 1), {
    taken: true, errorLabel: true, scoreLabel: false, clock: null, taskPanel: true, answerPanel: true,
    clockSwitched: true, operandDigits: null, message: null,
  });
  assert.deepEqual(game.nextExample().operandDigits, [1, 1]);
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
  assert.ok(game.view().rows.every((row) => row.cells.every((cell) => cell.column !== 10)));
  assert.ok(game.view().rows[rowOf(5) - 1].cells.every((cell) => cell.column !== other(5)));

  clock.now = 10000;
  const tick = game.tick();
  assert.equal(tick.clock, "00:10");
  for (const digit of [0, 1, 2, 4, 5, 8, 9]) game.press(Button.left, rowOf(digit), digit);
  const last = game.view();
  assert.match(last.message ?? "", /^Gratulation! Du hast die Aufgabe gelöst!\r\nEndstand: -?\d+ Punkte\.$/);
  assert.equal(game.press(Button.left, rowOf(0), 0).taken, false, "the message blocks the board");
  assert.equal(game.newTask(1, 1).taken, false, "and the controls");
  clock.now = 20000;
  assert.deepEqual([game.tick().taken, game.view().score], [true, last.score - 1], "the clock goes on");
  const closed = game.closeMessage();
  assert.equal(closed.clockSwitched, true);
  assert.equal(game.view().clockRunning, false);
  assert.equal(game.tick().taken, false);
});

test("solved digits show their own picture in the task, and the worksheet keeps the puzzle as dealt", async () => {
  const clock = { now: 0 };
  const game = await wasmGame(7, clock);
  game.start(1, 1);
  game.nextExample();
  game.nextExample();  // the second example: two-digit operands, three-digit results
  const rows = rowDigits(game);
  const row = rows.indexOf(5) + 1;
  const symbol = game.view().rows[row - 1].id;
  const before = game.view().equations[0];
  game.press(Button.left, row, 5);
  // 15 − 15 = 0: the 5s at x 80 and 220 turn from the symbol into the digit picture.
  const after = game.view().equations[0];
  for (const [i, glyph] of before.entries()) {
    if (!("id" in glyph) || glyph.id !== symbol) continue;
    assert.deepEqual(after[i], { x: glyph.x - 4, y: glyph.y - 4, id: 14045, size: 40, name: "5" });
  }
  assert.deepEqual(before.filter((g) => "id" in g && g.id === symbol).map((g) => g.x), [80, 220]);
  const pictures = game.worksheet(false)[0].filter((item) => item.kind === "picture").map((item) => item.picture);
  assert.ok(pictures.includes(symbol) && !pictures.includes(14045), "the sheet shows the symbol, not the digit");
  assert.match(game.worksheet(false)[0].at(-1)?.text ?? "", /^Blatt [0-9A-F]{6} · 2\+2 · Essen und Trinken$/, "an example has a code");
});

test("the keyboard cursor stands on shown cells, and its keys make the moves of the grid", async () => {
  const clock = { now: 0 };
  const game = await wasmGame(11, clock);
  game.start(1, 1);
  const rows = rowDigits(game);
  const digit = rows[2];
  const other = (digit + 1) % 10;
  // Strike out another digit of row 3 with the cursor on it; it then stands beside.
  let cursor = { row: 3, column: other };
  const struck = game.key(cursor, "strike");
  assert.equal(struck.outcome?.answerPanel, true);
  assert.deepEqual(struck.acted, { row: 3, column: other }, "the move was made on the cursor's cell");
  assert.deepEqual([struck.row, struck.column], [3, other], "the aim stays");
  assert.notEqual(struck.cell?.column, other);
  assert.equal(Math.abs((struck.cell?.column ?? 99) - other), 1, "the nearest cell left");
  cursor = { row: 3, column: other };
  const right = game.key(cursor, "right");
  assert.equal(right.outcome, null, "moving makes no move");
  assert.equal(right.acted, null);
  assert.ok((right.cell?.column ?? -1) > other);
  const claimed = game.key({ row: 3, column: 0 }, "digit", digit);
  assert.equal(claimed.outcome?.taskPanel, true);
  assert.deepEqual(claimed.acted, { row: 3, column: digit }, "a digit key acts on that digit's cell");
  assert.deepEqual(game.key({ row: 4, column: 0 }, "help").acted, { row: 4, column: 10 });
  // A key of no known name does nothing (it is no press).
  const before = game.view().scoreText;
  const unknown = game.key({ row: 5, column: 2 }, /** @type {any} */ ("pres"));
  assert.deepEqual([unknown.row, unknown.column, unknown.acted, unknown.outcome], [5, 2, null, null]);
  assert.equal(game.view().scoreText, before);
  assert.equal(game.view().rows[2].solved, true);
  assert.deepEqual(game.view().rows[2].cells.map((cell) => cell.name), [`${game.view().rows[2].name}: ${digit}, gelöst`]);
  assert.deepEqual(game.cursorCell({ row: 3, column: 0 }), { row: 3, column: digit });
});

test("a class set deals what the desktop's --worksheet deals from the same seed, each page named", async () => {
  const clock = { now: 0 };
  const game = await wasmGame(5, clock);
  game.start(1, 1);
  const pages = game.classSet(3, 1, 1, 0, "solution-pages");
  assert.equal(pages.length, 6);
  const label = (/** @type {SheetItem[]} */ page) => page.at(-1)?.text;
  assert.deepEqual(pages.map(label), [1, 2, 3, 1, 2, 3].map((n) => `Nr. 5-${n} · 1+1 · Essen und Trinken`));
  // The set's first and next puzzles are those the game deals from the seed.
  const native = playNative(5, ["start 1 1", "new 1 1", "new 1 1"]);
  const equations = native.filter((line) => line.startsWith("equations ")).map((line) => line.split(" ").slice(1));
  pages.slice(3).forEach((page, i) => {
    assert.deepEqual(equationsInNumbers(page), equations[i], `puzzle ${i + 1}`);
  });
  assert.equal(game.classSet(game.classSetMaxCount + 1, 1, 1, 0, "none").length, game.classSetMaxCount, "no more than the most");
  // With the answer key: nine puzzles, then the key's two pages, which name eight and one.
  const keyed = game.classSet(9, 1, 1, 0, "answer-key");
  const named = keyed.slice(9).map((page) => page.filter((item) => item.text.startsWith("Nr. ")).map((item) => item.text));
  assert.deepEqual(named, [keyed.slice(0, 8).map(label), [label(keyed[8])]]);
  // Each set's sheets are named by the set's name, as the page's items name it.
  for (const [set, name] of game.pictureSetNames().entries()) {
    assert.equal(label(game.classSet(1, 1, 1, set, "none")[0]), `Nr. 5-1 · 1+1 · ${name}`);
  }
});
