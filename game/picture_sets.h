#pragma once

#include "outcome.h"
#include "state.h"

#include <array>
#include <cstdint>

namespace raz {

// Picture id of symbol 0 of each set, sets 0 to 3 (their names: picture_set_names in view/).
inline constexpr std::array<int32_t, 4> kSymbolSetBases{14050, 14060, 14030, 14070};

// Switches to picture set 0..3 (any other number keeps the set); both panels are drawn
// anew, the puzzle and all progress stay.
void choose_picture_set(TGameState& s, int set, TOutcome& out);

}  // namespace raz
