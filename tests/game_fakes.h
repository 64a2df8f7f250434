#pragma once

// Stand-ins for randomness and time, for tests of the game rules.

#include "ports.h"

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

namespace raz::testing {

// Hands out the given numbers in order, then fails the test loudly.
class TScriptedRandom : public TRandomSource {
public:
    TScriptedRandom(std::deque<int32_t> ints, std::deque<double> reals = {})
        : ints_(std::move(ints)), reals_(std::move(reals)) {}

    int32_t next_int(int32_t n) override
    {
        if (ints_.empty())
            throw std::logic_error("scripted integers used up");
        const int32_t v = ints_.front();
        ints_.pop_front();
        if (v < 0 || v >= n)
            throw std::logic_error("scripted integer out of range");
        return v;
    }
    std::size_t unused() const { return ints_.size() + reals_.size(); }

    double next_real() override
    {
        if (reals_.empty())
            throw std::logic_error("scripted reals used up");
        const double v = reals_.front();
        reals_.pop_front();
        return v;
    }

private:
    std::deque<int32_t> ints_;
    std::deque<double> reals_;
};

// Passes on the draws of another source and records every call, integers and reals, in
// one sequence.
class TRecordingRandom : public TRandomSource {
public:
    struct TDraw {
        int32_t n = 0;  // the range asked of next_int; 0 for next_real
        double value = 0;

        bool is_real() const { return n == 0; }
    };

    explicit TRecordingRandom(TRandomSource& source) : source_(source) {}

    int32_t next_int(int32_t n) override
    {
        const int32_t v = source_.next_int(n);
        draws.push_back({n, static_cast<double>(v)});
        return v;
    }
    double next_real() override
    {
        const double v = source_.next_real();
        draws.push_back({0, v});
        return v;
    }

    std::vector<TDraw> draws;

private:
    TRandomSource& source_;
};

// Always the same value: every swap of the board reset leaves the assignment as it is.
class TConstantRandom : public TRandomSource {
public:
    int32_t next_int(int32_t) override { return 0; }
    double next_real() override { return 0.0; }
};

// A clock that the test moves.
class TManualTime : public TTimeSource {
public:
    int64_t now_ms() override
    {
        const int64_t now = ms;
        ms += step_per_read;
        return now;
    }
    int64_t ms = 1'000'000;
    int64_t step_per_read = 0;  // lets time pass between two reads of one tick
};

}  // namespace raz::testing
