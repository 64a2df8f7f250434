// The game core's values as the page gets them (embind, web/binding.cpp), and its module.

export interface Outcome {
  taken: boolean;
  errorLabel: boolean;
  scoreLabel: boolean;
  clock: string | null;
  taskPanel: boolean;
  answerPanel: boolean;
  clockSwitched: boolean;
  // The operand digit counts to show as chosen: 1 or 2, or 0 for none.
  operandDigits: [number, number] | null;
  message: string | null;
}

// A digit of an equation as a picture, at its top-left corner in the task panel's pixels.
export interface PictureGlyph {
  id: number;
  size: number;
  name: string;
  x: number;
  y: number;
}

// A sign of an equation as text, its top-left corner at (x, y), with the word a screen reader
// says for it.
export interface SignGlyph {
  sign: string;
  spoken: string;
  x: number;
  y: number;
}

export type Glyph = PictureGlyph | SignGlyph;

// A cell of the answer grid that the rules still show, at its place in the answer panel.
export interface AnswerCell {
  column: number;
  id: number;
  name: string;
  x: number;
  y: number;
}

export interface AnswerRow {
  id: number;
  name: string;
  solved: boolean;
  x: number;
  y: number;
  cells: AnswerCell[];
}

export interface View {
  equations: Glyph[][];
  rows: AnswerRow[];
  errorText: string;
  scoreText: string;
  score: number;
  errorCount: number;
  clockRunning: boolean;
  pictureSet: number;
  message: string | null;
}

export interface GridCell {
  row: number;
  column: number;
}

// What a key of the grid did: where the keyboard cursor aims now, the cell it stands on, the
// cell the key's move was made on, and the outcome of that move (null for none).
export interface KeyResult {
  row: number;
  column: number;
  cell: GridCell | null;
  acted: GridCell | null;
  outcome: Outcome | null;
}

export type GridKey = "up" | "down" | "left" | "right" | "home" | "end" | "press" | "strike" | "help" | "digit";

// An item of a worksheet page, in sheet units (the task panel's pixels, sheetWidth wide).
export interface SheetItem {
  kind: "text" | "picture" | "box";
  x: number;
  y: number;
  width: number;
  height: number;
  text: string;
  fontSize: number;
  bold: boolean;
  align: "left" | "right" | "centre" | "top-left";
  picture: number;
}

export type SheetPage = SheetItem[];

// What follows a class set's puzzles: a solution page for each (as --solutions), an answer
// key of several puzzles a page (as --answer-key), or nothing.
export type ClassSetAnswers = "solution-pages" | "answer-key" | "none";

export interface NativeGame {
  start(nowMs: number, operandDigits1: number, operandDigits2: number): Outcome;
  press(nowMs: number, button: number, row: number, column: number): Outcome;
  key(nowMs: number, row: number, column: number, key: GridKey, digit: number): KeyResult;
  cursorCell(row: number, column: number): GridCell | null;
  newTask(nowMs: number, operandDigits1: number, operandDigits2: number): Outcome;
  nextExample(nowMs: number): Outcome;
  choosePictureSet(nowMs: number, set: number): Outcome;
  closeMessage(nowMs: number): Outcome;
  tick(nowMs: number): Outcome;
  view(): View;
  worksheet(withSolution: boolean): SheetPage[];
  classSet(count: number, operandDigits1: number, operandDigits2: number, pictureSet: number, answers: ClassSetAnswers): SheetPage[];
  delete(): void;
}

// The design's measures that the page's style draws with, in design pixels (the site's build
// writes them into the style).
export interface DesignMeasures {
  windowWidth: number;
  windowHeight: number;
  taskPanelWidth: number;
  answerPanelWidth: number;
  panelHeight: number;
  gridCellSize: number;
  sheetWidth: number;
  sheetHeight: number;
}

export interface GameModule {
  Game: new (seed: number) => NativeGame;
  pictureSetNames(): string[];
  keysHelp(): string;
  designMeasures(): DesignMeasures;
  clockTickMs: number;
  longPressMs: number;
  touchSlopPx: number;
  classSetMaxCount: number;
  largestSeed: number;
}

export interface ModuleOptions {
  wasmBinary?: Uint8Array;
  // Instantiates the game core with the loader's imports and hands the instance on.
  instantiateWasm?: (imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void) => object;
  print?: (text: string) => void;
  printErr?: (text: string) => void;
}

export type CreateModule = (options?: ModuleOptions) => Promise<GameModule>;
