// Tells which answer row each digit has in the first puzzle that a seed deals at start-up, as
// `razuraviziv --seed SEED` shows it with both operands of one digit:
//   deal SEED   prints ten lines "DIGIT ROW", digits 0 to 9
// scripts/screenshot uses it to make right picks.

#include "picture_sets.h"
#include "worksheet_puzzles.h"

#include <charconv>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    uint32_t seed = 0;
    const char* end = argc == 2 ? argv[1] + std::strlen(argv[1]) : nullptr;
    if (argc != 2 || std::from_chars(argv[1], end, seed).ptr != end || argv[1] == end) {
        std::fprintf(stderr, "usage: deal SEED   (SEED a whole number of 0 to 4294967295)\n");
        return 2;
    }
    // The first puzzle of a seed is the one the game shows at start-up.
    const raz::TGameState state = raz::worksheet_puzzles(seed, 1, 1, 1, raz::kSymbolSetBases[0]).front();
    for (int digit = 0; digit < 10; ++digit)
        std::printf("%d %d\n", digit, state.symbol_of_digit[static_cast<size_t>(digit)] + 1);
    return 0;
}
