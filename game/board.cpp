/*
 * Puts the game state back to an unsolved puzzle and marks the labels and panels to be shown anew.
 */
#include "board.h"

#include <utility>

namespace raz {

void reset_board(TGameState& s, TRandomSource& random, TOutcome& out)
{
    for (int d = 0; d < 10; ++d)
        at(s.symbol_of_digit, d) = d;
    s.digit_solved.fill(false);
    // Swapping keeps each symbol in use exactly once; 200 random numbers are drawn, even where i
    // equals j.
    for (int k = 0; k < 100; ++k) {
        const int32_t i = random.next_int(10);
        const int32_t j = random.next_int(10);
        std::swap(at(s.symbol_of_digit, i), at(s.symbol_of_digit, j));
    }
    for (auto& row : s.candidates)
        row.fill(true);
    s.error_count = 0;
    out.error_label = true;
    out.task_panel = true;
    out.answer_panel = true;
}

}  // namespace raz
