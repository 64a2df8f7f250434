#include "soak_game.h"

#include "new_task.h"
#include "panel_geometry.h"
#include "picture_sets.h"
#include "session.h"

#include "example_puzzles.h"
#include "state_invariants.h"
#include "state_lookups.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace raz::soak {
namespace {

// The example list as the window stores it: marker, the two operand items, then a, b, c and
// the operator (1 for minus) of each equation, and a closing marker.
const std::vector<std::string>& example_items()
{
    static const std::vector<std::string> items = [] {
        std::vector<std::string> list;
        const TEquations* examples[] = {&testing::kExample0, &testing::kExample1};
        for (int n = 0; n < 2; ++n) {
            // Appended, not "[" + …: GCC 12 warns falsely of an overlapping copy for a literal
            // put before a temporary string (-Wrestrict).
            list.push_back(std::string("[").append(std::to_string(n)));
            list.push_back(std::to_string(n));
            list.push_back(std::to_string(n));
            for (const TEquation& e : *examples[n]) {
                for (int32_t v : {e.a, e.b, e.c, int32_t{e.minus}})
                    list.push_back(std::to_string(v));
            }
        }
        list.push_back("[#");
        return list;
    }();
    return items;
}

// The planted fault of the press mapping: rounds down, so that presses just left of the
// digit 0 buttons (x 41 to 79) land in column -1.
TGridCell press_to_cell_rounding_down(int x, int y)
{
    const auto down = [](int64_t n, int64_t d) { return static_cast<int>(std::floor(double(n) / double(d))); };
    return {down(int64_t{y} + 20, 42), down(int64_t{x} - 80, 40)};
}

std::string closing_text(int32_t errors, int32_t score)
{
    return std::string("Gratulation! Du hast die Aufgabe gelöst!\r\n") + (errors == 0 ? "Bisher hast Du " : "Endstand: ") +
           std::to_string(score) + " Punkte.";
}

// The window's operand radio groups: item 0 is one digit, any other (or none) two; an item
// for the digit counts an example shows as chosen, none (-1) for a count of 0.
int digits_of_item(int item)
{
    return item == 0 ? 1 : 2;
}

int item_of_digits(int digits)
{
    return digits == 1 ? 0 : digits == 2 ? 1 : -1;
}

}  // namespace

void TShown::show(const TOutcome& out, const TGameState& s)
{
    if (out.operand_digits)
        items = {item_of_digits((*out.operand_digits)[0]), item_of_digits((*out.operand_digits)[1])};
    if (out.clock_switched)
        clock_enabled = s.clock_running;
    if (out.error_label)
        error_label = s.error_count;
    if (out.clock_label_ms)
        clock_label = out.clock_label_ms;
    if (out.score_label)
        score_label = s.score;
    if (out.task_panel)
        ++task_redraws;
    if (out.answer_panel) {
        ++answer_redraws;
        score_label = s.score;
    }
    if (out.message) {
        ++messages;
        last_message = *out.message;
    }
}

TSoakGame::TSoakGame(uint32_t game_seed, int item_1, int item_2) : random_(game_seed)
{
    shown_.items = {item_1, item_2};
    x_.errors = 0;
    x_.score = 0;
    x_.carry = 0;
    expect_new_task(item_1, item_2);
    TOutcome out;
    start_game(s_, ports_, digits_of_item(item_1), digits_of_item(item_2), out);
    shown_.show(out, s_);
}

void TSoakGame::apply(const TMove& move)
{
    shown_.show(apply_move(s_, ports_, move), s_);
}

void TSoakGame::change_score(int64_t delta)
{
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    x_.score = static_cast<int32_t>(std::clamp(int64_t{x_.score} + delta, lo, hi));
}

void TSoakGame::expect_reset()
{
    for (auto& row : x_.shown)
        row.fill(true);
    x_.solved.fill(false);
    x_.errors = 0;
    x_.help_used = false;
}

void TSoakGame::expect_new_task(int item_1, int item_2)
{
    x_.start = time_.ms;
    x_.clock_on = true;
    x_.charged = 0;
    x_.score = x_.carry;
    change_score(20);
    x_.carry = 0;
    x_.digits_1 = item_1 == 0 ? 1 : 2;
    x_.digits_2 = item_2 == 0 ? 1 : 2;
    expect_reset();
}

void TSoakGame::expect_tick()
{
    const int64_t elapsed = time_.ms - x_.start;
    x_.clock_label = elapsed;
    // Every multiple of ten seconds reached costs one point, once.
    const int64_t reached = elapsed < 0 ? 0 : elapsed / 10'000 + 1;
    if (reached > x_.charged) {
        change_score(-(reached - x_.charged));
        x_.charged = reached;
    }
}

// The model keeps its own arithmetic of the grid, as the player knows it, so that a fault in
// the game's helpers shows as a difference: rows 42 pixels high from y = 22, digit buttons 40
// wide from x = 80, and a division that drops the fraction toward zero (so x 41 to 79, left of
// the digit 0 button, still counts as column 0).
TSoakGame::TCell TSoakGame::cell_pressed(int x, int y) const
{
    return {(int64_t{y} + 20) / 42, (int64_t{x} - 80) / 40};
}

// The answer row of a digit: the row of its symbol, symbols in the set's order from row 1.
int TSoakGame::row_of(int digit) const
{
    return testing::row_of_digit(s_, digit);
}

// The digit whose symbol heads a row, or -1 off the grid.
int TSoakGame::digit_in(int64_t row) const
{
    for (int d = 0; d <= 9; ++d) {
        if (row_of(d) == row)
            return d;
    }
    return -1;
}

void TSoakGame::expect_press(const TEvent& e)
{
    const auto [x, y] = e.press_position(s_);
    const TCell at = cell_pressed(x, y);
    const int64_t row = at.row;
    int64_t column = at.column;
    const bool on_grid_row = row >= 1 && row <= 10;
    const bool on_digit = column >= 0 && column <= 9;
    const auto shown = [this](int64_t r, int64_t c) -> bool& {
        return x_.shown[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)];
    };
    const auto solved = [this](int64_t c) -> bool& { return x_.solved[static_cast<std::size_t>(c)]; };
    const auto keep_only = [&](int64_t r, int64_t c) {
        for (int k = 0; k <= 10; ++k) {
            if (k != c)
                shown(r, k) = false;
        }
    };

    if (e.button == TMouseButton::right) {
        if (!on_grid_row || !on_digit)
            return;
        if (digit_in(row) == column) {
            // Struck out the right digit: it is given away, as an error.
            keep_only(row, column);
            solved(column) = true;
            ++x_.errors;
            change_score(-10);
        } else {
            shown(row, column) = false;
        }
        return;
    }
    if (e.button != TMouseButton::left)
        return;

    if (column == 10 && on_grid_row && shown(row, 10)) {
        // The help: once per puzzle, 50 points, then a claim of the row's digit.
        for (int r = 1; r <= 10; ++r)
            shown(r, 10) = false;
        x_.help_used = true;
        change_score(-50);
        column = digit_in(row);
    }
    if (on_grid_row && column >= 0 && column <= 9 && digit_in(row) == column) {
        // A right claim earns (digits of both operands) × (digit + 1), unless the row was
        // already struck down to its digit.
        bool reduced = shown(row, column);
        for (int k = 0; k <= 9; ++k)
            reduced = reduced && (k == column || !shown(row, k));
        keep_only(row, column);
        for (int r = 1; r <= 10; ++r) {
            if (r != row)
                shown(r, column) = false;
        }
        solved(column) = true;
        if (!reduced)
            change_score(int64_t{x_.digits_1 + x_.digits_2} * (column + 1));
    } else {
        ++x_.errors;
        change_score(-10);
    }

    if (!std::all_of(x_.solved.begin(), x_.solved.end(), [](bool b) { return b; }))
        return;
    ++x_.messages;
    x_.last_message = closing_text(x_.errors, x_.score);
    x_.message_open = true;
    if (x_.errors == 0)
        x_.carry = x_.score;
    // The clock goes on while the message is open.
    const int64_t at_open = time_.ms;
    for (int k = 1; k <= e.ticks_while_message; ++k) {
        time_.ms = at_open + k * e.step_ms;
        if (x_.clock_on)
            expect_tick();
    }
    time_.ms = at_open;
    if (!e.leave_message_open)
        expect_close();
}

// Closing the message stops the clock; a puzzle finished with errors carries nothing.
void TSoakGame::expect_close()
{
    if (!x_.message_open)
        return;
    x_.message_open = false;
    x_.clock_on = false;
    if (x_.errors > 0)
        x_.carry = 0;
}

TEvent TSoakGame::aimed_form(const TEvent& e) const
{
    if (e.kind != TEvent::TKind::press || e.aimed_digit >= 0)
        return e;
    const TCell at = cell_pressed(e.x, e.y);
    if (at.row < 1 || at.row > 10 || at.column < 0 || at.column > 10)
        return e;
    TEvent aimed = e;
    aimed.at_help = at.column == 10;
    aimed.aimed_digit = aimed.at_help ? digit_in(at.row) : static_cast<int>(at.column);
    if (!aimed.at_help && digit_in(at.row) != at.column)
        return e;  // a cell of another digit: where that is depends on the board
    const auto [left, top] = button_corner(static_cast<int>(at.row), static_cast<int>(at.column));
    aimed.x = e.x - left;
    aimed.y = e.y - top;
    return aimed;
}

std::optional<std::string> TSoakGame::play(const TEvent& e)
{
    const TGameState before = s_;
    const int task_redraws = shown_.task_redraws;
    const int answer_redraws = shown_.answer_redraws;
    bool reset = false;
    // While a message is open, the board and the controls take nothing.
    const bool blocked = x_.message_open;

    switch (e.kind) {
    case TEvent::TKind::press: {
        if (!blocked)
            expect_press(e);
        const int64_t at_open = time_.ms;
        // As the window's mouse handler does: the game's mapping, then the move of the press.
        const auto [x, y] = e.press_position(s_);
        const TGridCell at =
            planted == TPlantedFault::press_mapping ? press_to_cell_rounding_down(x, y) : press_to_cell(x, y);
        const std::optional<TMove> move = move_for_press(e.button, at.row, at.column);
        const TOutcome out = move ? apply_move(s_, ports_, *move) : TOutcome{};
        shown_.show(out, s_);
        if (out.message) {
            // The player reads the message while the clock ticks on, then closes it.
            for (int k = 1; k <= e.ticks_while_message; ++k) {
                time_.ms = at_open + k * e.step_ms;
                if (shown_.clock_enabled)
                    apply(TClockTick{});
            }
            time_.ms = at_open;
            if (!e.leave_message_open)
                apply(TCloseMessage{});
        }
        if (planted == TPlantedFault::scoring && e.button == TMouseButton::left && !before.digit_solved[7] &&
            s_.digit_solved[7])
            s_.score += 1;
        break;
    }
    case TEvent::TKind::new_task:
        if (!blocked) {
            expect_new_task(e.item_1, e.item_2);
            reset = true;
        }
        apply(TNewTask{digits_of_item(e.item_1), digits_of_item(e.item_2)});
        break;
    case TEvent::TKind::example: {
        const int32_t which = x_.next_example;
        if (!blocked) {
            x_.digits_1 = which == 0 ? 1 : 2;
            x_.digits_2 = x_.digits_1;
            x_.next_example = (which + 1) % 2;
            expect_reset();
            reset = true;
        }
        apply(TNextExample{example_items()});
        if (!blocked && s_.equations != (which == 0 ? testing::kExample0 : testing::kExample1))
            return "example " + std::to_string(which) + " was not loaded as stored";
        if (!blocked && shown_.items != std::array<int, 2>{which, which})
            return "the example did not select its operand items";
        break;
    }
    case TEvent::TKind::picture_set:
        if (!blocked && e.set_index >= 0 && e.set_index < kPictureSetCount)
            x_.set_base = kSymbolSetBases[static_cast<std::size_t>(e.set_index)];
        apply(TChoosePictureSet{e.set_index});
        break;
    case TEvent::TKind::tick:
        time_.ms += e.step_ms;
        if (x_.clock_on)
            expect_tick();
        // A stopped clock takes no tick, should one still come.
        apply(TClockTick{});
        break;
    case TEvent::TKind::close_message:
        expect_close();
        apply(TCloseMessage{});
        break;
    }
    return check(before, reset, task_redraws, answer_redraws);
}

std::optional<std::string> TSoakGame::check(const TGameState& before, bool was_reset, int task_redraws_before,
                                            int answer_redraws_before) const
{
    const TGameState& s = s_;
    const auto fail = [](const std::string& what) { return std::optional<std::string>(what); };

    // The rules, against the model.
    if (s.score != x_.score)
        return fail("score " + std::to_string(s.score) + ", the rules allow " + std::to_string(x_.score));
    if (s.error_count != x_.errors)
        return fail("error count " + std::to_string(s.error_count) + ", expected " + std::to_string(x_.errors));
    if (s.carry_score != x_.carry)
        return fail("carried points " + std::to_string(s.carry_score) + ", expected " + std::to_string(x_.carry));
    if (s.candidates != x_.shown)
        return fail("the answer grid shows other buttons than the rules leave");
    if (s.digit_solved != x_.solved)
        return fail("other digits are solved than the rules allow");
    if (s.symbol_set_base != x_.set_base)
        return fail("picture set " + std::to_string(s.symbol_set_base) + ", expected " + std::to_string(x_.set_base));
    if (s.next_example != x_.next_example)
        return fail("the next example is " + std::to_string(s.next_example));
    if (s.operand_digits_1 != x_.digits_1 || s.operand_digits_2 != x_.digits_2)
        return fail("operand digits " + std::to_string(s.operand_digits_1) + "/" + std::to_string(s.operand_digits_2));
    if (s.start_time != x_.start)
        return fail("the task's start time moved");

    // The invariants of the state.
    if (std::optional<std::string> broken = testing::broken_invariant(s, was_reset ? nullptr : &before, x_.help_used))
        return broken;

    // What the window was asked to show.
    if (s.open_message.has_value() != x_.message_open)
        return fail(x_.message_open ? "the closing message is not open" : "a closing message is open");
    if (shown_.error_label != s.error_count)
        return fail("the error label does not show the error count");
    if (shown_.score_label != s.score)
        return fail("the score label does not show the score");
    if (shown_.clock_label != x_.clock_label)
        return fail("the clock label does not show the time of the last tick");
    if (shown_.clock_enabled != x_.clock_on)
        return fail(x_.clock_on ? "the clock stopped" : "the clock still runs");
    if (shown_.messages != x_.messages)
        return fail(std::to_string(shown_.messages) + " closing messages, expected " + std::to_string(x_.messages));
    if (shown_.last_message != x_.last_message)
        return fail("closing message \"" + shown_.last_message + "\", expected \"" + x_.last_message + "\"");
    if (s.candidates != before.candidates && shown_.answer_redraws == answer_redraws_before)
        return fail("the answer grid changed without a redraw of its panel");
    const bool task_changed = s.digit_solved != before.digit_solved || s.symbol_of_digit != before.symbol_of_digit ||
                              s.symbol_set_base != before.symbol_set_base || s.equations != before.equations;
    if (task_changed && shown_.task_redraws == task_redraws_before)
        return fail("what the task panel shows changed without a redraw");
    return std::nullopt;
}

}  // namespace raz::soak
