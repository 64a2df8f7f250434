/*
 * Draws the random events of a soak and turns an event into a panel position or a readable line. A
 * percentage roll picks the kind, a press then rolls again for its place and button, and fields a
 * kind does not use keep their defaults. An aimed press stays a digit plus an offset until
 * press_position gets a board, so one event can land on different pixels on different boards.
 * Nothing here keeps state between calls except what the passed random source holds.
 */
#include "events.h"

#include "picture_sets.h"
#include "state_lookups.h"

#include <array>
#include <limits>

namespace raz::soak {
namespace {

const char* button_name(TMouseButton button)
{
    switch (button) {
    case TMouseButton::left:
        return "left";
    case TMouseButton::right:
        return "right";
    case TMouseButton::middle:
        return "middle";
    }
    return "?";
}

// One roll is cut into consecutive bands, the rest going to the middle button: with 70 and 20,
// rolls 1 to 70 are left, 71 to 90 right and 91 to 100 middle. The two percentages must not add up
// to more than 100.
TMouseButton random_button(TSoakRandom& random, int left_percent, int right_percent)
{
    const int64_t roll = random.between(1, 100);
    if (roll <= left_percent)
        return TMouseButton::left;
    if (roll <= left_percent + right_percent)
        return TMouseButton::right;
    return TMouseButton::middle;
}

// A point inside the 40 × 42 press band of a grid cell: its button plus the gap below it.
void inside_cell(TSoakRandom& random, int row, int column, TEvent& e)
{
    const auto [left, top] = button_corner(row, column);
    e.x = left + static_cast<int>(random.between(0, 39));
    e.y = top + static_cast<int>(random.between(0, 41));
}

// Pixels on both sides of the cell borders. With columns as (x - 80) / 40 cut toward zero, 40
// gives -1 but 41 and 79 give 0, 479 gives 9, 480 the help column 10, and 520 gives 11.
constexpr std::array kEdgeX{0, 1, 40, 41, 79, 80, 119, 120, 439, 440, 479, 480, 519, 520, 549};
// The same for rows, (y + 20) / 42: 21 gives 0, 22 gives 1, 441 gives 10 and 442 gives 11.
constexpr std::array kEdgeY{0, 21, 22, 63, 64, 105, 106, 399, 400, 441, 442, 472};

void random_press(TSoakRandom& random, TEvent& e)
{
    e.kind = TEvent::TKind::press;
    const int64_t where = random.between(1, 100);
    if (where <= 35) {
        // At the digit of a row: mostly a claim, so that puzzles come to their end.
        e.aimed_digit = static_cast<int>(random.between(0, 9));
        // Offsets within the cell, not panel coordinates; press_position adds the corner once the
        // digit's row is known.
        e.x = static_cast<int>(random.between(0, 39));
        e.y = static_cast<int>(random.between(0, 41));
        e.button = random_button(random, 70, 20);
    } else if (where <= 55) {
        inside_cell(random, static_cast<int>(random.between(1, kRowCount)),
                    static_cast<int>(random.between(0, kHelpColumn)), e);
        e.button = random_button(random, 45, 40);
    } else if (where <= 70) {
        e.x = static_cast<int>(random.between(0, 549));
        e.y = static_cast<int>(random.between(0, 472));
        e.button = random_button(random, 45, 40);
    } else if (where <= 85) {
        e.x = random.one_of(kEdgeX);
        e.y = random.one_of(kEdgeY);
        e.button = random_button(random, 45, 40);
    } else if (where <= 95) {
        // Far outside: a right press while the left button is held comes from anywhere.
        e.x = static_cast<int>(random.between(-1'000'000, 1'000'000));
        e.y = static_cast<int>(random.between(-1'000'000, 1'000'000));
        e.button = random_button(random, 45, 40);
    } else {
        // The extremes of int, where even adding 20 to y would overflow in 32 bits.
        constexpr int lo = std::numeric_limits<int>::min();
        constexpr int hi = std::numeric_limits<int>::max();
        e.x = random.chance(50) ? lo : hi;
        e.y = random.chance(50) ? lo : static_cast<int>(random.between(lo, hi));
        e.button = random_button(random, 45, 40);
    }
    // Drawn for any left press, since whether it ends the puzzle is not known yet; without a
    // closing message these values go unused.
    if (e.button == TMouseButton::left && random.chance(30)) {
        e.ticks_while_message = static_cast<int>(random.between(1, 3));
        e.step_ms = random.between(100, 15'000);
    }
    if (e.button == TMouseButton::left && random.chance(20))
        e.leave_message_open = true;
}

// -1 stands for a group with nothing chosen, which the game setup treats as two digits, like item
// 1.
int random_operand_item(TSoakRandom& random)
{
    return random.chance(10) ? -1 : static_cast<int>(random.between(0, 1));
}

int64_t random_step(TSoakRandom& random)
{
    const int64_t kind = random.between(1, 100);
    if (kind <= 80)
        return random.between(850, 950);  // the timer's rhythm, give or take
    if (kind <= 95)
        return random.between(0, 15'000);
    // The LL keeps the product in 64 bits: 2,592,000,000 ms is more than a 32-bit int holds. A
    // single tick after such a step has to charge for some 259,200 ten-second marks at once.
    return random.between(60'000, 30LL * 24 * 3'600'000);  // up to a month away from the game
}

}  // namespace

TEvent random_event(TSoakRandom& random)
{
    TEvent e;
    const int64_t kind = random.between(1, 100);
    if (kind <= 70) {
        random_press(random, e);
    } else if (kind <= 88) {
        e.kind = TEvent::TKind::tick;
        e.step_ms = random_step(random);
    } else if (kind <= 92) {
        e.kind = TEvent::TKind::close_message;
    } else if (kind <= 95) {
        e.kind = TEvent::TKind::picture_set;
        // Items the group does not have, among them the values just below the first and just past
        // the last; the model expects them to leave the picture set alone.
        constexpr std::array kOdd{-1, kPictureSetCount, 17, std::numeric_limits<int>::min()};
        e.set_index = random.chance(80) ? static_cast<int>(random.between(0, kPictureSetCount - 1))
                                        : random.one_of(kOdd);
    } else if (kind <= 97) {
        e.kind = TEvent::TKind::example;
    } else {
        e.kind = TEvent::TKind::new_task;
        e.item_1 = random_operand_item(random);
        e.item_2 = random_operand_item(random);
    }
    return e;
}

// Ask with the board as it stands before the press is played. With digit 3 heading row 5, an
// offset of (10, 4) gives the corner (200, 190) and so the position (210, 194).
std::pair<int, int> TEvent::press_position(const TGameState& s) const
{
    if (aimed_digit < 0)
        return {x, y};
    const int row = testing::row_of_digit(s, aimed_digit);
    const auto [left, top] = button_corner(row, at_help ? kHelpColumn : aimed_digit);
    return {left + x, top + y};
}

std::string TEvent::describe() const
{
    switch (kind) {
    case TKind::press: {
        // For an aimed press these are the offsets within the cell, as no board is at hand to
        // resolve them.
        std::string text = std::string(button_name(button)) + " press at " + std::to_string(x) + ", " +
                           std::to_string(y);
        if (aimed_digit >= 0)
            text += std::string(" in the ") + (at_help ? "help cell" : "cell of the digit") + " of the row of digit " +
                    std::to_string(aimed_digit);
        if (ticks_while_message > 0)
            text += " (" + std::to_string(ticks_while_message) + " ticks " + std::to_string(step_ms) +
                    " ms apart while a message is open)";
        if (leave_message_open)
            text += " (a message it opens stays open)";
        return text;
    }
    case TKind::new_task:
        return "new task with operand items " + std::to_string(item_1) + ", " + std::to_string(item_2);
    case TKind::example:
        return "next example";
    case TKind::picture_set:
        return "picture set item " + std::to_string(set_index);
    case TKind::tick:
        return "tick after " + std::to_string(step_ms) + " ms";
    case TKind::close_message:
        return "close the message";
    }
    return "?";
}

}  // namespace raz::soak
