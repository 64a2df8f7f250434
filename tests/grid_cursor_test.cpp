// The keyboard cursor of the answer grid, which the window and the page share.

#include "grid_cursor.h"

#include "example_puzzles.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace raz {
namespace {

using testing::example_board;
using testing::kExample0;

// Example 0's board with a few cells hidden: row 2 shows only 0, 3, 7 and the help; row 3
// shows nothing but its digit 9 (solved); row 4 all.
TGameState board()
{
    TGameState s = example_board(kExample0, 1, 1, 15);
    for (int column = 0; column <= kHelpColumn; ++column) {
        cell(s, 2, column) = column == 0 || column == 3 || column == 7 || column == kHelpColumn;
        cell(s, 3, column) = column == 9;
    }
    return s;
}

TEST(GridCursor, StandsOnTheShownCellNearestToItsColumn)
{
    const TGameState s = board();
    const struct {
        TGridCursor cursor;
        std::optional<TGridCell> cell;
    } cases[] = {
        {{2, 0}, TGridCell{2, 0}},
        {{2, 1}, TGridCell{2, 0}},
        {{2, 2}, TGridCell{2, 3}},   // 3 is nearer than 0
        {{2, 5}, TGridCell{2, 3}},   // 3 and 7 as near: the earlier
        {{2, 9}, TGridCell{2, 10}},  // the help is a cell
        {{3, 0}, TGridCell{3, 9}},
        {{4, 6}, TGridCell{4, 6}},
        {{0, 0}, std::nullopt},
        {{11, 0}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cursor_cell(s, c.cursor), c.cell) << c.cursor.row << ", " << c.cursor.column;
}

TEST(GridCursor, KeysMoveBetweenShownCellsAndKeepTheAim)
{
    const TGameState s = board();
    const struct {
        TGridCursor from;
        TGridKey key;
        TGridCursor to;
    } cases[] = {
        {{2, 3}, TGridKey::right, {2, 7}},
        {{2, 7}, TGridKey::right, {2, 10}},
        {{2, 10}, TGridKey::right, {2, 10}},  // the end of the row
        {{2, 3}, TGridKey::left, {2, 0}},
        {{2, 0}, TGridKey::left, {2, 0}},
        {{2, 5}, TGridKey::left, {2, 0}},    // from the cell it stands on (3)
        {{2, 5}, TGridKey::home, {2, 0}},
        {{2, 5}, TGridKey::end, {2, 10}},
        {{3, 4}, TGridKey::end, {3, 9}},
        {{2, 5}, TGridKey::down, {3, 5}},    // the aim stays; it stands on 9 there
        {{3, 5}, TGridKey::down, {4, 5}},
        {{1, 5}, TGridKey::up, {1, 5}},      // the top row
        {{10, 5}, TGridKey::down, {10, 5}},  // the bottom row
    };
    for (const auto& c : cases) {
        const TGridKeyAction action = grid_key(s, c.from, c.key);
        EXPECT_EQ(action.cursor, c.to) << c.from.row << ", " << c.from.column << " key " << static_cast<int>(c.key);
        EXPECT_FALSE(action.move.has_value());
    }
}

TEST(GridCursor, PlayingKeysMakeMovesOnTheCellItStandsOn)
{
    const TGameState s = board();
    const struct {
        TGridCursor cursor;
        TGridKey key;
        int digit;
        TMove move;
    } cases[] = {
        {{2, 5}, TGridKey::press, 0, TClaim{2, 3}},
        {{2, 10}, TGridKey::press, 0, THelp{2}},
        {{2, 8}, TGridKey::strike, 0, TStrikeOut{2, 7}},
        {{3, 0}, TGridKey::press, 0, TClaim{3, 9}},
        {{4, 2}, TGridKey::help, 0, THelp{4}},
        {{4, 2}, TGridKey::digit, 6, TClaim{4, 6}},
        {{2, 2}, TGridKey::digit, 5, TClaim{2, 5}},  // a digit key names its digit, shown or not
    };
    for (const auto& c : cases) {
        const TGridKeyAction action = grid_key(s, c.cursor, c.key, c.digit);
        EXPECT_EQ(action.cursor, c.cursor);
        EXPECT_EQ(action.move, std::optional<TMove>(c.move)) << c.cursor.row << ", " << c.cursor.column;
    }
}

TEST(GridCursor, AMoveOnTheGridNamesItsCellAndAMoveOfTheGameNone)
{
    const struct {
        TMove move;
        std::optional<TGridCell> cell;
    } cases[] = {
        {TClaim{2, 7}, TGridCell{2, 7}},
        {TClaim{3, kHelpColumn}, TGridCell{3, kHelpColumn}},
        {TStrikeOut{10, 0}, TGridCell{10, 0}},
        {THelp{4}, TGridCell{4, kHelpColumn}},
        {TNewTask{1, 2}, std::nullopt},
        {TClockTick{}, std::nullopt},
        {TCloseMessage{}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cell_of_move(c.move), c.cell) << c.move.index();
}

TEST(GridCursor, AfterAMoveHidesItsCellItStandsOnTheNearestCellLeft)
{
    TGameState s = example_board(kExample0, 1, 1, 15);
    const TGridCursor cursor{5, 4};
    cell(s, 5, 4) = false;
    EXPECT_EQ(cursor_cell(s, cursor), (TGridCell{5, 3}));
    cell(s, 5, 3) = false;
    EXPECT_EQ(cursor_cell(s, cursor), (TGridCell{5, 5}));
}

}  // namespace
}  // namespace raz
