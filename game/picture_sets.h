#pragma once

#include "outcome.h"
#include "state.h"

#include <array>
#include <cstdint>

namespace raz {

// Picture id of symbol 0 of each set, in the order of the radio group r_zeichensatz:
// "Essen und Trinken", "Symbole", "Symbole 2", "Comic-Figuren".
inline constexpr std::array<int32_t, 4> kSymbolSetBases{14050, 14060, 14030, 14070};

// Switches to the picture set of the selected item (any other index keeps the set); both
// panels are drawn anew, the puzzle and all progress stay.
void choose_picture_set(TGameState& s, int item_index, TOutcome& out);

}  // namespace raz
