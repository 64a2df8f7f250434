#include "picks.h"

namespace raz {
namespace {

// Hides every cell of the row but the one in column keep, help cell included.
void hide_row_except(TGameState& s, int row, int keep)
{
    for (int k = 0; k <= kHelpColumn; ++k) {
        if (k != keep)
            cell(s, row, k) = false;
    }
}

bool is_row_digit(const TGameState& s, int row, int column)
{
    return is_grid_row(row) && is_digit_column(column) &&
           s.symbol_of_digit[static_cast<std::size_t>(column)] == row - 1;
}

// Only the digit's own button is left in its row: it was found by striking out the others.
bool is_reduced(const TGameState& s, int row, int digit)
{
    if (!cell(s, row, digit))
        return false;
    for (int k = 0; k <= 9; ++k) {
        if (k != digit && cell(s, row, k))
            return false;
    }
    return true;
}

void count_error(TGameState& s, TGameWindow& window)
{
    s.error_count = saturating_add(s.error_count, 1);
    window.write_error_label(s.error_count);
    add_score(s, -10);
}

void left_press(TGameState& s, TGameWindow& window, int row, int column)
{
    if (column == kHelpColumn && is_grid_row(row) && cell(s, row, kHelpColumn)) {
        for (int r = 1; r <= kRowCount; ++r)
            cell(s, r, kHelpColumn) = false;
        add_score(s, -50);
        column = digit_of_row(s, row);
    }

    if (is_row_digit(s, row, column)) {
        const bool reduced = is_reduced(s, row, column);
        hide_row_except(s, row, column);
        for (int r = 1; r <= kRowCount; ++r) {
            if (r != row)
                cell(s, r, column) = false;
        }
        s.digit_solved[static_cast<std::size_t>(column)] = true;
        if (!reduced)
            add_score(s, int64_t{s.operand_digits_1 + s.operand_digits_2} * (column + 1));
        window.redraw_task_panel();
        window.redraw_answer_panel();
    } else {
        count_error(s, window);
        window.redraw_answer_panel();
    }

    if (!all_digits_solved(s))
        return;
    // Points carried without errors are taken before the message: the clock may still
    // take points while it is open, but not from these.
    if (s.error_count == 0)
        s.carry_score = s.score;
    window.show_message(closing_message(s.error_count, s.score));
    window.set_clock_enabled(false);
    if (s.error_count > 0)
        s.carry_score = 0;
}

void right_press(TGameState& s, TGameWindow& window, int row, int column)
{
    if (!is_grid_row(row) || !is_digit_column(column))
        return;
    if (is_row_digit(s, row, column)) {
        // Striking out the right digit gives it away, as an error.
        hide_row_except(s, row, column);
        s.digit_solved[static_cast<std::size_t>(column)] = true;
        count_error(s, window);
        window.redraw_task_panel();
        window.redraw_answer_panel();
    } else {
        cell(s, row, column) = false;
        window.redraw_answer_panel();
    }
}

}  // namespace

void apply_pick(TGameState& s, TGameWindow& window, TMouseButton button, int row, int column)
{
    switch (button) {
    case TMouseButton::left:
        left_press(s, window, row, column);
        break;
    case TMouseButton::right:
        right_press(s, window, row, column);
        break;
    case TMouseButton::middle:
        break;
    }
}

std::string closing_message(int32_t error_count, int32_t score)
{
    std::string text = "Gratulation! Du hast die Aufgabe gelöst!\r\n";
    if (error_count == 0)
        return text + "Bisher hast Du " + std::to_string(score) + " Punkte.";
    return text + "Endstand: " + std::to_string(score) + " Punkte.";
}

}  // namespace raz
