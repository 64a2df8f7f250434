#pragma once

#include "outcome.h"
#include "state.h"

#include <array>
#include <cstdint>

namespace raz {

// Picture id of symbol 0 of each set, by the set's number from 0: the one table of the picture
// sets, which every front end counts them by (their names: picture_set_names in view/).
inline constexpr auto kSymbolSetBases = std::to_array<int32_t>({14050, 14060, 14030, 14070});
inline constexpr int kPictureSetCount = static_cast<int>(kSymbolSetBases.size());

// Switches to picture set 0 .. kPictureSetCount - 1 (any other number keeps the set); both
// panels are drawn anew, the puzzle and all progress stay.
void choose_picture_set(TGameState& s, int set, TOutcome& out);

}  // namespace raz
