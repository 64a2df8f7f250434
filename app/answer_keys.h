#pragma once

#include "moves.h"
#include "panel_geometry.h"

#include <Qt>

// What a key does in the answer panel, for the keyboard cursor at a cell of the grid.
struct TAnswerKey {
    enum class TKind { none, move, play };
    TKind kind = TKind::none;
    raz::TGridCell cell{0, 0};  // the cursor's new cell
    raz::TMove play;            // the move the key makes

    bool operator==(const TAnswerKey&) const = default;
};

// Arrows move the cursor one cell within rows 1..10 and columns 0..10, Home and End to the
// first column and to the help column; Space claims the cursor's cell (or takes its help),
// Delete, Backspace and X strike it out; 0..9 (main and keypad) claim that digit for the
// cursor's row, "?" takes its help. Ctrl, Alt and Meta make every key nothing; so does Shift,
// except where it is part of typing the character: the digits and "?".
TAnswerKey answer_key(int key, Qt::KeyboardModifiers modifiers, raz::TGridCell cursor);
