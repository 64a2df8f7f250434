#pragma once

#include "ports.h"
#include "state.h"

namespace raz {

// Starts a puzzle on the equations in place: a new random assignment of symbols to digits,
// nothing solved, every answer button shown, no errors; redraws both panels.
void reset_board(TGameState& s, TRandomSource& random, TGameWindow& window);

}  // namespace raz
