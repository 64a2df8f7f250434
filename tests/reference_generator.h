#pragma once

// Judges of generated puzzles, written apart from the generator so that they can check it:
// the puzzle rules read plainly, the readings of a puzzle counted by brute force, and the
// generator as whole attempts, each drawn complete and judged complete.

#include "generator.h"
#include "ports.h"
#include "state.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace raz::testing {

// The decimal digits of x, most significant first; x is not negative. A digit is also the
// symbol that stands for it, and indexes what is kept per symbol.
inline std::vector<std::size_t> decimal_digits(int32_t x)
{
    std::vector<std::size_t> digits;
    for (char ch : std::to_string(x))
        digits.push_back(static_cast<std::size_t>(ch - '0'));
    return digits;
}

// Counts, up to `limit`, the assignments of ten distinct digits to the ten symbols (the
// digits of the puzzle's own reading) under which every equation holds and no number of
// two or more symbols starts with 0. Plain backtracking, equation by equation: the symbols
// of a and b not yet given a value try every free digit, then a ± b is computed as a whole
// number and its decimal writing must fit the symbols of c, which gives them their values.
// Symbols that occur nowhere take the digits left over in any order. No number may be
// negative.
class TBruteForceReadings {
public:
    explicit TBruteForceReadings(const TEquations& equations)
    {
        std::array<bool, 10> seen{};
        for (const TEquation& e : equations) {
            equations_.push_back({decimal_digits(e.a), decimal_digits(e.b), decimal_digits(e.c), e.minus});
            for (int32_t x : {e.a, e.b, e.c}) {
                for (std::size_t d : decimal_digits(x))
                    seen[d] = true;
            }
        }
        free_symbols_ = static_cast<int>(std::count(seen.begin(), seen.end(), false));
        value_.fill(-1);
    }

    int count(int limit)
    {
        limit_ = limit;
        found_ = 0;
        solve_equation(0);
        return std::min(found_, limit_);
    }

private:
    struct TWritten {
        std::vector<std::size_t> a, b, c;  // the symbols of each number
        bool minus = false;
    };

    bool taken(int digit) const
    {
        return std::find(value_.begin(), value_.end(), digit) != value_.end();
    }

    int64_t read(const std::vector<std::size_t>& symbols) const
    {
        int64_t v = 0;
        for (std::size_t s : symbols)
            v = v * 10 + value_[s];
        return v;
    }

    void solve_equation(std::size_t i)
    {
        if (found_ >= limit_)
            return;
        if (i == equations_.size()) {
            int orders = 1;  // the ways to give the left-over digits to the symbols that occur nowhere
            for (int k = 2; k <= free_symbols_; ++k)
                orders *= k;
            found_ += orders;
            return;
        }
        std::vector<std::size_t> operand_symbols = equations_[i].a;
        operand_symbols.insert(operand_symbols.end(), equations_[i].b.begin(), equations_[i].b.end());
        assign_operands(i, operand_symbols, 0);
    }

    // Gives values to the symbols of a and b from position k on, then settles c.
    void assign_operands(std::size_t i, const std::vector<std::size_t>& symbols, std::size_t k)
    {
        if (found_ >= limit_)
            return;
        if (k == symbols.size()) {
            settle_result(i);
            return;
        }
        const std::size_t s = symbols[k];
        if (value_[s] >= 0) {
            assign_operands(i, symbols, k + 1);
            return;
        }
        for (int v = 0; v <= 9; ++v) {
            if (taken(v))
                continue;
            value_[s] = v;
            assign_operands(i, symbols, k + 1);
            value_[s] = -1;
        }
    }

    void settle_result(std::size_t i)
    {
        const TWritten& w = equations_[i];
        for (const std::vector<std::size_t>* operand : {&w.a, &w.b}) {
            if (operand->size() > 1 && value_[operand->front()] == 0)
                return;
        }
        const int64_t a = read(w.a);
        const int64_t b = read(w.b);
        const int64_t c = w.minus ? a - b : a + b;
        if (c < 0)
            return;
        const std::string written = std::to_string(c);  // no leading 0 unless c is 0
        if (written.size() != w.c.size())
            return;
        std::vector<std::size_t> newly_set;
        bool fits = true;
        for (std::size_t p = 0; p < written.size() && fits; ++p) {
            const int digit = written[p] - '0';
            const std::size_t s = w.c[p];
            if (value_[s] >= 0) {
                fits = value_[s] == digit;
            } else if (taken(digit)) {
                fits = false;
            } else {
                value_[s] = digit;
                newly_set.push_back(s);
            }
        }
        if (fits)
            solve_equation(i + 1);
        for (std::size_t s : newly_set)
            value_[s] = -1;
    }

    std::vector<TWritten> equations_;
    std::array<int, 10> value_{};  // -1: no value yet
    int free_symbols_ = 0;
    int limit_ = 2;
    int found_ = 0;
};

inline bool own_reading_holds(const TEquations& equations)
{
    return std::all_of(equations.begin(), equations.end(), [](const TEquation& e) {
        return e.c == (e.minus ? int64_t{e.a} - e.b : int64_t{e.a} + e.b);
    });
}

// The brute-force judgement of uniqueness: the own reading holds and no other does.
inline bool brute_force_unique(const TEquations& equations)
{
    for (const TEquation& e : equations) {
        if (e.a < 0 || e.b < 0 || e.c < 0)
            return false;
    }
    return own_reading_holds(equations) && TBruteForceReadings(equations).count(2) == 1;
}

// The first of the four basic rules that the equations break, in words, or "" when they keep
// all four, read plainly from their statement: no negative result, no number 0, all ten
// digits used, no equation repeated in a, b and c.
inline std::string broken_basic_rule(const TEquations& equations)
{
    // The cheap rules first: most attempts with a one-digit first operand and a two-digit
    // second break them.
    for (const TEquation& e : equations) {
        if (e.c < 0)
            return "a negative result";
        if (e.a == 0 || e.b == 0 || e.c == 0)
            return "a number 0";
    }
    std::set<std::size_t> digits;
    std::set<std::tuple<int32_t, int32_t, int32_t>> distinct;
    for (const TEquation& e : equations) {
        for (int32_t x : {e.a, e.b, e.c}) {
            for (std::size_t d : decimal_digits(x))
                digits.insert(d);
        }
        if (!distinct.insert({e.a, e.b, e.c}).second)
            return "an equation repeated";
    }
    return digits.size() == 10 ? "" : "a digit missing";
}

// The first rule an accepted puzzle breaks, in words, or "" when it keeps every one: operands
// within their bounds, results at least 1 and equal to a + b or a − b, subtractions with
// a > b, and the four basic rules. (With one-digit operands on both sides the 0 can then
// only come from an addition to 10, and no result exceeds the sum of the largest operands.)
inline std::string broken_rule(const TEquations& equations, int32_t digits_1, int32_t digits_2)
{
    const int32_t bound_1 = digits_1 == 1 ? 10 : 100;
    const int32_t bound_2 = digits_2 == 1 ? 10 : 100;
    for (const TEquation& e : equations) {
        if (e.a < 1 || e.a >= bound_1)
            return "a out of bounds";
        if (e.b < 1 || e.b >= bound_2)
            return "b out of bounds";
        if (e.c < 1)
            return "result below 1";
        if (e.c != (e.minus ? e.a - e.b : e.a + e.b))
            return "result does not follow from a and b";
        if (e.minus && e.a <= e.b)
            return "subtraction with a <= b";
    }
    return broken_basic_rule(equations);
}

// The generator as plain rejection sampling: every attempt draws all ten equations and is
// judged complete, uniqueness by brute force. on_judged, when given, sees every attempt
// that kept the four basic rules with the brute-force verdict on it.
inline TEquations generate_by_whole_attempts(
    TRandomSource& random, int32_t digits_1, int32_t digits_2, TGenerationCounts& counts,
    const std::function<void(const TEquations&, bool unique)>& on_judged = {})
{
    const int32_t bound_1 = digits_1 == 1 ? 10 : 100;
    const int32_t bound_2 = digits_2 == 1 ? 10 : 100;
    for (;;) {
        ++counts.attempts;
        TEquations attempt;
        for (TEquation& e : attempt)
            e = draw_equation(random, bound_1, bound_2);
        if (!broken_basic_rule(attempt).empty())
            continue;
        ++counts.kept_basic_rules;
        const bool unique = brute_force_unique(attempt);
        if (on_judged)
            on_judged(attempt, unique);
        if (unique)
            return attempt;
    }
}

}  // namespace raz::testing
