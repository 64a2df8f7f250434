#include "seeded_random.h"

namespace raz {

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
