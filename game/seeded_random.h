#pragma once

#include "ports.h"

#include <cstdint>
#include <random>

namespace raz {

// Mersenne Twister with its own range reduction, so that a seed gives the same puzzles
// with every standard library.
class TSeededRandom final : public TRandomSource {
public:
    explicit TSeededRandom(uint32_t seed) : engine_(seed) {}

    int32_t next_int(int32_t n) override;
    double next_real() override;

private:
    std::mt19937 engine_;
};

}  // namespace raz
