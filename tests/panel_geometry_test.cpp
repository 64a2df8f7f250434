/*
 * Checks in numbers, without drawing, where equations and answer cells stand and which cell a
 * press lands on. The glyphs from equation_glyphs are compared either as a whole list, signs
 * included, or through digits_by_x, which reduces them to digits sorted by place. For the answer
 * grid, the corners of the rectangles from answer_cell are fed to press_to_cell, which ties the
 * places of the buttons to the presses. Rows count from 1 while columns count from 0.
 */
#include "panel_geometry.h"
#include "equation_layout.h"

#include "image_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace raz {
namespace {

using K = TTaskGlyph::TKind;

TTaskGlyph digit(int x, int y, int value)
{
    return {K::digit, {x, y}, value, 0};
}

TTaskGlyph sign(int x, int y, char c)
{
    return {K::sign, {x, y}, 0, c};
}

// Digits and their places, left to right.
std::vector<std::pair<int, int>> digits_by_x(const std::vector<TTaskGlyph>& glyphs)
{
    std::vector<std::pair<int, int>> digits;
    for (const TTaskGlyph& g : glyphs) {
        if (g.kind == K::digit)
            digits.emplace_back(g.at.x, g.digit);
    }
    std::sort(digits.begin(), digits.end());
    return digits;
}

TEST(TaskGlyphs, FirstEquationOfTheOneDigitExample)
{
    // 2 − 1 = 1 with a largest result of 15.
    const auto glyphs = equation_glyphs({2, 1, 1, true}, 1, 1, 1, 15);
    // A largest result of 15 gives the result two places, at 240 and 280; the 1 takes the right
    // one and no 0 fills the left. Signs stand 4 pixels higher than digits.
    const std::vector<TTaskGlyph> expected{digit(40, 26, 2), sign(90, 22, '-'), digit(140, 26, 1),
                                           sign(190, 22, '='), digit(280, 26, 1)};
    EXPECT_EQ(glyphs, expected);
}

TEST(TaskGlyphs, FirstEquationOfTheTwoDigitExample)
{
    // 15 − 15 = 0 with a largest result of 169.
    const auto glyphs = equation_glyphs({15, 15, 0, true}, 1, 2, 2, 169);
    const std::vector<TTaskGlyph> expected{digit(40, 26, 1),   digit(80, 26, 5),  sign(130, 22, '-'),
                                           digit(180, 26, 1),  digit(220, 26, 5), sign(270, 22, '='),
                                           digit(400, 26, 0)};
    EXPECT_EQ(glyphs, expected);
}

TEST(TaskGlyphs, PlacesFollowTheOperandDigitsAndTheResultLayout)
{
    // Per operand setting: a tens, a units, sign, b tens, b units, "=", result places for a
    // largest result below 10, of 10..99 and of 100..999.
    const struct {
        int d1, d2;
        // −1 marks a tens place that the setting does not have.
        int a_tens, a_units, plus, b_tens, b_units, equals;
        std::vector<int> result_1, result_2, result_3;
    } settings[] = {
        {1, 1, -1, 40, 90, -1, 140, 190, {240}, {240, 280}, {240, 280, 320}},
        {2, 1, 40, 80, 130, -1, 180, 230, {240}, {280, 320}, {280, 320, 360}},
        {1, 2, -1, 40, 90, 140, 180, 230, {240}, {280, 320}, {280, 320, 360}},
        {2, 2, 40, 80, 130, 180, 220, 270, {240}, {320, 360}, {320, 360, 400}},
    };
    const std::vector<int> no_places;
    for (const auto& s : settings) {
        SCOPED_TRACE(std::to_string(s.d1) + ", " + std::to_string(s.d2));
        // The operands use the different digits 1 to 4, so a tens digit swapped with a units digit
        // would show.
        const int a = s.d1 == 2 ? 12 : 2;
        const int b = s.d2 == 2 ? 34 : 4;
        // Each layout from both sides of where it begins, with a result as wide as the largest.
        const struct {
            int32_t max_result;
            const std::vector<int>& places;
        } layouts[] = {{9, s.result_1},    {10, s.result_2},  {99, s.result_2},
                       {100, s.result_3},  {999, s.result_3}, {1000, no_places}};
        for (const auto& layout : layouts) {
            const int32_t c = layout.max_result;
            const auto glyphs = equation_glyphs({a, b, c, false}, 3, s.d1, s.d2, layout.max_result);
            EXPECT_NE(std::find(glyphs.begin(), glyphs.end(), sign(s.plus, 106, '+')), glyphs.end());
            EXPECT_NE(std::find(glyphs.begin(), glyphs.end(), sign(s.equals, 106, '=')), glyphs.end());
            std::vector<std::pair<int, int>> expected;
            if (s.a_tens >= 0)
                expected.emplace_back(s.a_tens, a / 10);
            expected.emplace_back(s.a_units, a % 10);
            if (s.b_tens >= 0)
                expected.emplace_back(s.b_tens, b / 10);
            expected.emplace_back(s.b_units, b % 10);
            const std::string c_digits = std::to_string(c);
            for (std::size_t i = 0; i < layout.places.size(); ++i)
                expected.emplace_back(layout.places[i], c_digits[i] - '0');
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(digits_by_x(glyphs), expected) << "largest result " << layout.max_result;
        }
    }
}

TEST(TaskGlyphs, NumbersNarrowerThanTheirPlacesAreRightAlignedWithoutLeadingZeros)
{
    const struct {
        const char* what;
        TEquation e;
        int d1, d2;
        int32_t max_result;
        // Pairs of x and digit. 105 gives 1 at 280, 0 at 320 and 5 at 360: a 0 inside a number is
        // drawn, and a number that is 0 still shows one digit.
        std::vector<std::pair<int, int>> digits;
    } cases[] = {
        {"one-digit operands under two-digit settings", {7, 3, 4, true}, 2, 2, 99, {{80, 7}, {220, 3}, {360, 4}}},
        {"a result of 7 under a largest result of 15", {3, 4, 7, false}, 1, 1, 15, {{40, 3}, {140, 4}, {280, 7}}},
        {"a result of 0", {3, 3, 0, true}, 1, 1, 15, {{40, 3}, {140, 3}, {280, 0}}},
        {"a result of 105 keeps its middle 0", {98, 7, 105, false}, 2, 1, 105, {{40, 9}, {80, 8}, {180, 7}, {280, 1}, {320, 0}, {360, 5}}},
        {"an operand of 0", {3, 0, 3, true}, 1, 1, 15, {{40, 3}, {140, 0}, {280, 3}}},
        {"results of 1000 or more are not drawn", {99, 99, 1000, false}, 2, 2, 1000, {{40, 9}, {80, 9}, {180, 9}, {220, 9}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(digits_by_x(equation_glyphs(c.e, 1, c.d1, c.d2, c.max_result)), c.digits) << c.what;
}

TEST(TaskGlyphs, LinesAreFortyTwoPixelsApart)
{
    const auto first = equation_glyphs({1, 2, 3, false}, 1, 1, 1, 9);
    const auto tenth = equation_glyphs({1, 2, 3, false}, 10, 1, 1, 9);
    // a, the sign, b: a digit, then text.
    EXPECT_EQ(first[0].at.y, 26);
    EXPECT_EQ(first[1].at.y, 22);
    // Nine lines further down: 26 + 9 × 42 = 404 for the digit, and 22 + 378 = 400 for the sign.
    EXPECT_EQ(tenth[0].at.y, 404);
    EXPECT_EQ(tenth[1].at.y, 400);
}

TEST(AnswerGeometry, SymbolsButtonsAndHelp)
{
    // The 32-pixel symbol starts 4 pixels below the top of its row's 40-pixel cells, so that their
    // middles align: 26 + 16 = 22 + 20.
    EXPECT_EQ(answer_symbol_pos(1), QPoint(20, 26));
    EXPECT_EQ(answer_symbol_pos(10), QPoint(20, 404));
    EXPECT_EQ(answer_cell(1, 0), QRect(80, 22, 40, 40));
    EXPECT_EQ(answer_cell(1, 9), QRect(440, 22, 40, 40));
    EXPECT_EQ(answer_cell(10, 10), QRect(480, 400, 40, 40));
}

TEST(AnswerGeometry, EachCellIsWhereItsPressesLand)
{
    for (int row = 1; row <= kRowCount; ++row) {
        for (int column = 0; column <= kHelpColumn; ++column) {
            const QRect cell = answer_cell(row, column);
            EXPECT_EQ(cell.topLeft(), QPoint(80 + 40 * column, 42 * row - 20));
            // QRect's right and bottom are the last pixels inside, so the far corner of cell (1,
            // 0) is (119, 61). Rows are 42 apart and cells 40 high: the two pixels below a cell
            // still belong to its row, as y = 63 does in the row test.
            for (const QPoint corner : {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()})
                EXPECT_EQ(press_to_cell(corner.x(), corner.y()), (TGridCell{row, column})) << row << ", " << column;
        }
    }
}

TEST(AnswerGeometry, TheCursorFramesACellWithinThePanelAndClearOfTheSymbols)
{
    const QRect panel(QPoint(0, 0), kAnswerPanelSize);
    for (int row = 1; row <= kRowCount; ++row) {
        for (int column = 0; column <= kHelpColumn; ++column) {
            SCOPED_TRACE(std::to_string(row) + ", " + std::to_string(column));
            const QRect frame = testing::cursor_frame(row, column);
            EXPECT_EQ(frame, answer_cell(row, column).adjusted(-2, -2, 2, 2));
            EXPECT_TRUE(panel.contains(frame));
            EXPECT_GT(frame.left(), answer_symbol_pos(row).x() + 31) << "the row's symbol stays clear";
            if (row > 1) {
                EXPECT_FALSE(frame.intersects(answer_cell(row - 2, column))) << "only the gap to the row above";
            }
        }
    }
    EXPECT_EQ(testing::cursor_frame(1, 0), QRect(78, 20, 44, 44));
    EXPECT_EQ(testing::cursor_frame(10, 10), QRect(478, 398, 44, 44));
}

TEST(PressToCell, ColumnsAtTheBandEdges)
{
    // The expected columns follow (x − 80) / 40 in int division, which cuts toward zero: 41 gives
    // −39 / 40 = 0 and 40 gives −1. Column 0 therefore takes x from 41 to 119, beyond its cell's
    // left edge at 80.
    const struct {
        int x, column;
    } cases[] = {{0, -2},   {1, -1},   {40, -1},  {41, 0},   {79, 0},   {80, 0},    {119, 0},
                 {120, 1},  {479, 9},  {480, 10}, {519, 10}, {520, 11}, {549, 11}, {-1, -2},
                 {-40, -3}, {2000, 48}};
    for (const auto& c : cases)
        EXPECT_EQ(press_to_cell(c.x, 100).column, c.column) << "x = " << c.x;
}

TEST(PressToCell, RowsAtTheBandEdges)
{
    // The rows follow (y + 20) / 42, again cut toward zero: 21 gives 41 / 42 = 0, 22 gives 1, and
    // −62 gives −42 / 42 = −1. Row 0 runs from −61 to 21.
    const struct {
        int y, row;
    } cases[] = {{0, 0},    {21, 0},   {22, 1},   {63, 1},  {64, 2},   {399, 9},  {400, 10},
                 {441, 10}, {442, 11}, {472, 11}, {-20, 0}, {-61, -0}, {-62, -1}, {-1000, -23}};
    for (const auto& c : cases)
        EXPECT_EQ(press_to_cell(200, c.y).row, c.row) << "y = " << c.y;
}

TEST(PressToCell, ExtremePositionsDoNotOverflow)
{
    // INT_MAX + 20 and INT_MIN − 80 do not fit an int, and signed overflow is undefined, so the
    // expected values are worked out in long long; after the division they fit again.
    EXPECT_EQ(press_to_cell(INT_MAX, INT_MAX), (TGridCell{(INT_MAX + 20LL) / 42, (INT_MAX - 80LL) / 40}));
    EXPECT_EQ(press_to_cell(INT_MIN, INT_MIN), (TGridCell{(INT_MIN + 20LL) / 42, (INT_MIN - 80LL) / 40}));
}

}  // namespace
}  // namespace raz
