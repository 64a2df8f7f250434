#pragma once

// The two built-in example puzzles, as the player sees them.

#include "state.h"

namespace raz::testing {

// One-digit operands, largest result 15.
inline constexpr TEquations kExample0{{{2, 1, 1, true}, {3, 2, 1, true}, {5, 2, 3, true}, {2, 5, 7, false},
                                       {3, 0, 3, true}, {6, 4, 2, true}, {3, 4, 7, false}, {8, 7, 15, false},
                                       {9, 7, 2, true}, {2, 1, 3, false}}};

// Two-digit operands, largest result 169.
inline constexpr TEquations kExample1{{{15, 15, 0, true}, {74, 16, 90, false}, {36, 98, 134, false},
                                       {7, 7, 14, false}, {19, 30, 49, false}, {44, 60, 104, false},
                                       {42, 21, 21, true}, {76, 93, 169, false}, {48, 17, 31, true},
                                       {5, 50, 55, false}}};

}  // namespace raz::testing
