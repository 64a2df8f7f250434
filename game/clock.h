#pragma once

#include "outcome.h"
#include "ports.h"
#include "state.h"

namespace raz {

// How often the game clock ticks while it runs, in every front end.
inline constexpr int kClockTickMs = 900;

// One tick of the game clock (about every kClockTickMs while it runs): shows the time since the
// task began and takes one point for each multiple of ten seconds (0, 10, 20, ...) that the
// task has reached since the last point was taken. Each multiple is charged exactly once,
// so two ticks in one such second cost one point, and a multiple that no tick fell into
// (the event loop was busy) is charged at the next tick.
void clock_tick(TGameState& s, TTimeSource& time, TOutcome& out);

}  // namespace raz
