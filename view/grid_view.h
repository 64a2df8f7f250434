#pragma once

#include "panel_places.h"
#include "state.h"

#include <string>
#include <vector>

namespace raz {

// The answer grid as every front end shows it: for each row, its symbol with its name and
// place, and each cell that the rules still show, with its picture, its name and its place.

struct TGridCellView {
    int column = 0;     // 0..9, or 10 for the help
    int picture = 0;    // the digit's picture, or the help's
    std::string name;   // "Käse: 3", "Käse: 3, gelöst" in a solved row, "Käse: Hilfe"
    TPanelRect place;
};

struct TGridRowView {
    int picture = 0;    // the row's symbol
    std::string name;   // its German name
    bool solved = false;
    TPanelPoint place;  // the symbol's top-left corner
    std::vector<TGridCellView> cells;
};

std::vector<TGridRowView> grid_view(const TGameState& s);

// The name of cell (row, column) of the grid, as grid_view gives it.
std::string grid_cell_name(const TGameState& s, int row, int column);

}  // namespace raz
