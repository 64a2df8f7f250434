/*
 * Deals a series of puzzles by driving a game session from a seed and copying its state after each
 * deal; a count of 0 or less gives an empty list.
 */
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
    std::vector<TGameState> puzzles;
    for (int n = 0; n < count; ++n) {
        if (n == 0)
            game.start(operand_digits_1, operand_digits_2);
        else
            game.apply(TNewTask{operand_digits_1, operand_digits_2});
        puzzles.push_back(game.state());
        // Only the copy gets the picture set, so the session deals on from its own unchanged
        // state.
        puzzles.back().symbol_set_base = symbol_set_base;
    }
    return puzzles;
}

}  // namespace raz
