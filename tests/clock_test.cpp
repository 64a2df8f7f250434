/*
 * Tests the clock label, the status labels and the points that running time costs. The text tests
 * hand plain numbers to the formatting functions. The ClockTick tests set a manual clock, run
 * clock_tick and read the score, the charged multiples and the outcome. The rule behind their
 * numbers is one point for each multiple of ten seconds reached since start_time, 0 included, with
 * charged_multiples carrying the tally from tick to tick.
 */
#include "clock.h"
#include "new_task.h"
#include "seeded_random.h"
#include "status_text.h"

#include "game_fakes.h"
#include "state_changes.h"

#include <gtest/gtest.h>

namespace raz {
namespace {

using testing::changed_fields;
using testing::TManualTime;

TEST(ClockText, ShowsMinutesAndSecondsWithoutHours)
{
    // Milliseconds are cut off, not rounded, and hours are dropped: 90'000'000 ms are exactly 25
    // hours and show 00:00.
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
    ClockTick() { s.score = 20; }

    // Times are given relative to the start of the task, and out is emptied so that it holds the
    // changes of this tick alone.
    void tick_at(int64_t elapsed_ms)
    {
        time.ms = s.start_time + elapsed_ms;
        out = {};
        clock_tick(s, time, out);
    }

    TGameState s;
    TManualTime time;
    TOutcome out;
};

TEST_F(ClockTick, TakesOnePointForEachMultipleOfTenSeconds)
{
    s.start_time = time.ms;
    const struct {
        int64_t elapsed_ms;
        int32_t score;
    } ticks[] = {
        {900, 19},     // second 0
        {1'800, 19},   {8'100, 19}, {9'900, 19},
        {10'800, 18},  // second 10
        {11'700, 18},  {20'000, 17}, {20'900, 17},  // two ticks in second 20 cost one point
        {31'500, 16},  // no tick fell into second 30: it is charged at the next tick
    };
    for (const auto& t : ticks) {
        const int32_t before = s.score;
        tick_at(t.elapsed_ms);
        EXPECT_EQ(s.score, t.score) << t.elapsed_ms << " ms";
        EXPECT_EQ(out.score_label, s.score != before) << t.elapsed_ms << " ms: the label follows each deduction";
        EXPECT_EQ(out.clock_label_ms, t.elapsed_ms);
    }
}

TEST_F(ClockTick, TicksEvery900MsOverOneHundredSecondsCostElevenPoints)
{
    s.start_time = time.ms;
    // These are 112 ticks. The one before the last falls at 99.9 s, so only the last, at 100.8 s,
    // can charge the multiple 100.
    for (int64_t at = 900; at <= 100'800; at += 900)
        tick_at(at);
    EXPECT_EQ(s.score, 20 - 11) << "the multiples 0, 10, ..., 100, one point each";
}

TEST_F(ClockTick, ATickAfterAStallChargesEachMissedMultipleOnce)
{
    s.start_time = time.ms;
    tick_at(900);
    EXPECT_EQ(s.score, 19);
    // 35.9 s reach four multiples, 0 to 30; one is already charged, so this tick takes three
    // points.
    tick_at(35'900);  // the event loop was busy for 35 s
    EXPECT_EQ(s.score, 16) << "10, 20 and 30 s";
    EXPECT_TRUE(out.score_label);
    tick_at(36'800);
    tick_at(39'900);
    EXPECT_EQ(s.score, 16) << "nothing is charged twice";
    tick_at(40'000);
    EXPECT_EQ(s.score, 15);
}

TEST_F(ClockTick, ANewTaskRestartsTheCount)
{
    s.start_time = time.ms;
    tick_at(25'000);
    // 0, 10 and 20 s are charged by this single tick.
    EXPECT_EQ(s.score, 17);
    time.ms += 3'000;
    TSeededRandom random(5);
    TGamePorts ports{random, time};
    start_new_task(s, ports, 1, 1, out);
    EXPECT_EQ(s.score, 20);
    tick_at(900);
    EXPECT_EQ(s.score, 19) << "second 0 of the new task is charged again";
    tick_at(9'900);
    EXPECT_EQ(s.score, 19);
}

TEST_F(ClockTick, TheDeductionReadsTheTimeAgain)
{
    // The label is written at 9.999 s, the seconds are read after the next millisecond: 10.
    s.start_time = time.ms;
    s.charged_multiples = 1;  // second 0 was charged by an earlier tick
    // Each read moves the clock on by 1 ms, so the first read gives 9'999 and the second 10'000.
    time.step_per_read = 1;
    time.ms = s.start_time + 9'999;
    clock_tick(s, time, out);
    EXPECT_EQ(out.clock_label_ms, 9'999);
    // Ten seconds reach two multiples, 0 and 10, and one of them is already charged.
    EXPECT_EQ(s.score, 19);
}

TEST_F(ClockTick, KeepsDeductingBelowZeroAndAfterAnHour)
{
    s.start_time = time.ms;
    s.score = -7;
    // The multiples 0, 10, ..., 3590 are 360. At 3600.4 s there are 361, so one point is due; a
    // count that dropped hours as the label does would charge nothing.
    s.charged_multiples = 360;  // up to second 3590
    tick_at(3'600'400);
    EXPECT_EQ(s.score, -8);
    EXPECT_TRUE(out.score_label);
    EXPECT_EQ(out.clock_label_ms, 3'600'400);
}

TEST_F(ClockTick, TouchesNothingButScoreAndLabels)
{
    s.start_time = time.ms;
    s.error_count = 2;
    s.carry_score = 44;
    s.digit_solved.fill(true);
    s.clock_running = true;
    s.open_message = "Gratulation!";
    const TGameState before = s;
    // Even at 0 ms the multiple 0 is due, so the tick changes the score.
    tick_at(0);
    EXPECT_EQ(changed_fields(before, s), "score, charged_multiples");
    TOutcome labels;
    labels.score_label = true;
    labels.clock_label_ms = 0;
    // Comparing the whole outcome also catches a flag that should not be set.
    EXPECT_EQ(out, labels);
}

}  // namespace
}  // namespace raz
