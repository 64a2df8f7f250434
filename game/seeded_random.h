#pragma once

#include "ports.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace raz {

// Mersenne Twister MT19937 with its own range reduction, so that a seed gives the same
// puzzles with every standard library. The engine is written out here: its words are those
// of std::mt19937 with the same seed, but its state is kept in 32-bit words, which makes
// the twist several times faster than libstdc++'s.
class TSeededRandom final : public TRandomSource {
public:
    explicit TSeededRandom(uint32_t seed);

    int32_t next_int(int32_t n) override;
    double next_real() override;

    // The next 32-bit word of the engine.
    uint32_t next_word()
    {
        if (index_ == state_.size())
            twist();
        uint32_t y = state_[index_++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        return y;
    }

private:
    void twist();

    std::array<uint32_t, 624> state_{};
    std::size_t index_ = 0;
    // The rejection limit of the last range asked for: ranges repeat, and the division
    // that finds the limit is the slow part of a draw.
    uint32_t limit_range_ = 0;
    uint64_t limit_ = 0;
};

}  // namespace raz
