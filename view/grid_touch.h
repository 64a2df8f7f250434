#pragma once

// How a finger plays the answer grid, the same in every front end: a tap claims the cell it
// lifts from; a finger held still for kLongPressMs strikes its cell out; one that slides more
// than kTouchSlopPx from where it came down presses nothing. The slop is about a fingertip's
// wobble, well under a cell's 40, in the screen's logical pixels (CSS pixels on the page).

namespace raz {

inline constexpr int kLongPressMs = 500;
inline constexpr int kTouchSlopPx = 12;

}  // namespace raz
