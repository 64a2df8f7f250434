#pragma once

#include "outcome.h"
#include "ports.h"
#include "state.h"

namespace raz {

// The operand digit count a radio group's selected item stands for: item 0 is one digit,
// anything else two.
int32_t operand_digits(int item_index);

// Start-up: fresh counters, then the first task.
void start_game(TGameState& s, TGamePorts& ports, int operand_item_1, int operand_item_2, TOutcome& out);

// A new task: restarts the time and the clock, gives 20 points on top of the carried ones and
// deals a new puzzle with the operand digit counts of the given radio items.
void start_new_task(TGameState& s, TGamePorts& ports, int operand_item_1, int operand_item_2, TOutcome& out);

// Starts or stops the clock; the outcome tells a change.
void run_clock(TGameState& s, bool running, TOutcome& out);

}  // namespace raz
