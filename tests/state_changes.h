#pragma once

// What a move changed in the game state, and which of those changes its outcome left
// unreported to the front end that shows them.

#include "outcome.h"
#include "state.h"

#include <string>

namespace raz::testing {

// The fields in which x and y differ, in the state's order and comma-separated; "" when
// the states are equal.
inline std::string changed_fields(const TGameState& x, const TGameState& y)
{
    // Every field by name: a field added to the state does not compile here until it is
    // compared too.
    const auto& [equations, symbol_of_digit, digit_solved, candidates, max_result, error_count, score, carry_score,
                 start_time, charged_multiples, operand_digits_1, operand_digits_2, symbol_set_base, next_example,
                 deal_number, dealt_in_line, clock_running, open_message] = x;
    std::string changed;
    const auto compare = [&changed](const char* name, const auto& a, const auto& b) {
        if (!(a == b))
            changed += (changed.empty() ? "" : ", ") + std::string(name);
    };
    compare("equations", equations, y.equations);
    compare("symbol_of_digit", symbol_of_digit, y.symbol_of_digit);
    compare("digit_solved", digit_solved, y.digit_solved);
    compare("candidates", candidates, y.candidates);
    compare("max_result", max_result, y.max_result);
    compare("error_count", error_count, y.error_count);
    compare("score", score, y.score);
    compare("carry_score", carry_score, y.carry_score);
    compare("start_time", start_time, y.start_time);
    compare("charged_multiples", charged_multiples, y.charged_multiples);
    compare("operand_digits_1", operand_digits_1, y.operand_digits_1);
    compare("operand_digits_2", operand_digits_2, y.operand_digits_2);
    compare("symbol_set_base", symbol_set_base, y.symbol_set_base);
    compare("next_example", next_example, y.next_example);
    compare("deal_number", deal_number, y.deal_number);
    compare("dealt_in_line", dealt_in_line, y.dealt_in_line);
    compare("clock_running", clock_running, y.clock_running);
    compare("open_message", open_message, y.open_message);
    return changed;
}

// The changes from before to after that a front end shows but that the outcome does not
// report, comma-separated; "" when it reports them all. A front end shows the error count
// and the score in labels (the score also with every redraw of the answer panel), the
// equations and the solved digits in the task panel, the grid in the answer panel, the
// picture set in both, and the clock and the closing message as the outcome says.
inline std::string unshown_changes(const TGameState& before, const TGameState& after, const TOutcome& out)
{
    std::string unshown;
    const auto need = [&unshown](bool changed, bool reported, const char* what) {
        if (changed && !reported)
            unshown += (unshown.empty() ? "" : ", ") + std::string(what);
    };
    need(after.error_count != before.error_count, out.error_label, "error count");
    need(after.score != before.score, out.score_label || out.answer_panel, "score");
    need(after.equations != before.equations || after.max_result != before.max_result ||
             after.operand_digits_1 != before.operand_digits_1 || after.operand_digits_2 != before.operand_digits_2,
         out.task_panel, "puzzle");
    need(after.symbol_of_digit != before.symbol_of_digit || after.digit_solved != before.digit_solved, out.task_panel,
         "pictures of the task");
    need(after.candidates != before.candidates, out.answer_panel, "grid");
    need(after.symbol_set_base != before.symbol_set_base, out.task_panel && out.answer_panel, "picture set");
    need(after.clock_running != before.clock_running, out.clock_switched, "clock");
    need(after.open_message && !before.open_message, out.message == after.open_message, "closing message");
    need(out.message.has_value(), out.message == after.open_message, "a message that the state does not hold");
    return unshown;
}

}  // namespace raz::testing
