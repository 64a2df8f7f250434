#include "clock.h"
#include "status_text.h"

#include "game_fakes.h"

#include <gtest/gtest.h>

namespace raz {
namespace {

using testing::TManualTime;
using testing::TRecordingWindow;

TEST(ClockText, ShowsMinutesAndSecondsWithoutHours)
{
    const struct {
        int64_t ms;
        const char* text;
    } cases[] = {
        {0, "00:00"},        {999, "00:00"},          {1'000, "00:01"},      {75'000, "01:15"},
        {75'999, "01:15"},   {3'599'999, "59:59"},    {3'600'000, "00:00"},  {3'675'000, "01:15"},
        {90'000'000, "00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clock_text(c.ms, ":"), c.text) << c.ms << " ms";
}

TEST(ClockText, UsesTheGivenSeparator)
{
    EXPECT_EQ(clock_text(75'000, "."), "01.15");
}

TEST(StatusText, ErrorAndScoreLabels)
{
    EXPECT_EQ(error_text(0), "Fehler 0");
    EXPECT_EQ(error_text(12), "Fehler 12");
    EXPECT_EQ(score_text(20), "Punkte 20");
    EXPECT_EQ(score_text(-3), "Punkte -3");
    EXPECT_EQ(score_text(1234567), "Punkte 1234567");
}

class ClockTick : public ::testing::Test {
protected:
    void tick_at(int64_t elapsed_ms)
    {
        time.ms = s.start_time + elapsed_ms;
        Timer1Timer(s, time, window);
    }

    TGameState s{.score = 20};
    TManualTime time;
    TRecordingWindow window;
};

TEST_F(ClockTick, TakesAPointInEverySecondThatIsAMultipleOfTen)
{
    s.start_time = time.ms;
    const struct {
        int64_t elapsed_ms;
        int32_t score;
    } ticks[] = {
        {900, 19},     // second 0
        {1'800, 19},   {8'100, 19}, {9'900, 19},
        {10'800, 18},  // second 10
        {11'700, 18},  {20'000, 17}, {20'900, 16},  // two ticks in second 20 cost two points
        {31'500, 16},  // no tick fell into second 30: nothing is made up
    };
    for (const auto& t : ticks) {
        window.score_label = -1;
        const int32_t before = s.score;
        tick_at(t.elapsed_ms);
        EXPECT_EQ(s.score, t.score) << t.elapsed_ms << " ms";
        EXPECT_EQ(window.score_label, s.score == before ? -1 : s.score) << "the label follows each deduction";
        EXPECT_EQ(window.clock_label, t.elapsed_ms);
    }
}

TEST_F(ClockTick, TheDeductionReadsTheTimeAgain)
{
    // The label is written at 9.999 s, the seconds are read after the next millisecond: 10.
    s.start_time = time.ms;
    time.step_per_read = 1;
    time.ms = s.start_time + 9'999;
    Timer1Timer(s, time, window);
    EXPECT_EQ(window.clock_label, 9'999);
    EXPECT_EQ(s.score, 19);
}

TEST_F(ClockTick, KeepsDeductingBelowZeroAndAfterAnHour)
{
    s.start_time = time.ms;
    s.score = -7;
    tick_at(3'600'400);
    EXPECT_EQ(s.score, -8);
    EXPECT_EQ(window.score_label, -8);
    EXPECT_EQ(window.clock_label, 3'600'400);
}

TEST_F(ClockTick, TouchesNothingButScoreAndLabels)
{
    s.start_time = time.ms;
    s.error_count = 2;
    s.carry_score = 44;
    s.digit_solved.fill(true);
    const TGameState before = s;
    tick_at(0);
    EXPECT_EQ(s.error_count, before.error_count);
    EXPECT_EQ(s.carry_score, before.carry_score);
    EXPECT_EQ(s.digit_solved, before.digit_solved);
    EXPECT_EQ(window.redraws, "");
    EXPECT_TRUE(window.messages.empty());
}

}  // namespace
}  // namespace raz
