#include "seeded_random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace raz {
namespace {

// The draws as first written, on the standard engine: a seed must keep dealing what it dealt.
class TStandardDraws {
public:
    explicit TStandardDraws(uint32_t seed) : engine_(seed) {}

    int32_t next_int(int32_t n)
    {
        const auto range = static_cast<uint64_t>(n);
        const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % range);
        uint64_t x = engine_();
        while (x >= limit)
            x = engine_();
        return static_cast<int32_t>(x % range);
    }
    double next_real()
    {
        const uint64_t high = engine_() >> 5;
        const uint64_t low = engine_() >> 6;
        return static_cast<double>((high << 26) | low) / static_cast<double>(uint64_t{1} << 53);
    }
    uint32_t next_word() { return static_cast<uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

TEST(SeededRandom, WordsAreThoseOfTheStandardMersenneTwister)
{
    for (uint32_t seed : {0u, 1u, 5489u, 0xffffffffu, 123456789u}) {
        TSeededRandom random(seed);
        TStandardDraws standard(seed);
        // Several twists of the 624 words of state.
        for (int i = 0; i < 624 * 5 + 3; ++i)
            ASSERT_EQ(random.next_word(), standard.next_word()) << "seed " << seed << ", word " << i;
    }
}

TEST(SeededRandom, DrawsMatchTheStandardEngineWithTheSameReduction)
{
    // Ranges change from call to call, as a new task's do; 3 · 2^29 rejects a quarter of all
    // words, and 2^31 − 1 nearly none; ranges that divide 2^32 reject none.
    const int32_t ranges[] = {10, 100, 10, 1, 2, 7, 1'610'612'736, 2'147'483'647, 100, 100, 64};
    for (uint32_t seed : {1u, 42u, 2024u}) {
        TSeededRandom random(seed);
        TStandardDraws standard(seed);
        for (int round = 0; round < 400; ++round) {
            for (int32_t n : ranges)
                ASSERT_EQ(random.next_int(n), standard.next_int(n)) << "seed " << seed << ", n " << n;
            ASSERT_EQ(random.next_real(), standard.next_real()) << "seed " << seed;
        }
    }
}

TEST(SeededRandom, StaysInRange)
{
    TSeededRandom random(3);
    for (int i = 0; i < 10'000; ++i) {
        const int32_t n = 1 + i % 150;
        const int32_t v = random.next_int(n);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, n);
        const double r = random.next_real();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

}  // namespace
}  // namespace raz
