#pragma once

#include "ports.h"
#include "state.h"

#include <array>
#include <cstdint>

namespace raz {

// One flag per decimal digit: the digit occurs in a number of the puzzle.
using TUsedFlags = std::array<bool, 10>;

// Sets the flag of every decimal digit of x (up to four places; −10 sets the flag of 0).
void mark_digits_used(int32_t x, TUsedFlags& used);

// Operands are drawn below their bound: 10 for one digit, 100 for two.
int32_t operand_bound(int32_t digits);

// Ten random equations, drawn as the new task draws them; a subtraction whose operands
// no longer fit their digit counts after the swap gets the result −10.
TEquations draw_attempt(TRandomSource& random, int32_t first_bound, int32_t second_bound);

// The four rules every puzzle keeps: no negative result, every digit used, no equation
// repeated in a, b and c, and no number 0.
bool keeps_basic_rules(const TEquations& equations);

// True when the intended reading is the only assignment of ten distinct digits to the
// ten symbols under which all equations hold, numbers of two or more symbols never
// starting with 0. Expects every digit 0..9 to occur.
bool has_unique_solution(const TEquations& equations);

// Draws attempts until one keeps every rule.
TEquations generate_puzzle(TRandomSource& random, int32_t operand_digits_1, int32_t operand_digits_2);

// The largest result, or 0 when none is positive.
int32_t largest_result(const TEquations& equations);

}  // namespace raz
