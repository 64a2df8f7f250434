#pragma once

#include "equation_layout.h"
#include "state.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace raz {

inline constexpr QSize kTaskPanelSize{478, 473};
inline constexpr QSize kAnswerPanelSize{550, 473};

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
