/*
 * Turns a mouse press on a grid cell into a move value, without checking the cell's bounds or the
 * game state.
 */
#include "moves.h"

#include "state.h"

namespace raz {

std::optional<TMove> move_for_press(TMouseButton button, int row, int column)
{
    switch (button) {
    case TMouseButton::left:
        if (column == kHelpColumn)
            return THelp{row};
        return TClaim{row, column};
    case TMouseButton::right:
        return TStrikeOut{row, column};
    case TMouseButton::middle:
        break;
    }
    return std::nullopt;
}

}  // namespace raz
