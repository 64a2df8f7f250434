#pragma once

#include "outcome.h"
#include "ports.h"
#include "state.h"

namespace raz {

// Starts a puzzle on the equations in place: a new random assignment of symbols to digits,
// nothing solved, every answer button shown, no errors; both panels change.
void reset_board(TGameState& s, TRandomSource& random, TOutcome& out);

}  // namespace raz
