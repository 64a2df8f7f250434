/*
 * Tests what a board reset, a new task and the start of a game do to the state. The reset tests
 * control the shuffle of symbols through seeded, scripted or constant random sources and check
 * which fields stay as they were. The NewTask tests call start_new_task or start_game on a state
 * with leftovers from earlier play, using a clock set by hand. They then read both the state and
 * the outcome flags, which tell a front end what changed.
 */
#include "board.h"
#include "generator.h"
#include "new_task.h"
#include "seeded_random.h"

#include "game_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <limits>

namespace raz {
namespace {

using testing::TConstantRandom;
using testing::TManualTime;

TEST(ResetBoard, StartsAFreshBoardAndLeavesThePuzzleAlone)
{
    TGameState s;
    // The fields start with values that differ from those of a fresh board, so one that is wrongly
    // kept or wrongly reset shows up below.
    s.equations[0] = {12, 3, 15, false};
    s.max_result = 15;
    s.score = 77;
    s.carry_score = 5;
    s.start_time = 1234;
    s.error_count = 4;
    s.digit_solved.fill(true);
    const TGameState before = s;

    TSeededRandom random(3);
    TOutcome out;
    reset_board(s, random, out);

    // Sorting makes the check independent of the shuffle: a permutation sorts to 0..9, while a
    // lost or doubled symbol does not.
    auto sorted = s.symbol_of_digit;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<int32_t, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (const auto& row : s.candidates)
        EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](bool shown) { return shown; }));
    EXPECT_TRUE(std::none_of(s.digit_solved.begin(), s.digit_solved.end(), [](bool b) { return b; }));
    EXPECT_EQ(s.error_count, 0);
    EXPECT_TRUE(out.error_label);
    EXPECT_TRUE(out.task_panel);
    EXPECT_TRUE(out.answer_panel);

    EXPECT_EQ(s.equations, before.equations);
    EXPECT_EQ(s.max_result, 15);
    EXPECT_EQ(s.score, 77);
    EXPECT_EQ(s.carry_score, 5);
    EXPECT_EQ(s.start_time, 1234);
}

TEST(ResetBoard, MakesOneHundredSwapsOfTwoDrawnIndexes)
{
    // Swap 0 and 1, then 2 and 7, then 0 and 7; the other 97 swaps draw one index twice.
    std::deque<int32_t> draws{0, 1, 2, 7, 0, 7};
    // k runs from 3 to 99, which adds 97 pairs to the six draws above: 200 draws for 100 swaps.
    for (int k = 3; k < 100; ++k)
        draws.insert(draws.end(), {k % 10, k % 10});
    testing::TScriptedRandom random(draws);
    TGameState s;
    TOutcome out;
    reset_board(s, random, out);
    // From the identity, the first swap puts 1 at index 0 and 0 at index 1, the second puts 7 at
    // index 2 and 2 at index 7, and the third exchanges the ends to 2 at index 0 and 1 at index 7.
    EXPECT_EQ(s.symbol_of_digit, (std::array<int32_t, 10>{2, 0, 7, 3, 4, 5, 6, 1, 8, 9}));
    // A reset with only 99 swaps would give the same order but leave two draws unused.
    EXPECT_EQ(random.unused(), 0u);
}

TEST(ResetBoard, SwapsThatDrawTheSameIndexKeepTheIdentity)
{
    TGameState s;
    // The reversed order has to disappear, because the shuffle starts from the identity and not
    // from the symbols of the last board.
    s.symbol_of_digit = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    TConstantRandom random;
    TOutcome out;
    reset_board(s, random, out);
    EXPECT_EQ(s.symbol_of_digit, (std::array<int32_t, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

class NewTask : public ::testing::Test {
protected:
    void new_task(int operand_digits_1 = 1, int operand_digits_2 = 1)
    {
        // Flags left from an earlier deal in the same test must not satisfy a later check.
        out = {};
        start_new_task(s, ports, operand_digits_1, operand_digits_2, out);
    }

    TGameState s;
    TSeededRandom random{9};
    TManualTime time;
    TGamePorts ports{random, time};
    TOutcome out;
};

TEST_F(NewTask, StartsFromTheCarriedPointsPlusTwentyAndRestartsTheTime)
{
    s.carry_score = 135;
    s.score = -40;
    s.error_count = 3;
    time.ms = 50'000;
    new_task();
    // 135 + 20 = 155; the old score of -40 plays no part, and the carried points are used up.
    EXPECT_EQ(s.score, 155);
    EXPECT_EQ(s.carry_score, 0);
    EXPECT_EQ(s.start_time, 50'000);
    EXPECT_TRUE(s.clock_running);
    EXPECT_TRUE(out.clock_switched);
    EXPECT_EQ(s.error_count, 0);
    EXPECT_TRUE(out.error_label);
    EXPECT_EQ(s.max_result, largest_result(s.equations));
    EXPECT_TRUE(out.task_panel);
    EXPECT_TRUE(out.answer_panel);
    EXPECT_FALSE(out.operand_digits) << "the player's choice already shows what the task read";
}

TEST_F(NewTask, LeavesARunningClockInItsRhythm)
{
    s.clock_running = true;
    s.charged_multiples = 5;
    time.ms = 70'000;
    new_task();
    EXPECT_TRUE(s.clock_running);
    EXPECT_FALSE(out.clock_switched) << "a running clock is not started again";
    EXPECT_EQ(s.start_time, 70'000);
    // The elapsed time starts again at 0, so a count left at 5 would let the new task run for 50 s
    // without a deduction.
    EXPECT_EQ(s.charged_multiples, 0);
}

TEST_F(NewTask, DealsWithTheOperandDigitsAskedForAnyOtherCountBeingTwo)
{
    const struct {
        int asked_1, asked_2;
        // Only a request for 1 stays 1; 0, -1 and 7 all become 2.
        int32_t digits_1, digits_2;
    } cases[] = {{1, 1, 1, 1}, {2, 1, 2, 1}, {1, 2, 1, 2}, {2, 2, 2, 2}, {0, 1, 2, 1}, {-1, 7, 2, 2}};
    for (const auto& c : cases) {
        new_task(c.asked_1, c.asked_2);
        EXPECT_EQ(s.operand_digits_1, c.digits_1);
        EXPECT_EQ(s.operand_digits_2, c.digits_2);
        for (const TEquation& e : s.equations) {
            // The bound is exclusive. Only the upper limit is checked, so a small operand passes
            // for two digits as well.
            EXPECT_LT(e.a, operand_bound(c.digits_1));
            EXPECT_LT(e.b, operand_bound(c.digits_2));
        }
    }
}

TEST_F(NewTask, TheScoreStopsAtTheTopOfItsRange)
{
    // Adding 20 would pass the maximum by 15, so the sum has to stop there instead of wrapping.
    s.carry_score = std::numeric_limits<int32_t>::max() - 5;
    new_task();
    EXPECT_EQ(s.score, std::numeric_limits<int32_t>::max());
}

TEST_F(NewTask, StartUpZeroesTheCountersAndDealsTheFirstTask)
{
    s.score = 99;
    s.carry_score = 99;
    s.error_count = 9;
    s.operand_digits_1 = 2;
    start_game(s, ports, 1, 2, out);
    // Zero carried points plus 20; a carry of 99 that survived would give 119.
    EXPECT_EQ(s.score, 20);
    EXPECT_EQ(s.carry_score, 0);
    EXPECT_EQ(s.error_count, 0);
    EXPECT_EQ(s.operand_digits_1, 1);
    EXPECT_EQ(s.operand_digits_2, 2);
    EXPECT_TRUE(s.clock_running);
    EXPECT_TRUE(out.clock_switched);
    EXPECT_TRUE(out.task_panel && out.answer_panel) << "the first task is on the board";
}

}  // namespace
}  // namespace raz
