#include "answer_keys.h"

#include "state.h"

#include <algorithm>
#include <utility>

namespace {

TAnswerKey move_to(int row, int column)
{
    return {TAnswerKey::TKind::move, {std::clamp(row, 1, raz::kRowCount), std::clamp(column, 0, raz::kHelpColumn)},
            {}};
}

TAnswerKey play(raz::TMove move)
{
    return {TAnswerKey::TKind::play, {0, 0}, std::move(move)};
}

// A character that some keyboard layouts type with Shift (or AltGr), such as "?" or the
// digits on a French keyboard.
bool is_character_key(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Question;
}

}  // namespace

TAnswerKey answer_key(int key, Qt::KeyboardModifiers modifiers, raz::TGridCell cursor)
{
    Qt::KeyboardModifiers ignored = Qt::KeypadModifier;
    if (is_character_key(key))
        ignored |= Qt::ShiftModifier | Qt::GroupSwitchModifier;
    if (modifiers & ~ignored)
        return {};

    const auto [row, column] = cursor;
    switch (key) {
    case Qt::Key_Up:
        return move_to(row - 1, column);
    case Qt::Key_Down:
        return move_to(row + 1, column);
    case Qt::Key_Left:
        return move_to(row, column - 1);
    case Qt::Key_Right:
        return move_to(row, column + 1);
    case Qt::Key_Home:
        return move_to(row, 0);
    case Qt::Key_End:
        return move_to(row, raz::kHelpColumn);
    case Qt::Key_Space:
        return play(*raz::move_for_press(raz::TMouseButton::left, row, column));
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_X:
        return play(raz::TStrikeOut{row, column});
    case Qt::Key_Question:
        return play(raz::THelp{row});
    default:
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return play(raz::TClaim{row, key - Qt::Key_0});
        return {};
    }
}
