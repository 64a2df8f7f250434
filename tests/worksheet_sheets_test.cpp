// Worksheet pages as placed items, which the desktop and the page both put on paper, and the
// line that names each puzzle.

#include "worksheet_sheets.h"

#include "example_list.h"
#include "picture_ids.h"
#include "seeded_random.h"
#include "session.h"
#include "worksheet_puzzles.h"

#include "example_puzzles.h"
#include "game_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace raz {
namespace {

using testing::example_board;
using testing::kExample0;

std::vector<TSheetItem> items_of(const TSheetPage& page, TSheetItem::TKind kind)
{
    std::vector<TSheetItem> found;
    std::copy_if(page.items.begin(), page.items.end(), std::back_inserter(found),
                 [kind](const TSheetItem& item) { return item.kind == kind; });
    return found;
}

bool has_text(const TSheetPage& page, const std::string& text)
{
    return std::any_of(page.items.begin(), page.items.end(), [&text](const TSheetItem& item) { return item.text == text; });
}

TEST(WorksheetSheets, APuzzlePageShowsEveryDigitAsItsSymbolAndNoDigitAnywhere)
{
    TGameState s = example_board(kExample0, 1, 1, 15);
    s.symbol_set_base = 14050;
    s.digit_solved.fill(true);  // solved on screen, as dealt on paper
    const std::vector<TSheetPage> pages = worksheet_sheets({{s, "Nr. 7-1 · 1+1 · Essen und Trinken"}}, false, false);
    ASSERT_EQ(pages.size(), 1u);
    const TSheetPage& page = pages[0];
    EXPECT_TRUE(has_text(page, "Razuraviziv"));
    EXPECT_TRUE(has_text(page, "Name: ______________________   Datum: ______________"));
    EXPECT_TRUE(has_text(page, "Welche Ziffer steht für welches Bild?"));
    EXPECT_EQ(page.items.back().text, "Nr. 7-1 · 1+1 · Essen und Trinken");
    EXPECT_EQ(page.items.back().rect.y + page.items.back().rect.height, kSheetHeight);

    const std::vector<TSheetItem> pictures = items_of(page, TSheetItem::TKind::picture);
    for (const TSheetItem& picture : pictures)
        EXPECT_TRUE(picture.picture >= 14050 && picture.picture <= 14059) << picture.picture;
    // Example 0 shows 31 digits, each a picture, and the table the ten symbols.
    EXPECT_EQ(pictures.size(), 31u + 10u);
    for (const TSheetItem& box : items_of(page, TSheetItem::TKind::box))
        EXPECT_EQ(box.text, "");
    // The first equation, 2 − 1 = 1, at the task panel's places, 80 units down.
    EXPECT_EQ(pictures[0].rect, (TSheetRect{40, 106, 32, 32}));
    const TSheetItem& minus = page.items[3];  // the heading, the name line, a, then the sign
    EXPECT_EQ(minus.text, "-");
    EXPECT_EQ(minus.align, TSheetItem::TAlign::top_left);
    EXPECT_EQ(minus.rect.x, 90);
    EXPECT_EQ(minus.rect.y, 102);
}

bool overlap(const TSheetRect& a, const TSheetRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The widest puzzles (two-digit operands, three-digit results) and the smallest pictures
// ("Symbole"): each item on the sheet, no picture or box on another, the equations between
// the name line and the table's caption.
TEST(WorksheetSheets, EverythingStandsOnTheSheetAndNothingOnAnother)
{
    TEquations widest{};
    widest.fill({99, 99, 198, false});
    for (const int32_t set : {14050, 14060}) {
        TGameState s = example_board(widest, 2, 2, 198);
        s.symbol_set_base = set;
        for (const TSheetPage& page : worksheet_sheets({{s, "Nr. 1-1 · 2+2 · Symbole"}}, true, true)) {
            std::vector<TSheetRect> placed;
            for (const TSheetItem& item : page.items) {
                EXPECT_GE(item.rect.x, 0);
                EXPECT_GE(item.rect.y, 0);
                if (item.kind == TSheetItem::TKind::text)
                    continue;  // text fills its rect's width as it needs
                EXPECT_LE(item.rect.x + item.rect.width, kSheetWidth);
                EXPECT_LE(item.rect.y + item.rect.height, kSheetHeight);
                for (const TSheetRect& other : placed)
                    EXPECT_FALSE(overlap(item.rect, other)) << item.rect.x << ", " << item.rect.y;
                placed.push_back(item.rect);
            }
        }
        const TSheetPage puzzle = worksheet_sheets({{s, ""}}, false, false).front();
        for (const TSheetItem& item : items_of(puzzle, TSheetItem::TKind::picture)) {
            // A solved digit's 40 × 40 would stand there as well: the room of the largest.
            const bool in_equations = item.rect.y < 500;
            if (in_equations) {
                EXPECT_GE(item.rect.y - 4, 44 + 28) << "below the name line";
                EXPECT_LE(item.rect.y - 4 + 40, 530) << "above the table's caption";
            }
        }
    }
}

TEST(WorksheetSheets, ASolutionPageHasTheDigitsInTheTableAndTheEquationsInNumbers)
{
    TGameState s = example_board(kExample0, 1, 1, 15);
    s.symbol_set_base = 14060;
    const std::vector<TSheetPage> pages = worksheet_sheets({{s, "Blatt 00ABCD · 1+1 · Symbole"}}, true, false);
    ASSERT_EQ(pages.size(), 2u);
    const TSheetPage& solution = pages[1];
    EXPECT_TRUE(has_text(solution, "Lösung"));
    for (const char* words : {"1.", "2 - 1 = 1", "8.", "8 + 7 = 15", "10.", "2 + 1 = 3"})
        EXPECT_TRUE(has_text(solution, words)) << words;
    const std::vector<TSheetItem> boxes = items_of(solution, TSheetItem::TKind::box);
    ASSERT_EQ(boxes.size(), 10u);
    for (int symbol = 0; symbol < 10; ++symbol)
        EXPECT_EQ(boxes[static_cast<std::size_t>(symbol)].text, std::to_string(9 - symbol));  // symbol s is digit 9 − s
    // "Symbole" pictures are 25 px, centred in the table's 32-px places.
    const TSheetItem first = items_of(solution, TSheetItem::TKind::picture).front();
    EXPECT_EQ(first.rect, (TSheetRect{12 + 3.5, 80 + 4 + 3.5, 25, 25}));
    EXPECT_EQ(solution.items.back().text, "Blatt 00ABCD · 1+1 · Symbole");
}

TEST(WorksheetSheets, AClassSetNamesEachPageAndPutsTheSolutionsAfterThePuzzles)
{
    const std::vector<TGameState> dealt = worksheet_puzzles(5, 3, 1, 1, 14050);
    std::vector<TSheetPuzzle> puzzles;
    for (const TGameState& s : dealt)
        puzzles.push_back({s, sheet_label(s, 5)});
    const std::vector<TSheetPage> pages = worksheet_sheets(puzzles, true, true);
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_TRUE(has_text(pages[0], "Aufgabe 1"));
    EXPECT_TRUE(has_text(pages[2], "Aufgabe 3"));
    EXPECT_TRUE(has_text(pages[3], "Lösung zu Seite 1"));
    EXPECT_TRUE(has_text(pages[5], "Lösung zu Seite 3"));
    EXPECT_EQ(pages[2].items.back().text, "Nr. 5-3 · 1+1 · Essen und Trinken");
    EXPECT_EQ(pages[5].items.back().text, "Nr. 5-3 · 1+1 · Essen und Trinken");
}

TEST(AnswerKey, FollowsTheClassSetsPuzzlesEightAPageInsteadOfTheirSolutionPages)
{
    const struct {
        int count;
        std::size_t pages;
        const char* last_heading;
    } cases[] = {
        {1, 2, "Aufgabe 1"},           {6, 7, "Aufgaben 1 bis 6"},   {7, 8, "Aufgaben 1 bis 7"},
        {8, 9, "Aufgaben 1 bis 8"},    {9, 11, "Aufgabe 9"},         {30, 34, "Aufgaben 25 bis 30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const std::vector<TSheetPage> pages = class_set_sheets(3, c.count, 1, 1, 14050, TAnswers::answer_key);
        ASSERT_EQ(pages.size(), c.pages);
        const auto count = static_cast<std::size_t>(c.count);
        EXPECT_TRUE(has_text(pages[count - 1], "Aufgabe " + std::to_string(c.count))) << "the puzzles first";
        for (std::size_t key = count; key < pages.size(); ++key) {
            EXPECT_TRUE(has_text(pages[key], "Lösungsschlüssel"));
            EXPECT_FALSE(has_text(pages[key], "Name: ______________________   Datum: ______________"));
        }
        EXPECT_TRUE(has_text(pages.back(), c.last_heading));
    }
}

// Each puzzle of a key page: its number and label on a line, the ten pictures of its set
// below them, each over a box with the digit that the puzzle draws as that picture.
TEST(AnswerKey, EachEntryNamesItsPuzzleAndWritesEachPicturesDigitBeneathIt)
{
    const uint32_t seed = 7;
    const int32_t base = 14060;
    const std::vector<TGameState> dealt = worksheet_puzzles(seed, 30, 1, 2, base);
    const std::vector<TSheetPage> pages = class_set_sheets(seed, 30, 1, 2, base, TAnswers::answer_key);
    ASSERT_EQ(pages.size(), 34u);
    for (std::size_t n = 0; n < dealt.size(); ++n) {
        const TGameState& puzzle = dealt[n];
        const std::string label = sheet_label(puzzle, seed);
        SCOPED_TRACE(label);
        const TSheetPage& key = pages[30 + n / kAnswerKeyEntries];
        const auto caption = std::find_if(key.items.begin(), key.items.end(),
                                          [&label](const TSheetItem& item) { return item.text == label; });
        ASSERT_NE(caption, key.items.end());
        const double top = caption->rect.y;
        const auto number = std::find_if(key.items.begin(), key.items.end(), [&](const TSheetItem& item) {
            return item.text == "Aufgabe " + std::to_string(n + 1);
        });
        ASSERT_NE(number, key.items.end());
        EXPECT_EQ(number->rect.y, top) << "on the label's line";
        // The entry reaches down to the next one's line.
        double bottom = kSheetHeight;
        for (const TSheetItem& item : key.items) {
            if (item.kind == TSheetItem::TKind::text && item.text.starts_with("Aufgabe ") && item.rect.y > top)
                bottom = std::min(bottom, item.rect.y);
        }
        const auto within = [&](const TSheetItem& item) { return item.rect.y > top && item.rect.y < bottom; };
        std::vector<int> symbols_shown;
        for (const TSheetItem& picture : items_of(key, TSheetItem::TKind::picture)) {
            if (!within(picture))
                continue;
            const int symbol = picture.picture - base;
            symbols_shown.push_back(symbol);
            const double centre = picture.rect.x + picture.rect.width / 2;
            std::vector<std::string> beneath;
            for (const TSheetItem& box : items_of(key, TSheetItem::TKind::box)) {
                if (within(box) && box.rect.y >= picture.rect.y + picture.rect.height &&
                    std::abs(box.rect.x + box.rect.width / 2 - centre) < 0.01)
                    beneath.push_back(box.text);
            }
            const auto digit = std::find(puzzle.symbol_of_digit.begin(), puzzle.symbol_of_digit.end(), symbol);
            ASSERT_NE(digit, puzzle.symbol_of_digit.end()) << picture.picture;
            EXPECT_EQ(beneath, std::vector<std::string>{std::to_string(digit - puzzle.symbol_of_digit.begin())})
                << "symbol " << symbol;
        }
        EXPECT_EQ(symbols_shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "in the order of the sheet's table";
    }
}

// A full key page of the widest labels, in the set of the largest pictures and in that of
// the smallest: each item on the sheet, none on another, but the two ends of one line.
TEST(AnswerKey, EveryItemOfAKeyPageStandsOnTheSheetAndNoneOnAnother)
{
    for (const int32_t set : {14050, 14060}) {
        TGameState s = example_board(kExample0, 2, 2, 15);
        s.symbol_set_base = set;
        const std::vector<TSheetPuzzle> puzzles(kAnswerKeyEntries, {s, "Blatt FFFFFF · 2+2 · Essen und Trinken"});
        const std::vector<TSheetPage> pages = answer_key_sheets(puzzles);
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<TSheetItem>& items = pages[0].items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const TSheetRect& r = items[i].rect;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= kSheetWidth && r.y + r.height <= kSheetHeight)
                << items[i].text << " at " << r.x << ", " << r.y;
            for (std::size_t j = 0; j < i; ++j) {
                const bool one_line = items[i].kind == TSheetItem::TKind::text &&
                                      items[j].kind == TSheetItem::TKind::text && items[i].rect == items[j].rect &&
                                      items[i].align != items[j].align;
                EXPECT_TRUE(one_line || !overlap(items[i].rect, items[j].rect))
                    << items[i].text << " at " << r.x << ", " << r.y << " on " << items[j].text;
            }
        }
    }
}

// A seed and a place name the puzzle that the game dealt there; a puzzle that a class set of
// the seed would not deal again at that place is named by a code of its own.
TEST(SheetLabel, NamesTheSeedAndThePlaceWhileTheGameDealsAsAClassSetWould)
{
    TSeededRandom random(42);
    testing::TManualTime time;
    TGameSession game(random, time);
    game.start(1, 1);
    game.apply(TNewTask{1, 1});
    EXPECT_EQ(sheet_label(game.state(), 42), "Nr. 42-2 · 1+1 · Essen und Trinken");
    const std::vector<TGameState> set = worksheet_puzzles(42, 2, 1, 1, 14050);
    EXPECT_EQ(set[1].equations, game.state().equations);
    EXPECT_EQ(set[1].symbol_of_digit, game.state().symbol_of_digit);

    game.apply(TChoosePictureSet{3});
    EXPECT_EQ(sheet_label(game.state(), 42), "Nr. 42-2 · 1+1 · Comic-Figuren");

    // Other operand digits than before: a class set deals its puzzles all alike.
    game.apply(TNewTask{2, 1});
    const std::string other = sheet_label(game.state(), 42);
    EXPECT_EQ(other.rfind("Blatt ", 0), 0u) << other;
    EXPECT_EQ(other.substr(12), " · 2+1 · Comic-Figuren");
    EXPECT_EQ(sheet_label(game.state(), 42), other) << "the same puzzle, the same code";

    // Back in line? No: the draws between have moved the seed's sequence on.
    game.apply(TNewTask{2, 1});
    EXPECT_EQ(sheet_label(game.state(), 42).rfind("Blatt ", 0), 0u);
}

TEST(SheetLabel, AnExampleAndEveryPuzzleAfterItHaveCodes)
{
    TSeededRandom random(9);
    testing::TManualTime time;
    TGameSession game(random, time);
    game.start(1, 1);
    game.apply(TNextExample{example_list()});
    EXPECT_EQ(sheet_label(game.state(), 9).rfind("Blatt ", 0), 0u);
    game.apply(TNewTask{1, 1});
    EXPECT_EQ(sheet_label(game.state(), 9).rfind("Blatt ", 0), 0u);
}

}  // namespace
}  // namespace raz
