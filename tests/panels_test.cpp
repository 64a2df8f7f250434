/*
 * Composes the task and answer panels as images from a game state and compares their pixels with
 * the pictures that should stand there, at whole and fractional pixel ratios. The fixture holds
 * the picture renderer and the checks on a region of a panel: that it equals a picture, or that it
 * holds dark pixels where a sign's text stands. The cursor tests draw the keyboard cursor's frame
 * over a finished panel or over a coloured ground and examine the pixels that changed. The last
 * tests expect a TPictureError where a state cannot be drawn.
 */
#include "panels.h"

#include "draw_picture.h"
#include "equation_layout.h"
#include "panel_geometry.h"
#include "picture_table.h"

#include "example_puzzles.h"
#include "image_checks.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace raz {
namespace {

using testing::all_white;
using testing::cursor_frame;
using testing::kExample0;
using testing::kExample1;
using testing::region;
using testing::same_pixels;

using testing::example_board;

class Panels : public ::testing::Test {
protected:
    // The symbol of digit d, as the task panel should show it at (x, y).
    bool shows_symbol(const QImage& panel, int x, int y, int digit, const TGameState& s)
    {
        return shows_picture(panel, x, y, symbol_picture(s, digit));
    }

    bool shows_picture(const QImage& panel, int x, int y, int id)
    {
        // The picture is fetched at the panel's own pixel ratio, so no scaling blurs the
        // comparison. Its size counts device pixels and region takes logical ones, hence the
        // division: at ratio 2 a 32-pixel symbol is 64 wide, and 64 / 2 = 32.
        const QImage& picture = pictures.picture(id, panel.devicePixelRatio());
        return same_pixels(region(panel, QRect(QPoint(x, y), picture.size() / picture.devicePixelRatio())),
                           picture);
    }

    // Whether any pixel of rect is dark, as text is.
    static bool has_ink(const QImage& panel, const QRect& rect)
    {
        const QImage part = region(panel, rect);
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x) {
                // qGray runs from 0 for black to 255 for white, so the pale edge pixels of
                // smoothed text do not count as ink.
                if (qGray(part.pixel(x, y)) < 96)
                    return true;
            }
        }
        return false;
    }

    QImage task(const TGameState& s, qreal dpr = 1.0) { return compose_task_panel(s, pictures, dpr); }

    // Panels and expected pictures come from this one renderer, so a match shows that the right
    // picture stands in the right place, not that the picture itself looks right. GoogleTest
    // builds a new fixture, and with it a new renderer, for each test.
    TPictureRenderer pictures;
};

TEST_F(Panels, TaskPanelDrawsTheFirstEquationOfTheOneDigitExample)
{
    const TGameState s = example_board(kExample0, 1, 1, 15);
    const QImage panel = task(s);
    EXPECT_EQ(panel.size(), QSize(478, 473));
    EXPECT_TRUE(shows_symbol(panel, 40, 26, 2, s));
    EXPECT_TRUE(shows_symbol(panel, 140, 26, 1, s));
    EXPECT_TRUE(shows_symbol(panel, 280, 26, 1, s));
    EXPECT_TRUE(all_white(region(panel, QRect(240, 26, 32, 32)))) << "no leading zero before the result";
    // The signs start at their points: ink right of and below them, none just left of them.
    EXPECT_TRUE(has_ink(panel, QRect(90, 22, 36, 40)));
    // The symbol before the sign covers x 40 to 71, and this strip covers 73 to 89, up to the
    // sign's point at 90. The strip at 173 does the same for the "=" at 190.
    EXPECT_FALSE(has_ink(panel, QRect(73, 22, 17, 40)));
    EXPECT_TRUE(has_ink(panel, QRect(190, 22, 36, 40)));
    EXPECT_FALSE(has_ink(panel, QRect(173, 22, 17, 40)));
}

TEST_F(Panels, TaskPanelDrawsTheFirstEquationOfTheTwoDigitExample)
{
    const TGameState s = example_board(kExample1, 2, 2, 169);
    const QImage panel = task(s);
    EXPECT_TRUE(shows_symbol(panel, 40, 26, 1, s));
    EXPECT_TRUE(shows_symbol(panel, 80, 26, 5, s));
    EXPECT_TRUE(shows_symbol(panel, 180, 26, 1, s));
    EXPECT_TRUE(shows_symbol(panel, 220, 26, 5, s));
    EXPECT_TRUE(shows_symbol(panel, 400, 26, 0, s));
    // The strip runs from 320 to 391 and so covers the hundreds and tens places, at 320 and 360,
    // both 32 wide.
    EXPECT_TRUE(all_white(region(panel, QRect(320, 26, 72, 32)))) << "the result 0 stands alone";
    EXPECT_TRUE(has_ink(panel, QRect(130, 22, 36, 40)));
    EXPECT_TRUE(has_ink(panel, QRect(270, 22, 36, 40)));
    // Line 8, 76 + 93 = 169, fills all three result places.
    EXPECT_TRUE(shows_symbol(panel, 320, 320, 1, s));
    EXPECT_TRUE(shows_symbol(panel, 360, 320, 6, s));
    EXPECT_TRUE(shows_symbol(panel, 400, 320, 9, s));
}

TEST_F(Panels, TaskPanelPlacesTheResultByTheLargestResult)
{
    for (const auto& layout : testing::kResultLayouts) {
        SCOPED_TRACE("largest result " + std::to_string(layout.max_result) + " under " + std::to_string(layout.d1) +
                     "+" + std::to_string(layout.d2));
        TEquations equations{};
        equations[0] = layout.first;
        const TGameState s = example_board(equations, layout.d1, layout.d2, layout.max_result);
        const QImage panel = task(s);
        for (const auto& [x, digit] : layout.result)
            EXPECT_TRUE(shows_symbol(panel, x, 26, digit, s)) << "at " << x;
        // Nothing between the "=" and the result.
        const int after_equals = 40 * (layout.d1 + layout.d2) + 150;
        // Without result places the strip reaches the panel's right edge at 478. In that case the
        // check below covers the full height, as the other nine equations, left at zero, must show
        // no result either.
        const int first_result_x = layout.result.empty() ? 478 : layout.result.front().first;
        EXPECT_TRUE(all_white(region(panel, QRect(after_equals, 26, first_result_x - after_equals, 32))));
        if (layout.result.empty()) {
            EXPECT_TRUE(all_white(region(panel, QRect(after_equals, 0, 478 - after_equals, 473))));
        }
    }
}

TEST_F(Panels, ASolvedDigitShowsItsDigitPictureFourPixelsUpAndLeft)
{
    TGameState s = example_board(kExample0, 1, 1, 15);
    s.digit_solved[2] = true;
    const QImage panel = task(s);
    EXPECT_TRUE(shows_picture(panel, 36, 22, kDigitPictureBase + 2));
    EXPECT_TRUE(shows_symbol(panel, 140, 26, 1, s)) << "other digits keep their symbols";
    // Every 2 of the puzzle is revealed: in operands and results alike.
    EXPECT_TRUE(shows_picture(panel, 136, 64, kDigitPictureBase + 2)) << "3 - 2 = 1, line 2";
    EXPECT_TRUE(shows_picture(panel, 276, 232, kDigitPictureBase + 2)) << "6 - 4 = 2, line 6";
}

TEST_F(Panels, AnswerPanelShowsSymbolsInIdOrderAndTheShownButtons)
{
    TGameState s = example_board(kExample0, 1, 1, 15);
    // The cells are cleared directly in the state, without a move, so one digit button and one
    // help button are missing while the rest of the board stays fresh.
    cell(s, 3, 4) = false;
    cell(s, 5, kHelpColumn) = false;
    const QImage panel = compose_answer_panel(s, pictures, 1.0);
    EXPECT_EQ(panel.size(), QSize(550, 473));
    for (int row = 1; row <= kRowCount; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // Rows follow the picture ids, not the digits: row 1 shows 14050 and row 10 shows 14059,
        // whatever digits these symbols stand for.
        EXPECT_TRUE(shows_picture(panel, 20, 42 * row - 16, 14050 + row - 1));
        for (int column = 0; column <= 9; ++column) {
            const QRect button(80 + 40 * column, 42 * row - 20, 40, 40);
            if (cell(s, row, column)) {
                EXPECT_TRUE(shows_picture(panel, button.x(), button.y(), kDigitPictureBase + column)) << column;
            } else {
                EXPECT_TRUE(all_white(region(panel, button))) << column;
            }
        }
        const QRect help(480, 42 * row - 20, 40, 40);
        if (cell(s, row, kHelpColumn)) {
            EXPECT_TRUE(shows_picture(panel, 480, help.y(), kHelpPicture));
        } else {
            EXPECT_TRUE(all_white(region(panel, help)));
        }
    }
    // The help column ends at 480 + 40 = 520 and the last row of buttons at 400 + 40 = 440; these
    // strips are the margins to the panel's right and bottom edges.
    EXPECT_TRUE(all_white(region(panel, QRect(520, 0, 30, 473))));
    EXPECT_TRUE(all_white(region(panel, QRect(0, 442, 550, 31))));
}

TEST_F(Panels, TheSymboleSetSitsAtTheTopLeftOfTheSymbolPlace)
{
    TGameState s = example_board(kExample0, 1, 1, 15);
    s.symbol_set_base = 14060;
    const QImage answer = compose_answer_panel(s, pictures, 1.0);
    EXPECT_TRUE(shows_picture(answer, 20, 26, 14060));
    // The symbol place is 32 × 32 from (20, 26). This strip and the next are its last 7 columns
    // and last 7 rows, so whatever the picture draws must end within the first 25 pixels each way.
    EXPECT_TRUE(all_white(region(answer, QRect(45, 26, 7, 32))));
    EXPECT_TRUE(all_white(region(answer, QRect(20, 51, 32, 7))));
    const QImage panel = task(s);
    EXPECT_TRUE(shows_symbol(panel, 40, 26, 2, s));
}

TEST_F(Panels, PanelsAreComposedAtTheScreensPixelRatio)
{
    const TGameState s = example_board(kExample0, 1, 1, 15);
    const QImage panel = task(s, 2.0);
    // Twice 478 × 473. The places in the checks stay in logical pixels and do not change with the
    // ratio.
    EXPECT_EQ(panel.size(), QSize(956, 946));
    EXPECT_TRUE(shows_symbol(panel, 40, 26, 2, s));
    const QImage answer = compose_answer_panel(s, pictures, 2.0);
    EXPECT_TRUE(shows_picture(answer, 480, 22, kHelpPicture));
}

// A copy of a composed panel with the keyboard cursor's frame around cell (row, column).
QImage framed_panel(const QImage& panel, int row, int column)
{
    // A copy, so that the panel without the cursor stays available for comparison.
    QImage image = panel.copy();
    QPainter canvas(&image);
    draw_cell_cursor(canvas, row, column);
    return image;
}

// Pixels where two images of one size differ, in device pixels.
std::vector<QPoint> differing_pixels(const QImage& a, const QImage& b)
{
    // One common format makes pixel() values comparable, since RGB32 reads as fully opaque. The
    // loops run over the size of the first image, so both must have the same size.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    std::vector<QPoint> differ;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            if (x.pixel(col, row) != y.pixel(col, row))
                differ.emplace_back(col, row);
        }
    }
    return differ;
}

TEST_F(Panels, TheCursorIsATwoPixelNavyFrameJustOutsideTheCell)
{
    const TGameState s = example_board(kExample0, 1, 1, 15);
    const QImage panel = compose_answer_panel(s, pictures, 1.0);
    for (const auto& [row, column] : {std::pair{1, 0}, std::pair{4, 7}, std::pair{10, 10}}) {
        SCOPED_TRACE(std::to_string(row) + ", " + std::to_string(column));
        const QImage with_cursor = framed_panel(panel, row, column);
        ASSERT_EQ(with_cursor.size(), panel.size());
        const QRect frame = cursor_frame(row, column);
        const QRect cell = answer_cell(row, column);
        for (int y = 0; y < panel.height(); ++y) {
            for (int x = 0; x < panel.width(); ++x) {
                // The band is the 44 × 44 frame less the 40 × 40 cell, two pixels on each side.
                // Every pixel outside it must still equal the panel's, which also shows that the
                // button's picture is untouched.
                const bool band = frame.contains(x, y) && !cell.contains(x, y);
                const QRgb expected = band ? kCursorColour : panel.pixel(x, y);
                ASSERT_EQ(with_cursor.pixel(x, y), expected) << x << ", " << y;
            }
        }
    }
}

TEST_F(Panels, TheCursorStaysSharpAndOffTheCellAtEveryPixelRatio)
{
    const TGameState s = example_board(kExample0, 1, 1, 15);
    for (qreal dpr : {1.25, 1.5, 1.75, 2.0, 3.0}) {
        SCOPED_TRACE("pixel ratio " + std::to_string(dpr));
        const QImage panel = compose_answer_panel(s, pictures, dpr);
        const QImage with_cursor = framed_panel(panel, 5, 3);
        EXPECT_EQ(with_cursor.devicePixelRatio(), dpr);
        // Exact rectangles in device pixels, not rounded. Cell (5, 3) starts at (200, 190), which
        // at 1.25 is (250, 237.5), so its top edge falls between two pixels and the checks below
        // allow one pixel each way.
        const QRectF frame(QRectF(cursor_frame(5, 3)).topLeft() * dpr, QRectF(cursor_frame(5, 3)).size() * dpr);
        const QRectF cell(QRectF(answer_cell(5, 3)).topLeft() * dpr, QRectF(answer_cell(5, 3)).size() * dpr);
        for (const QPoint p : differing_pixels(panel, with_cursor)) {
            // Only pure navy, no blended edge, within a pixel of the frame and outside the cell.
            ASSERT_EQ(with_cursor.pixel(p), kCursorColour) << p.x() << ", " << p.y();
            // Adding 0.5 takes the middle of the pixel rather than its corner.
            ASSERT_TRUE(frame.adjusted(-1, -1, 1, 1).contains(QPointF(p) + QPointF(0.5, 0.5))) << p.x() << ", " << p.y();
            ASSERT_FALSE(cell.adjusted(1, 1, -1, -1).contains(QPointF(p) + QPointF(0.5, 0.5))) << p.x() << ", " << p.y();
        }
        // All four sides equally thick: about two logical pixels.
        const int expected = qRound(2 * dpr);
        const QPoint centre = cell.center().toPoint();
        const auto thickness = [&](QPoint step) {
            // Walks from the cell's middle until it meets the cursor colour, then counts how far
            // the colour lasts. This needs a button picture without that exact colour on the way.
            // Without a frame the walk ends at the image's edge and returns 0, which fails.
            QPoint p = centre;
            while (with_cursor.valid(p) && with_cursor.pixel(p) != kCursorColour)
                p += step;
            int n = 0;
            for (; with_cursor.valid(p) && with_cursor.pixel(p) == kCursorColour; p += step)
                ++n;
            return n;
        };
        EXPECT_EQ(thickness({1, 0}), expected) << "right";
        EXPECT_EQ(thickness({-1, 0}), expected) << "left";
        EXPECT_EQ(thickness({0, 1}), expected) << "bottom";
        EXPECT_EQ(thickness({0, -1}), expected) << "top";
    }
}

// On the window the panel stands at an offset that the pixel ratio does not take to whole
// device pixels (26 × 1.25 = 32.5): the frame must still close around the cell's picture as it
// lands on the window's pixels, touching none of them and leaving no gap.
TEST_F(Panels, TheCursorFramesItsCellWhereverThePanelStandsOnTheDevice)
{
    const QPoint place(481, 26);  // where the window's design puts the answer panel
    const QRgb ground = qRgb(0, 160, 0);  // unlike anything a picture holds at its edge
    for (qreal dpr : {1.25, 1.5, 1.75}) {
        for (const auto& [row, column] : {std::pair{1, 3}, std::pair{2, 0}, std::pair{9, 10}}) {
            SCOPED_TRACE("pixel ratio " + std::to_string(dpr) + ", cell " + std::to_string(row) + ", " +
                         std::to_string(column));
            // Paints a single button on the coloured ground, with or without the cursor, so the
            // two images can differ by nothing but the frame.
            const auto paint = [&](bool with_cursor) {
                QImage device((QSize(place.x(), place.y()) + kAnswerPanelSize) * dpr, QImage::Format_RGB32);
                device.setDevicePixelRatio(dpr);
                device.fill(ground);
                QPainter canvas(&device);
                canvas.translate(place);
                const QPoint at = answer_cell(row, column).topLeft();
                draw_picture(canvas, at.x(), at.y(), column == kHelpColumn ? kHelpPicture : kDigitPictureBase + column,
                             pictures);
                if (with_cursor)
                    draw_cell_cursor(canvas, row, column);
                return device;
            };
            const QImage plain = paint(false);
            const QImage framed = paint(true);
            // Starts as a null rectangle, which a union ignores, and grows to the bounds of the
            // pixels that are no longer ground.
            QRect picture;  // where the picture landed, white corners included
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    if (plain.pixel(x, y) != ground)
                        picture |= QRect(x, y, 1, 1);
                }
            }
            // The picture must land at its full size in whole pixels: 50, 60 or 70 for the three
            // ratios.
            ASSERT_EQ(picture.size(), QSize(qRound(40 * dpr), qRound(40 * dpr)));
            for (const QPoint p : differing_pixels(plain, framed)) {
                ASSERT_EQ(framed.pixel(p), kCursorColour) << p.x() << ", " << p.y();
                ASSERT_FALSE(picture.contains(p)) << "the frame covers the picture at " << p.x() << ", " << p.y();
            }
            const QPoint centre = picture.center();
            // QRect's top, bottom, left and right are still inside the picture, so one pixel
            // further is the first that the frame must cover. One point in the middle of each side
            // is checked.
            EXPECT_EQ(framed.pixel(centre.x(), picture.top() - 1), kCursorColour) << "gap above";
            EXPECT_EQ(framed.pixel(centre.x(), picture.bottom() + 1), kCursorColour) << "gap below";
            EXPECT_EQ(framed.pixel(picture.left() - 1, centre.y()), kCursorColour) << "gap on the left";
            EXPECT_EQ(framed.pixel(picture.right() + 1, centre.y()), kCursorColour) << "gap on the right";
        }
    }
}

TEST_F(Panels, AMissingPictureEndsTheComposing)
{
    TGameState s = example_board(kExample0, 1, 1, 15);
    // No pictures can be had under this base, and both panels must throw rather than leave the
    // places blank.
    s.symbol_set_base = 13000;
    EXPECT_THROW(task(s), TPictureError);
    EXPECT_THROW(compose_answer_panel(s, pictures, 1.0), TPictureError);
}

TEST_F(Panels, ANumberTooLongForItsPlacesIsAnErrorNotADigit)
{
    TEquations equations = kExample1;
    equations[2].a = 123;  // its "tens digit" would be 12
    EXPECT_THROW(task(example_board(equations, 2, 2, 169)), TPictureError);
    equations[2].a = -5;
    EXPECT_THROW(task(example_board(equations, 2, 2, 169)), TPictureError);
}

}  // namespace
}  // namespace raz
