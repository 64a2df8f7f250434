/*
 * Builds the answer grid afresh from the game state, which it only reads, taking picture
 * symbol_set_base + r - 1 for the symbol and name of row r, counted from 1.
 */
#include "grid_view.h"

#include "picture_ids.h"
#include "picture_names.h"

namespace raz {
namespace {

bool row_solved(const TGameState& s, int row)
{
    const int digit = digit_of_row(s, row);
    // The range test comes first, so that digit_solved is indexed only by a digit column.
    return is_digit_column(digit) && at(s.digit_solved, digit);
}

std::string row_name(const TGameState& s, int row)
{
    return std::string(picture_name(s.symbol_set_base + row - 1));
}

}  // namespace

std::string grid_cell_name(const TGameState& s, int row, int column)
{
    const std::string name = row_name(s, row);
    if (column == kHelpColumn)
        return name + ": Hilfe";
    return name + ": " + std::to_string(column) + (row_solved(s, row) ? ", gelöst" : "");
}

std::vector<TGridRowView> grid_view(const TGameState& s)
{
    std::vector<TGridRowView> rows;
    for (int row = 1; row <= kRowCount; ++row) {
        TGridRowView view{s.symbol_set_base + row - 1, row_name(s, row), row_solved(s, row), grid_symbol_place(row), {}};
        for (int column = 0; column <= kHelpColumn; ++column) {
            // Cells no longer shown are left out, so an index into view.cells is not the column;
            // read the column field.
            if (!cell(s, row, column))
                continue;
            const int picture = column == kHelpColumn ? kHelpPicture : kDigitPictureBase + column;
            view.cells.push_back({column, picture, grid_cell_name(s, row, column), grid_cell_place(row, column)});
        }
        rows.push_back(std::move(view));
    }
    return rows;
}

}  // namespace raz
