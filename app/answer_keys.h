#pragma once

#include "grid_cursor.h"

#include <Qt>

#include <optional>

// A key of the answer panel as a key of the grid (grid_cursor.h), which does the same in the
// window and in the page: arrows, Home and End move the cursor; Space claims its cell (or
// takes its help), Delete, Backspace and X strike it out; 0..9 (main and keypad) claim that
// digit for the cursor's row, "?" takes its help. Ctrl, Alt and Meta make every key no key of
// the grid; so does Shift, except where it is part of typing the character: the digits and "?".
struct TAnswerKey {
    raz::TGridKey key;
    int digit = 0;
    bool operator==(const TAnswerKey&) const = default;
};
std::optional<TAnswerKey> answer_key(int key, Qt::KeyboardModifiers modifiers);
