/*
 * Maps a Qt key code with its modifiers to a grid key, judging the modifiers first, so that a
 * refused combination never reaches the switch.
 */
#include "answer_keys.h"

namespace {

// A character that some keyboard layouts type with Shift (or AltGr), such as "?" or the
// digits on a French keyboard.
bool is_character_key(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Question;
}

}  // namespace

std::optional<TAnswerKey> answer_key(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag only tells where a key sits, so it never counts: keypad 7 gives digit 7,
    // while Shift+Left leaves Shift over and gives nothing.
    Qt::KeyboardModifiers ignored = Qt::KeypadModifier;
    if (is_character_key(key))
        ignored |= Qt::ShiftModifier | Qt::GroupSwitchModifier;
    if (modifiers & ~ignored)
        return std::nullopt;

    using K = raz::TGridKey;
    switch (key) {
    case Qt::Key_Up:
        return TAnswerKey{K::up};
    case Qt::Key_Down:
        return TAnswerKey{K::down};
    case Qt::Key_Left:
        return TAnswerKey{K::left};
    case Qt::Key_Right:
        return TAnswerKey{K::right};
    case Qt::Key_Home:
        return TAnswerKey{K::home};
    case Qt::Key_End:
        return TAnswerKey{K::end};
    case Qt::Key_Space:
        return TAnswerKey{K::press};
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_X:
        return TAnswerKey{K::strike};
    case Qt::Key_Question:
        return TAnswerKey{K::help};
    default:
        // The digit codes are consecutive, so the difference is the digit: Key_7 - Key_0 = 7.
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return TAnswerKey{K::digit, key - Qt::Key_0};
        return std::nullopt;
    }
}
