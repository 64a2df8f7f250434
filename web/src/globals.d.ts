import type { CreateModule } from "./types";

declare global {
  // Set by razuraviziv.js, the game core's loader, which the page includes before its modules.
  var createRazuraviziv: CreateModule | undefined;
}
