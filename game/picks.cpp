#include "picks.h"

#include "new_task.h"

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
    return is_grid_row(row) && is_digit_column(column) && at(s.symbol_of_digit, column) == row - 1;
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

bool takes_help(const TGameState& s, int row, int column)
{
    return column == kHelpColumn && is_grid_row(row) && cell(s, row, kHelpColumn);
}

void count_error(TGameState& s, TOutcome& out)
{
    s.error_count = saturating_add(s.error_count, 1);
    out.error_label = true;
    add_score(s, -10);
}

// The help is offered once per puzzle: taking it in one row withdraws it from all rows.
// Returns the digit of the row, which the press then claims.
int take_help(TGameState& s, int row)
{
    for (int r = 1; r <= kRowCount; ++r)
        cell(s, r, kHelpColumn) = false;
    add_score(s, -50);
    return digit_of_row(s, row);
}

// A right claim: the digit stands alone in its row, leaves every other row and shows as
// itself in the task. It earns its points unless the row was already reduced to it.
void claim_digit(TGameState& s, int row, int digit, TOutcome& out)
{
    const bool reduced = is_reduced(s, row, digit);
    hide_row_except(s, row, digit);
    for (int r = 1; r <= kRowCount; ++r) {
        if (r != row)
            cell(s, r, digit) = false;
    }
    at(s.digit_solved, digit) = true;
    if (!reduced)
        add_score(s, int64_t{s.operand_digits_1 + s.operand_digits_2} * (digit + 1));
    out.task_panel = true;
    out.answer_panel = true;
}

// Any other left press, on the grid or beside it: an error; no cell changes.
void count_wrong_claim(TGameState& s, TOutcome& out)
{
    count_error(s, out);
    out.answer_panel = true;
}

// Once every digit is solved, each claim ends the puzzle (again) with the message. Points
// carried without errors are taken now: the clock may still take points while the message
// is open, but not from these.
void open_message_if_complete(TGameState& s, TOutcome& out)
{
    if (!all_digits_solved(s))
        return;
    if (s.error_count == 0)
        s.carry_score = s.score;
    s.open_message = closing_message(s.error_count, s.score);
    out.message = s.open_message;
}

// Striking out the right digit gives it away, as an error; it stays shown in other rows.
void give_away_digit(TGameState& s, int row, int digit, TOutcome& out)
{
    hide_row_except(s, row, digit);
    at(s.digit_solved, digit) = true;
    count_error(s, out);
    out.task_panel = true;
    out.answer_panel = true;
}

}  // namespace

void claim(TGameState& s, int row, int column, TOutcome& out)
{
    if (takes_help(s, row, column))
        column = take_help(s, row);
    if (is_row_digit(s, row, column))
        claim_digit(s, row, column, out);
    else
        count_wrong_claim(s, out);
    open_message_if_complete(s, out);
}

void strike_out(TGameState& s, int row, int column, TOutcome& out)
{
    if (!is_grid_row(row) || !is_digit_column(column))
        return;
    if (is_row_digit(s, row, column)) {
        give_away_digit(s, row, column, out);
        return;
    }
    cell(s, row, column) = false;
    out.answer_panel = true;
}

void close_message(TGameState& s, TOutcome& out)
{
    if (!s.open_message)
        return;
    s.open_message.reset();
    run_clock(s, false, out);
    if (s.error_count > 0)
        s.carry_score = 0;
}

std::string closing_message(int32_t error_count, int32_t score)
{
    std::string text = "Gratulation! Du hast die Aufgabe gelöst!\r\n";
    if (error_count == 0)
        return text + "Bisher hast Du " + std::to_string(score) + " Punkte.";
    return text + "Endstand: " + std::to_string(score) + " Punkte.";
}

}  // namespace raz
