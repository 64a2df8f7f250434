#include "busy_board.h"
#include "panel_surfaces.h"
#include "picture_renderer.h"
#include "session.h"

#include <benchmark/benchmark.h>

namespace {

class TNoTime final : public raz::TTimeSource {
public:
    int64_t now_ms() override { return 0; }
};

// One correct claim end to end: the rules, then both panels painted anew as its outcome asks.
void BM_LeftPickWithRedraws(benchmark::State& state)
{
    const raz::TGameState fresh = busy_board();
    raz::TGameState s = fresh;
    TNoTime time;
    raz::TSeededRandom random(1);
    raz::TGamePorts ports{random, time};
    raz::TPictureRenderer pictures;
    TPanelSurfaces window(1.0);
    const int digit = 4;
    const int row = fresh.symbol_of_digit[digit] + 1;
    // Every picture rendered once, as after start-up.
    window.paint_task(s, pictures);
    window.paint_answer(s, pictures);
    for (auto _ : state) {
        s = fresh;
        const raz::TOutcome out = raz::apply_move(s, ports, raz::TClaim{row, digit});
        if (out.task_panel)
            window.paint_task(s, pictures);
        if (out.answer_panel)
            window.paint_answer(s, pictures);
    }
}
BENCHMARK(BM_LeftPickWithRedraws)->Unit(benchmark::kMicrosecond);

}  // namespace
