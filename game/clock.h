#pragma once

#include "ports.h"
#include "state.h"

namespace raz {

// One tick of the game clock (about every 900 ms while it runs): shows the time since the
// task began and takes a point whenever the whole seconds are a multiple of ten.
void Timer1Timer(TGameState& s, TTimeSource& time, TGameWindow& window);

}  // namespace raz
