#pragma once

#include "ports.h"
#include "state.h"

#include <cstdint>

namespace raz {

// The digits an operand may have: the window's and the page's two choices, and --digits.
inline constexpr int32_t kFewestOperandDigits = 1;
inline constexpr int32_t kMostOperandDigits = 2;

// Operands are drawn below their bound: 10 for one digit, 100 for two.
int32_t operand_bound(int32_t digits);

// One random equation: draws a, then b, then the real that picks the operator. A
// subtraction whose operands no longer fit their digit counts after the swap gets the
// result −10.
TEquation draw_equation(TRandomSource& random, int32_t first_bound, int32_t second_bound);

// The four rules every puzzle keeps: no negative result, every digit used, no equation
// repeated in a, b and c, and no number 0.
bool keeps_basic_rules(const TEquations& equations);

// True when the intended reading holds and is the only assignment of ten distinct digits
// to the ten symbols under which all equations hold, numbers of two or more symbols never
// starting with 0. False when a number lies outside 0..999.
bool has_unique_solution(const TEquations& equations);

// What the making of puzzles cost, added up over calls.
struct TGenerationCounts {
    int64_t attempts = 0;          // attempts begun, the accepted ones included
    int64_t kept_basic_rules = 0;  // attempts that kept the four basic rules and were judged for uniqueness
};

// Draws attempts until one keeps every rule: the four basic rules and a unique solution.
// An attempt ends at its first subtraction whose operands no longer fit, since it has then
// broken the first rule; otherwise all ten equations are drawn and judged. Attempts are
// independent of one another, so the accepted puzzles are distributed as if every attempt
// were drawn whole; with operands of equal digit counts or a two-digit first operand no
// subtraction misfits and the draws are exactly those of whole attempts.
TEquations generate_puzzle(TRandomSource& random, int32_t operand_digits_1, int32_t operand_digits_2);
TEquations generate_puzzle(TRandomSource& random, int32_t operand_digits_1, int32_t operand_digits_2,
                           TGenerationCounts& counts);

// The largest result, or 0 when none is positive.
int32_t largest_result(const TEquations& equations);

}  // namespace raz
