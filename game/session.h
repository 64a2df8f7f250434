#pragma once

#include "moves.h"
#include "outcome.h"
#include "ports.h"
#include "state.h"

namespace raz {

// The one game that a front end drives: it hands in moves and shows what their outcomes say
// changed, reading everything else from the state. Randomness and time come in through the
// ports, so that a seed deals the same puzzles and a test can move the clock.
class TGameSession {
public:
    TGameSession(TRandomSource& random, TTimeSource& time);

    // Start-up: fresh counters and the first task with the given operand digit counts.
    TOutcome start(int operand_digits_1, int operand_digits_2);

    // While the closing message is open only ticks and TCloseMessage are taken, as a modal
    // message blocks the board and the controls.
    TOutcome apply(const TMove& move);

    const TGameState& state() const { return state_; }

private:
    TGameState state_;
    TGamePorts ports_;
};

// The same rules on a state of one's own, for front ends and tests that keep the state.
TOutcome apply_move(TGameState& s, TGamePorts& ports, const TMove& move);

}  // namespace raz
