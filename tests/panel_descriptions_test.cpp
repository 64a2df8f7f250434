/*
 * Checks the German text that describes the task panel and the answer panel in words, on boards
 * made from the example puzzles. For the task panel the tests compare the whole text, single
 * lines, or the digits from shown_digits with those that equation_glyphs places for random
 * equations. For the answer panel they read one row and column at a time, after presses that a
 * TMovePlayer makes on the same game state. Those presses add up, so the order of the steps in
 * their table matters.
 */
#include "panel_descriptions.h"
#include "equation_layout.h"

#include "example_puzzles.h"
#include "game_fakes.h"
#include "move_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace raz {
namespace {

using testing::kExample0;
using testing::kExample1;

// On the example board with "Essen und Trinken": 0 Bierkrug, 1 Rotwein, 2 Karotte, 3 Käse,
// 4 Sandwich, 5 Hotdog, 6 Banane, 7 Eistüte, 8 Kirschen, 9 Hamburger.
using testing::example_board;

TEST(TaskPanelDescription, ReadsTheTenEquationsOfTheOneDigitExample)
{
    EXPECT_EQ(task_panel_description(example_board(kExample0, 1, 1, 15)),
              "1: Karotte minus Rotwein gleich Rotwein\n"
              "2: Käse minus Karotte gleich Rotwein\n"
              "3: Hotdog minus Karotte gleich Käse\n"
              "4: Karotte plus Hotdog gleich Eistüte\n"
              "5: Käse minus Bierkrug gleich Käse\n"
              "6: Banane minus Sandwich gleich Karotte\n"
              "7: Käse plus Sandwich gleich Eistüte\n"
              "8: Kirschen plus Eistüte gleich Rotwein Hotdog\n"
              "9: Hamburger minus Eistüte gleich Karotte\n"
              "10: Karotte plus Rotwein gleich Käse");
}

TEST(TaskPanelDescription, SolvedDigitsAreSaidAsNumbersInEveryPlace)
{
    TGameState s = example_board(kExample0, 1, 1, 15);
    s.digit_solved[1] = true;
    s.digit_solved[5] = true;
    const std::string text = task_panel_description(s);
    EXPECT_NE(text.find("1: Karotte minus 1 gleich 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("8: Kirschen plus Eistüte gleich 1 5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("4: Karotte plus 5 gleich Eistüte\n"), std::string::npos) << text;
}

TEST(TaskPanelDescription, TwoDigitNumbersAndPictureSetsAreSaidAsDrawn)
{
    const struct {
        int32_t set_base;
        std::string expected_line;
    } cases[] = {
        {14050, "1: Rotwein Hotdog minus Rotwein Hotdog gleich Bierkrug"},  // 15 − 15 = 0
        {14050, "3: Käse Banane plus Hamburger Kirschen gleich Rotwein Käse Sandwich"},  // 36 + 98 = 134
        {14050, "4: Eistüte plus Eistüte gleich Rotwein Sandwich"},  // 7 + 7 = 14
        {14050, "6: Sandwich Sandwich plus Banane Bierkrug gleich Rotwein Bierkrug Sandwich"},  // 44 + 60 = 104
        {14060, "4: Blau-gelber Kreis plus Blau-gelber Kreis gleich Gelb-lila Quadrat Sanduhr"},
        {14030, "4: Taschenrechner plus Taschenrechner gleich Tafel Wurzel"},
        {14070, "4: Hund mit Halstuch plus Hund mit Halstuch gleich Mädchen mit Zöpfen Krokodil"},
    };
    for (const auto& c : cases) {
        TGameState s = example_board(kExample1, 2, 2, 169);
        s.symbol_set_base = c.set_base;
        // The added newline lets a tenth line match too. Searching with the newline ties a match
        // to the end of its line, so a further name after the result would fail.
        const std::string text = task_panel_description(s) + "\n";
        EXPECT_NE(text.find(c.expected_line + "\n"), std::string::npos) << c.set_base << "\n" << text;
    }
}

TEST(TaskPanelDescription, SaysTheResultAsItsLayoutShowsIt)
{
    // At each layout's edges. Results of 999 and more come only from a hand-edited example list.
    const struct {
        // The largest result picks the layout, not the result of the line itself, yet a 9 is one
        // name under 9 and under 10 alike. Under 1000 no result is said, and the line ends with
        // the space after "gleich".
        int32_t max_result;
        int d1, d2;
        TEquation first;
        std::string expected_line;
    } cases[] = {
        {9, 1, 1, {4, 5, 9, false}, "1: Sandwich plus Hotdog gleich Hamburger"},
        {10, 1, 1, {4, 6, 10, false}, "1: Sandwich plus Banane gleich Rotwein Bierkrug"},
        {10, 1, 1, {4, 5, 9, false}, "1: Sandwich plus Hotdog gleich Hamburger"},
        {99, 2, 1, {90, 9, 99, false}, "1: Hamburger Bierkrug plus Hamburger gleich Hamburger Hamburger"},
        {100, 2, 1, {91, 9, 100, false}, "1: Hamburger Rotwein plus Hamburger gleich Rotwein Bierkrug Bierkrug"},
        {100, 1, 2, {9, 1, 10, false}, "1: Hamburger plus Rotwein gleich Rotwein Bierkrug"},
        {999, 2, 2, {99, 99, 999, false}, "1: Hamburger Hamburger plus Hamburger Hamburger gleich Hamburger Hamburger Hamburger"},
        {1000, 2, 2, {99, 99, 1000, false}, "1: Hamburger Hamburger plus Hamburger Hamburger gleich "},
    };
    for (const auto& c : cases) {
        TEquations equations{};
        equations[0] = c.first;
        const std::string text = task_panel_description(example_board(equations, c.d1, c.d2, c.max_result));
        EXPECT_EQ(text.substr(0, text.find('\n')), c.expected_line) << "largest result " << c.max_result;
    }
}

TEST(TaskPanelDescription, SaysTheDigitsThatThePanelDraws)
{
    // Across every operand setting and result layout, the digits said of each equation are
    // the digits drawn, left to right.
    std::mt19937 random(7);
    // Values on both sides of the points where the result gains a place, 9 to 10 and 99 to 100,
    // and where it is no longer shown, 999 to 1000.
    const int32_t largest[] = {9, 10, 15, 99, 100, 169, 999, 1000};
    for (int d1 : {1, 2}) {
        for (int d2 : {1, 2}) {
            for (int32_t max_result : largest) {
                for (int n = 0; n < 200; ++n) {
                    // The equations need not be true sums, as the comparison is about digits
                    // alone. The fixed seed and the left-to-right order of a braced list repeat
                    // the same 4 × 8 × 200 = 6400 equations in every run.
                    const TEquation e{static_cast<int32_t>(random() % (d1 == 2 ? 100 : 10)),
                                      static_cast<int32_t>(random() % (d2 == 2 ? 100 : 10)),
                                      static_cast<int32_t>(random() % (max_result + 1)), random() % 2 == 0};
                    std::vector<std::pair<int, int>> drawn;
                    for (const TTaskGlyph& g : equation_glyphs(e, 1, d1, d2, max_result)) {
                        if (g.kind == TTaskGlyph::TKind::digit)
                            drawn.emplace_back(g.at.x, g.digit);
                    }
                    std::sort(drawn.begin(), drawn.end());
                    std::vector<int> drawn_digits;
                    for (const auto& [x, digit] : drawn)
                        drawn_digits.push_back(digit);

                    const TShownDigits shown = shown_digits(e, d1, d2, max_result);
                    std::vector<int> said = shown.a;
                    said.insert(said.end(), shown.b.begin(), shown.b.end());
                    said.insert(said.end(), shown.c.begin(), shown.c.end());
                    ASSERT_EQ(said, drawn_digits) << e.a << (e.minus ? " - " : " + ") << e.b << " = " << e.c
                                                  << " under " << d1 << ", " << d2 << ", " << max_result;
                }
            }
        }
    }
}

TEST(TaskPanelDescription, ANumberThatIsNoDigitIsSaidAsItIs)
{
    TEquations equations = kExample0;
    // The first operand was 2. −5 has no picture name, so the number itself is said, while the two
    // 1s beside it are still Rotwein.
    equations[0].a = -5;  // from a hand-edited example list
    const std::string text = task_panel_description(example_board(equations, 1, 1, 15));
    EXPECT_EQ(text.substr(0, text.find('\n')), "1: -5 minus Rotwein gleich Rotwein");
}

TEST(AnswerPanelDescription, ReadsTheCursorsRow)
{
    // Row 2 is symbol 1, Kirschen, whose digit is 8; row 3 is Eistüte, digit 7.
    TGameState s = example_board(kExample0, 1, 1, 15);
    testing::TConstantRandom random;
    testing::TManualTime time;
    testing::TMovePlayer player(s, random, time);
    const struct {
        const char* what;
        TMouseButton button;  // a press before reading, at press_row, press_column
        int press_row, press_column;
        int row, column;
        std::string expected;
    } steps[] = {
        {"a fresh board", TMouseButton::middle, 2, 3, 2, 3,
         "Zeile 2: Kirschen. Ziffern: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9. Hilfe angeboten. Auswahl: Ziffer 3."},
        {"a struck-out digit", TMouseButton::right, 2, 3, 2, 3,
         "Zeile 2: Kirschen. Ziffern: 0, 1, 2, 4, 5, 6, 7, 8, 9. Hilfe angeboten. Auswahl: Ziffer 3, ausgeblendet."},
        {"the help column", TMouseButton::middle, 2, 3, 2, 10,
         "Zeile 2: Kirschen. Ziffern: 0, 1, 2, 4, 5, 6, 7, 8, 9. Hilfe angeboten. Auswahl: Hilfe."},
        {"the row solved", TMouseButton::left, 2, 8, 2, 10,
         "Zeile 2: Kirschen, gelöst. Ziffern: 8. Keine Hilfe. Auswahl: Hilfe, ausgeblendet."},
        {"another row after it", TMouseButton::middle, 2, 8, 3, 8,
         "Zeile 3: Eistüte. Ziffern: 0, 1, 2, 3, 4, 5, 6, 7, 9. Hilfe angeboten. Auswahl: Ziffer 8, ausgeblendet."},
        {"help taken in row 10, whose digit is 0", TMouseButton::left, 10, 10, 3, 0,
         "Zeile 3: Eistüte. Ziffern: 1, 2, 3, 4, 5, 6, 7, 9. Keine Hilfe. Auswahl: Ziffer 0, ausgeblendet."},
        {"the last row", TMouseButton::middle, 10, 10, 10, 9,
         "Zeile 10: Bierkrug, gelöst. Ziffern: 0. Keine Hilfe. Auswahl: Ziffer 9, ausgeblendet."},
    };
    // What one step leaves counts for the later ones: the left press at (2, 8) solves row 2 and
    // takes the 8 from row 3 as well, and the help pressed in row 10 reveals its 0, takes the 0
    // from row 3 and ends the offer of help there.
    for (const auto& step : steps) {
        player.press(step.button, step.press_row, step.press_column);
        EXPECT_EQ(answer_panel_description(s, step.row, step.column), step.expected) << step.what;
    }
}

TEST(AnswerPanelDescription, FollowsThePictureSet)
{
    TGameState s = example_board(kExample0, 1, 1, 15);
    s.symbol_set_base = 14070;
    EXPECT_EQ(answer_panel_description(s, 3, 0),
              "Zeile 3: Hund mit Halstuch. Ziffern: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9. Hilfe angeboten. Auswahl: Ziffer 0.");
}

TEST(AnswerPanelDescription, NothingOutsideTheGrid)
{
    const TGameState s = example_board(kExample0, 1, 1, 15);
    // Rows run from 1 to 10 and columns from 0 to 10, where 10 is the help column; the pairs lie
    // one step outside each of the four edges. The answer is an empty string rather than an error.
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{11, 0}, std::pair{1, -1}, std::pair{1, 11}})
        EXPECT_EQ(answer_panel_description(s, row, column), "") << row << ", " << column;
}

}  // namespace
}  // namespace raz
