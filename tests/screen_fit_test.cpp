// The window with its frame fits the screen: where the desktop's scale would make it larger
// than the screen (a 1366 × 768 laptop at 125 %, a projector's 1024 × 768 at 100 %), the
// screen gets the largest scale at which it fits. Each run of the window test uses one
// headless desktop of tests/screens/.

#include "answer_panel.h"
#include "fzizode.h"
#include "panel_geometry.h"
#include "scaled_window_host.h"
#include "screen_fit.h"
#include "seeded_random.h"

#include "game_fakes.h"
#include "image_checks.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace raz {
namespace {

TEST(FittingScale, KeepsTheDesktopsScaleWhereTheWindowFitsAndShrinksItDownToTheSmallest)
{
    const QSize client(1032, 626);
    const QMargins frame(6, 38, 6, 6);  // 1044 × 670 with the frame
    const struct {
        const char* screen;
        QSize available;
        double desktop_scale;
        double expected;
        double smallest = kSmallestFittingScale;
    } cases[] = {
        {"fits at 100 %", {1366, 728}, 1.0, 1.0},
        {"a full HD screen", {1920, 1080}, 1.0, 1.0},
        {"1280 × 800", {1280, 800}, 1.0, 1.0},
        {"fits exactly at 100 %", {1044, 670}, 1.0, 1.0},
        {"a projector's 1024 × 768: the width decides", {1024, 768}, 1.0, 0.98},
        {"1024 × 768 with a panel of 40", {1024, 728}, 1.0, 0.98},
        {"a netbook's 1024 × 600: the height decides, 0.89 would lose a pixel", {1024, 600}, 1.0, 0.88},
        {"1024 × 600 with a panel of 40", {1024, 560}, 1.0, 0.82},
        {"800 × 600", {800, 600}, 1.0, 0.76},
        {"640 × 480: 0.61 and 0.6 would lose a pixel, the window alone fits", {640, 480}, 1.0, 0.62},
        {"smaller than the smallest scale fits", {320, 240}, 1.0, 0.62},
        {"scaled down by the desktop, where the window fits", {800, 600}, 0.75, 0.75},
        {"scaled down by the desktop below the smallest scale", {320, 240}, 0.5, 0.5},
        {"fits at 125 %", {1920, 1040}, 1.25, 1.25},
        {"fits exactly at 125 %", {1305, 838}, 1.25, 1.25},
        {"a pixel too low at 125 %", {1305, 837}, 1.25, 1.24},
        {"laptop at 125 %: the height decides", {1366, 728}, 1.25, 1.08},
        {"laptop at 150 %", {1366, 768}, 1.5, 1.14},
        {"narrow at 200 %: the width decides", {1200, 1600}, 2.0, 1.14},
        {"1024 × 600 at 125 %", {1024, 600}, 1.25, 0.88},
        // Where Qt paints at no ratio below 1.
        {"1024 × 768 where Qt paints at 100 % at the least", {1024, 768}, 1.0, 1.0, 1.0},
        {"1024 × 600 at 125 % there", {1024, 600}, 1.25, 1.0, 1.0},
        {"laptop at 125 % there", {1366, 728}, 1.25, 1.08, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const double scale = fitting_scale(c.available, client, frame, c.desktop_scale, c.smallest);
        EXPECT_DOUBLE_EQ(scale, c.expected);
        // Qt takes the window's size to device pixels and back, rounding each time: the design's
        // size comes back (a window the desktop scales is not the fit's to mend).
        const auto size_kept = [&](double at) { return (QSizeF((QSizeF(client) * at).toSize()) / at).toSize() == client; };
        if (scale != c.desktop_scale) {
            EXPECT_TRUE(size_kept(scale));
        }
        const QSize outer = client.grownBy(frame);
        const auto fits = [&](double at) {
            return outer.width() * at <= c.available.width() && outer.height() * at <= c.available.height();
        };
        if (scale > std::max(0.62, c.smallest)) {
            // The window with its frame fits at that scale, and at no larger one that keeps its
            // size (up to the desktop's own).
            EXPECT_TRUE(fits(scale));
            for (double larger = scale + 0.01; larger < c.desktop_scale - 0.001; larger += 0.01)
                EXPECT_FALSE(fits(larger) && size_kept(larger)) << larger;
        }
    }
}

// The screens of the desktops of tests/screens/, by name: their scale before fitting (none
// where runs differ) and after, where Qt paints below 100 % (otherwise 100 % at the least).
struct TScreenCase {
    std::optional<double> desktop_scale;
    double fitted;
};

double expected_fit(const TScreenCase& c)
{
    return paints_below_one() ? c.fitted : std::max(1.0, c.fitted);
}

const std::map<QString, TScreenCase>& screen_cases()
{
    static const std::map<QString, TScreenCase> cases{
        {QStringLiteral("laptop"), {std::nullopt, 1.14}},  // 1366 × 768 at 125 % or 150 %
        {QStringLiteral("desktop"), {1.25, 1.25}},
        {QStringLiteral("monitor"), {1.5, 1.5}},
        {QStringLiteral("projector"), {1.0, 0.98}},  // 1024 × 768: the window is 1044 wide
        {QStringLiteral("netbook"), {1.0, 0.88}},    // 1024 × 600
        {QStringLiteral("school-pc"), {1.0, 0.76}},  // 800 × 600
    };
    return cases;
}

TEST(ScreenFit, EveryScreenTooSmallForTheWindowAtItsScaleGetsALowerOne)
{
    std::map<QScreen*, double> desktop_scale;
    for (QScreen* screen : QGuiApplication::screens())
        desktop_scale[screen] = screen->devicePixelRatio();
    fit_screens_to_window(kWindowClientSize);

    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        const auto known = screen_cases().find(screen->name());
        ASSERT_NE(known, screen_cases().end()) << "a screen the test does not know";
        if (known->second.desktop_scale) {
            EXPECT_DOUBLE_EQ(desktop_scale[screen], *known->second.desktop_scale);
        }
        EXPECT_NEAR(screen->devicePixelRatio(), expected_fit(known->second), 1e-9);
    }
}

TEST(ScreenFit, TheWholeWindowLiesOnTheScreenWhereverThatIsPossible)
{
    fit_screens_to_window(kWindowClientSize);
    QScreen* screen = QGuiApplication::primaryScreen();
    testing::TManualTime time;
    TSeededRandom random(1);
    Tfzizode window(random, time, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), kWindowClientSize);
    EXPECT_NEAR(window.devicePixelRatioF(), screen->devicePixelRatio(), 1e-4);
    const QRect frame = window.frameGeometry();
    const QRect available = screen->availableGeometry();
    SCOPED_TRACE(QStringLiteral("frame at %1, %2, size %3 × %4 on %5 × %6")
                     .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                     .arg(available.width()).arg(available.height()).toStdString());
    if (frame.width() <= available.width() && frame.height() <= available.height()) {
        // The title bar and the bottom row (score and errors) included.
        EXPECT_TRUE(available.contains(frame));
    } else {
        // Too large even at 100 %, where Qt paints at no less (down to 800 × 600 it fits
        // elsewhere): the title bar stays on the screen, to move the window by.
        EXPECT_FALSE(paints_below_one());
        if (frame.width() > available.width()) {
            EXPECT_EQ(frame.left(), available.left());
        }
        if (frame.height() > available.height()) {
            EXPECT_EQ(frame.top(), available.top());
        }
    }
}

// Presses the right button at a pixel of the window's screen, as the window system hands it
// over: in whole device pixels, which Qt takes to the window's units by the screen's factor.
void press_device_pixel(QWidget& window, QPoint window_px)
{
    QWindow* handle = window.windowHandle();
    const QPoint global_px = QHighDpi::toNativePixels(handle->geometry().topLeft(), handle) + window_px;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton;
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
            handle, QPointF(window_px), QPointF(global_px), held, Qt::RightButton, type);
    }
}

// Right presses at a cell's device pixels of the shown window, its centre and a pixel inside
// each of its corners, aim the answer panel's cursor at that cell. painted_at: where the
// panel's painting starts in those pixels; px_per_unit: device pixels per design pixel.
void expect_presses_pick_their_cells(QWidget& shown, const TAnswerPanel& panel, QPointF painted_at, double px_per_unit)
{
    for (const auto& [row, column] : {std::pair{1, 0}, std::pair{1, kHelpColumn}, std::pair{5, 5}, std::pair{7, 3},
                                      std::pair{10, 0}, std::pair{10, kHelpColumn}}) {
        const QRectF place = QRectF(answer_cell(row, column));
        const QRectF cell_px(painted_at + place.topLeft() * px_per_unit, place.size() * px_per_unit);
        SCOPED_TRACE(QStringLiteral("cell %1, %2 at %3 device pixels a pixel: device pixels %4, %5 to %6, %7")
                         .arg(row).arg(column).arg(px_per_unit).arg(cell_px.left()).arg(cell_px.top())
                         .arg(cell_px.right()).arg(cell_px.bottom()).toStdString());
        const int left = static_cast<int>(std::ceil(cell_px.left())) + 1;
        const int top = static_cast<int>(std::ceil(cell_px.top())) + 1;
        const int right = static_cast<int>(std::floor(cell_px.right())) - 2;
        const int bottom = static_cast<int>(std::floor(cell_px.bottom())) - 2;
        for (const QPoint pixel : {cell_px.center().toPoint(), QPoint(left, top), QPoint(right, top),
                                   QPoint(left, bottom), QPoint(right, bottom)}) {
            press_device_pixel(shown, pixel);
            EXPECT_EQ(panel.cursor(), (TGridCursor{row, column})) << "pressed at " << pixel.x() << ", " << pixel.y();
        }
    }
}

TEST(ScreenFit, APressOnTheScreensPixelsOfACellPicksThatCell)
{
    fit_screens_to_window(kWindowClientSize);
    testing::TManualTime time;
    TSeededRandom random(1);
    Tfzizode window(random, time, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto* panel = window.findChild<TAnswerPanel*>(QStringLiteral("PaintBox2"));
    ASSERT_NE(panel, nullptr);
    const qreal dpr = window.devicePixelRatioF();
    // Where the panel's painting starts in the window's device pixels: on a whole one
    // (paint_box.cpp).
    const QPointF origin = (QPointF(panel->mapTo(&window, QPoint(0, 0))) * dpr);
    const QPointF painted_at(std::round(origin.x()), std::round(origin.y()));
    expect_presses_pick_their_cells(window, *panel, painted_at, dpr);
}

// The screens too small for the window at 100 %, where Qt paints at no screen factor below 1:
// the scale at which the window stands in its host there.
std::optional<double> expected_host_scale(const QString& screen)
{
    if (paints_below_one())
        return std::nullopt;
    const double fitted = screen_cases().at(screen).fitted;
    return fitted < 1.0 ? std::optional(fitted) : std::nullopt;
}

// The window as Qt draws it at its design's size, scaled down smoothly to the host's size.
QImage design_scaled_to(QWidget& window, QSize size)
{
    QImage design(window.size(), QImage::Format_RGB32);
    window.render(&design);
    return design.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

double mean_difference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TEST(ScreenFit, AWindowTooLargeEvenAtFullSizeIsShownScaledDownUntilItFits)
{
    fit_screens_to_window(kWindowClientSize);
    QScreen* screen = QGuiApplication::primaryScreen();
    testing::TManualTime time;
    TSeededRandom random(1);
    Tfzizode window(random, time, 1);
    const std::unique_ptr<TScaledWindowHost> host = show_fitted(window);
    const std::optional<double> scale = expected_host_scale(screen->name());
    if (!scale) {
        // Where the window fits, it is shown as it is.
        EXPECT_EQ(host, nullptr);
        return;
    }
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    EXPECT_EQ(window.size(), kWindowClientSize);
    EXPECT_EQ(host->size(), (QSizeF(kWindowClientSize) * *scale).toSize());
    EXPECT_EQ(host->windowTitle(), QStringLiteral("Razuraviziv"));
    // Frame included, with the room any frame takes.
    const QRect available = screen->availableGeometry();
    EXPECT_TRUE(available.contains(host->frameGeometry())) << host->frameGeometry().width() << " × "
                                                           << host->frameGeometry().height();
    EXPECT_LE(host->width() + kFrameAllowance.left() + kFrameAllowance.right(), available.width());
    EXPECT_LE(host->height() + kFrameAllowance.top() + kFrameAllowance.bottom(), available.height());

    // What the player sees on the screen: the design drawn smaller, the answer panel too.
    const auto shown = [&] { return screen->grabWindow(host->winId()).toImage().convertToFormat(QImage::Format_RGB32); };
    const auto panel_difference = [&] {
        const QImage on_screen = shown();
        const QRectF answers_design(window.findChild<QWidget*>(QStringLiteral("PaintBox2"))->geometry());
        const QRect answers(QRectF(answers_design.topLeft() * *scale, answers_design.size() * *scale).toRect());
        return mean_difference(testing::region(on_screen, answers), testing::region(design_scaled_to(window, on_screen.size()), answers));
    };
    ASSERT_EQ(shown().size(), host->size());
    EXPECT_LT(mean_difference(shown(), design_scaled_to(window, host->size())), 6.0);
    EXPECT_LT(panel_difference(), 6.0);

    // A screen reader finds the window's controls through the host.
    QAccessibleInterface* host_item = QAccessible::queryAccessibleInterface(host.get());
    ASSERT_NE(host_item, nullptr);
    ASSERT_EQ(host_item->childCount(), 1);
    EXPECT_EQ(host_item->child(0)->object(), &window);
    EXPECT_EQ(host_item->indexOfChild(host_item->child(0)), 0);
    const auto* new_task = window.findChild<QWidget*>(QStringLiteral("b_neueaufgabe"));
    ASSERT_NE(new_task, nullptr);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(new_task));
    QAccessibleInterface* up = button;
    while (up != nullptr && up->object() != &window)
        up = up->parent();
    EXPECT_NE(up, nullptr) << "the button's parents lead to the window";

    // Presses at the cells' device pixels on the host pick the cells.
    const auto* panel = window.findChild<TAnswerPanel*>(QStringLiteral("PaintBox2"));
    ASSERT_NE(panel, nullptr);
    const QPointF painted_at = QPointF(panel->mapTo(&window, QPoint(0, 0))) * *scale * host->devicePixelRatioF();
    expect_presses_pick_their_cells(*host, *panel, painted_at, *scale * host->devicePixelRatioF());

    // Keys reach the game: Enter deals a new puzzle, Esc closes the window and the host.
    const int dealt = window.game_state().deal_number;
    QTest::keyClick(host->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(window.game_state().deal_number, dealt + 1);
    // The new puzzle's symbols show in the answer panel.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel_difference() < 6.0; })) << panel_difference();
    // Tab goes round the window's controls and into the grid, whose keys then play.
    for (int press = 0; press < 40 && !panel->hasFocus(); ++press)
        QTest::keyClick(host->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(panel->hasFocus()) << "Tab never reaches the grid";
    const TGameState before_space = window.game_state();
    QTest::keyClick(host->windowHandle(), Qt::Key_Space);
    EXPECT_TRUE(window.game_state().error_count != before_space.error_count ||
                window.game_state().score != before_space.score)
        << "Space claims the framed cell";
    QTest::keyClick(host->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(host->isVisible());
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace raz
