#pragma once

#include "outcome.h"
#include "ports.h"
#include "state.h"

namespace raz {

// Start-up: fresh counters, then the first task.
void start_game(TGameState& s, TGamePorts& ports, int operand_digits_1, int operand_digits_2, TOutcome& out);

// A new task: restarts the time and the clock, gives 20 points on top of the carried ones and
// deals a new puzzle with the given operand digit counts (1; any other count is two).
void start_new_task(TGameState& s, TGamePorts& ports, int operand_digits_1, int operand_digits_2, TOutcome& out);

// Starts or stops the clock; the outcome tells a change.
void run_clock(TGameState& s, bool running, TOutcome& out);

}  // namespace raz
