#include "window_fixture.h"

namespace raz::testing {
namespace {

using WindowClock = WindowTest;

TEST_F(WindowClock, AFreshGameLosesAPointAtTheFirstTickAndEveryTenSeconds)
{
    EXPECT_EQ(label("l_punkte"), "Punkte 20");
    tick_at(900);
    EXPECT_EQ(label("l_punkte"), "Punkte 19");
    EXPECT_EQ(label("l_zeit"), "00:00");
    tick_at(9'900);
    EXPECT_EQ(label("l_punkte"), "Punkte 19");
    EXPECT_EQ(label("l_zeit"), "00:09");
    tick_at(10'800);
    EXPECT_EQ(label("l_punkte"), "Punkte 18");
    EXPECT_EQ(label("l_zeit"), "00:10");
}

TEST_F(WindowClock, TheLabelShowsMinutesAndSecondsAndStartsAgainAfterAnHour)
{
    const struct {
        int64_t elapsed_ms;
        const char* text;
    } ticks[] = {{75'000, "01:15"}, {3'599'400, "59:59"}, {3'600'300, "00:00"}, {3'675'000, "01:15"}};
    for (const auto& t : ticks) {
        tick_at(t.elapsed_ms);
        EXPECT_EQ(label("l_zeit"), t.text);
    }
    EXPECT_EQ(state().score, 19) << "only the tick in second 3600 took a point";
}

TEST_F(WindowClock, ANewTaskKeepsTheTickRhythmAndCountsFromItsStart)
{
    tick_at(42'000);
    EXPECT_EQ(label("l_zeit"), "00:42");
    QTest::qWait(200);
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
    for (int d = 0; d < 9; ++d)
        pick(d);
    int32_t carried = 0;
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
    QTest::qWait(1'000);  // a real tick would come within 900 ms
    EXPECT_EQ(state().score, score);
}

TEST_F(WindowClock, AnExampleDuringARunningTaskIsTimedFromTheTaskStart)
{
    const int64_t start = state().start_time;
    QTest::mouseClick(child<QPushButton>("b_beispiele"), Qt::LeftButton);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(state().start_time, start);
    tick_at(20'100);
    EXPECT_EQ(label("l_zeit"), "00:20");
    EXPECT_EQ(state().score, 19);
}

}  // namespace
}  // namespace raz::testing
