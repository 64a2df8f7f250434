// The clock's ticks: the game is told the time as often as its core ticks, and what a tick
// changed is shown.

/**
 * @param {import("./game.js").Game} game
 * @param {(outcome: import("./types").Outcome) => void} show
 */
export function startClockTicks(game, show) {
  window.setInterval(() => show(game.tick()), game.clockTickMs);
}
