/*
 * Reads and updates the shared game state for the rules: it finds the digit behind an answer row,
 * tells whether the puzzle is solved and keeps the score within 32 bits.
 */
#include "state.h"

#include <algorithm>
#include <limits>

namespace raz {

int digit_of_row(const TGameState& s, int row)
{
    // Symbols count from 0 and rows from 1, so row 3 looks for the digit d with symbol_of_digit[d]
    // == 2. A symbol that is absent gives 10.
    const auto it = std::find(s.symbol_of_digit.begin(), s.symbol_of_digit.end(), row - 1);
    return static_cast<int>(it - s.symbol_of_digit.begin());
}

bool all_digits_solved(const TGameState& s)
{
    return std::all_of(s.digit_solved.begin(), s.digit_solved.end(), [](bool b) { return b; });
}

int32_t saturating_add(int32_t value, int64_t delta)
{
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    // Deltas are small, so value + delta cannot overflow 64 bits.
    return static_cast<int32_t>(std::clamp(int64_t{value} + delta, lo, hi));
}

void add_score(TGameState& s, int64_t delta)
{
    s.score = saturating_add(s.score, delta);
}

}  // namespace raz
