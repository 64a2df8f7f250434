#pragma once

#include "state.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace raz {

inline constexpr QSize kTaskPanelSize{478, 473};
inline constexpr QSize kAnswerPanelSize{550, 473};

// Task panel: what one equation shows and where. Digits stand at their symbol position;
// a solved digit's 40 × 40 picture is drawn 4 px up and left of it. Signs are text whose
// top-left corner is the given point.
struct TTaskGlyph {
    enum class TKind { digit, sign };
    TKind kind;
    QPoint at;
    int digit = 0;   // for digits
    char sign = 0;   // '+', '-' or '='

    bool operator==(const TTaskGlyph&) const = default;
};

// The digits that an equation shows of a, b and c, each number most significant first: an
// operand's tens only where its setting has two digits, the result's places by the layout
// that the largest result picks (none from 1000 on).
struct TShownDigits {
    std::vector<int> a, b, c;
};
TShownDigits shown_digits(const TEquation& e, int operand_digits_1, int operand_digits_2, int32_t max_result);

// The glyphs of equation line 1..10 under the operand digit counts and the largest result,
// which picks the layout of the result column for the whole puzzle.
std::vector<TTaskGlyph> equation_glyphs(const TEquation& e, int line, int operand_digits_1, int operand_digits_2,
                                        int32_t max_result);

// The glyphs of equation line 1..10 of a puzzle, under its own settings.
std::vector<TTaskGlyph> equation_glyphs(const TGameState& s, int line);

// Answer panel: top-left corners of the row's symbol and of its buttons (column 10 is help).
QPoint answer_symbol_pos(int row);
QPoint answer_button_pos(int row, int column);

// The 40 × 40 button place of a cell, shown or not.
QRect answer_cell(int row, int column);

// The keyboard cursor: a frame this wide just outside a cell. Buttons touch and rows leave
// a 2 px gap, so it covers the gaps and the touching edges of the neighbours, never the cell.
inline constexpr int kCursorFrameWidth = 2;
QRect cursor_frame(int row, int column);

// The grid cell of a press at (x, y) in the answer panel; any integers, since a press can
// come from outside the panel while the left button is held. Division truncates toward
// zero, so the press band of column 0 reaches left over the symbol (x 41..79).
struct TGridCell {
    int row;
    int column;
    bool operator==(const TGridCell&) const = default;
};
TGridCell press_to_cell(int x, int y);

}  // namespace raz
