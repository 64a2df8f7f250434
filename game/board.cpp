#include "board.h"

#include <utility>

namespace raz {

void reset_board(TGameState& s, TRandomSource& random, TGameWindow& window)
{
    for (int d = 0; d < 10; ++d)
        s.symbol_of_digit[static_cast<std::size_t>(d)] = d;
    s.digit_solved.fill(false);
    for (int k = 0; k < 100; ++k) {
        const int32_t i = random.next_int(10);
        const int32_t j = random.next_int(10);
        std::swap(s.symbol_of_digit[static_cast<std::size_t>(i)], s.symbol_of_digit[static_cast<std::size_t>(j)]);
    }
    for (auto& row : s.candidates)
        row.fill(true);
    s.error_count = 0;
    window.write_error_label(s.error_count);
    window.redraw_task_panel();
    window.redraw_answer_panel();
}

}  // namespace raz
