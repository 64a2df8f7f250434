#include "seeded_random.h"

namespace raz {

namespace {

constexpr std::size_t kStateSize = 624;
constexpr std::size_t kShift = 397;

// The next state word from word i, its successor and the word kShift further on.
uint32_t twisted(uint32_t word, uint32_t next, uint32_t far)
{
    const uint32_t y = (word & 0x80000000u) | (next & 0x7fffffffu);
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
}

}  // namespace

TSeededRandom::TSeededRandom(uint32_t seed)
{
    state_[0] = seed;
    for (uint32_t i = 1; i < kStateSize; ++i)
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    index_ = kStateSize;
}

void TSeededRandom::twist()
{
    // Three runs, so that no index wraps inside a loop.
    std::size_t i = 0;
    for (; i < kStateSize - kShift; ++i)
        state_[i] = twisted(state_[i], state_[i + 1], state_[i + kShift]);
    for (; i < kStateSize - 1; ++i)
        state_[i] = twisted(state_[i], state_[i + 1], state_[i + kShift - kStateSize]);
    state_[kStateSize - 1] = twisted(state_[kStateSize - 1], state_[0], state_[kShift - 1]);
    index_ = 0;
}

int32_t TSeededRandom::next_int(int32_t n)
{
    // Rejection keeps every value equally likely: drop the incomplete last block of n.
    const auto range = static_cast<uint32_t>(n);
    if (range != limit_range_) {
        limit_range_ = range;
        limit_ = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % range);
    }
    uint32_t x = next_word();
    while (x >= limit_)
        x = next_word();
    return static_cast<int32_t>(x % range);
}

double TSeededRandom::next_real()
{
    // 53 random bits, the full precision of a double.
    const uint64_t high = next_word() >> 5;  // 27 bits
    const uint64_t low = next_word() >> 6;   // 26 bits
    return static_cast<double>((high << 26) | low) / static_cast<double>(uint64_t{1} << 53);
}

}  // namespace raz
