#include "answer_keys.h"

#include "game_printers.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using K = TAnswerKey::TKind;
using raz::TClaim;
using raz::THelp;
using raz::TStrikeOut;

TAnswerKey move(int row, int column)
{
    return {K::move, {row, column}, {}};
}

TAnswerKey play(raz::TMove move)
{
    return {K::play, {0, 0}, std::move(move)};
}

// A key that moves the cursor is judged by the cell, one that plays by its move.
bool same_key(const TAnswerKey& got, const TAnswerKey& expected)
{
    if (got.kind != expected.kind)
        return false;
    if (got.kind == K::move)
        return got.cell == expected.cell;
    if (got.kind == K::play)
        return got.play == expected.play;
    return true;
}

TEST(AnswerKeys, WhatEachKeyDoesAtACursor)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        raz::TGridCell cursor;
        TAnswerKey expected;
    } cases[] = {
        {Qt::Key_Up, Qt::NoModifier, {5, 5}, move(4, 5)},
        {Qt::Key_Down, Qt::NoModifier, {5, 5}, move(6, 5)},
        {Qt::Key_Left, Qt::NoModifier, {5, 5}, move(5, 4)},
        {Qt::Key_Right, Qt::NoModifier, {5, 5}, move(5, 6)},
        {Qt::Key_Up, Qt::NoModifier, {1, 3}, move(1, 3)},
        {Qt::Key_Down, Qt::NoModifier, {10, 3}, move(10, 3)},
        {Qt::Key_Left, Qt::NoModifier, {4, 0}, move(4, 0)},
        {Qt::Key_Right, Qt::NoModifier, {4, 10}, move(4, 10)},
        {Qt::Key_Home, Qt::NoModifier, {4, 7}, move(4, 0)},
        {Qt::Key_End, Qt::NoModifier, {4, 7}, move(4, 10)},
        {Qt::Key_Down, Qt::KeypadModifier, {5, 5}, move(6, 5)},
        {Qt::Key_Space, Qt::NoModifier, {4, 7}, play(TClaim{4, 7})},
        {Qt::Key_Space, Qt::NoModifier, {4, 10}, play(THelp{4})},
        {Qt::Key_Delete, Qt::NoModifier, {4, 7}, play(TStrikeOut{4, 7})},
        {Qt::Key_Backspace, Qt::NoModifier, {4, 7}, play(TStrikeOut{4, 7})},
        {Qt::Key_X, Qt::NoModifier, {4, 10}, play(TStrikeOut{4, 10})},
        {Qt::Key_0, Qt::NoModifier, {4, 7}, play(TClaim{4, 0})},
        {Qt::Key_9, Qt::KeypadModifier, {8, 2}, play(TClaim{8, 9})},
        {Qt::Key_1, Qt::ShiftModifier, {8, 2}, play(TClaim{8, 1})},  // as typed on a French keyboard
        {Qt::Key_Question, Qt::ShiftModifier, {3, 2}, play(THelp{3})},
        {Qt::Key_Question, Qt::NoModifier, {3, 10}, play(THelp{3})},
        // Nothing:
        {Qt::Key_Up, Qt::ShiftModifier, {5, 5}, {}},
        {Qt::Key_End, Qt::ControlModifier, {5, 5}, {}},
        {Qt::Key_Space, Qt::AltModifier, {5, 5}, {}},
        {Qt::Key_X, Qt::ShiftModifier, {5, 5}, {}},
        {Qt::Key_Delete, Qt::ShiftModifier, {5, 5}, {}},
        {Qt::Key_5, Qt::ControlModifier, {5, 5}, {}},
        {Qt::Key_5, Qt::AltModifier | Qt::KeypadModifier, {5, 5}, {}},
        {Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier, {5, 5}, {}},
        {Qt::Key_5, Qt::MetaModifier, {5, 5}, {}},
        {Qt::Key_Return, Qt::NoModifier, {5, 5}, {}},
        {Qt::Key_Escape, Qt::NoModifier, {5, 5}, {}},
        {Qt::Key_Tab, Qt::NoModifier, {5, 5}, {}},
        {Qt::Key_A, Qt::NoModifier, {5, 5}, {}},
        {Qt::Key_PageDown, Qt::NoModifier, {5, 5}, {}},
    };
    for (const auto& c : cases) {
        const TAnswerKey got = answer_key(c.key, c.modifiers, c.cursor);
        EXPECT_TRUE(same_key(got, c.expected))
            << "key " << std::hex << c.key << " modifiers " << c.modifiers.toInt() << std::dec << " at " << c.cursor.row
            << ", " << c.cursor.column << ": kind " << static_cast<int>(got.kind) << " to " << got.cell.row << ", "
            << got.cell.column << ", playing " << ::testing::PrintToString(got.play);
    }
}

}  // namespace
