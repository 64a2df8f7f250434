// What the front ends show, as the view works it out: the grid's cells and names, the
// equations in reading order, and the names of the picture sets.

#include "grid_touch.h"
#include "grid_view.h"
#include "panel_places.h"
#include "picture_ids.h"
#include "picture_names.h"
#include "picture_set_names.h"
#include "picture_sets.h"
#include "task_view.h"

#include "example_puzzles.h"

#include <gtest/gtest.h>

namespace raz {
namespace {

using testing::example_board;
using testing::kExample0;
using testing::kExample1;

// A finger that came down on a cell's centre and slid past the cell's edge meant another
// cell, or a swipe: such a slide is never a tap. The slop is a fingertip's wobble.
TEST(GridTouch, AFingerThatSlidesOffItsCellPressesNothing)
{
    EXPECT_LT(kTouchSlopPx, kGridCellSize / 2);
    EXPECT_GT(kTouchSlopPx, 0);
}

TEST(GridView, EachRowItsSymbolAndTheCellsShownWithNamesAndPlaces)
{
    TGameState s = example_board(kExample0, 1, 1, 15);
    s.symbol_set_base = 14050;
    // Row 1 is digit 9's symbol (digit d is symbol 9 − d); solved, only its 9 is left.
    at(s.digit_solved, 9) = true;
    for (int column = 0; column <= kHelpColumn; ++column)
        cell(s, 1, column) = column == 9;
    cell(s, 2, 4) = false;

    const std::vector<TGridRowView> rows = grid_view(s);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].picture, 14050);
    EXPECT_EQ(rows[0].name, "Hamburger");
    EXPECT_TRUE(rows[0].solved);
    EXPECT_EQ(rows[0].place, (TPanelPoint{20, 26}));
    ASSERT_EQ(rows[0].cells.size(), 1u);
    EXPECT_EQ(rows[0].cells[0].column, 9);
    EXPECT_EQ(rows[0].cells[0].picture, kDigitPictureBase + 9);
    EXPECT_EQ(rows[0].cells[0].name, "Hamburger: 9, gelöst");
    EXPECT_EQ(rows[0].cells[0].place, (TPanelRect{440, 22, 40, 40}));

    EXPECT_FALSE(rows[1].solved);
    ASSERT_EQ(rows[1].cells.size(), 10u);  // 4 hidden
    EXPECT_EQ(rows[1].cells[3].name, "Kirschen: 3");
    EXPECT_EQ(rows[1].cells[4].column, 5);
    EXPECT_EQ(rows[1].cells.back().column, kHelpColumn);
    EXPECT_EQ(rows[1].cells.back().picture, kHelpPicture);
    EXPECT_EQ(rows[1].cells.back().name, "Kirschen: Hilfe");
    EXPECT_EQ(rows[1].cells.back().place, (TPanelRect{480, 64, 40, 40}));
    EXPECT_EQ(rows[9].place, (TPanelPoint{20, 404}));
}

TEST(TaskView, EquationsInReadingOrderWithTheirPlacesAndNames)
{
    // Example 1's first equation, 15 − 15 = 0, two-digit operands, largest result 169.
    TGameState s = example_board(kExample1, 2, 2, 169);
    s.symbol_set_base = 14050;
    at(s.digit_solved, 5) = true;  // 5 shows as itself, 4 px up and left of its place
    const std::vector<TTaskGlyphView> line = task_view(s, TSolvedDigits::as_digits).front();
    const auto symbol = [&s](int digit) { return s.symbol_set_base + at(s.symbol_of_digit, digit); };
    ASSERT_EQ(line.size(), 7u);
    const struct {
        char sign;
        int picture;
        TPanelPoint at;
        std::string name;
    } expected[] = {
        {0, symbol(1), {40, 26}, std::string(picture_name(symbol(1)))},
        {0, kDigitPictureBase + 5, {76, 22}, "5"},
        {'-', 0, {130, 22}, ""},
        {0, symbol(1), {180, 26}, std::string(picture_name(symbol(1)))},
        {0, kDigitPictureBase + 5, {216, 22}, "5"},
        {'=', 0, {270, 22}, ""},
        {0, symbol(0), {400, 26}, std::string(picture_name(symbol(0)))},
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(line[i].sign, expected[i].sign);
        EXPECT_EQ(line[i].picture, expected[i].picture);
        EXPECT_EQ(line[i].at, expected[i].at);
        EXPECT_EQ(line[i].name, expected[i].name);
    }
    EXPECT_EQ(line[2].spoken, "minus");
    EXPECT_EQ(line[5].spoken, "gleich");
    EXPECT_EQ(line[0].size, 32);
    EXPECT_EQ(line[1].size, 40);

    // As dealt, every digit is its symbol at its own place.
    const std::vector<TTaskGlyphView> dealt = task_view(s, TSolvedDigits::as_symbols).front();
    EXPECT_EQ(dealt[1].picture, symbol(5));
    EXPECT_EQ(dealt[1].at, (TPanelPoint{80, 26}));
}

TEST(PictureSetNames, OneForEachSetInTheOrderOfItsItems)
{
    EXPECT_EQ(picture_set_name_of_base(14050), "Essen und Trinken");
    EXPECT_EQ(picture_set_name_of_base(14060), "Symbole");
    EXPECT_EQ(picture_set_name_of_base(14030), "Symbole 2");
    EXPECT_EQ(picture_set_name_of_base(14070), "Comic-Figuren");
    EXPECT_EQ(picture_set_name_of_base(14040), "");
}

}  // namespace
}  // namespace raz
