#include "generator.h"
#include "seeded_random.h"

#include <benchmark/benchmark.h>

namespace {

// One whole new puzzle, with its rejected attempts, per operand setting.
void BM_GeneratePuzzle(benchmark::State& state)
{
    const auto digits_1 = static_cast<int32_t>(state.range(0));
    const auto digits_2 = static_cast<int32_t>(state.range(1));
    raz::TSeededRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(raz::generate_puzzle(random, digits_1, digits_2));
}
BENCHMARK(BM_GeneratePuzzle)->Args({1, 1})->Args({1, 2})->Args({2, 1})->Args({2, 2});

// One attempt drawn and judged on the four basic rules: the inner loop of the generator.
void BM_AttemptWithBasicRules(benchmark::State& state)
{
    raz::TSeededRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(raz::keeps_basic_rules(raz::draw_attempt(random, 10, 10)));
}
BENCHMARK(BM_AttemptWithBasicRules);

// The uniqueness check, run on every attempt that keeps the four basic rules.
void BM_UniqueSolution(benchmark::State& state)
{
    raz::TSeededRandom random(static_cast<uint32_t>(state.range(0)));
    const raz::TEquations puzzle = raz::generate_puzzle(random, static_cast<int32_t>(state.range(0)),
                                                        static_cast<int32_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(raz::has_unique_solution(puzzle));
}
BENCHMARK(BM_UniqueSolution)->Arg(1)->Arg(2);

}  // namespace
