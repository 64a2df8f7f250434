#include "generator.h"
#include "seeded_random.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One whole new puzzle, with its rejected attempts, per operand setting. The counters give
// the mean attempts per puzzle and the mean uniqueness checks (attempts that kept the four
// basic rules).
void BM_GeneratePuzzle(benchmark::State& state)
{
    const auto digits_1 = static_cast<int32_t>(state.range(0));
    const auto digits_2 = static_cast<int32_t>(state.range(1));
    raz::TSeededRandom random(1);
    raz::TGenerationCounts counts;
    for (auto _ : state)
        benchmark::DoNotOptimize(raz::generate_puzzle(random, digits_1, digits_2, counts));
    state.counters["attempts"] =
        benchmark::Counter(static_cast<double>(counts.attempts), benchmark::Counter::kAvgIterations);
    state.counters["unique_checks"] =
        benchmark::Counter(static_cast<double>(counts.kept_basic_rules), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GeneratePuzzle)->Args({1, 1})->Args({1, 2})->Args({2, 1})->Args({2, 2})->ArgNames({"d1", "d2"});

// One attempt drawn whole and judged on the four basic rules.
void BM_AttemptWithBasicRules(benchmark::State& state)
{
    raz::TSeededRandom random(1);
    raz::TEquations attempt;
    for (auto _ : state) {
        for (raz::TEquation& e : attempt)
            e = raz::draw_equation(random, 10, 10);
        benchmark::DoNotOptimize(raz::keeps_basic_rules(attempt));
    }
}
BENCHMARK(BM_AttemptWithBasicRules);

// One uniqueness check, per operand setting, taken in turn over 64 accepted puzzles.
void BM_UniqueSolution(benchmark::State& state)
{
    const auto digits_1 = static_cast<int32_t>(state.range(0));
    const auto digits_2 = static_cast<int32_t>(state.range(1));
    raz::TSeededRandom random(2);
    std::vector<raz::TEquations> puzzles;
    for (int i = 0; i < 64; ++i)
        puzzles.push_back(raz::generate_puzzle(random, digits_1, digits_2));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(raz::has_unique_solution(puzzles[next]));
        next = (next + 1) % puzzles.size();
    }
}
BENCHMARK(BM_UniqueSolution)->Args({1, 1})->Args({1, 2})->Args({2, 1})->Args({2, 2})->ArgNames({"d1", "d2"});

}  // namespace
