#pragma once

#include "state.h"

#include <cstdint>
#include <vector>

namespace raz {

// The digits that an equation shows of a, b and c, each number most significant first: an
// operand's tens only where its setting has two digits, the result's places by the layout
// that the largest result picks (none from 1000 on).
struct TShownDigits {
    std::vector<int> a, b, c;
};
TShownDigits shown_digits(const TEquation& e, int operand_digits_1, int operand_digits_2, int32_t max_result);

}  // namespace raz
