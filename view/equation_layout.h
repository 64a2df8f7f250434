#pragma once

#include "panel_places.h"
#include "state.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace raz {

// The digits that an equation shows of a, b and c, each number most significant first: an
// operand's tens only where its setting has two digits, the result's places by the layout
// that the largest result picks (none from 1000 on).
struct TShownDigits {
    std::vector<int> a, b, c;
};
TShownDigits shown_digits(const TEquation& e, int operand_digits_1, int operand_digits_2, int32_t max_result);

// Task panel: what one equation shows and where. Digits stand at their symbol position;
// a solved digit's 40 × 40 picture is drawn 4 px up and left of it. Signs are text whose
// top-left corner is the given point.
struct TTaskGlyph {
    enum class TKind { digit, sign };
    TKind kind;
    TPanelPoint at;
    int digit = 0;   // for digits
    char sign = 0;   // '+', '-' or '='

    bool operator==(const TTaskGlyph&) const = default;
};

// The glyphs of equation line 1..10 in reading order (a, the sign, b, "=", c) under the
// operand digit counts and the largest result, which picks the layout of the result column
// for the whole puzzle.
std::vector<TTaskGlyph> equation_glyphs(const TEquation& e, int line, int operand_digits_1, int operand_digits_2,
                                        int32_t max_result);

// The glyphs of equation line 1..10 of a puzzle, under its own settings.
std::vector<TTaskGlyph> equation_glyphs(const TGameState& s, int line);

// The picture of digit 0..9's symbol in the puzzle's picture set.
int32_t symbol_picture(const TGameState& s, int digit);

// A digit of the task as a picture at its place: a solved one (where solved digits show) as
// its 40 × 40 digit picture 4 px up and left of the place, so that it shares the centre of
// the 32 × 32 symbol it replaces; otherwise its symbol. Nothing for a number that is no
// digit (only an edited example list holds one).
struct TPlacedPicture {
    TPanelPoint at;
    int id = 0;
};
std::optional<TPlacedPicture> digit_glyph_picture(const TGameState& s, const TTaskGlyph& g, bool solved_as_digits);

}  // namespace raz
