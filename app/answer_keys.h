#pragma once

#include "panel_geometry.h"

#include <Qt>

// What a key does in the answer panel, for the keyboard cursor at a cell of the grid.
struct TAnswerKey {
    enum class TKind { none, move, press };
    TKind kind = TKind::none;
    raz::TGridCell cell{0, 0};  // the cursor's new cell, or the cell pressed
    Qt::MouseButton button = Qt::NoButton;  // the mouse button the press stands for

    bool operator==(const TAnswerKey&) const = default;
};

// Arrows move the cursor one cell within rows 1..10 and columns 0..10, Home and End to the
// first column and to the help column; Space is a left press on the cursor's cell, Delete,
// Backspace and X a right press; 0..9 (main and keypad) a left press on that digit of the
// cursor's row, "?" on its help. Ctrl, Alt and Meta make every key nothing; so does Shift,
// except where it is part of typing the character: the digits and "?".
TAnswerKey answer_key(int key, Qt::KeyboardModifiers modifiers, raz::TGridCell cursor);
