#include "worksheet_puzzles.h"

#include "new_task.h"
#include "seeded_random.h"

namespace raz {
namespace {

// The game's view of a window that shows nothing: its operand groups hold the worksheet's
// settings.
class TNoWindow final : public TGameWindow {
public:
    TNoWindow(int item_1, int item_2) : items_{item_1, item_2} {}
    void write_error_label(int32_t) override {}
    void write_score_label(int32_t) override {}
    void write_clock_label(int64_t) override {}
    void redraw_task_panel() override {}
    void redraw_answer_panel() override {}
    void set_clock_enabled(bool) override {}
    void show_message(const std::string&) override {}
    int operand_item(TOperandGroup group) const override { return items_[group == TOperandGroup::first ? 0 : 1]; }
    void set_operand_item(TOperandGroup, int) override {}

private:
    int items_[2];
};

class TNoTime final : public TTimeSource {
public:
    int64_t now_ms() override { return 0; }
};

}  // namespace

std::vector<TGameState> worksheet_puzzles(uint32_t seed, int count, int operand_digits_1, int operand_digits_2,
                                          int32_t symbol_set_base)
{
    TNoWindow window(operand_digits_1 == 1 ? 0 : 1, operand_digits_2 == 1 ? 0 : 1);
    TSeededRandom random(seed);
    TNoTime time;
    TGamePorts ports{window, random, time};
    TGameState state;
    std::vector<TGameState> puzzles;
    for (int n = 0; n < count; ++n) {
        if (n == 0)
            start_game(state, ports);
        else
            start_new_task(state, ports);
        state.symbol_set_base = symbol_set_base;
        puzzles.push_back(state);
    }
    return puzzles;
}

}  // namespace raz
