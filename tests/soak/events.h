#pragma once

// The player's actions that the soak plays through the game's entry points.

#include "moves.h"
#include "state.h"

#include "soak_random.h"

#include <cstdint>
#include <string>
#include <utility>

namespace raz::soak {

struct TEvent {
    enum class TKind {
        press,        // a mouse press on the answer panel at (x, y)
        new_task,     // the operand radio groups set to item_1, item_2, then "Neue Aufgabe"
        example,      // "Beispiele"
        picture_set,  // an item of the picture-set group, possibly one it does not have
        tick,         // time moves on by step_ms, then the clock ticks if it runs
        close_message,  // the player closes the closing message, if one is open
    };

    TKind kind = TKind::tick;
    TMouseButton button = TMouseButton::left;
    int x = 0;
    int y = 0;
    // A press aimed at the cell of a digit in that digit's own row, wherever the board has
    // put it, at (x, y) within the cell's press band; -1 for a press at (x, y) of the panel.
    int aimed_digit = -1;
    bool at_help = false;  // an aimed press on the help cell of that row instead
    int item_1 = 0;
    int item_2 = 0;
    int set_index = 0;
    int64_t step_ms = 0;
    // Ticks of the clock while a closing message that the press brings up is open, each
    // step_ms after the one before.
    int ticks_while_message = 0;
    // The closing message that the press brings up stays open after it, as a page's dialog
    // does, until a close_message event; the events in between find the board blocked.
    bool leave_message_open = false;

    std::string describe() const;
    // The press position in the panel on the given board.
    std::pair<int, int> press_position(const TGameState& s) const;
};

// The top-left corner of the button of a grid cell (row 1..10, column 0..10) on the answer panel,
// as the player sees the grid: rows 42 pixels apart, buttons 40 pixels wide from x = 80.
inline std::pair<int, int> button_corner(int row, int column)
{
    return {80 + 40 * column, 42 * row - 20};
}

// A random event. Some presses are aimed at the cell of a row's digit, so that puzzles get
// solved and their endings are played too.
TEvent random_event(TSoakRandom& random);

}  // namespace raz::soak
