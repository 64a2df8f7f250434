/*
 * Checks the clock, and the points it costs, through the window's labels, the game state and the
 * tick timer. The tests give the ticks themselves at chosen times, so minutes of play need no
 * waiting; the two real waits are there to watch the timer. A running puzzle, a new one begun
 * during it, the open closing message and an example, with the clock running or stopped, are each
 * covered.
 */
#include "window_fixture.h"

#include "clock.h"

namespace raz::testing {
namespace {

using WindowClock = WindowTest;

// Finnish writes the time as 9.05: the window is made under that locale.
struct TFinnishLocale {
    TFinnishLocale() { QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland)); }
    ~TFinnishLocale() { QLocale::setDefault(QLocale::system()); }
};

// Base classes are constructed in the order listed, so the locale is set before any part of the
// fixture exists and is put back after the fixture is gone. The order of the two must stay.
class WindowClockInFinnish : private TFinnishLocale, public WindowTest {};

TEST_F(WindowClockInFinnish, TheClockLabelUsesTheLocalesTimeSeparator)
{
    ASSERT_EQ(QLocale().timeFormat(QLocale::ShortFormat), "H.mm");
    // 75.9 seconds are 1 minute and 15 whole seconds; the rest is dropped.
    tick_at(75'900);
    EXPECT_EQ(label("l_zeit"), "01.15");
}

TEST_F(WindowClock, AFreshGameLosesAPointAtTheFirstTickAndEveryTenSeconds)
{
    EXPECT_EQ(label("l_punkte"), "Punkte 20");
    tick_at(900);
    EXPECT_EQ(label("l_punkte"), "Punkte 19");
    EXPECT_EQ(label("l_zeit"), "00:00");
    // 9'900 ms is still second 9, not rounded up to 10, so no point is due. 10'800 ms is second 10
    // and takes the second one.
    tick_at(9'900);
    EXPECT_EQ(label("l_punkte"), "Punkte 19");
    EXPECT_EQ(label("l_zeit"), "00:09");
    tick_at(10'800);
    EXPECT_EQ(label("l_punkte"), "Punkte 18");
    EXPECT_EQ(label("l_zeit"), "00:10");
}

TEST_F(WindowClock, ANewTaskKeepsTheTickRhythmAndCountsFromItsStart)
{
    tick_at(42'000);
    EXPECT_EQ(label("l_zeit"), "00:42");
    QTest::qWait(200);
    // The wait has used up part of the interval. A restarted timer would have more time left than
    // this.
    const int remaining_before = timer()->remainingTime();
    time.ms += 5'000;
    press_enter();
    EXPECT_EQ(state().start_time, time.ms);
    EXPECT_LE(timer()->remainingTime(), remaining_before) << "not restarted: its ticks keep their phase";
    EXPECT_EQ(label("l_zeit"), "00:42") << "the old time shows until the next tick";
    tick_at(500);
    EXPECT_EQ(label("l_zeit"), "00:00");
    EXPECT_EQ(label("l_punkte"), "Punkte 19");
}

TEST_F(WindowClock, PointsTakenWhileTheClosingMessageIsOpenAreNotCarried)
{
    tick_at(900);
    for (int d = 0; d < 9; ++d)
        pick(d);
    int32_t carried = 0;
    // Set up before pick(9), which opens the message, because the lambda has to act while the box
    // is open and then close it.
    while_modal([&](QMessageBox* box) {
        carried = state().carry_score;
        tick_at(10'000);
        tick_at(20'000);
        tick_at(30'000);  // thirty seconds with the message open
        EXPECT_EQ(label("l_punkte"), QString("Punkte %1").arg(carried - 3));
        QTest::keyClick(box, Qt::Key_Return);
    });
    pick(9);
    EXPECT_EQ(state().score, carried - 3);
    EXPECT_EQ(state().carry_score, carried);
    EXPECT_FALSE(timer()->isActive());
    press_enter();
    // The new puzzle's 20 points are added to what was carried, not to the lowered score: with 25
    // carried, the label falls to 22 and the next puzzle starts at 45.
    EXPECT_EQ(state().score, carried + 20);
    EXPECT_TRUE(timer()->isActive());
}

TEST_F(WindowClock, AnExampleAfterACompletedPuzzleIsPlayedWithoutClock)
{
    for (int d = 0; d < 9; ++d)
        pick(d);
    while_modal([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    pick(9);
    const QString clock = label("l_zeit");
    const int32_t score = state().score;
    QTest::mouseClick(child<QPushButton>("b_beispiele"), Qt::LeftButton);
    EXPECT_FALSE(timer()->isActive());
    EXPECT_EQ(label("l_zeit"), clock);
    EXPECT_EQ(state().score, score);
    // The score alone would not show a running timer, as its own ticks are held back from the
    // game; their count would.
    const int held_back = tick_gate.held_back;
    QTest::qWait(kClockTickMs + 100);  // a running clock would have ticked by now
    EXPECT_EQ(tick_gate.held_back, held_back);
    EXPECT_EQ(state().score, score);
}

TEST_F(WindowClock, AnExampleDuringARunningTaskIsTimedFromTheTaskStart)
{
    const int64_t start = state().start_time;
    QTest::mouseClick(child<QPushButton>("b_beispiele"), Qt::LeftButton);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(state().start_time, start);
    // This one call has to account for all three tens passed since the start: 20 - 3 = 17.
    tick_at(20'100);
    EXPECT_EQ(label("l_zeit"), "00:20");
    EXPECT_EQ(state().score, 17) << "seconds 0, 10 and 20 of the task";
}

}  // namespace
}  // namespace raz::testing
