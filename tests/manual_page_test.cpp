/*
 * Checks how a roff manual page gets its figures, from two sides. The ManualPageFacts tests hand
 * fill_manual_page short page texts with made-up facts and compare the text and error it returns,
 * so they don't depend on the program's real numbers. The ManualPage test goes the other way: it
 * reads the finished page from the path compiled in as RAZ_BUILT_MANUAL_PAGE and looks for
 * sentences built from the program's own constants and from worksheets laid out on the spot. That
 * page must therefore have been written before the test runs.
 */
#include "command_line.h"
#include "manual_page_facts.h"
#include "picture_set_names.h"
#include "worksheet_layout.h"
#include "worksheet_sheets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using raz::fill_manual_page;
using raz::TManualPageFacts;

// The values differ from one another, so a placeholder filled from the wrong fact shows up. The
// third name holds a single backslash, which must come out as roff's \e, and 12.5 must come out
// with a German decimal comma.
const TManualPageFacts kFixture{{"Obst", "Tiere", "Rück\\strich"}, 250, 6, 12.5, 65535, "1+1 oder 1+2", 35, 60};

// Each fact in its roff text, among text that stays as it is: CMake's @NAME@, a lone @ and
// braces.
TEST(ManualPageFacts, EachPlaceholderIsFilledFromTheFacts)
{
    // The case with two adjoining placeholders gives "2250": three sets are numbered from 0, so
    // the last is 2, and 250 follows with nothing between.
    const struct {
        const char* page;
        const char* filled;
    } cases[] = {
        {"einen von @{picture_set_count} Bildersätzen;", "einen von drei Bildersätzen;"},
        {"Der Bildersatz: 0 bis @{last_picture_set} oder", "Der Bildersatz: 0 bis 2 oder"},
        {"Name,\n@{picture_set_names}; ohne", "Name,\n\\(BqObst\\(lq, \\(BqTiere\\(lq oder \\(BqRück\\estrich\\(lq; ohne"},
        {"von 1 bis @{max_worksheet_puzzles}; ohne", "von 1 bis 250; ohne"},
        {"je Seite @{answer_key_entries} Aufgaben", "je Seite sechs Aufgaben"},
        {"so @{pages_of_30_with_answer_key} Seiten statt @{pages_of_30_with_solutions}", "so 35 Seiten statt 60"},
        {"und @{worksheet_margin_mm}\\~mm Rand", "und 12,5\\~mm Rand"},
        {"von 0 bis @{largest_seed}.", "von 0 bis 65535."},
        {"Operatoren: @{operand_digit_choices}; ohne", "Operatoren: 1+1 oder 1+2; ohne"},
        {"@{last_picture_set}@{max_worksheet_puzzles}", "2250"},
        {".TH X 6 \"@RAZ_RELEASE_DATE@\"\n@ {x} @RAZ_HOMEPAGE@", ".TH X 6 \"@RAZ_RELEASE_DATE@\"\n@ {x} @RAZ_HOMEPAGE@"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const raz::TFilledPage page = fill_manual_page(c.page, kFixture);
        EXPECT_EQ(page.error, "") << c.page;
        EXPECT_EQ(page.text, c.filled) << c.page;
    }
}

// However many sets the table holds: commas between the names, "oder" before the last; a
// whole number of millimetres without a comma.
TEST(ManualPageFacts, ListsAndNumbersFollowTheTable)
{
    // The page filled below uses only the names and the margin, so the facts after the margin are
    // left out here.
    const struct {
        TManualPageFacts facts;
        const char* filled;
    } cases[] = {
        {{{"A"}, 1, 8, 15}, "\\(BqA\\(lq|15"},
        {{{"A", "B"}, 1, 10, 15.25}, "\\(BqA\\(lq oder \\(BqB\\(lq|15,25"},
        {{{"A", "B", "C", "D"}, 1, 30, 0}, "\\(BqA\\(lq, \\(BqB\\(lq, \\(BqC\\(lq oder \\(BqD\\(lq|0"},
    };
    for (const auto& c : cases) {
        const raz::TFilledPage page = fill_manual_page("@{picture_set_names}|@{worksheet_margin_mm}", c.facts);
        EXPECT_EQ(page.error, "") << c.filled;
        EXPECT_EQ(page.text, c.filled);
    }
    // The first element spells out std::pair because the type of the list is deduced from it; the
    // bare braces after it then convert.
    for (const auto& [number, word] : {std::pair{2, "zwei"}, {8, "acht"}, {12, "zwölf"}}) {
        // The round parentheses ask for that many copies of "S". The same number also serves as
        // the entries of a page, so 2 must give "zwei zwei".
        const TManualPageFacts facts{std::vector<std::string>(static_cast<std::size_t>(number), "S"), 1, number, 15};
        EXPECT_EQ(fill_manual_page("@{picture_set_count} @{answer_key_entries}", facts).text,
                  std::string(word) + ' ' + word);
    }
}

// A page that cannot say its facts is refused with the line and the reason, rather than
// written with a gap or a stray placeholder.
TEST(ManualPageFacts, APageThatCannotBeFilledIsRefusedWithItsLine)
{
    // Lines count from 1, and a name broken across lines is reported where its @{ stands. A
    // capital letter makes the name malformed rather than unknown. The numbers 1 and 13 lie just
    // outside the words from two to twelve.
    const struct {
        const char* page;
        TManualPageFacts facts;
        const char* error;
    } cases[] = {
        {"a\n@{picture_sets}", kFixture, "line 2: unknown placeholder @{picture_sets}"},
        {"a\nb\n@{picture_set_names", kFixture, "line 3: a placeholder @{ without its name and }"},
        {"@{}", kFixture, "line 1: a placeholder @{ without its name and }"},
        {"@{Picture_set_names}", kFixture, "line 1: a placeholder @{ without its name and }"},
        {"@{picture_set_names\n}", kFixture, "line 1: a placeholder @{ without its name and }"},
        {"@{picture_set_names}", {{}, 1, 8, 15}, "line 1: there are no picture sets"},
        {"@{last_picture_set}", {{}, 1, 8, 15}, "line 1: there are no picture sets"},
        {"@{picture_set_count}", {{"A"}, 1, 8, 15}, "line 1: the number of picture sets is 1, which has no German word"},
        {"@{answer_key_entries}", {{"A"}, 1, 13, 15}, "line 1: the number of puzzles a page of the answer key is 13"},
    };
    // The expected error need only occur within the message, so its wording may go on after it.
    // The text must be empty, so that no half-filled page gets out.
    for (const auto& c : cases) {
        const raz::TFilledPage page = fill_manual_page(c.page, c.facts);
        EXPECT_NE(page.error.find(c.error), std::string::npos) << c.page << " gave: " << page.error;
        EXPECT_EQ(page.text, "") << c.page;
    }
}

// A file that can't be opened gives an empty string, which the caller's check for the .TH line
// catches.
std::string built_page()
{
    std::ifstream in(RAZ_BUILT_MANUAL_PAGE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lays out the sheets for real and counts them, so the page is held to the actual layout and not
// to a second formula.
std::string pages_of_30(raz::TAnswers answers)
{
    constexpr uint32_t kSeed = 1;
    return std::to_string(raz::class_set_sheets(kSeed, 30, 1, 1, raz::kSymbolSetBases[0], answers).size());
}

// The page as the build writes it says what the program does: the picture sets of the table
// by number and name, the most puzzles that --count takes, the pages that the worksheets of 30
// puzzles have, and the margin of a sheet on paper.
TEST(ManualPage, BuiltPageStatesTheProgramsFacts)
{
    const std::string page = built_page();
    ASSERT_NE(page.find(".TH RAZURAVIZIV 6"), std::string::npos) << "no manual page at " RAZ_BUILT_MANUAL_PAGE;
    EXPECT_EQ(page.find("@{"), std::string::npos);

    const std::string sets_begin = "Der Bildersatz: 0 bis " + std::to_string(raz::kPictureSetCount - 1) + " oder sein Name,";
    const std::size_t begin = page.find(sets_begin);
    // If the opening words weren't found, begin is npos and this search finds nothing either, so
    // it may run before the assertions.
    const std::size_t end = page.find("; ohne die Option 0.", begin);
    ASSERT_NE(begin, std::string::npos) << sets_begin;
    ASSERT_NE(end, std::string::npos);
    const std::string sets = page.substr(begin, end - begin);
    // The count of opening quotes shows that the page has no surplus name, and the search for each
    // name after it shows that none is missing.
    std::size_t quotes = 0;
    for (std::size_t at = sets.find("\\(Bq"); at != std::string::npos; at = sets.find("\\(Bq", at + 1))
        ++quotes;
    EXPECT_EQ(quotes, raz::kPictureSetNames.size()) << sets;
    for (const std::string_view name : raz::kPictureSetNames)
        EXPECT_NE(sets.find("\\(Bq" + std::string(name) + "\\(lq"), std::string::npos) << name;

    // Each fact carries the words around its number, so that 250 can't match within 2500.
    // QString::number writes a decimal point where the page has a comma, so the margin's sentence
    // matches only for whole millimetres.
    for (const std::string& fact : {
             "So viele Aufgaben, von 1 bis " + std::to_string(raz::kMaxWorksheetPuzzles) + "; ohne die Option eine.",
             "30 Aufgaben ergeben so " + pages_of_30(raz::TAnswers::answer_key) + " Seiten statt " +
                 pages_of_30(raz::TAnswers::solution_pages) + " mit",
             "dasselbe Papier und " + QString::number(raz::kPdfMarginsMm.left()).toStdString() + "\\~mm Rand",
             "ist eine ganze Zahl von 0 bis " + std::to_string(raz::kLargestSeed) + ".\n",
             "Die Ziffern der beiden Operatoren: " + raz::operand_digit_choices().toStdString() + "; ohne die Option 1+1.",
         })
        EXPECT_NE(page.find(fact), std::string::npos) << fact;
}

}  // namespace
