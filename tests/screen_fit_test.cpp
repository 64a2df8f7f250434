// The window with its frame fits the screen: where the desktop's scale would make it larger
// than the screen (a 1366 × 768 laptop at 125 %), the screen gets the largest scale at which
// it fits. Each run of the window test uses one headless desktop of tests/screens/.

#include "fzizode.h"
#include "screen_fit.h"
#include "seeded_random.h"

#include "game_fakes.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace raz {
namespace {

TEST(FittingScale, KeepsTheDesktopsScaleWhereTheWindowFitsAndShrinksItOnlyDownToOne)
{
    const QSize client(1032, 626);
    const QMargins frame(6, 38, 6, 6);  // 1044 × 670 with the frame
    const struct {
        const char* screen;
        QSize available;
        double desktop_scale;
        double expected;
    } cases[] = {
        {"fits at 100 %", {1366, 728}, 1.0, 1.0},
        {"too small at 100 % stays at 100 %", {1024, 560}, 1.0, 1.0},
        {"scaled down by the desktop is left alone", {800, 600}, 0.75, 0.75},
        {"fits at 125 %", {1920, 1040}, 1.25, 1.25},
        {"fits exactly at 125 %", {1305, 838}, 1.25, 1.25},
        {"a pixel too low at 125 %", {1305, 837}, 1.25, 1.24},
        {"laptop at 125 %: the height decides", {1366, 728}, 1.25, 1.08},
        {"laptop at 150 %", {1366, 768}, 1.5, 1.14},
        {"narrow at 200 %: the width decides", {1200, 1600}, 2.0, 1.14},
        {"too small even at 100 %", {1024, 600}, 1.25, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const double scale = fitting_scale(c.available, client, frame, c.desktop_scale);
        EXPECT_DOUBLE_EQ(scale, c.expected);
        if (scale > 1.0) {
            // The window with its frame fits at that scale.
            EXPECT_LE(client.grownBy(frame).width() * scale, c.available.width());
            EXPECT_LE(client.grownBy(frame).height() * scale, c.available.height());
        }
    }
}

// The desktops of tests/screens/, by screen: its scale before and after fitting.
struct TScreenCase {
    double desktop_scale;
    bool shrinks;
};

const std::map<QString, TScreenCase>& screen_cases()
{
    static const std::map<QString, TScreenCase> cases{
        {QStringLiteral("laptop"), {0.0, true}},  // 1366 × 768 at 125 % or 150 %
        {QStringLiteral("desktop"), {1.25, false}},
        {QStringLiteral("netbook"), {1.0, false}},
        {QStringLiteral("monitor"), {1.5, false}},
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
        const double before = desktop_scale[screen];
        const double after = screen->devicePixelRatio();
        if (known->second.shrinks) {
            EXPECT_GT(before, 1.0);
            EXPECT_LT(after, before);
            EXPECT_GT(after, 1.0);  // 768 pixels leave room for more than 100 %
        } else {
            EXPECT_DOUBLE_EQ(before, known->second.desktop_scale);
            EXPECT_DOUBLE_EQ(after, before);
        }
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
        // Too large even at 100 %: the title bar stays on the screen, to move the window by.
        EXPECT_EQ(frame.topLeft(), available.topLeft());
    }
}

}  // namespace
}  // namespace raz
