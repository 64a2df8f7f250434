#include "board.h"
#include "generator.h"
#include "new_task.h"
#include "seeded_random.h"

#include "game_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <iterator>
#include <vector>

namespace raz {
namespace {

TEST(KeepsBasicRules, EachRuleBrokenAloneRejectsThePuzzle)
{
    // Keeps all four rules; the 0 comes only from 6 + 4 = 10, the 6 from nowhere else.
    constexpr TEquations kKeeper{{
        {8, 7, 1, true}, {9, 8, 1, true}, {5, 3, 8, false}, {7, 5, 12, false}, {8, 5, 13, false},
        {7, 2, 9, false}, {9, 7, 2, true}, {5, 2, 7, false}, {4, 9, 13, false}, {6, 4, 10, false},
    }};
    const struct {
        const char* change;
        std::size_t index;
        TEquation replacement;
        bool kept;
    } cases[] = {
        {"none", 0, kKeeper[0], true},
        {"the same numbers in another order", 7, {2, 5, 7, false}, true},
        {"a negative result: a subtraction that did not fit", 0, {15, 3, -10, true}, false},
        {"a digit missing: no 6", 9, {2, 8, 10, false}, false},
        {"the 0 and the 6 only in 106", 9, {98, 8, 106, false}, true},
        {"a negative operand", 5, {-7, 2, 9, false}, false},
        {"an equation repeated", 8, {8, 5, 13, false}, false},
        {"an equation repeated with the other operator", 8, {8, 5, 13, true}, false},
        {"a is 0", 5, {0, 9, 9, false}, false},
        {"b is 0", 5, {9, 0, 9, false}, false},
        {"c is 0", 5, {7, 7, 0, true}, false},
    };
    for (const auto& c : cases) {
        TEquations puzzle = kKeeper;
        puzzle[c.index] = c.replacement;
        EXPECT_EQ(keeps_basic_rules(puzzle), c.kept) << c.change;
    }
}

TEST(DrawEquation, SubtractionSwapsOperandsAndMarksMisfitsWithMinusTen)
{
    const struct {
        const char* what;
        int32_t first_bound, second_bound;
        std::deque<int32_t> ints;
        double real;
        TEquation drawn;
    } cases[] = {
        {"3 − 15 with a one-digit first operand: 15 − 3 no longer fits", 10, 100, {3, 15}, 0.7, {15, 3, -10, true}},
        {"2 − 7 swapped to 7 − 2", 10, 100, {2, 7}, 0.9, {7, 2, 5, true}},
        {"a real of exactly 0.5 adds", 10, 100, {4, 4}, 0.5, {4, 4, 8, false}},
        {"two-digit operands: 12 − 40 swapped to 40 − 12", 100, 100, {12, 40}, 0.6, {40, 12, 28, true}},
    };
    for (const auto& c : cases) {
        testing::TScriptedRandom random(c.ints, {c.real});
        EXPECT_EQ(draw_equation(random, c.first_bound, c.second_bound), c.drawn) << c.what;
    }
}

// 4 + 6 = 10 reads just as well as 6 + 4 = 10, and no other equation holds a 4 or a 6.
constexpr TEquations kAmbiguous{{
    {8, 7, 1, true}, {9, 8, 1, true}, {5, 3, 8, false}, {7, 5, 12, false}, {8, 5, 13, false},
    {7, 2, 9, false}, {9, 7, 2, true}, {5, 2, 7, false}, {4, 6, 10, false}, {5, 7, 12, false},
}};

TEST(UniqueSolution, RejectsAPuzzleWithASecondReading)
{
    ASSERT_TRUE(keeps_basic_rules(kAmbiguous));
    // The second reading: swap the symbols of 4 and 6 and every equation still holds.
    TEquations swapped = kAmbiguous;
    std::swap(swapped[8].a, swapped[8].b);
    EXPECT_TRUE(std::is_permutation(swapped.begin(), swapped.end(), kAmbiguous.begin(),
                                    [](const TEquation& p, const TEquation& q) { return p.c == q.c; }));
    EXPECT_EQ(swapped[8].a + swapped[8].b, swapped[8].c);
    EXPECT_FALSE(has_unique_solution(kAmbiguous));
}

TEST(UniqueSolution, AcceptsAPuzzlePinnedDownByItsEquations)
{
    // Equation 9 made 4 + 9 = 13: 4 and 6 now play different parts.
    TEquations pinned = kAmbiguous;
    pinned[8] = {4, 9, 13, false};
    pinned[9] = {6, 4, 10, false};
    ASSERT_TRUE(keeps_basic_rules(pinned));
    EXPECT_TRUE(has_unique_solution(pinned));
}

// The value of x when each of its digits d is read as reading[d].
int32_t read_as(int32_t x, const std::array<int, 10>& reading)
{
    const std::string text = std::to_string(x);
    int32_t value = 0;
    for (char c : text)
        value = value * 10 + reading[static_cast<std::size_t>(c - '0')];
    return value;
}

TEST(UniqueSolution, NumbersOfTwoSymbolsNeverStartWithZero)
{
    const struct {
        const char* second_reading;
        TEquations equations;
        std::array<int, 10> reading;  // digit d read as reading[d]
    } cases[] = {
        {"10 read as 09 and 12 as 04",
         {{{8, 6, 2, true}, {2, 6, 8, false}, {3, 3, 6, false}, {3, 4, 7, false}, {3, 7, 10, false},
           {9, 3, 12, false}, {2, 3, 5, false}, {3, 2, 5, false}, {7, 3, 10, false}, {6, 2, 8, false}}},
         {9, 0, 4, 1, 7, 5, 2, 8, 6, 3}},
        // No 0 occurs; its symbol would take the 1 while every 1x is read as 0x.
        {"operands and results 1x read as 0x",
         {{{2, 5, 7, false}, {19, 17, 2, true}, {9, 5, 4, true}, {19, 3, 16, true}, {8, 2, 6, true},
           {14, 2, 16, false}, {14, 5, 19, false}, {16, 13, 3, true}, {13, 5, 18, false}, {17, 13, 4, true}}},
         {1, 0, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second_reading);
        // The second reading would hold if numbers could start with 0.
        for (const TEquation& q : c.equations) {
            const int32_t a = read_as(q.a, c.reading);
            const int32_t b = read_as(q.b, c.reading);
            EXPECT_EQ(q.minus ? a - b : a + b, read_as(q.c, c.reading));
        }
        EXPECT_TRUE(has_unique_solution(c.equations));
    }
}

TEST(GeneratePuzzle, StartsAnewRightAfterASubtractionThatDoesNotFit)
{
    // Attempt 1: 3 + 4 = 7 fits; 5 − 20 is swapped to 20 − 5, which does not fit a one-digit
    // first operand, so the attempt ends there. Attempt 2 draws a puzzle that keeps every rule.
    const TEquations accepted{{
        {8, 7, 1, true}, {9, 8, 1, true}, {5, 3, 8, false}, {7, 5, 12, false}, {8, 5, 13, false},
        {7, 2, 9, false}, {9, 7, 2, true}, {5, 2, 7, false}, {4, 9, 13, false}, {6, 4, 10, false},
    }};
    std::deque<int32_t> ints{3, 4, 5, 20};
    std::deque<double> reals{0.2, 0.9};
    for (const TEquation& e : accepted) {
        ints.insert(ints.end(), {e.a, e.b});
        reals.push_back(e.minus ? 0.75 : 0.25);
    }
    testing::TScriptedRandom random(ints, reals);
    TGenerationCounts counts;
    EXPECT_EQ(generate_puzzle(random, 1, 2, counts), accepted);
    EXPECT_EQ(random.unused(), 0u) << "no draw left for the rest of the first attempt";
    EXPECT_EQ(counts.attempts, 2);
    EXPECT_EQ(counts.kept_basic_rules, 1);
}

struct TOperandSetting {
    int32_t digits_1;
    int32_t digits_2;
};

class NewTaskDraws : public ::testing::TestWithParam<TOperandSetting> {};

// A new task draws what the generator draws from the seed, then what the board reset draws,
// and nothing else. The generator draws per equation a below the first bound, b below the
// second, then the real that picks the operator; the board reset 100 swaps of two indexes
// below 10. (How the draws become equations and attempts is pinned by the scripted tests
// above.)
TEST_P(NewTaskDraws, TheGeneratorsDrawsThenTheBoardResets)
{
    const auto [digits_1, digits_2] = GetParam();
    for (uint32_t seed : {3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TSeededRandom seeded(seed);
        testing::TRecordingRandom random(seeded);
        testing::TManualTime time;
        TGamePorts ports{random, time};
        TGameState s;
        TOutcome out;
        start_new_task(s, ports, digits_1, digits_2, out);

        TSeededRandom alone(seed);
        testing::TRecordingRandom generator(alone);
        TGenerationCounts counts;
        EXPECT_EQ(generate_puzzle(generator, digits_1, digits_2, counts), s.equations);
        testing::TRecordingRandom board(alone);
        TGameState reset;
        TOutcome reset_out;
        reset_board(reset, board, reset_out);
        EXPECT_EQ(reset.symbol_of_digit, s.symbol_of_digit);
        std::vector<testing::TRecordingRandom::TDraw> both = generator.draws;
        both.insert(both.end(), board.draws.begin(), board.draws.end());
        EXPECT_TRUE(random.draws == both) << "a new task draws " << random.draws.size() << " numbers, the generator "
                                          << generator.draws.size() << " and the board reset " << board.draws.size();

        const auto& draws = generator.draws;
        ASSERT_EQ(draws.size() % 3, 0u);
        for (std::size_t i = 0; i < draws.size(); i += 3) {
            ASSERT_EQ(draws[i].n, operand_bound(digits_1)) << "draw " << i << " is a";
            ASSERT_EQ(draws[i + 1].n, operand_bound(digits_2)) << "draw " << i + 1 << " is b";
            ASSERT_TRUE(draws[i + 2].is_real()) << "draw " << i + 2 << " picks the operator";
        }
        if (digits_1 == 1 && digits_2 == 2) {
            EXPECT_LT(std::ssize(draws), 3 * kEquationCount * counts.attempts)
                << "attempts end at their first subtraction that does not fit";
        }
        EXPECT_EQ(board.draws.size(), 200u);
        for (const auto& draw : board.draws)
            EXPECT_EQ(draw.n, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(AllOperandSettings, NewTaskDraws,
                         ::testing::Values(TOperandSetting{1, 1}, TOperandSetting{2, 1}, TOperandSetting{1, 2},
                                           TOperandSetting{2, 2}),
                         [](const auto& info) {
                             return std::to_string(info.param.digits_1) + "_" + std::to_string(info.param.digits_2);
                         });

TEST(LargestResult, IsZeroWhenNoResultIsPositive)
{
    TEquations e{};
    EXPECT_EQ(largest_result(e), 0);
    e[3].c = 169;
    e[7].c = 15;
    EXPECT_EQ(largest_result(e), 169);
}

}  // namespace
}  // namespace raz
