#pragma once

#include "moves.h"
#include "state.h"

#include <optional>

namespace raz {

// The keyboard cursor of the answer grid, the same in every front end: the row it is in and
// the column it aims at. It stands on the shown cell of its row nearest to that column (the
// earlier of two as near), never on a hidden one, so that every key acts on a cell that is
// there and a screen reader always names one; when a move hides its cell, it stands on the
// nearest one left in the row and keeps its aim.
struct TGridCursor {
    int row = 1;
    int column = 0;
    bool operator==(const TGridCursor&) const = default;
};

// The cell the cursor stands on, or nothing where its row shows none (which play never
// leaves: a row keeps its own digit at least).
struct TGridCell {
    int row = 0;
    int column = 0;
    bool operator==(const TGridCell&) const = default;
};
std::optional<TGridCell> cursor_cell(const TGameState& s, const TGridCursor& cursor);

// The keys of the grid, however a front end receives them.
enum class TGridKey {
    up,      // the row above that shows a cell
    down,    // the row below that shows a cell
    left,    // the shown cell before the cursor's in its row
    right,   // the shown cell after it
    home,    // the first shown cell of the row
    end,     // the last one: the help while it is offered
    press,   // claims the cursor's cell (on the help cell: takes the help)
    strike,  // strikes the cursor's digit out
    help,    // takes the help for the cursor's row
    digit,   // claims the given digit for the cursor's row
};

// What a key does: where the cursor goes, and the move the key makes, if any.
struct TGridKeyAction {
    TGridCursor cursor;
    std::optional<TMove> move;
    bool operator==(const TGridKeyAction&) const = default;
};
TGridKeyAction grid_key(const TGameState& s, const TGridCursor& cursor, TGridKey key, int digit = 0);

// The cell of the grid that a move is made on: a claim's row and digit, a strike-out's cell,
// the help cell of its row for the help; nothing for a move of the whole game.
std::optional<TGridCell> cell_of_move(const TMove& move);

}  // namespace raz
