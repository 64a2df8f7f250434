#pragma once

// The game state looked up by a digit 0..9, as the tests name them.

#include "state.h"

namespace raz::testing {

// The answer row (1..10) of a digit: the row of its symbol.
inline int row_of_digit(const TGameState& s, int digit)
{
    return at(s.symbol_of_digit, digit) + 1;
}

inline bool is_solved(const TGameState& s, int digit)
{
    return at(s.digit_solved, digit);
}

}  // namespace raz::testing
