// The shapes of the game core's answers (JSON from the binding) and of its module.

export interface Outcome {
  taken: boolean;
  errorLabel: boolean;
  scoreLabel: boolean;
  clock: string | null;
  taskPanel: boolean;
  answerPanel: boolean;
  clockSwitched: boolean;
  operandItems: [number, number] | null;
  message: string | null;
}

export interface Picture {
  id: number;
  size: number;
  name: string;
}

export interface PictureGlyph extends Picture {
  x: number;
  y: number;
}

export interface SignGlyph {
  sign: string;
  x: number;
  y: number;
}

export type Glyph = PictureGlyph | SignGlyph;

export interface AnswerRow extends Picture {
  cells: boolean[];
  solved: boolean;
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

export interface TableEntry extends Picture {
  digit: number;
}

export interface Worksheet {
  equations: Glyph[][];
  table: TableEntry[];
  inNumbers: string[];
}

export interface NativeGame {
  start(nowMs: number, operandItem1: number, operandItem2: number): string;
  press(nowMs: number, button: number, row: number, column: number): string;
  newTask(nowMs: number, operandItem1: number, operandItem2: number): string;
  nextExample(nowMs: number): string;
  choosePictureSet(nowMs: number, item: number): string;
  closeMessage(nowMs: number): string;
  tick(nowMs: number): string;
  view(): string;
  spokenEquations(): string;
  worksheet(): string;
  delete(): void;
}

export interface GameModule {
  Game: new (seed: number) => NativeGame;
}

export interface ModuleOptions {
  wasmBinary?: Uint8Array;
  // Instantiates the game core with the loader's imports and hands the instance on.
  instantiateWasm?: (imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void) => object;
  locateFile?: (path: string) => string;
  print?: (text: string) => void;
  printErr?: (text: string) => void;
}

export type CreateModule = (options?: ModuleOptions) => Promise<GameModule>;
