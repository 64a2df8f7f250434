#include "busy_board.h"
#include "panel_surfaces.h"
#include "picture_renderer.h"

#include <benchmark/benchmark.h>

namespace {

// A full redraw of both panels with the pictures already rendered: what every pick costs.
void BM_RedrawBothPanels(benchmark::State& state)
{
    const qreal dpr = static_cast<qreal>(state.range(0));
    const raz::TGameState s = busy_board();
    raz::TPictureRenderer pictures;
    TPanelSurfaces window(dpr);
    for (auto _ : state) {
        window.paint_task(s, pictures);
        window.paint_answer(s, pictures);
    }
}
BENCHMARK(BM_RedrawBothPanels)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same redraw with an empty picture cache: the first redraw after start-up, where each
// picture is played once from its record (the records themselves are loaded once, see
// BM_LoadPictureRecords).
void BM_RedrawBothPanelsColdCache(benchmark::State& state)
{
    const raz::TGameState s = busy_board();
    TPanelSurfaces window(1.0);
    for (auto _ : state) {
        raz::TPictureRenderer pictures;
        window.paint_task(s, pictures);
        window.paint_answer(s, pictures);
    }
}
BENCHMARK(BM_RedrawBothPanelsColdCache)->Unit(benchmark::kMicrosecond);

}  // namespace
