// Tells which answer row each digit has in the first puzzle that a seed deals at start-up, as
// `razuraviziv --seed SEED` shows it with both operands of one digit:
//   deal SEED   prints ten lines "DIGIT ROW", digits 0 to 9
// scripts/screenshot uses it to make right picks.

#include "new_task.h"
#include "ports.h"
#include "seeded_random.h"
#include "state.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A window that shows nothing and has the first item of both operand groups selected, as at
// start-up.
class TNoWindow final : public raz::TGameWindow {
public:
    void write_error_label(int32_t) override {}
    void write_score_label(int32_t) override {}
    void write_clock_label(int64_t) override {}
    void redraw_task_panel() override {}
    void redraw_answer_panel() override {}
    void set_clock_enabled(bool) override {}
    void show_message(const std::string&) override {}
    int operand_item(raz::TOperandGroup) const override { return 0; }
    void set_operand_item(raz::TOperandGroup, int) override {}
};

class TStoppedTime final : public raz::TTimeSource {
public:
    int64_t now_ms() override { return 0; }
};

}  // namespace

int main(int argc, char* argv[])
{
    uint32_t seed = 0;
    const char* end = argc == 2 ? argv[1] + std::strlen(argv[1]) : nullptr;
    if (argc != 2 || std::from_chars(argv[1], end, seed).ptr != end || argv[1] == end) {
        std::fprintf(stderr, "usage: deal SEED   (SEED a whole number of 0 to 4294967295)\n");
        return 2;
    }
    TNoWindow window;
    raz::TSeededRandom random(seed);
    TStoppedTime time;
    raz::TGamePorts ports{window, random, time};
    raz::TGameState state;
    raz::start_game(state, ports);
    for (int digit = 0; digit < 10; ++digit)
        std::printf("%d %d\n", digit, state.symbol_of_digit[static_cast<size_t>(digit)] + 1);
    return 0;
}
