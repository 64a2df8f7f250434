#include "panel_geometry.h"

namespace raz {

QPoint answer_symbol_pos(int row)
{
    return {20, 42 * row - 16};
}

QPoint answer_button_pos(int row, int column)
{
    return {80 + 40 * column, 42 * row - 20};
}

QRect answer_cell(int row, int column)
{
    return {answer_button_pos(row, column), QSize(40, 40)};
}

QRect cursor_frame(int row, int column)
{
    return answer_cell(row, column).adjusted(-kCursorFrameWidth, -kCursorFrameWidth, kCursorFrameWidth,
                                             kCursorFrameWidth);
}

TGridCell press_to_cell(int x, int y)
{
    // In 64 bits, so that no press position can overflow.
    return {static_cast<int>((int64_t{y} + 20) / 42), static_cast<int>((int64_t{x} - 80) / 40)};
}

}  // namespace raz
