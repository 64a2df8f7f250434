#include "state_invariants.h"

#include <algorithm>
#include <array>

namespace raz::testing {
namespace {

bool shown(const TGameState& s, int row, int column)
{
    return s.candidates[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
}

std::string at(int row, int column)
{
    return std::to_string(row) + "/" + std::to_string(column);
}

}  // namespace

std::optional<std::string> broken_invariant(const TGameState& s, const TGameState* before,
                                            std::optional<bool> help_used)
{
    std::array<int, 10> digit_of_row{};
    std::array<bool, 10> seen{};
    for (int d = 0; d < 10; ++d) {
        const int32_t symbol = s.symbol_of_digit[static_cast<std::size_t>(d)];
        if (symbol < 0 || symbol > 9 || seen[static_cast<std::size_t>(symbol)])
            return "the assignment of symbols to digits is no permutation";
        seen[static_cast<std::size_t>(symbol)] = true;
        digit_of_row[static_cast<std::size_t>(symbol)] = d;
    }

    if (before) {
        for (int r = 1; r <= kRowCount; ++r) {
            for (int c = 0; c <= kHelpColumn; ++c) {
                if (shown(s, r, c) && !shown(*before, r, c))
                    return "cell " + at(r, c) + " was shown again";
            }
        }
        for (std::size_t d = 0; d < 10; ++d) {
            if (before->digit_solved[d] && !s.digit_solved[d])
                return "digit " + std::to_string(d) + " is unsolved again";
        }
        if (s.error_count < before->error_count)
            return "the error count went down";
    }

    for (int d = 0; d < 10; ++d) {
        const int row = s.symbol_of_digit[static_cast<std::size_t>(d)] + 1;
        if (!shown(s, row, d))
            return "digit " + std::to_string(d) + " is hidden in its own row";
        if (!s.digit_solved[static_cast<std::size_t>(d)])
            continue;
        for (int c = 0; c <= kHelpColumn; ++c) {
            if (c != d && shown(s, row, c))
                return "the row of solved digit " + std::to_string(d) + " still shows " + at(row, c);
        }
    }

    bool any_help = false;
    for (int r = 1; r <= kRowCount; ++r)
        any_help = any_help || shown(s, r, kHelpColumn);
    const bool used = help_used.value_or(!any_help);
    for (int r = 1; r <= kRowCount; ++r) {
        const bool offered = !used && !s.digit_solved[static_cast<std::size_t>(digit_of_row[static_cast<std::size_t>(r - 1)])];
        if (shown(s, r, kHelpColumn) != offered)
            return "the help of row " + std::to_string(r) + (offered ? " is missing" : " is still offered");
    }

    int32_t largest = 0;
    for (const TEquation& e : s.equations)
        largest = std::max(largest, e.c);
    if (s.max_result != largest)
        return "the largest result is " + std::to_string(s.max_result) + ", not " + std::to_string(largest);
    if (s.error_count < 0)
        return "the error count is negative";
    return std::nullopt;
}

}  // namespace raz::testing
