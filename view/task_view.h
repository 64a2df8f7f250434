#pragma once

#include "panel_places.h"
#include "state.h"

#include <string>
#include <string_view>
#include <vector>

namespace raz {

// How an equation's digits show: solved ones as their digit pictures (the task panel during
// play), or every digit as its symbol, as dealt (a worksheet).
enum class TSolvedDigits { as_digits, as_symbols };

// One thing an equation shows, in reading order: a digit as a picture, or a sign as text.
struct TTaskGlyphView {
    char sign = 0;        // '+', '-' or '='; 0 for a picture
    std::string spoken;   // a sign as a screen reader says it: "plus", "minus", "gleich"
    int picture = 0;      // the picture's id; 0 for a number that is no digit (an edited list)
    int size = 0;         // its pixel size (square)
    std::string name;     // its German name, or the number where it has no picture
    TPanelPoint at;       // the picture's top-left corner, or the sign text's
};

// The ten equations of the task panel, each in reading order: a, the sign, b, "=", c.
std::vector<std::vector<TTaskGlyphView>> task_view(const TGameState& s, TSolvedDigits solved);

// A sign's word for a screen reader.
std::string_view spoken_sign(char sign);

}  // namespace raz
