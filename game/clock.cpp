#include "clock.h"

namespace raz {

void Timer1Timer(TGameState& s, TTimeSource& time, TGameWindow& window)
{
    window.write_clock_label(time.now_ms() - s.start_time);
    // The deduction reads the time anew; it is tied to ticks, so a second of ten that sees
    // two ticks costs two points and one that sees none costs nothing.
    const int64_t whole_seconds = (time.now_ms() - s.start_time) / 1000;
    if (whole_seconds % 10 == 0) {
        add_score(s, -1);
        window.write_score_label(s.score);
    }
}

}  // namespace raz
