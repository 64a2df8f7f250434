#include "panel_geometry.h"

namespace raz {

QPoint answer_symbol_pos(int row)
{
    const TPanelPoint at = grid_symbol_place(row);
    return {at.x, at.y};
}

QRect answer_cell(int row, int column)
{
    const TPanelRect place = grid_cell_place(row, column);
    return {place.x, place.y, place.width, place.height};
}

TGridCell press_to_cell(int x, int y)
{
    // In 64 bits, so that no press position can overflow.
    return {static_cast<int>((int64_t{y} - kGridTop) / kGridRowPitch),
            static_cast<int>((int64_t{x} - kGridLeft) / kGridCellSize)};
}

}  // namespace raz
