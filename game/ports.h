#pragma once

#include <cstdint>

namespace raz {

// Uniform pseudo-random numbers.
class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    // An integer in 0..n - 1, for n >= 1.
    virtual int32_t next_int(int32_t n) = 0;
    // A real in [0, 1).
    virtual double next_real() = 0;
};

// Milliseconds on a clock that only moves forward.
class TTimeSource {
public:
    virtual ~TTimeSource() = default;
    virtual int64_t now_ms() = 0;
};

struct TGamePorts {
    TRandomSource& random;
    TTimeSource& time;
};

}  // namespace raz
