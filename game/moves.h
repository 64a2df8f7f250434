#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace raz {

// What a player can do, as values that every front end hands to the game session.

// A claim of the digit in column 0..9 for answer row 1..10: a left press on the grid.
// Row and column may lie outside the grid (a press beside it), which the rules count as an
// error; column 10 is the row's help.
struct TClaim {
    int row = 0;
    int column = 0;
    bool operator==(const TClaim&) const = default;
};

// A digit struck out of a row: a right press. Outside the digit columns it does nothing.
struct TStrikeOut {
    int row = 0;
    int column = 0;
    bool operator==(const TStrikeOut&) const = default;
};

// The row's digit given away for points, once per puzzle: a left press on its help cell.
struct THelp {
    int row = 0;
    bool operator==(const THelp&) const = default;
};

// "Neue Aufgabe": a new puzzle with the operand digit counts the player has chosen for the
// first and the second operand: 1, or 2 (any other count is two).
struct TNewTask {
    int operand_digits_1 = 1;
    int operand_digits_2 = 1;
    bool operator==(const TNewTask&) const = default;
};

// "Beispiele": the next stored example, read from the items of the example list
// (example_list).
struct TNextExample {
    std::vector<std::string> example_items;
    bool operator==(const TNextExample&) const = default;
};

// "Zeichensatz": a picture set by its number (kSymbolSetBases); any other number keeps the
// set, as when no set is chosen.
struct TChoosePictureSet {
    int set = 0;
    bool operator==(const TChoosePictureSet&) const = default;
};

// The player closed the closing message of a finished puzzle.
struct TCloseMessage {
    bool operator==(const TCloseMessage&) const = default;
};

// One tick of the running clock, about every kClockTickMs (clock.h).
struct TClockTick {
    bool operator==(const TClockTick&) const = default;
};

using TMove = std::variant<TClaim, TStrikeOut, THelp, TNewTask, TNextExample, TChoosePictureSet, TCloseMessage,
                           TClockTick>;

enum class TMouseButton { left, right, middle };

// The move of a mouse press on cell (row, column) of the answer grid: the left button claims
// (on the help column it takes the help), the right one strikes out, the middle one does
// nothing.
std::optional<TMove> move_for_press(TMouseButton button, int row, int column);

}  // namespace raz
