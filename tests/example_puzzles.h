#pragma once

// The two built-in example puzzles, as the player sees them.

#include "state.h"

#include <utility>
#include <vector>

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

// A board for the examples where digit d is symbol 9 − d, so that no digit is drawn as the
// symbol of its own number, with every answer button shown and nothing solved.
inline TGameState example_board(const TEquations& equations, int d1, int d2, int32_t max_result)
{
    TGameState s;
    s.equations = equations;
    s.operand_digits_1 = d1;
    s.operand_digits_2 = d2;
    s.max_result = max_result;
    s.symbol_of_digit = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    for (auto& row : s.candidates)
        row.fill(true);
    return s;
}

// Where the task panel and the worksheet put the result of equation 1, by the largest result
// and the operand digits: each layout from both sides of where it begins. Results of 999 and
// more come only from a hand-edited example list.
struct TResultLayout {
    int32_t max_result;
    int d1, d2;
    TEquation first;
    std::vector<std::pair<int, int>> result;  // x and digit of each result place
};

inline const std::vector<TResultLayout> kResultLayouts{
    {9, 1, 1, {4, 5, 9, false}, {{240, 9}}},
    {10, 1, 1, {4, 6, 10, false}, {{240, 1}, {280, 0}}},
    {10, 1, 1, {4, 5, 9, false}, {{280, 9}}},
    {15, 1, 1, {6, 9, 15, false}, {{240, 1}, {280, 5}}},
    {99, 2, 1, {90, 9, 99, false}, {{280, 9}, {320, 9}}},
    {100, 2, 1, {91, 9, 100, false}, {{280, 1}, {320, 0}, {360, 0}}},
    {100, 1, 2, {7, 8, 15, false}, {{320, 1}, {360, 5}}},
    {169, 1, 1, {7, 8, 15, false}, {{280, 1}, {320, 5}}},
    {999, 2, 2, {99, 99, 999, false}, {{320, 9}, {360, 9}, {400, 9}}},
    {1000, 2, 2, {99, 99, 1000, false}, {}},
    {1000, 1, 1, {7, 8, 15, false}, {}},
};

}  // namespace raz::testing
