/*
 * Checks, with one table of key codes and modifiers, which Qt key presses the answer grid takes
 * and which it leaves alone.
 */
#include "answer_keys.h"

#include <gtest/gtest.h>

namespace {

using K = raz::TGridKey;

TEST(AnswerKeys, WhichKeyOfTheGridEachKeyIs)
{
    // The rows pin down how modifiers count. The keypad flag makes no difference to an arrow or a
    // digit. Shift is accepted with a digit or the question mark, but not with an arrow, X or
    // Delete. Control, Alt and Meta refuse the key even beside an accepted modifier, as in Alt
    // with the keypad flag on 5.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        // std::nullopt means that the grid does not take the key; a digit key also carries its
        // digit.
        std::optional<TAnswerKey> expected;
    } cases[] = {
        {Qt::Key_Up, Qt::NoModifier, TAnswerKey{K::up}},
        {Qt::Key_Down, Qt::NoModifier, TAnswerKey{K::down}},
        {Qt::Key_Left, Qt::NoModifier, TAnswerKey{K::left}},
        {Qt::Key_Right, Qt::NoModifier, TAnswerKey{K::right}},
        {Qt::Key_Home, Qt::NoModifier, TAnswerKey{K::home}},
        {Qt::Key_End, Qt::NoModifier, TAnswerKey{K::end}},
        {Qt::Key_Down, Qt::KeypadModifier, TAnswerKey{K::down}},
        {Qt::Key_Space, Qt::NoModifier, TAnswerKey{K::press}},
        {Qt::Key_Delete, Qt::NoModifier, TAnswerKey{K::strike}},
        {Qt::Key_Backspace, Qt::NoModifier, TAnswerKey{K::strike}},
        {Qt::Key_X, Qt::NoModifier, TAnswerKey{K::strike}},
        {Qt::Key_0, Qt::NoModifier, TAnswerKey{K::digit, 0}},
        {Qt::Key_9, Qt::KeypadModifier, TAnswerKey{K::digit, 9}},
        {Qt::Key_1, Qt::ShiftModifier, TAnswerKey{K::digit, 1}},  // as typed on a French keyboard
        {Qt::Key_Question, Qt::ShiftModifier, TAnswerKey{K::help}},
        {Qt::Key_Question, Qt::NoModifier, TAnswerKey{K::help}},
        // No key of the grid:
        {Qt::Key_Up, Qt::ShiftModifier, std::nullopt},
        {Qt::Key_End, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Space, Qt::AltModifier, std::nullopt},
        {Qt::Key_X, Qt::ShiftModifier, std::nullopt},
        {Qt::Key_Delete, Qt::ShiftModifier, std::nullopt},
        {Qt::Key_5, Qt::ControlModifier, std::nullopt},
        {Qt::Key_5, Qt::AltModifier | Qt::KeypadModifier, std::nullopt},
        {Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier, std::nullopt},
        {Qt::Key_5, Qt::MetaModifier, std::nullopt},
        {Qt::Key_Return, Qt::NoModifier, std::nullopt},
        {Qt::Key_Escape, Qt::NoModifier, std::nullopt},
        {Qt::Key_Tab, Qt::NoModifier, std::nullopt},
        {Qt::Key_A, Qt::NoModifier, std::nullopt},
    };
    // EXPECT_EQ goes on after a failure, so one run reports each wrong row, told apart by its key
    // code and modifier bits.
    for (const auto& c : cases)
        EXPECT_EQ(answer_key(c.key, c.modifiers), c.expected) << c.key << " with " << c.modifiers.toInt();
}

}  // namespace
