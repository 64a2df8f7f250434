#include "generator.h"
#include "seeded_random.h"

#include "game_fakes.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace raz {
namespace {

TEST(MarkDigitsUsed, MarksEveryPlaceOfTheNumber)
{
    const struct {
        int32_t x;
        std::set<int> digits;
    } cases[] = {
        {7, {7}}, {0, {0}}, {10, {1, 0}}, {105, {1, 0, 5}}, {198, {1, 9, 8}}, {1234, {1, 2, 3, 4}},
        {-10, {0}},  // the marker of a subtraction whose operands do not fit
    };
    for (const auto& c : cases) {
        TUsedFlags used{};
        mark_digits_used(c.x, used);
        for (int d = 0; d < 10; ++d)
            EXPECT_EQ(used[static_cast<std::size_t>(d)], c.digits.count(d) == 1) << "x = " << c.x << ", digit " << d;
    }
}

TEST(DrawAttempt, SubtractionSwapsOperandsAndMarksMisfitsWithMinusTen)
{
    // Equation 1: 3 − 15 with a one-digit first operand: swapped to 15 − 3, which no longer fits.
    // Equation 2: 2 − 7 swapped to 7 − 2 = 5. Equation 3: r = 0.5 exactly is an addition.
    std::deque<int32_t> ints{3, 15, 2, 7, 4, 4};
    std::deque<double> reals{0.7, 0.9, 0.5};
    for (int i = 3; i < kEquationCount; ++i) {
        ints.insert(ints.end(), {1, 1});
        reals.push_back(0.0);
    }
    testing::TScriptedRandom random(ints, reals);
    const TEquations e = draw_attempt(random, 10, 100);
    EXPECT_EQ(e[0], (TEquation{15, 3, -10, true}));
    EXPECT_EQ(e[1], (TEquation{7, 2, 5, true}));
    EXPECT_EQ(e[2], (TEquation{4, 4, 8, false}));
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
    const TEquations e{{
        {8, 6, 2, true}, {2, 6, 8, false}, {3, 3, 6, false}, {3, 4, 7, false}, {3, 7, 10, false},
        {9, 3, 12, false}, {2, 3, 5, false}, {3, 2, 5, false}, {7, 3, 10, false}, {6, 2, 8, false},
    }};
    ASSERT_TRUE(keeps_basic_rules(e));
    // A second reading would hold if 10 could be read as 09 and 12 as 04.
    const std::array<int, 10> reading{9, 0, 4, 1, 7, 5, 2, 8, 6, 3};
    for (const TEquation& q : e) {
        const int32_t a = read_as(q.a, reading);
        const int32_t b = read_as(q.b, reading);
        EXPECT_EQ(q.minus ? a - b : a + b, read_as(q.c, reading));
    }
    EXPECT_TRUE(has_unique_solution(e));
}

struct TOperandSetting {
    int32_t digits_1;
    int32_t digits_2;
};

class GeneratedPuzzle : public ::testing::TestWithParam<TOperandSetting> {};

TEST_P(GeneratedPuzzle, KeepsEveryRuleOverManySeeds)
{
    const auto [digits_1, digits_2] = GetParam();
    const int32_t bound_1 = operand_bound(digits_1);
    const int32_t bound_2 = operand_bound(digits_2);
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TSeededRandom random(seed);
        const TEquations puzzle = generate_puzzle(random, digits_1, digits_2);
        TUsedFlags used{};
        std::set<std::tuple<int32_t, int32_t, int32_t>> seen;
        for (const TEquation& e : puzzle) {
            EXPECT_GE(e.a, 1);
            EXPECT_LT(e.a, bound_1);
            EXPECT_GE(e.b, 1);
            EXPECT_LT(e.b, bound_2);
            EXPECT_GE(e.c, 1);
            EXPECT_EQ(e.c, e.minus ? e.a - e.b : e.a + e.b);
            if (e.minus) {
                EXPECT_GT(e.a, e.b);
            }
            EXPECT_TRUE(seen.insert({e.a, e.b, e.c}).second) << "repeated equation";
            for (int32_t x : {e.a, e.b, e.c})
                mark_digits_used(x, used);
        }
        EXPECT_EQ(std::count(used.begin(), used.end(), true), 10);
        EXPECT_TRUE(has_unique_solution(puzzle));
        if (digits_1 == 1 && digits_2 == 1) {
            // The 0 can only come from a result of 10.
            EXPECT_GE(largest_result(puzzle), 10);
            EXPECT_LE(largest_result(puzzle), 18);
            EXPECT_TRUE(std::any_of(puzzle.begin(), puzzle.end(),
                                    [](const TEquation& e) { return !e.minus && e.c == 10; }));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllOperandSettings, GeneratedPuzzle,
                         ::testing::Values(TOperandSetting{1, 1}, TOperandSetting{2, 1}, TOperandSetting{1, 2},
                                           TOperandSetting{2, 2}),
                         [](const auto& info) {
                             return std::to_string(info.param.digits_1) + "_" + std::to_string(info.param.digits_2);
                         });

TEST(GeneratePuzzle, TheSameSeedDealsTheSamePuzzle)
{
    TSeededRandom first(42);
    TSeededRandom second(42);
    EXPECT_EQ(generate_puzzle(first, 2, 2), generate_puzzle(second, 2, 2));
}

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
