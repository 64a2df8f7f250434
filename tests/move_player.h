#pragma once

// Plays moves on a state that the test keeps, through the rules that every front end uses.

#include "game_printers.h"
#include "new_task.h"
#include "session.h"
#include "state_changes.h"

#include <gtest/gtest.h>

#include <optional>

namespace raz::testing {

// The outcome of a move that was not taken: nothing to show.
inline TOutcome not_taken()
{
    TOutcome out;
    out.taken = false;
    return out;
}

// Keeps the outcome of the last move, and checks every move on the way: one that is not
// taken changes nothing and reports nothing else, and one that is taken reports every change
// that a front end shows.
class TMovePlayer {
public:
    TMovePlayer(TGameState& s, TRandomSource& random, TTimeSource& time) : s_(s), ports_{random, time} {}

    TOutcome play(const TMove& move)
    {
        const TGameState before = s_;
        last = apply_move(s_, ports_, move);
        const std::string played = ::testing::PrintToString(move);
        if (!last.taken) {
            EXPECT_EQ(changed_fields(before, s_), "") << played << " was not taken";
            EXPECT_EQ(last, not_taken()) << played << " was not taken";
        }
        EXPECT_EQ(unshown_changes(before, s_, last), "") << "after " << played;
        return last;
    }

    // A mouse press on the answer grid; one that makes no move (the middle button) changes
    // nothing and shows nothing.
    TOutcome press(TMouseButton button, int row, int column)
    {
        const std::optional<TMove> move = move_for_press(button, row, column);
        if (move)
            return play(*move);
        // Not returned as a copy of last: GCC 12 at -O2 then warns that the copy of its
        // empty message may read uninitialised memory.
        last = TOutcome{};
        return TOutcome{};
    }

    // Start-up with the operand digit counts given.
    TOutcome start(int operand_digits_1, int operand_digits_2)
    {
        const TGameState before = s_;
        last = TOutcome{};
        start_game(s_, ports_, operand_digits_1, operand_digits_2, last);
        EXPECT_EQ(unshown_changes(before, s_, last), "") << "after start-up";
        return last;
    }

    TOutcome last;

private:
    TGameState& s_;
    TGamePorts ports_;
};

}  // namespace raz::testing
