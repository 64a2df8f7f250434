#pragma once

#include "ports.h"
#include "state.h"

namespace raz {

// The operand digit count a radio group's selected item stands for: item 0 is one digit,
// anything else two.
int32_t operand_digits(int item_index);

// Start-up: fresh counters, then the first task.
void start_game(TGameState& s, TGamePorts& ports);

// A new task: restarts the time, gives 20 points on top of the carried ones and deals a
// new puzzle with the operand digit counts the radio groups show.
void start_new_task(TGameState& s, TGamePorts& ports);

}  // namespace raz
