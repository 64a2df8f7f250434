#pragma once

#include "state.h"

#include <cstdint>
#include <vector>

namespace raz {

// The puzzles of a worksheet: count puzzles dealt from one seed, one after the other as the
// game deals them (the first is the one that `razuraviziv --seed` shows at start-up, the next
// ones what "Neue Aufgabe" deals after it), with the given operand digit counts (1 or 2) and
// picture set (the id of its symbol 0).
std::vector<TGameState> worksheet_puzzles(uint32_t seed, int count, int operand_digits_1, int operand_digits_2,
                                          int32_t symbol_set_base);

}  // namespace raz
