#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace raz {

inline constexpr int kEquationCount = 10;
inline constexpr int kRowCount = 10;     // answer rows 1..10, one per symbol
inline constexpr int kHelpColumn = 10;   // columns 0..9 are the digit buttons, 10 the help button
inline constexpr int32_t kFirstSymbolSet = 14050;

// One equation: a + b = c, or a − b = c when minus is set.
struct TEquation {
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    bool minus = false;

    bool operator==(const TEquation&) const = default;
};

using TEquations = std::array<TEquation, kEquationCount>;

// Everything the game knows about the current puzzle and the player's progress.
// Equation i (1..10) is equations[i - 1]; answer row r (1..10) is candidates[r - 1].
struct TGameState {
    TEquations equations{};
    std::array<int32_t, 10> symbol_of_digit{};  // digit d is drawn as symbol symbol_of_digit[d]
    std::array<bool, 10> digit_solved{};
    std::array<std::array<bool, kHelpColumn + 1>, kRowCount> candidates{};  // shown buttons
    int32_t max_result = 0;
    int32_t error_count = 0;
    int32_t score = 0;
    int32_t carry_score = 0;
    int64_t start_time = 0;  // milliseconds on the injected time source
    int64_t charged_multiples = 0;  // multiples of ten seconds the clock has taken a point for
    int32_t operand_digits_1 = 1;
    int32_t operand_digits_2 = 1;
    int32_t symbol_set_base = kFirstSymbolSet;
    int32_t next_example = 0;
    // The puzzle's place among those the game dealt since its start (1 for the first), and
    // whether a worksheet of the game's seed deals it at that place: every deal so far with
    // the current operand digits, and no example in between.
    int32_t deal_number = 0;
    bool dealt_in_line = false;
    bool clock_running = false;
    std::optional<std::string> open_message{};  // the closing message while the player reads it
};

inline bool is_grid_row(int row)
{
    return row >= 1 && row <= kRowCount;
}

inline bool is_digit_column(int column)
{
    return column >= 0 && column <= 9;
}

// Element i of an array that the game indexes with its int digits, rows and columns.
template <typename T, std::size_t N>
constexpr T& at(std::array<T, N>& items, int i)
{
    return items[static_cast<std::size_t>(i)];
}

template <typename T, std::size_t N>
constexpr const T& at(const std::array<T, N>& items, int i)
{
    return items[static_cast<std::size_t>(i)];
}

// Cell (row, column) of the answer grid; row 1..10, column 0..10.
inline bool& cell(TGameState& s, int row, int column)
{
    return at(at(s.candidates, row - 1), column);
}

inline bool cell(const TGameState& s, int row, int column)
{
    return at(at(s.candidates, row - 1), column);
}

// The digit whose symbol heads row 1..10.
int digit_of_row(const TGameState& s, int row);

bool all_digits_solved(const TGameState& s);

// The score is a 32-bit counter; every change of it stops at the limits instead of wrapping.
int32_t saturating_add(int32_t value, int64_t delta);
void add_score(TGameState& s, int64_t delta);

}  // namespace raz
