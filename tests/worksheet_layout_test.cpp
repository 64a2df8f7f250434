// The worksheet on paper: the result column as on screen, large enough on paper, and the paper
// of the country.

#include "equation_layout.h"
#include "picture_records.h"
#include "picture_renderer.h"
#include "worksheet.h"
#include "worksheet_layout.h"

#include "example_puzzles.h"
#include "image_checks.h"
#include "pdf_facts.h"

#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace raz {
namespace {

// Checks worksheet pages at three stages: as pixels, as a transform onto paper and as words read
// back from a finished PDF. The pixel test paints a page in sheet units and compares places on it
// with picture records drawn alone. The transform test works in millimetres without painting, and
// the PDF test writes a file, then reads its second page through poppler. Two table-driven tests
// cover the choice of paper, from a locale and from the environment's variables. The tests share
// no changing state, so they can run in any order.
const QRectF kSheet(0, 0, kSheetWidth, kSheetHeight);

// A puzzle page painted at one pixel per sheet unit.
QImage painted_puzzle_page(const TGameState& puzzle)
{
    // QImage leaves its pixels uninitialised, so the white fill has to come before painting: the
    // blank strips are later tested for pure white.
    QImage page(kSheet.size().toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // Target and sheet are the same rectangle, so sheet coordinates serve directly as pixel
    // coordinates in the test below.
    paint_worksheet_page(painter, kSheet, worksheet_sheets({{puzzle, ""}}, false, false).front());
    return page;
}

// The reference for one picture: drawn at the origin of a 32 x 32 image, the size of the region
// cut from the page, so the two compare pixel by pixel.
QImage record_alone(int id)
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw_record(painter, QPointF(0, 0), picture_record_of(id));
    return image;
}

// Only the first equation is filled in and only its line is looked at. The largest result is
// handed over separately, because the column's place follows it and not the first line's own
// result.
TEST(WorksheetLayout, TheResultColumnFollowsTheLargestResultAsOnScreen)
{
    for (const auto& layout : testing::kResultLayouts) {
        SCOPED_TRACE("largest result " + std::to_string(layout.max_result) + " under " + std::to_string(layout.d1) +
                     "+" + std::to_string(layout.d2));
        TEquations equations{};
        equations[0] = layout.first;
        const TGameState puzzle = testing::example_board(equations, layout.d1, layout.d2, layout.max_result);
        QImage page;
        ASSERT_NO_THROW(page = painted_puzzle_page(puzzle));
        const int y = 26 + 80;  // the first line's symbols, the equations 80 units down
        for (const auto& [x, digit] : layout.result) {
            const int id = symbol_picture(puzzle, digit);
            EXPECT_TRUE(testing::close_pixels(testing::region(page, QRect(x, y, 32, 32)), record_alone(id),
                                              testing::kRecordTolerance))
                << "digit " << digit << " at " << x;
        }
        // Nothing between the "=" and the result, nor after it.
        const int after_equals = 40 * (layout.d1 + layout.d2) + 150;
        // With one-digit and two-digit summands alike the strip starts at 40 * (d1 + d2) + 150, so
        // at 310 for 2+2. If no result digits are expected, it runs to the sheet's right edge and
        // the second strip has width 0. Otherwise it ends at the first picture, and the second
        // strip starts 32 units after the last one's left edge; this needs layout.result listed
        // from left to right.
        const int first_result_x = layout.result.empty() ? static_cast<int>(kSheetWidth) : layout.result.front().first;
        const int after_result = layout.result.empty() ? first_result_x : layout.result.back().first + 32;
        EXPECT_TRUE(testing::all_white(testing::region(page, QRect(after_equals, y, first_result_x - after_equals, 32))));
        EXPECT_TRUE(testing::all_white(
            testing::region(page, QRect(after_result, y, static_cast<int>(kSheetWidth) - after_result, 32))));
    }
}

TEST(WorksheetLayout, TheSheetFillsThePageWithPicturesOfOverOneCentimetre)
{
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        const QPageLayout layout(QPageSize(paper), QPageLayout::Portrait, kPdfMarginsMm, QPageLayout::Millimeter);
        // Taking the paint rectangle in millimetres makes the transform map sheet units to
        // millimetres, so the widths below need no conversion.
        const QRectF paint_rect = layout.paintRect(QPageLayout::Millimeter);
        const QTransform to_page = sheet_to_page(paint_rect);
        const QRectF sheet = to_page.mapRect(kSheet);
        // The 0.01 mm of slack absorbs rounding where the sheet touches the edge of the paint
        // rectangle.
        EXPECT_TRUE(paint_rect.adjusted(-0.01, -0.01, 0.01, 0.01).contains(sheet)) << paper;
        EXPECT_NEAR(sheet.center().x(), paint_rect.center().x(), 0.01) << paper;
        EXPECT_DOUBLE_EQ(sheet.top(), paint_rect.top()) << paper;
        // A picture is 32 units wide, so the scale must exceed 10 / 32 = 0.3125 mm per unit.
        EXPECT_GT(to_page.mapRect(QRectF(0, 0, 32, 32)).width(), 10.0) << paper << ": a picture in mm";
    }
}

TEST(WorksheetLayout, PaperIsLetterInNorthAmericaAndA4InGermanSpeakingCountries)
{
    const struct {
        const char* locale;
        QPageSize::PageSizeId paper;
    } cases[] = {
        {"de_DE", QPageSize::A4},     {"de_AT", QPageSize::A4},     {"de_CH", QPageSize::A4},
        {"en_GB", QPageSize::A4},     {"ja_JP", QPageSize::A4},     {"en_US", QPageSize::Letter},
        {"es_US", QPageSize::Letter}, {"en_CA", QPageSize::Letter}, {"fr_CA", QPageSize::Letter},
        {"es_MX", QPageSize::Letter},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paper_for(QLocale(QString::fromLatin1(c.locale))), c.paper) << c.locale;
}

// On a solution page, read back from the PDF: the ten lines' numbers end in one column and
// their equations begin in one, in each of the two columns of five, "10." as "6.".
TEST(WorksheetLayout, TheSolutionPagesEquationsBeginInOneColumnAfterTheirNumbers)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("loesung.pdf"));
    {
        // The inner block ends the QFile's life, which flushes and closes it before the PDF is
        // read back by its path.
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        const TGameState widest = testing::example_board(testing::kExample1, 2, 2, 169);
        ASSERT_TRUE(write_worksheet_pdf(pdf, worksheet_sheets({{widest, ""}}, true, false), QPageSize::A4));
    }
    if (!testing::pdf_facts(file).read_by_poppler)
        GTEST_SKIP() << "no poppler to read the page";
    // One puzzle with solutions gives the puzzle page first, so its solution is page 2, counted
    // from 1.
    const std::vector<testing::TPdfWord> words = testing::pdf_words(file, 2);
    struct TLine {
        testing::TPdfWord number, first;
    };
    // Each number with the word next to it on its right.
    std::vector<TLine> lines;
    for (int n = 1; n <= kEquationCount; ++n) {
        const auto number = std::find_if(words.begin(), words.end(), [n](const testing::TPdfWord& w) {
            return w.text == QStringLiteral("%1.").arg(n);
        });
        ASSERT_NE(number, words.end()) << n;
        const testing::TPdfWord* first = nullptr;
        for (const testing::TPdfWord& w : words) {
            // Same line means tops less than 1 apart. The smallest left edge wins, so a word of
            // the second column at the same height is not taken for the first column's equation.
            if (std::abs(w.top - number->top) < 1 && w.left > number->right && (!first || w.left < first->left))
                first = &w;
        }
        ASSERT_NE(first, nullptr) << n;
        lines.push_back({*number, *first});
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line is measured against the first of its own column: index 7, equation 8, against
        // index 5, equation 6.
        const TLine& top_of_column = lines[i < 5 ? 0 : 5];
        const std::string line = lines[i].number.text.toStdString();
        EXPECT_EQ(lines[i].first.text, QString::number(testing::kExample1[i].a)) << line;
        // Right edges are compared because "10." is wider than "6." and so starts further left
        // when both end together.
        EXPECT_NEAR(lines[i].number.right, top_of_column.number.right, 0.2) << line << ": its number's end";
        EXPECT_NEAR(lines[i].first.left, top_of_column.first.left, 0.2) << line << ": its equation's start";
    }
    EXPECT_GT(lines[5].first.left, lines[4].first.left + 200) << "the second column";
}

// LC_ALL before LC_PAPER before LANG, each read for its country alone: whether the locale is
// installed does not matter.
TEST(WorksheetLayout, PaperFollowsLcAllThenLcPaperThenLang)
{
    // Where a variable is set, the row's system locale calls for the other paper, so wrongly
    // falling back to the system fails the row. Only the last two rows expect the system's own
    // paper.
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const struct {
        TLocaleVariables variables;
        QLocale system;
        QPageSize::PageSizeId paper;
    } cases[] = {
        {{"", "", "de_DE.UTF-8"}, american, QPageSize::A4},
        {{"", "", "en_US.UTF-8"}, german, QPageSize::Letter},
        {{"", "de_DE.UTF-8", "en_US.UTF-8"}, american, QPageSize::A4},
        {{"", "en_US.UTF-8", "de_DE.UTF-8"}, german, QPageSize::Letter},
        {{"de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, american, QPageSize::A4},
        {{"en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8"}, german, QPageSize::Letter},
        {{"", "fr_CA.UTF-8", ""}, german, QPageSize::Letter},
        {{"", "", "es_MX"}, german, QPageSize::Letter},
        {{"", "", "en_PH.ISO-8859-1"}, german, QPageSize::Letter},
        {{"", "", "de_AT@euro"}, american, QPageSize::A4},
        {{"", "", "sr_RS@latin"}, american, QPageSize::A4},
        // A locale without a country is the C library's own, on A4.
        {{"C", "en_US.UTF-8", "en_US.UTF-8"}, american, QPageSize::A4},
        {{"", "POSIX", "en_US.UTF-8"}, american, QPageSize::A4},
        {{"", "", "C.UTF-8"}, american, QPageSize::A4},
        {{"", "", "xx_YY.UTF-8"}, american, QPageSize::A4},
        // None set: the system's locale.
        {{"", "", ""}, american, QPageSize::Letter},
        {{"", "", ""}, german, QPageSize::A4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paper_for(c.variables, c.system), c.paper)
            << "LC_ALL=" << c.variables.lc_all.constData() << " LC_PAPER=" << c.variables.lc_paper.constData()
            << " LANG=" << c.variables.lang.constData() << ", system " << c.system.name().toStdString();
}

}  // namespace
}  // namespace raz
