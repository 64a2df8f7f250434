// The generator against the judges written apart from it: the whole-attempt reference
// generator and the brute-force count of readings.

#include "generator.h"
#include "seeded_random.h"

#include "reference_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <string>
#include <vector>

namespace raz {
namespace {

using testing::broken_rule;
using testing::brute_force_unique;
using testing::generate_by_whole_attempts;

struct TOperandSetting {
    int32_t digits_1;
    int32_t digits_2;
};

std::string setting_name(const ::testing::TestParamInfo<TOperandSetting>& info)
{
    return std::to_string(info.param.digits_1) + "_" + std::to_string(info.param.digits_2);
}

// With equal digit counts or a two-digit first operand no subtraction misfits, so the
// generator draws exactly what whole attempts draw and deals the same puzzles.
class SameDrawsAsWholeAttempts : public ::testing::TestWithParam<TOperandSetting> {};

TEST_P(SameDrawsAsWholeAttempts, SameSeedSamePuzzlesAfterTheSameAttempts)
{
    const auto [digits_1, digits_2] = GetParam();
    for (uint32_t seed : {1u, 2u, 3u}) {
        TSeededRandom random(seed);
        TSeededRandom reference_random(seed);
        TGenerationCounts counts;
        TGenerationCounts reference_counts;
        for (int i = 0; i < 25; ++i) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", puzzle " + std::to_string(i));
            const TEquations puzzle = generate_puzzle(random, digits_1, digits_2, counts);
            const TEquations reference = generate_by_whole_attempts(reference_random, digits_1, digits_2,
                                                                    reference_counts);
            ASSERT_EQ(puzzle, reference);
            ASSERT_EQ(counts.attempts, reference_counts.attempts);
            ASSERT_EQ(counts.kept_basic_rules, reference_counts.kept_basic_rules);
            EXPECT_EQ(broken_rule(puzzle, digits_1, digits_2), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NoSubtractionMisfits, SameDrawsAsWholeAttempts,
                         ::testing::Values(TOperandSetting{1, 1}, TOperandSetting{2, 1}, TOperandSetting{2, 2}),
                         setting_name);

// Mean and standard error of a sample.
struct TSample {
    double sum = 0;
    double sum_of_squares = 0;
    int n = 0;

    void add(double x)
    {
        sum += x;
        sum_of_squares += x * x;
        ++n;
    }
    double mean() const { return sum / n; }
    double squared_error() const { return (sum_of_squares - sum * sum / n) / (n - 1) / n; }
};

// Difference of two sample means in standard errors.
double z_score(const TSample& p, const TSample& q)
{
    return (p.mean() - q.mean()) / std::sqrt(p.squared_error() + q.squared_error());
}

// Features of accepted puzzles whose distribution must not change.
struct TPuzzleFeatures {
    TSample attempts;
    TSample subtractions;  // per puzzle
    TSample result_sum;    // per puzzle
    TSample first_a;

    void add(const TEquations& puzzle, int64_t attempt_count)
    {
        attempts.add(static_cast<double>(attempt_count));
        double minus = 0;
        double results = 0;
        for (const TEquation& e : puzzle) {
            minus += e.minus ? 1 : 0;
            results += e.c;
        }
        subtractions.add(minus);
        result_sum.add(results);
        first_a.add(puzzle[0].a);
    }
};

// A one-digit first operand with a two-digit second: most attempts end early, at a
// subtraction that does not fit, so the draws differ from whole attempts; the accepted
// puzzles must still be distributed alike.
TEST(DistributionAsWholeAttempts, OneDigitFirstOperandTwoDigitSecond)
{
    constexpr int kReferencePuzzles = 80;
    constexpr int kPuzzles = 2000;
    TPuzzleFeatures reference;
    TPuzzleFeatures generated;
    {
        TSeededRandom random(11);
        TGenerationCounts counts;
        for (int i = 0; i < kReferencePuzzles; ++i) {
            const int64_t before = counts.attempts;
            const TEquations puzzle = generate_by_whole_attempts(random, 1, 2, counts);
            ASSERT_EQ(broken_rule(puzzle, 1, 2), "");
            reference.add(puzzle, counts.attempts - before);
        }
    }
    {
        TSeededRandom random(12);
        TGenerationCounts counts;
        for (int i = 0; i < kPuzzles; ++i) {
            const int64_t before = counts.attempts;
            const TEquations puzzle = generate_puzzle(random, 1, 2, counts);
            ASSERT_EQ(broken_rule(puzzle, 1, 2), "");
            generated.add(puzzle, counts.attempts - before);
        }
        // Every attempt that kept the four basic rules needed a uniqueness check; nearly all pass.
        EXPECT_LT(counts.kept_basic_rules, kPuzzles * 11 / 10);
    }
    const struct {
        const char* feature;
        const TSample& generated;
        const TSample& reference;
    } features[] = {
        {"attempts per puzzle", generated.attempts, reference.attempts},
        {"subtractions per puzzle", generated.subtractions, reference.subtractions},
        {"sum of the results", generated.result_sum, reference.result_sum},
        {"a of the first equation", generated.first_a, reference.first_a},
    };
    for (const auto& f : features) {
        const double z = z_score(f.generated, f.reference);
        EXPECT_LT(std::abs(z), 4.0) << f.feature << ": " << f.generated.mean() << " against "
                                    << f.reference.mean() << " of whole attempts";
    }
    // 80 whole-attempt puzzles pin their mean of about 1,800 attempts only to some ±11 %, so
    // the means are compared in standard errors here; the long run of the generator check
    // compares 10,000 puzzles of each, to about ±1.4 %.
}

// Attempts that keep the four basic rules, from a seed, drawn equation by equation and
// given up at a misfit (only the attempts matter here, not how often they come).
std::vector<TEquations> rule_keeping_attempts(uint32_t seed, int32_t digits_1, int32_t digits_2, int count)
{
    TSeededRandom random(seed);
    std::vector<TEquations> attempts;
    while (static_cast<int>(attempts.size()) < count) {
        TEquations attempt;
        bool fits = true;
        for (TEquation& e : attempt) {
            e = draw_equation(random, operand_bound(digits_1), operand_bound(digits_2));
            fits = fits && e.c >= 0;
            if (!fits)
                break;
        }
        if (fits && keeps_basic_rules(attempt))
            attempts.push_back(attempt);
    }
    return attempts;
}

class UniquenessAgainstBruteForce : public ::testing::TestWithParam<TOperandSetting> {};

// Brute force is slow, so it judges every attempt the check calls ambiguous and the first
// hundred it calls unique; the generator check program judges every accepted puzzle.
TEST_P(UniquenessAgainstBruteForce, AgreesOnAcceptedAndAmbiguousAttempts)
{
    const auto [digits_1, digits_2] = GetParam();
    const bool one_two = digits_1 == 1 && digits_2 == 2;
    int unique = 0;
    int ambiguous = 0;
    for (const TEquations& attempt : rule_keeping_attempts(21, digits_1, digits_2, one_two ? 300 : 3000)) {
        const bool verdict = has_unique_solution(attempt);
        if (verdict && unique >= 100)
            continue;
        ++(verdict ? unique : ambiguous);
        ASSERT_EQ(verdict, brute_force_unique(attempt)) << ::testing::PrintToString(attempt);
    }
    EXPECT_EQ(unique, 100);
    // Attempts with a second reading are rare, and rarest with two digits on both sides.
    if (!one_two && !(digits_1 == 2 && digits_2 == 2)) {
        EXPECT_GE(ambiguous, 15);
    }
    RecordProperty("ambiguous", ambiguous);
}

// Equations that hold but break the basic rules: zeros, repeats, digits missing, few
// symbols; the search must count readings right there too.
TEST(UniqueSolutionAgainstBruteForce, AgreesOnEquationsOutsideTheBasicRules)
{
    TSeededRandom random(31);
    int unique = 0;
    int ambiguous = 0;
    for (int i = 0; i < 300; ++i) {
        const int32_t bound = i % 3 == 0 ? 13 : i % 3 == 1 ? 30 : 100;  // small bounds: few digits
        TEquations equations;
        for (TEquation& e : equations) {
            e.a = random.next_int(bound);
            e.b = random.next_int(bound);
            e.minus = random.next_int(2) == 1;
            if (e.minus && e.b > e.a)
                std::swap(e.a, e.b);
            e.c = e.minus ? e.a - e.b : e.a + e.b;
        }
        const bool expected = brute_force_unique(equations);
        ++(expected ? unique : ambiguous);
        ASSERT_EQ(has_unique_solution(equations), expected) << ::testing::PrintToString(equations);
    }
    EXPECT_GT(unique, 30);
    EXPECT_GT(ambiguous, 20);
}

INSTANTIATE_TEST_SUITE_P(AllOperandSettings, UniquenessAgainstBruteForce,
                         ::testing::Values(TOperandSetting{1, 1}, TOperandSetting{2, 1}, TOperandSetting{1, 2},
                                           TOperandSetting{2, 2}),
                         setting_name);

}  // namespace
}  // namespace raz
