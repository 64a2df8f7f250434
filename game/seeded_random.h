#pragma once

#include "ports.h"

#include <cstdint>
#include <limits>
#include <random>

namespace raz {

// A seed of the random numbers: any 32-bit word, as MT19937 takes it. The command line's
// --seed, the page's ?seed= and the worksheets' labels take every one of them.
using TSeed = uint32_t;
inline constexpr TSeed kLargestSeed = std::numeric_limits<TSeed>::max();

// The Mersenne Twister MT19937 on 32-bit words: the same words as std::mt19937 with the same
// seed, whose state libstdc++ keeps in 64-bit words, which makes its twist several times slower.
using TMersenneTwister32 = std::mersenne_twister_engine<uint32_t, 32, 624, 397, 31, 0x9908b0df, 11, 0xffffffff, 7,
                                                        0x9d2c5680, 15, 0xefc60000, 18, 1812433253>;

// MT19937 with its own range reduction, so that a seed gives the same puzzles with every
// standard library.
class TSeededRandom final : public TRandomSource {
public:
    explicit TSeededRandom(TSeed seed) : engine_(seed) {}

    int32_t next_int(int32_t n) override;
    double next_real() override;

    // The next 32-bit word of the engine.
    uint32_t next_word() { return engine_(); }

private:
    TMersenneTwister32 engine_;
    // The rejection limit of the last range asked for: ranges repeat, and the division
    // that finds the limit is the slow part of a draw.
    uint32_t limit_range_ = 0;
    uint64_t limit_ = 0;
};

}  // namespace raz
