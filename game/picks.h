#pragma once

#include "ports.h"
#include "state.h"

#include <string>

namespace raz {

// One mouse press on the answer grid, at a row and a column that may lie outside it.
// Left claims a digit for a row (or takes the help in column 10), right strikes a digit
// out of a row, middle does nothing. After every left press a complete puzzle shows the
// closing message, settles the carried points and stops the clock.
void apply_pick(TGameState& s, TGameWindow& window, TMouseButton button, int row, int column);

// The closing message of a complete puzzle, its lines joined by CR LF.
std::string closing_message(int32_t error_count, int32_t score);

}  // namespace raz
