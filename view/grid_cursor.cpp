/*
 * Works out where the grid's keyboard cursor stands and what a key does to it. cursor_cell
 * resolves the stored aim to a shown cell; grid_key starts from that cell and returns a new cursor
 * with an optional move. The game state is only read here, so the caller has to store the cursor
 * and apply the move.
 */
#include "grid_cursor.h"

#include <cstdlib>

namespace raz {
namespace {

bool row_shows_a_cell(const TGameState& s, int row)
{
    for (int column = 0; column <= kHelpColumn; ++column) {
        if (cell(s, row, column))
            return true;
    }
    return false;
}

// The shown cell of the row from column on in the given direction (1 or -1), or nothing.
std::optional<int> shown_from(const TGameState& s, int row, int column, int step)
{
    // The start may lie one step outside the row, at -1 or kHelpColumn + 1; the range test then
    // ends the loop before cell() is asked.
    for (; column >= 0 && column <= kHelpColumn; column += step) {
        if (cell(s, row, column))
            return column;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TGridCell> cursor_cell(const TGameState& s, const TGridCursor& cursor)
{
    if (!is_grid_row(cursor.row))
        return std::nullopt;
    std::optional<int> best;
    for (int column = 0; column <= kHelpColumn; ++column) {
        // The strict < keeps the earlier column on a tie: aiming at 4 with 2 and 6 shown gives 2.
        if (cell(s, cursor.row, column) &&
            (!best || std::abs(column - cursor.column) < std::abs(*best - cursor.column)))
            best = column;
    }
    if (!best)
        return std::nullopt;
    return TGridCell{cursor.row, *best};
}

TGridKeyAction grid_key(const TGameState& s, const TGridCursor& cursor, TGridKey key, int digit)
{
    const std::optional<TGridCell> here = cursor_cell(s, cursor);
    const auto aim = [&cursor](std::optional<int> column) {
        // Finding a column makes it the new aim; finding none leaves the cursor as it was, old aim
        // included.
        return TGridKeyAction{column ? TGridCursor{cursor.row, *column} : cursor, std::nullopt};
    };
    switch (key) {
    case TGridKey::up:
    case TGridKey::down: {
        const int step = key == TGridKey::up ? -1 : 1;
        for (int row = cursor.row + step; is_grid_row(row); row += step) {
            // Keeps the aimed column rather than the one stood on, so passing through a row with
            // hidden cells does not shift the cursor sideways for good.
            if (row_shows_a_cell(s, row))
                return {{row, cursor.column}, std::nullopt};
        }
        return {cursor, std::nullopt};
    }
    case TGridKey::left:
        // Searches from the cell stood on, not from the aim: aiming at a hidden 5 while standing
        // on 4, left starts at 3.
        return aim(here ? shown_from(s, cursor.row, here->column - 1, -1) : std::nullopt);
    case TGridKey::right:
        return aim(here ? shown_from(s, cursor.row, here->column + 1, 1) : std::nullopt);
    case TGridKey::home:
        return aim(shown_from(s, cursor.row, 0, 1));
    case TGridKey::end:
        return aim(shown_from(s, cursor.row, kHelpColumn, -1));
    case TGridKey::press:
        if (!here)
            return {cursor, std::nullopt};
        return {cursor, move_for_press(TMouseButton::left, here->row, here->column)};
    case TGridKey::strike:
        if (!here)
            return {cursor, std::nullopt};
        return {cursor, TStrikeOut{here->row, here->column}};
    case TGridKey::help:
        // Help and digit keys name their move by row alone or row and digit, so neither asks for a
        // cell under the cursor.
        return {cursor, THelp{cursor.row}};
    case TGridKey::digit:
        return {cursor, TClaim{cursor.row, digit}};
    }
    return {cursor, std::nullopt};
}

std::optional<TGridCell> cell_of_move(const TMove& move)
{
    if (const auto* claim = std::get_if<TClaim>(&move))
        return TGridCell{claim->row, claim->column};
    if (const auto* strike = std::get_if<TStrikeOut>(&move))
        return TGridCell{strike->row, strike->column};
    if (const auto* help = std::get_if<THelp>(&move))
        return TGridCell{help->row, kHelpColumn};
    return std::nullopt;
}

}  // namespace raz
