#pragma once

#include "outcome.h"
#include "state.h"

#include <string>

namespace raz {

// A left press on the answer grid at a row and a column that may lie outside it: claims the
// column's digit for the row, or takes the help in column 10; anything else is an error.
// After every claim a complete puzzle opens the closing message; the clock runs on until the
// message is closed.
void claim(TGameState& s, int row, int column, TOutcome& out);

// A right press: strikes the digit of a column 0..9 out of a row 1..10; elsewhere nothing.
void strike_out(TGameState& s, int row, int column, TOutcome& out);

// The player closed the closing message: the clock stops, and a puzzle finished with errors
// carries no points into the next task.
void close_message(TGameState& s, TOutcome& out);

// The closing message of a complete puzzle, its lines joined by CR LF.
std::string closing_message(int32_t error_count, int32_t score);

}  // namespace raz
