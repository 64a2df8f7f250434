/*
 * Sends one game state through a row of set numbers with choose_picture_set, and checks after each
 * call the symbol base and a fresh outcome, and at the end that symbols, solved digits and score
 * are as before.
 */
#include "picture_sets.h"

#include <gtest/gtest.h>

namespace raz {
namespace {

TEST(PictureSets, TheSetNumberPicksTheSetAndBothPanelsAreRedrawn)
{
    // -1 and 4 lie outside 0 to 3 and give 14070, as 3 does; the closing 0 shows the state can
    // still leave it.
    const struct {
        int set;
        int32_t base;
    } cases[] = {{0, 14050}, {1, 14060}, {2, 14030}, {3, 14070}, {-1, 14070}, {4, 14070}, {0, 14050}};
    TGameState s;
    s.symbol_of_digit = {3, 7, 0, 9, 1, 5, 8, 2, 6, 4};
    s.digit_solved[4] = true;
    s.score = 31;
    const TGameState before = s;
    for (const auto& c : cases) {
        TOutcome out;
        choose_picture_set(s, c.set, out);
        EXPECT_EQ(s.symbol_set_base, c.base) << "set " << c.set;
        TOutcome both_panels;
        both_panels.task_panel = both_panels.answer_panel = true;
        EXPECT_EQ(out, both_panels) << "set " << c.set << ": both panels, nothing else";
    }
    EXPECT_EQ(s.symbol_of_digit, before.symbol_of_digit);
    EXPECT_EQ(s.digit_solved, before.digit_solved);
    EXPECT_EQ(s.score, before.score);
}

}  // namespace
}  // namespace raz
