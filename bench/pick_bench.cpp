#include "busy_board.h"
#include "panels.h"
#include "picks.h"
#include "picture_renderer.h"

#include <benchmark/benchmark.h>

namespace {

// The window as far as a pick reaches it: each redraw composes its panel off-screen.
class TComposingWindow final : public raz::TGameWindow {
public:
    explicit TComposingWindow(const raz::TGameState& s) : s_(s) {}

    void write_error_label(int32_t) override {}
    void write_score_label(int32_t) override {}
    void write_clock_label(int64_t) override {}
    void redraw_task_panel() override { benchmark::DoNotOptimize(raz::compose_task_panel(s_, pictures_, 1.0)); }
    void redraw_answer_panel() override { benchmark::DoNotOptimize(raz::compose_answer_panel(s_, pictures_, 1.0)); }
    void set_clock_enabled(bool) override {}
    void show_message(const std::string&) override {}
    int operand_item(raz::TOperandGroup) const override { return 1; }
    void set_operand_item(raz::TOperandGroup, int) override {}

private:
    const raz::TGameState& s_;
    raz::TPictureRenderer pictures_;
};

// One correct left pick end to end: the rules, then both panels composed anew.
void BM_LeftPickWithRedraws(benchmark::State& state)
{
    const raz::TGameState fresh = busy_board();
    raz::TGameState s = fresh;
    TComposingWindow window(s);
    const int digit = 4;
    const int row = fresh.symbol_of_digit[digit] + 1;
    window.redraw_task_panel();  // every picture rendered once, as after start-up
    window.redraw_answer_panel();
    for (auto _ : state) {
        s = fresh;
        raz::apply_pick(s, window, raz::TMouseButton::left, row, digit);
    }
}
BENCHMARK(BM_LeftPickWithRedraws)->Unit(benchmark::kMicrosecond);

}  // namespace
