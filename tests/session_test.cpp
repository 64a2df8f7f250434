/*
 * Plays moves on a started puzzle and checks both the outcome handed back and the state left
 * behind. TGame keeps one state, random source and manual clock for its player, so a test can
 * solve the puzzle, set the time and read the state directly. The tests depend on order: the last
 * right claim opens the message, ticks go on behind it, closing stops the clock, and a new task
 * takes up the carried points. The session test follows that course beside a TGame with the same
 * seed.
 */
#include "example_list.h"
#include "session.h"
#include "seeded_random.h"

#include "example_puzzles.h"
#include "game_fakes.h"
#include "move_player.h"
#include "state_changes.h"
#include "state_lookups.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace raz {
namespace {

using testing::changed_fields;
using testing::TManualTime;
using testing::TMovePlayer;

// The mapping checks no bounds: a position off the grid is passed on in the move, and the rules
// decide what it means. Column 10 is special to the left button alone.
TEST(MoveForPress, TheButtonMakesTheMove)
{
    const struct {
        TMouseButton button;
        int row, column;
        std::optional<TMove> move;
    } cases[] = {
        {TMouseButton::left, 4, 7, TClaim{4, 7}},
        {TMouseButton::left, 4, 0, TClaim{4, 0}},
        {TMouseButton::left, 4, 10, THelp{4}},
        {TMouseButton::left, 0, 10, THelp{0}},  // beside the grid: the rules count it as an error
        {TMouseButton::left, 4, 11, TClaim{4, 11}},
        {TMouseButton::left, -7, 500, TClaim{-7, 500}},
        {TMouseButton::right, 4, 7, TStrikeOut{4, 7}},
        {TMouseButton::right, 4, 10, TStrikeOut{4, 10}},  // the rules do nothing with it
        {TMouseButton::right, -1, -1, TStrikeOut{-1, -1}},
        {TMouseButton::middle, 4, 7, std::nullopt},
        {TMouseButton::middle, 4, 10, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(move_for_press(c.button, c.row, c.column), c.move)
            << "button " << static_cast<int>(c.button) << " at " << c.row << ", " << c.column;
    }
}

// A game started as at start-up, whose puzzle the test solves by claiming each digit in its
// row: without an error, the last digit stands alone in its row and earns nothing.
struct TGame {
    TGame() { player.start(1, 1); }

    int row_of(int digit) const { return testing::row_of_digit(s, digit); }
    TOutcome play(const TMove& move) { return player.play(move); }
    void solve()
    {
        // From the start score of 20, digits 0 to 8 earn (1 + 1) · (digit + 1), 90 points in all,
        // and digit 9 nothing, so a faultless solve ends at 110. The tenth claim opens the closing
        // message.
        for (int d = 0; d < 10; ++d)
            play(TClaim{row_of(d), d});
    }
    // A tick that many milliseconds after the task's start.
    TOutcome tick_at(int64_t elapsed_ms)
    {
        // Set from the task's start, not added to the current time: tick_at(900) and then
        // tick_at(10'400) are 9.5 seconds apart. A new task moves start_time, and later calls
        // count from there.
        time.ms = s.start_time + elapsed_ms;
        return play(TClockTick{});
    }

    // The player below works on these three, so they have to be declared before it: members are
    // initialised in the order of their declaration.
    TGameState s;
    TSeededRandom random{7};
    TManualTime time;
    TMovePlayer player{s, random, time};
};

class ClosingMessage : public ::testing::Test, protected TGame {};

TEST_F(ClosingMessage, WhileItIsOpenOnlyTicksAndClosingAreTaken)
{
    solve();
    ASSERT_TRUE(s.open_message);
    const std::string message = *s.open_message;
    // The digit after the right one of row 1, 9 wrapping to 0, so the move is on the grid but
    // wrong.
    const int wrong_digit = (digit_of_row(s, 1) + 1) % 10;
    const TMove refused[] = {
        TClaim{row_of(3), 3},  // would open the message again
        TClaim{1, wrong_digit},
        TClaim{0, 0},
        THelp{row_of(5)},
        TStrikeOut{row_of(3), 3},  // would count an error
        TStrikeOut{1, wrong_digit},
        TNewTask{2, 2},
        TNextExample{example_list()},
        TChoosePictureSet{3},
    };
    for (const TMove& move : refused) {
        SCOPED_TRACE(::testing::PrintToString(move));
        const TGameState before = s;
        const TOutcome out = play(move);
        EXPECT_FALSE(out.taken);
        EXPECT_EQ(out, testing::not_taken()) << "nothing to show";
        EXPECT_EQ(changed_fields(before, s), "");
    }

    // A point goes for each ten-second mark reached, the one at 0 included: 900 ms gives 900 /
    // 10'000 + 1 = 1 mark, 10'400 ms gives 2, and the first is not charged again.
    const int32_t score = s.score;
    TOutcome out = tick_at(900);
    EXPECT_TRUE(out.taken);
    EXPECT_EQ(out.clock_label_ms, 900);
    EXPECT_EQ(s.score, score - 1) << "second 0";
    out = tick_at(10'400);
    EXPECT_EQ(s.score, score - 2) << "second 10";
    EXPECT_EQ(s.open_message, message);

    out = play(TCloseMessage{});
    EXPECT_TRUE(out.taken);
    EXPECT_FALSE(s.open_message);
    EXPECT_TRUE(out.clock_switched);
    EXPECT_FALSE(s.clock_running);
    EXPECT_FALSE(out.message);

    // All ten digits are still solved, so claiming one again completes the puzzle once more and
    // brings the message back.
    out = play(TClaim{row_of(3), 3});
    EXPECT_TRUE(out.taken) << "once closed, the board takes moves again";
    EXPECT_TRUE(out.message);
}

TEST(ClosingTheMessage, SettlesTheCarriedPoints)
{
    const struct {
        const char* what;
        bool with_error;
        bool carries;  // the score at completion; otherwise nothing
    } cases[] = {
        {"solved without errors", false, true},
        {"solved with an error", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TGame game;
        game.s.carry_score = 33;  // left from before, as far as the rules can tell
        if (c.with_error)
            game.play(TClaim{0, 0});
        game.solve();
        ASSERT_TRUE(game.s.open_message);
        const int32_t at_completion = game.s.score;
        // A faultless solve stores its score at completion: 110 stays carried while the ticks take
        // the score to 108, and the next task starts at 130. With an error the old 33 stays until
        // closing sets it to 0, and the next task starts at 20.
        EXPECT_EQ(game.s.carry_score, c.carries ? at_completion : 33) << "while the message is open";

        game.tick_at(900);
        game.tick_at(10'100);
        ASSERT_EQ(game.s.score, at_completion - 2) << "the ticks behind the message took their points";
        game.play(TCloseMessage{});
        const int32_t carried = c.carries ? at_completion : 0;
        EXPECT_EQ(game.s.carry_score, carried);

        game.play(TNewTask{1, 1});
        EXPECT_EQ(game.s.score, carried + 20);
        EXPECT_EQ(game.s.carry_score, 0);
    }
}

TEST(ClosingTheMessage, WithNoMessageOpenChangesNothing)
{
    const struct {
        const char* what;
        bool solve_and_close;
    } cases[] = {
        {"during a puzzle, the clock running", false},
        {"after the message was closed, the clock stopped", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TGame game;
        if (c.solve_and_close) {
            game.solve();
            game.play(TCloseMessage{});
        }
        const TGameState before = game.s;
        TOutcome out = game.play(TCloseMessage{});
        // Whether such a close counts as taken is left open: the flag is set to the default
        // outcome's value, and the comparison covers the other fields.
        out.taken = true;
        EXPECT_EQ(out, TOutcome{}) << "nothing to show";
        EXPECT_EQ(changed_fields(before, game.s), "");
    }
}

TEST(ClockTickMove, AStoppedClockDoesNotTick)
{
    TGame game;
    game.solve();
    game.play(TCloseMessage{});
    ASSERT_FALSE(game.s.clock_running);
    const int32_t score = game.s.score;

    TOutcome out = game.tick_at(20'500);
    EXPECT_FALSE(out.taken);
    EXPECT_FALSE(out.clock_label_ms) << "the clock label keeps the last time shown";
    EXPECT_EQ(game.s.score, score);

    // An example after a finished puzzle is played without the clock; a new task starts it.
    game.play(TNextExample{example_list()});
    EXPECT_FALSE(game.s.clock_running);
    EXPECT_FALSE(game.tick_at(31'000).taken);
    EXPECT_EQ(game.s.score, score);
    out = game.play(TNewTask{1, 1});
    EXPECT_TRUE(out.clock_switched);
    EXPECT_TRUE(game.s.clock_running);
    EXPECT_TRUE(game.tick_at(900).taken);
}

TEST(ClockTickMove, NeverStartedClockDoesNotTick)
{
    TGameState s;
    TSeededRandom random(1);
    TManualTime time;
    TMovePlayer player(s, random, time);
    EXPECT_FALSE(player.play(TClockTick{}).taken);
}

TEST(StoredExamples, LoadInTurnWithTheirOperandDigits)
{
    // An example takes 43 entries: its marker, two operand items and 40 equation values. So the
    // markers stand at 0 and 43, and the closing one at 86.
    const std::vector<std::string>& items = example_list();
    ASSERT_EQ(items.size(), 87u);
    EXPECT_EQ(items[0], "[0");
    EXPECT_EQ(items[43], "[1");
    EXPECT_EQ(items[86], "[#");

    TGame game;
    const struct {
        const TEquations* equations;
        int32_t max_result;
        int digits;  // of both operands
    } loads[] = {{&testing::kExample0, 15, 1}, {&testing::kExample1, 169, 2}, {&testing::kExample0, 15, 1}};
    // The third load shows that the turn goes back to the first example after the second.
    for (const auto& load : loads) {
        const int32_t score = game.s.score;
        const TOutcome out = game.play(TNextExample{items});
        EXPECT_EQ(game.s.equations, *load.equations);
        EXPECT_EQ(game.s.max_result, load.max_result);
        EXPECT_EQ(out.operand_digits, (std::array<int, 2>{load.digits, load.digits}));
        EXPECT_EQ(game.s.operand_digits_1, load.digits);
        EXPECT_EQ(game.s.operand_digits_2, load.digits);
        EXPECT_EQ(game.s.score, score) << "no bonus and no reset";
    }
}

// The session a front end holds plays by the same rules as apply_move on a state of one's own.
TEST(GameSession, PlaysATaskFromStartUpToTheNextTask)
{
    TSeededRandom random(7);
    TManualTime time;
    TGameSession session(random, time);
    TOutcome out = session.start(1, 1);
    EXPECT_TRUE(out.task_panel && out.answer_panel && out.error_label && out.clock_switched);
    EXPECT_EQ(session.state().score, 20);
    EXPECT_TRUE(session.state().clock_running);

    TGame same;  // the same seed and time, played through apply_move
    EXPECT_EQ(changed_fields(session.state(), same.s), "");

    for (int d = 0; d < 10; ++d) {
        const int row = testing::row_of_digit(session.state(), d);
        out = session.apply(TClaim{row, d});
        EXPECT_EQ(out, same.play(TClaim{row, d})) << "digit " << d;
    }
    ASSERT_TRUE(out.message);
    EXPECT_EQ(session.state().open_message, out.message);
    EXPECT_FALSE(session.apply(TNewTask{1, 1}).taken);

    // Moves the session's clock alone; the other game has its own and is not played any further.
    time.ms = session.state().start_time + 900;
    EXPECT_TRUE(session.apply(TClockTick{}).taken);
    const int32_t carried = session.state().carry_score;
    // The points were carried at the last claim, before this tick took its point: 110 against a
    // score of 109.
    EXPECT_EQ(carried, session.state().score + 1);

    out = session.apply(TCloseMessage{});
    EXPECT_TRUE(out.clock_switched);
    EXPECT_FALSE(session.state().clock_running);
    out = session.apply(TNewTask{2, 2});
    EXPECT_TRUE(out.clock_switched);
    EXPECT_EQ(session.state().score, carried + 20);
    EXPECT_EQ(session.state().operand_digits_1, 2);
}

}  // namespace
}  // namespace raz
