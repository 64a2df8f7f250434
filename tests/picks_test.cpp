/*
 * Plays mouse presses on a fixed board and checks what each does to score, errors, grid, message
 * and clock. Each move goes through TPickBoard, which hands it to the player and keeps the outcome
 * in out and any message in messages, while the state s changes underneath. The early tests cover
 * single presses, the later ones a puzzle's end: the left press that finds all digits solved opens
 * the message, and closing it stops the clock and settles the carried points. Expected scores
 * start from the board's 100 points, unless a test sets its own.
 */
#include "new_task.h"
#include "seeded_random.h"

#include "game_fakes.h"
#include "move_player.h"
#include "state_lookups.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace raz {
namespace {

using testing::TConstantRandom;
using testing::TManualTime;
using testing::TMovePlayer;

constexpr auto L = TMouseButton::left;
constexpr auto R = TMouseButton::right;
constexpr auto M = TMouseButton::middle;

// The panels an outcome redraws: "TA", "A", "T" or "".
std::string redrawn(const TOutcome& out)
{
    return std::string(out.task_panel ? "T" : "") + (out.answer_panel ? "A" : "");
}

// A fixed board, with the clock running. Digit d stands in row symbol_of_digit[d] + 1:
// digit 0 1 2 3 4 5 6 7 8 9
// row   4 8 1 10 2 6 9 3 7 5
struct TPickBoard {
    // One-digit operands and 100 points are the base for the sums in the tests: a wrong pick leads
    // to 90, a first correct pick of 3 to 108.
    TPickBoard()
    {
        s.symbol_of_digit = {3, 7, 0, 9, 1, 5, 8, 2, 6, 4};
        for (auto& row : s.candidates)
            row.fill(true);
        s.score = 100;
        s.operand_digits_1 = 1;
        s.operand_digits_2 = 1;
        s.start_time = time.ms;
        s.clock_running = true;
    }

    int row_of(int digit) const { return testing::row_of_digit(s, digit); }

    // Moves go through seen, so that out and messages stay in step with s. A test that called
    // player directly would leave both behind.
    void press(TMouseButton button, int row, int column) { seen(player.press(button, row, column)); }
    void play(const TMove& move) { seen(player.play(move)); }
    void pick(int digit) { press(L, row_of(digit), digit); }
    void close_message() { play(TCloseMessage{}); }

    // Every shown cell of row, as a string of column numbers ("3", "0123456789A" with A for help).
    std::string shown(int row) const
    {
        std::string cells;
        for (int k = 0; k <= kHelpColumn; ++k) {
            if (cell(s, row, k))
                cells += k == kHelpColumn ? 'A' : static_cast<char>('0' + k);
        }
        return cells;
    }

    TGameState s;
    TConstantRandom random;
    TManualTime time;
    // Takes s, random and time, so it must stay declared after them: members are built in the
    // order of declaration.
    TMovePlayer player{s, random, time};
    TOutcome out;                       // of the last move
    std::vector<std::string> messages;  // every closing message opened, in order

private:
    void seen(const TOutcome& outcome)
    {
        // out is replaced by each move, including the closing of a message, so a test must look at
        // it before the next move. messages only grows.
        out = outcome;
        if (out.message)
            messages.push_back(*out.message);
    }
};

// GoogleTest builds a new fixture for each test, so no score, grid or message carries over from
// one test to another.
class Picks : public ::testing::Test, protected TPickBoard {};

// The correct picks here earn (digit + 1) times the sum of both operand digit counts: 3 with
// one-digit operands gives 4 * 2 = 8, with a two-digit first operand 4 * 3 = 12. Help costs 50 but
// still earns the digit's points, so 3 ends at -42. A left press off the grid counts as a wrong
// pick, while right and middle presses there do nothing.
TEST_F(Picks, OnePressOnAFreshBoard)
{
    const struct {
        const char* what;
        TMouseButton button;
        int row, column;
        int32_t digits_1, digits_2;
        int score_change, error_change;
        const char* redraws;
        int solved;  // the digit solved by the press, or -1
    } cases[] = {
        {"correct pick of 3", L, 10, 3, 1, 1, +8, 0, "TA", 3},
        {"correct pick of 0", L, 4, 0, 1, 1, +2, 0, "TA", 0},
        {"correct pick of 9", L, 5, 9, 1, 1, +20, 0, "TA", 9},
        {"correct pick of 3, two-digit first operands", L, 10, 3, 2, 1, +12, 0, "TA", 3},
        {"correct pick of 9, two-digit operands", L, 5, 9, 2, 2, +40, 0, "TA", 9},
        {"help in the row of 3", L, 10, 10, 1, 1, -50 + 8, 0, "TA", 3},
        {"wrong pick on a shown cell", L, 10, 4, 1, 1, -10, +1, "A", -1},
        {"left above the grid", L, 0, 3, 1, 1, -10, +1, "A", -1},
        {"left below the grid", L, 11, 3, 1, 1, -10, +1, "A", -1},
        {"left left of digit 0", L, 4, -1, 1, 1, -10, +1, "A", -1},
        {"left at the panel's left edge", L, 4, -2, 1, 1, -10, +1, "A", -1},
        {"left right of help", L, 4, 11, 1, 1, -10, +1, "A", -1},
        {"left far outside", L, -7, 500, 1, 1, -10, +1, "A", -1},
        {"strike out another digit", R, 10, 4, 1, 1, 0, 0, "A", -1},
        {"strike out the row's digit", R, 10, 3, 1, 1, -10, +1, "TA", 3},
        {"right on help", R, 10, 10, 1, 1, 0, 0, "", -1},
        {"right above the grid", R, 0, 3, 1, 1, 0, 0, "", -1},
        {"right left of digit 0", R, 4, -1, 1, 1, 0, 0, "", -1},
        {"right far outside", R, -100, -100, 1, 1, 0, 0, "", -1},
        {"middle on the row's digit", M, 10, 3, 1, 1, 0, 0, "", -1},
        {"middle on help", M, 10, 10, 1, 1, 0, 0, "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new board per case, since a press changes score and cells and would spoil the next
        // case.
        TPickBoard fresh;
        fresh.s.operand_digits_1 = c.digits_1;
        fresh.s.operand_digits_2 = c.digits_2;
        fresh.press(c.button, c.row, c.column);
        EXPECT_EQ(fresh.s.score, 100 + c.score_change);
        EXPECT_EQ(fresh.s.error_count, c.error_change);
        // The error label is asked for exactly when the press added an error.
        EXPECT_EQ(fresh.out.error_label, c.error_change != 0);
        EXPECT_EQ(redrawn(fresh.out), c.redraws);
        for (int d = 0; d < 10; ++d)
            EXPECT_EQ(testing::is_solved(fresh.s, d), d == c.solved) << "digit " << d;
        EXPECT_FALSE(fresh.out.message);
        EXPECT_FALSE(fresh.s.open_message);
        EXPECT_TRUE(fresh.s.clock_running);
    }
}

// The presses run on one board without a reset, so a cell lost at any step would show in all later
// comparisons. Wrong left picks cost points but strike nothing out.
TEST_F(Picks, PressesThatChangeNoCellLeaveTheGridAlone)
{
    const auto grid = s.candidates;
    for (const auto& [button, row, column] : std::initializer_list<std::tuple<TMouseButton, int, int>>{
             {L, 10, 4}, {L, 0, 3}, {L, 11, 11}, {R, 10, 10}, {R, 0, 0}, {R, 3, -1}, {M, 10, 3}}) {
        press(button, row, column);
        EXPECT_EQ(s.candidates, grid);
    }
}

TEST_F(Picks, ACorrectPickLeavesTheDigitAloneInItsRowAndRemovesItFromTheOthers)
{
    pick(3);
    EXPECT_EQ(shown(10), "3");
    // Only column 3 is gone from the other rows. Their help stays, though the solved row has lost
    // its own.
    for (int row = 1; row <= 9; ++row)
        EXPECT_EQ(shown(row), "012456789A") << "row " << row;
}

TEST_F(Picks, ASecondPressOnAFoundDigitEarnsNothingAndCostsNothing)
{
    pick(3);
    // A copy of the whole state, so that the second pick can be compared with what the first one
    // left.
    const TGameState after_first = s;
    pick(3);
    EXPECT_EQ(s.score, after_first.score);
    EXPECT_EQ(s.error_count, 0);
    EXPECT_EQ(s.candidates, after_first.candidates);
}

// Points are paid only while the row still offers another digit. After nine strikes only 3 and the
// help are left, and the help does not count as a choice, so the pick solves the digit and the
// score stays at 100.
TEST_F(Picks, ARowNarrowedDownByStrikingOutEarnsNothing)
{
    for (int k = 0; k <= 9; ++k) {
        if (k != 3)
            press(R, 10, k);
    }
    EXPECT_EQ(s.score, 100);
    EXPECT_EQ(shown(10), "3A");
    pick(3);
    EXPECT_EQ(s.score, 100);
    EXPECT_TRUE(s.digit_solved[3]);
    EXPECT_EQ(s.error_count, 0);
}

TEST_F(Picks, HelpOnANarrowedRowCostsFiftyAndEarnsNothing)
{
    for (int k = 0; k <= 9; ++k) {
        if (k != 3)
            press(R, 10, k);
    }
    press(L, 10, kHelpColumn);
    // 100 - 50, without the 8 points that help brings in an untouched row.
    EXPECT_EQ(s.score, 50);
    EXPECT_TRUE(s.digit_solved[3]);
}

TEST_F(Picks, HelpIsGivenOncePerPuzzle)
{
    // Using the help in one row takes it from all rows. The score goes 100 - 50 + 2 = 52, and the
    // second try, now a press on a hidden cell, makes it 42 without solving 5.
    press(L, row_of(0), kHelpColumn);
    for (int row = 1; row <= kRowCount; ++row)
        EXPECT_FALSE(cell(s, row, kHelpColumn)) << "row " << row;
    const int32_t score = s.score;
    press(L, row_of(5), kHelpColumn);
    EXPECT_EQ(s.score, score - 10);
    EXPECT_EQ(s.error_count, 1);
    EXPECT_FALSE(s.digit_solved[5]);
}

TEST_F(Picks, HelpInTheRowOfAFoundDigitIsAWrongPick)
{
    pick(3);
    // Solving row 10 hid its help cell, so this press is an error and does not use up the help.
    press(L, 10, kHelpColumn);
    EXPECT_EQ(s.error_count, 1);
    EXPECT_TRUE(cell(s, row_of(0), kHelpColumn)) << "the help stays on offer in the other rows";
}

TEST_F(Picks, AWrongPickOnAStruckOutCellKeepsItHidden)
{
    press(R, 10, 4);
    EXPECT_FALSE(cell(s, 10, 4));
    // Striking out a hidden cell again is free and does not bring it back.
    press(R, 10, 4);
    EXPECT_EQ(s.score, 100);
    press(L, 10, 4);
    EXPECT_EQ(s.error_count, 1);
    EXPECT_FALSE(cell(s, 10, 4));
}

TEST_F(Picks, StrikingOutTheRightDigitRevealsItButLeavesItsOtherButtons)
{
    // Striking out the row's own digit is an error, yet it solves the digit. Unlike a correct
    // pick, it leaves column 3 shown in the other rows.
    press(R, 10, 3);
    EXPECT_EQ(shown(10), "3");
    EXPECT_TRUE(cell(s, 4, 3));
    press(L, 4, 3);
    EXPECT_EQ(s.error_count, 2);
    // Free, because 3 is not the digit of row 4. Striking 3 in its own row again costs once more,
    // so three errors take 100 to 70.
    press(R, 4, 3);
    EXPECT_FALSE(cell(s, 4, 3));
    press(R, 10, 3);
    EXPECT_EQ(s.error_count, 3);
    EXPECT_EQ(s.score, 70);
    EXPECT_EQ(shown(10), "3");
}

TEST_F(Picks, TheScoreStopsAtTheBottomOfItsRange)
{
    // Three points above the minimum, so the 10 points of a wrong pick would overflow without the
    // stop.
    s.score = std::numeric_limits<int32_t>::min() + 3;
    press(L, 0, 0);
    EXPECT_EQ(s.score, std::numeric_limits<int32_t>::min());
}

TEST_F(Picks, TheErrorCountStopsAtTheTopOfItsRange)
{
    s.error_count = std::numeric_limits<int32_t>::max();
    press(L, 0, 0);
    EXPECT_EQ(s.error_count, std::numeric_limits<int32_t>::max());
}

TEST_F(Picks, TheScoreStopsAtTheTopOfItsRange)
{
    s.score = std::numeric_limits<int32_t>::max() - 3;
    // On a fresh board 9 earns 20 points, more than the 3 left below the maximum.
    pick(9);
    EXPECT_EQ(s.score, std::numeric_limits<int32_t>::max());
}

// --- completion ------------------------------------------------------------------------

// Picked one after another, the last digit is the only button left in its row, so it earns
// nothing: 2 + 4 + ... + 18 = 90 points.
TEST_F(Picks, APuzzleSolvedWithoutErrorsCarriesItsScore)
{
    for (int d = 0; d < 9; ++d)
        pick(d);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(s.open_message);
    pick(9);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Gratulation! Du hast die Aufgabe gelöst!\r\nBisher hast Du 190 Punkte.");
    EXPECT_EQ(s.open_message, messages[0]);
    // The points to carry are set as the message opens; the clock stops only when it is closed.
    EXPECT_EQ(s.carry_score, 190);
    EXPECT_TRUE(s.clock_running) << "the clock runs while the message is open";
    EXPECT_FALSE(out.clock_switched);

    close_message();
    EXPECT_FALSE(s.open_message);
    EXPECT_TRUE(out.clock_switched);
    EXPECT_FALSE(s.clock_running);
    EXPECT_EQ(s.carry_score, 190);
}

TEST_F(Picks, TicksWhileTheMessageIsOpenDoNotReachTheCarriedPoints)
{
    s.start_time = time.ms - 30'000;  // whole seconds 30: a tick takes a point
    s.charged_multiples = 3;          // seconds 0, 10 and 20 were charged before
    for (int d = 0; d < 10; ++d)
        pick(d);
    ASSERT_TRUE(s.open_message);
    play(TClockTick{});
    play(TClockTick{});
    EXPECT_TRUE(out.taken);
    close_message();
    EXPECT_EQ(s.score, 189) << "two ticks in second 30 take one point";
    EXPECT_EQ(s.carry_score, 190);

    TSeededRandom dealing(1);
    TGamePorts ports{dealing, time};
    TOutcome next;
    // The new task builds on the carried 190, not on the 189 left after the tick: 210 is 190 + 20.
    start_new_task(s, ports, 1, 1, next);
    EXPECT_EQ(s.score, 210);
}

TEST_F(Picks, APuzzleSolvedWithErrorsCarriesNothing)
{
    s.carry_score = 55;
    // One wrong pick before solving: 100 - 10 + 90 = 180. The old carry of 55 survives until the
    // message is closed, then drops to 0.
    press(L, 0, 0);
    for (int d = 0; d < 10; ++d)
        pick(d);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Gratulation! Du hast die Aufgabe gelöst!\r\nEndstand: 180 Punkte.");
    EXPECT_EQ(s.carry_score, 55) << "while the message is open";
    close_message();
    EXPECT_EQ(s.carry_score, 0);
    EXPECT_FALSE(s.clock_running);
}

TEST_F(Picks, EveryLeftPressAfterCompletionShowsTheMessageAgain)
{
    for (int d = 0; d < 10; ++d)
        pick(d);
    close_message();
    // Picking a found digit is no error, so text and carried points stay as they were.
    pick(4);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], messages[0]);
    EXPECT_FALSE(out.clock_switched) << "the clock stopped with the first message";
    close_message();
    EXPECT_EQ(s.carry_score, 190);

    // Row 4 belongs to digit 0, so picking 7 there is an error even now. The score falls to 180,
    // the text changes, and closing the message clears the carry.
    press(L, 4, 7);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2], "Gratulation! Du hast die Aufgabe gelöst!\r\nEndstand: 180 Punkte.");
    close_message();
    EXPECT_EQ(s.carry_score, 0);

    press(R, row_of(2), 2);  // a right press after completion still costs, without a message
    EXPECT_EQ(s.error_count, 2);
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_FALSE(s.open_message);
}

TEST_F(Picks, RevealingTheLastDigitByStrikingItOutLeavesTheClockRunning)
{
    for (int d = 0; d < 9; ++d)
        pick(d);
    // The strike solves 9 at the price of an error. Only a left press opens the message, so the
    // clock runs on although all digits are solved.
    press(R, row_of(9), 9);
    EXPECT_TRUE(all_digits_solved(s));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(s.open_message);
    EXPECT_TRUE(s.clock_running);

    press(L, 0, 0);  // the next left press anywhere finds the puzzle complete
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Endstand: "), std::string::npos);
    EXPECT_TRUE(s.clock_running);
    close_message();
    EXPECT_FALSE(s.clock_running);
}

TEST_F(Picks, HelpOnTheLastRowCompletesThePuzzle)
{
    for (int d = 0; d < 9; ++d)
        pick(d);
    press(L, row_of(9), kHelpColumn);
    ASSERT_EQ(messages.size(), 1u);
    // Help is not an error, so the remaining 140 points are carried.
    EXPECT_EQ(s.carry_score, 100 + 90 - 50);  // the last row is narrowed down: help earns nothing
}

TEST_F(Picks, ANegativeScoreShowsWithItsSign)
{
    s.score = 5;
    // Ten strikes on the right digits cost 10 each: 5 - 100 = -95. The left press then hits a
    // found digit, costs nothing and opens the message.
    for (int d = 0; d < 10; ++d)
        press(R, row_of(d), d);
    press(L, row_of(0), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Gratulation! Du hast die Aufgabe gelöst!\r\nEndstand: -95 Punkte.");
}

}  // namespace
}  // namespace raz
