#pragma once

// The game state looked up by a digit 0..9, as the tests name them.

#include "state.h"

#include <cstddef>

namespace raz::testing {

// The answer row (1..10) of a digit: the row of its symbol.
inline int row_of_digit(const TGameState& s, int digit)
{
    return s.symbol_of_digit[static_cast<std::size_t>(digit)] + 1;
}

inline bool is_solved(const TGameState& s, int digit)
{
    return s.digit_solved[static_cast<std::size_t>(digit)];
}

}  // namespace raz::testing
