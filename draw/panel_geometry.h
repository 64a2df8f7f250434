#pragma once

#include "grid_cursor.h"
#include "panel_places.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace raz {

inline constexpr QSize kTaskPanelSize{kTaskPanelWidth, kPanelHeight};
inline constexpr QSize kAnswerPanelSize{kAnswerPanelWidth, kPanelHeight};

// The answer panel's places (panel_places.h) as Qt's points and rectangles: the row's symbol,
// and the 40 × 40 place of a cell, shown or not (column 10 is the help).
QPoint answer_symbol_pos(int row);
QRect answer_cell(int row, int column);

// The keyboard cursor: a frame this wide just outside a cell. Buttons touch and rows leave
// a 2 px gap, so it covers the gaps and the touching edges of the neighbours, never the cell.
inline constexpr int kCursorFrameWidth = 2;

// The grid cell of a press at (x, y) in the answer panel; any integers, since a press can
// come from outside the panel while the left button is held. Division truncates toward
// zero, so the press band of column 0 reaches left over the symbol (x 41..79).
TGridCell press_to_cell(int x, int y);

}  // namespace raz
