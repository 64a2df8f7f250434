#pragma once

#include "ports.h"

#include <chrono>

// The game clock's time: a monotonic clock, so a change of the system time does not
// disturb a running task.
class TSteadyTimeSource final : public raz::TTimeSource {
public:
    int64_t now_ms() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};
