#pragma once

#include "generator.h"
#include "seeded_random.h"
#include "state.h"

// A two-digit puzzle, the largest task panel, with every answer button shown.
inline raz::TGameState busy_board()
{
    raz::TSeededRandom random(7);
    raz::TGameState s;
    s.operand_digits_1 = 2;
    s.operand_digits_2 = 2;
    s.equations = raz::generate_puzzle(random, 2, 2);
    s.max_result = raz::largest_result(s.equations);
    s.symbol_of_digit = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (auto& row : s.candidates)
        row.fill(true);
    return s;
}
