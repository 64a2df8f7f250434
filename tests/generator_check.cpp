// Generator check: deals many puzzles per operand setting from fixed seeds and checks each
// against judges written apart from the generator, and checks the generator against the
// same generator run as whole attempts.
//
//   generator_check [puzzles] [puzzles with a one-digit first and a two-digit second operand]
//
// For every setting it reports the mean attempts per accepted puzzle of the generator and
// of the whole-attempt reference (with the z-score of their difference), the mean attempts
// the four basic rules alone would take, the brute-force verdicts compared with the
// generator's uniqueness check, rule violations and the time taken. Exit code 1 on any
// violation, disagreement, differing puzzle where the draws must match, or a difference of
// the means beyond four standard errors.

#include "generator.h"
#include "seeded_random.h"

#include "reference_generator.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using raz::TEquations;
using raz::TGenerationCounts;

struct TSetting {
    int32_t digits_1;
    int32_t digits_2;
    const char* known_figure;  // mean attempts of the four basic rules with a uniform source
};

// Mean and standard error of the attempts per puzzle.
struct TAttemptStats {
    double sum = 0;
    double sum_of_squares = 0;
    int64_t puzzles = 0;

    void add(int64_t attempts)
    {
        const auto x = static_cast<double>(attempts);
        sum += x;
        sum_of_squares += x * x;
        ++puzzles;
    }
    double mean() const { return sum / static_cast<double>(puzzles); }
    double squared_error() const
    {
        const auto n = static_cast<double>(puzzles);
        const double variance = (sum_of_squares - sum * sum / n) / (n > 1 ? n - 1 : 1);
        return variance / n;
    }
};

bool check_setting(const TSetting& setting, int64_t puzzles, uint32_t seed)
{
    const auto started = std::chrono::steady_clock::now();
    raz::TSeededRandom generator_random(seed);
    raz::TSeededRandom reference_random(seed);
    TGenerationCounts generator_counts;
    TGenerationCounts reference_counts;
    TAttemptStats generator_stats;
    TAttemptStats reference_stats;
    int64_t violations = 0;
    int64_t judged_unique = 0;
    int64_t judged_ambiguous = 0;
    int64_t disagreements = 0;
    int64_t differing_puzzles = 0;
    std::string first_problem;

    const auto note = [&first_problem](const std::string& problem) {
        if (first_problem.empty())
            first_problem = problem;
    };
    const auto judged = [&](const TEquations& attempt, bool unique) {
        ++(unique ? judged_unique : judged_ambiguous);
        if (raz::has_unique_solution(attempt) != unique) {
            ++disagreements;
            note("uniqueness check disagrees with brute force");
        }
    };

    for (int64_t i = 0; i < puzzles; ++i) {
        const int64_t generator_before = generator_counts.attempts;
        const TEquations puzzle =
            raz::generate_puzzle(generator_random, setting.digits_1, setting.digits_2, generator_counts);
        generator_stats.add(generator_counts.attempts - generator_before);

        const int64_t reference_before = reference_counts.attempts;
        const TEquations reference = raz::testing::generate_by_whole_attempts(
            reference_random, setting.digits_1, setting.digits_2, reference_counts, judged);
        reference_stats.add(reference_counts.attempts - reference_before);

        for (const TEquations* p : {&puzzle, &reference}) {
            const std::string broken = raz::testing::broken_rule(*p, setting.digits_1, setting.digits_2);
            if (!broken.empty()) {
                ++violations;
                note(broken);
            }
        }
        if (!raz::testing::brute_force_unique(puzzle)) {
            ++violations;
            note("accepted puzzle with a second reading");
        }
        if (puzzle != reference)
            ++differing_puzzles;
    }

    // With equal digit counts, or a two-digit first operand, no subtraction misfits: the
    // generator then draws exactly as whole attempts do, and deals the same puzzles.
    const bool draws_match = !(setting.digits_1 == 1 && setting.digits_2 == 2);
    const double z = (generator_stats.mean() - reference_stats.mean()) /
                     std::sqrt(generator_stats.squared_error() + reference_stats.squared_error());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto ratio = [](const TGenerationCounts& c) {
        return static_cast<double>(c.attempts) / static_cast<double>(c.kept_basic_rules);
    };

    std::printf("%d+%d: %lld puzzles from seed %u, %.1f s\n", setting.digits_1, setting.digits_2,
                static_cast<long long>(puzzles), seed, seconds);
    std::printf("  attempts per puzzle, all five rules: generator %.2f ± %.2f, whole attempts %.2f ± %.2f "
                "(z = %+.2f)\n",
                generator_stats.mean(), std::sqrt(generator_stats.squared_error()), reference_stats.mean(),
                std::sqrt(reference_stats.squared_error()), std::isfinite(z) ? z : 0.0);
    std::printf("  attempts per puzzle, four basic rules alone: generator %.2f, whole attempts %.2f "
                "(known figure: %s)\n",
                ratio(generator_counts), ratio(reference_counts), setting.known_figure);
    std::printf("  rule-keeping whole attempts judged by brute force: %lld unique, %lld with a second "
                "reading; %lld disagreements with the generator's check\n",
                static_cast<long long>(judged_unique), static_cast<long long>(judged_ambiguous),
                static_cast<long long>(disagreements));
    std::printf("  rule violations (every puzzle of both, uniqueness by brute force): %lld; "
                "puzzles differing from whole attempts: %lld (%s)\n",
                static_cast<long long>(violations), static_cast<long long>(differing_puzzles),
                draws_match ? "must be 0" : "draws differ, compared in distribution");
    const bool ok = violations == 0 && disagreements == 0 && (!draws_match || differing_puzzles == 0) &&
                    !(std::abs(z) > 4.0);
    if (!first_problem.empty())
        std::printf("  first problem: %s\n", first_problem.c_str());
    std::printf("  %s\n", ok ? "ok" : "FAILED");
    return ok;
}

int64_t count_argument(int argc, char* argv[], int index, int64_t fallback)
{
    if (argc <= index)
        return fallback;
    const long long n = std::atoll(argv[index]);
    return n > 0 ? n : fallback;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int64_t puzzles = count_argument(argc, argv, 1, 1000);
    const int64_t puzzles_1_2 = count_argument(argc, argv, 2, puzzles / 10 > 0 ? puzzles / 10 : 1);
    const TSetting settings[] = {
        {1, 1, "about 60"},
        {1, 2, "about 1,800"},
        {2, 1, "about 4"},
        {2, 2, "fewer than 2"},
    };
    bool ok = true;
    uint32_t seed = 1;
    for (const TSetting& s : settings) {
        const bool one_two = s.digits_1 == 1 && s.digits_2 == 2;
        ok = check_setting(s, one_two ? puzzles_1_2 : puzzles, seed++) && ok;
    }
    std::printf("%s\n", ok ? "all checks passed" : "CHECKS FAILED");
    return ok ? 0 : 1;
}
