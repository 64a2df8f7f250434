#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

namespace raz::soak {

// The random numbers of the long randomised runs: a standard engine with a plain range
// reduction, so that a seed gives the same run with every standard library.
class TSoakRandom {
public:
    explicit TSoakRandom(uint64_t seed) : engine_(seed) {}

    // An integer in lo..hi.
    int64_t between(int64_t lo, int64_t hi)
    {
        const auto span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1;
        const uint64_t x = engine_();
        return static_cast<int64_t>(static_cast<uint64_t>(lo) + (span == 0 ? x : x % span));
    }

    bool chance(int percent) { return between(1, 100) <= percent; }

    // One of the items, each as likely.
    template <typename T, std::size_t N>
    const T& one_of(const std::array<T, N>& items)
    {
        return items[static_cast<std::size_t>(between(0, N - 1))];
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace raz::soak
