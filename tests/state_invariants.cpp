/*
 * Checks one game state, alone and against an earlier one, and describes the first rule it finds
 * broken. The order matters: the symbols are first shown to be a permutation, because the later
 * checks find a digit's row through its symbol. After that come the comparison with the earlier
 * state, the cells of each digit's row, the help cells and the totals.
 */
#include "state_invariants.h"

#include "state_lookups.h"

#include <algorithm>
#include <array>

namespace raz::testing {
namespace {

std::string at(int row, int column)
{
    return std::to_string(row) + "/" + std::to_string(column);
}

}  // namespace

std::optional<std::string> broken_invariant(const TGameState& s, const TGameState* before,
                                            std::optional<bool> help_used)
{
    constexpr std::array<int32_t, 10> kSymbols{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (!std::is_permutation(s.symbol_of_digit.begin(), s.symbol_of_digit.end(), kSymbols.begin()))
        return "the assignment of symbols to digits is no permutation";

    if (before) {
        for (int r = 1; r <= kRowCount; ++r) {
            for (int c = 0; c <= kHelpColumn; ++c) {
                // Only a cell going from hidden to shown is a fault; hiding one is a normal move.
                if (cell(s, r, c) && !cell(*before, r, c))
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
        const int row = row_of_digit(s, d);
        if (!cell(s, row, d))
            return "digit " + std::to_string(d) + " is hidden in its own row";
        if (!is_solved(s, d))
            continue;
        for (int c = 0; c <= kHelpColumn; ++c) {
            if (c != d && cell(s, row, c))
                return "the row of solved digit " + std::to_string(d) + " still shows " + at(row, c);
        }
    }

    bool any_help = false;
    for (int r = 1; r <= kRowCount; ++r)
        any_help = any_help || cell(s, r, kHelpColumn);
    // When it is not known whether the help was taken, one visible help cell means it was not.
    // With three unsolved rows and help in only one, the first of the other two is then reported
    // as missing it.
    const bool used = help_used.value_or(!any_help);
    for (int d = 0; d < 10; ++d) {
        const int r = row_of_digit(s, d);
        const bool offered = !used && !is_solved(s, d);
        if (cell(s, r, kHelpColumn) != offered)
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
