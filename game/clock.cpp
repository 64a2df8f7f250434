#include "clock.h"

namespace raz {

void clock_tick(TGameState& s, TTimeSource& time, TOutcome& out)
{
    out.clock_label_ms = time.now_ms() - s.start_time;
    const int64_t whole_seconds = (time.now_ms() - s.start_time) / 1000;
    // Multiples reached so far: 0 s counts from the start of the task on.
    const int64_t reached = whole_seconds < 0 ? 0 : whole_seconds / 10 + 1;
    if (reached <= s.charged_multiples)
        return;
    add_score(s, -(reached - s.charged_multiples));
    s.charged_multiples = reached;
    out.score_label = true;
}

}  // namespace raz
