#include "busy_board.h"
#include "panels.h"
#include "picture_renderer.h"
#include "session.h"

#include <benchmark/benchmark.h>

namespace {

class TNoTime final : public raz::TTimeSource {
public:
    int64_t now_ms() override { return 0; }
};

// One correct claim end to end: the rules, then both panels composed anew as its outcome asks.
void BM_LeftPickWithRedraws(benchmark::State& state)
{
    const raz::TGameState fresh = busy_board();
    raz::TGameState s = fresh;
    TNoTime time;
    raz::TSeededRandom random(1);
    raz::TGamePorts ports{random, time};
    raz::TPictureRenderer pictures;
    const int digit = 4;
    const int row = fresh.symbol_of_digit[digit] + 1;
    // Every picture rendered once, as after start-up.
    benchmark::DoNotOptimize(raz::compose_task_panel(s, pictures, 1.0));
    benchmark::DoNotOptimize(raz::compose_answer_panel(s, pictures, 1.0));
    for (auto _ : state) {
        s = fresh;
        const raz::TOutcome out = raz::apply_move(s, ports, raz::TClaim{row, digit});
        if (out.task_panel)
            benchmark::DoNotOptimize(raz::compose_task_panel(s, pictures, 1.0));
        if (out.answer_panel)
            benchmark::DoNotOptimize(raz::compose_answer_panel(s, pictures, 1.0));
    }
}
BENCHMARK(BM_LeftPickWithRedraws)->Unit(benchmark::kMicrosecond);

}  // namespace
