#include "worksheet_puzzles.h"

#include "seeded_random.h"
#include "session.h"

namespace raz {
namespace {

class TNoTime final : public TTimeSource {
public:
    int64_t now_ms() override { return 0; }
};

}  // namespace

std::vector<TGameState> worksheet_puzzles(uint32_t seed, int count, int operand_digits_1, int operand_digits_2,
                                          int32_t symbol_set_base)
{
    TSeededRandom random(seed);
    TNoTime time;
    TGameSession game(random, time);
    const int item_1 = operand_digits_1 == 1 ? 0 : 1;
    const int item_2 = operand_digits_2 == 1 ? 0 : 1;
    std::vector<TGameState> puzzles;
    for (int n = 0; n < count; ++n) {
        if (n == 0)
            game.start(item_1, item_2);
        else
            game.apply(TNewTask{item_1, item_2});
        puzzles.push_back(game.state());
        puzzles.back().symbol_set_base = symbol_set_base;
    }
    return puzzles;
}

}  // namespace raz
