#include "generator.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace raz {

namespace {

constexpr uint32_t kAllDigits = (1u << 10) - 1;

// The number of bits set in a mask of ten bits. std::popcount becomes a library call on
// processors without the instruction, and the solver below counts often.
constexpr std::array<uint8_t, 1u << 10> kBitCounts = [] {
    std::array<uint8_t, 1u << 10> counts{};
    for (std::size_t m = 1; m < counts.size(); ++m)
        counts[m] = static_cast<uint8_t>(counts[m >> 1] + (m & 1u));
    return counts;
}();

std::size_t bit_count(uint32_t digits)
{
    return kBitCounts[digits & kAllDigits];
}

// The decimal digits of x, 0 ≤ x ≤ 9999, one bit per digit.
uint32_t digit_bits(int32_t x)
{
    uint32_t bits = 1u << (x % 10);
    if (x > 9)
        bits |= 1u << ((x / 10) % 10);
    if (x > 99)
        bits |= 1u << ((x / 100) % 10);
    if (x > 999)
        bits |= 1u << ((x / 1000) % 10);
    return bits;
}

}  // namespace

int32_t operand_bound(int32_t digits)
{
    return digits == 1 ? 10 : 100;
}

TEquation draw_equation(TRandomSource& random, int32_t first_bound, int32_t second_bound)
{
    TEquation e;
    e.a = random.next_int(first_bound);
    e.b = random.next_int(second_bound);
    e.minus = random.next_real() > 0.5;
    if (!e.minus) {
        e.c = e.a + e.b;
        return e;
    }
    if (e.b > e.a)
        std::swap(e.a, e.b);
    e.c = e.a - e.b;
    if (e.a >= first_bound || e.b >= second_bound)
        e.c = -10;  // the operands no longer fit their digit counts
    return e;
}

bool keeps_basic_rules(const TEquations& equations)
{
    uint32_t used = 0;
    for (std::size_t i = 0; i < equations.size(); ++i) {
        const TEquation& e = equations[i];
        // Operands are never drawn negative; ≤ 0 keeps any other input out of digit_bits too.
        if (e.a <= 0 || e.b <= 0 || e.c <= 0)
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            const TEquation& earlier = equations[j];
            if (earlier.a == e.a && earlier.b == e.b && earlier.c == e.c)
                return false;
        }
        used |= digit_bits(e.a) | digit_bits(e.b) | digit_bits(e.c);
    }
    return used == kAllDigits;
}

namespace {

// Counts the readings of the equations, stopping at two. A reading gives each symbol (a
// digit of the puzzle's own reading) a value, distinct symbols distinct values.
//
// Each equation is taken as an addition x + y = z (a − b = c as b + c = a) and checked
// column by column, units first: once the symbols of the lowest k columns have values,
// x + y − z restricted to them must be a multiple of 10^k; once all have values, it must
// be 0. The first symbol of a number of two or more places never takes 0, and that of a
// sum one place longer than its longer operand only 1. The symbols get their values in an
// order chosen so that the checks come as early as possible, and each value is tried
// against the checks its symbol completes. Values and sets of symbols are bit masks;
// nothing is allocated.
class TReadingCounter {
public:
    explicit TReadingCounter(const TEquations& equations)
    {
        for (const TEquation& e : equations) {
            if (!add_equation(e.minus ? e.b : e.a, e.minus ? e.c : e.b, e.minus ? e.a : e.c))
                impossible_ = true;
        }
        // Digits that occur nowhere could take the free values in any order.
        free_readings_ = bit_count(occurring_) >= 9 ? 1 : 2;
        choose_order();
    }

    int count()
    {
        if (!impossible_)
            search(0, 0);
        return readings_;
    }

private:
    static constexpr std::size_t kMaxPlaces = 3;              // numbers 0..999
    static constexpr std::size_t kMaxTerms = 3 * kMaxPlaces;  // the places of x, y and z
    static constexpr std::size_t kMaxChecks = kEquationCount * kMaxPlaces;
    static constexpr int32_t kExact = 10'000;  // larger than any |x + y − z| of numbers below 1000

    // A symbol, 0..9, indexes the arrays kept per symbol; 32 bits keep the checks compact.
    using TSymbol = unsigned;

    static TSymbol lowest_symbol(uint32_t symbols)
    {
        return static_cast<TSymbol>(std::countr_zero(symbols));
    }

    // The sum over the terms, plus last_weight times the value of the symbol placed last,
    // must be a multiple of modulus (kExact: must be 0).
    struct TCheck {
        int32_t modulus = 0;
        uint32_t symbols = 0;  // every symbol with a term, the last one included
        TSymbol last_symbol = 0;
        int32_t last_weight = 0;
        unsigned term_count = 0;
        std::array<TSymbol, kMaxTerms> term_symbol{};
        std::array<int32_t, kMaxTerms> term_weight{};
    };

    struct TNumber {
        std::array<TSymbol, kMaxPlaces> places{};  // units first
        std::size_t length = 0;
    };

    static bool split(int32_t x, TNumber& n)
    {
        if (x < 0 || x > 999)
            return false;
        do {
            n.places[n.length++] = static_cast<TSymbol>(x % 10);
            x /= 10;
        } while (x > 0);
        return true;
    }

    bool add_equation(int32_t x_value, int32_t y_value, int32_t z_value)
    {
        TNumber x;
        TNumber y;
        TNumber z;
        if (!split(x_value, x) || !split(y_value, y) || !split(z_value, z))
            return false;
        for (const TNumber* n : {&x, &y, &z}) {
            for (std::size_t p = 0; p < n->length; ++p)
                occurring_ |= 1u << n->places[p];
            if (n->length > 1)
                domain_[n->places[n->length - 1]] &= ~1u;
        }
        // x + y stays below twice the power of ten above the longer operand: a sum with
        // one place more starts with 1, and one with two places more cannot hold.
        const std::size_t longer = std::max(x.length, y.length);
        if (z.length > longer + 1)
            return false;
        if (z.length == longer + 1)
            domain_[z.places[z.length - 1]] &= 1u << 1;

        const std::size_t columns = std::max(longer, z.length);
        std::array<int32_t, 10> weight{};
        int32_t place_value = 1;
        for (std::size_t place = 0; place < columns; ++place) {
            if (place < x.length)
                weight[x.places[place]] += place_value;
            if (place < y.length)
                weight[y.places[place]] += place_value;
            if (place < z.length)
                weight[z.places[place]] -= place_value;
            place_value *= 10;
            add_check(weight, place + 1 == columns ? kExact : place_value);
        }
        return true;
    }

    void add_check(const std::array<int32_t, 10>& weight, int32_t modulus)
    {
        TCheck check;
        check.modulus = modulus;
        for (TSymbol s = 0; s < weight.size(); ++s) {
            const int32_t w = weight[s] % modulus;
            if (w == 0)
                continue;  // this symbol cannot change the outcome
            check.symbols |= 1u << s;
            check.term_symbol[check.term_count] = s;
            check.term_weight[check.term_count] = w;
            ++check.term_count;
        }
        // A check without terms always holds.
        if (check.term_count > 0)
            checks_[check_count_++] = check;
    }

    // Greedy: next comes a symbol with a single possible value, else the one that completes
    // the most checks, else the one in most checks that lack only one other symbol.
    void choose_order()
    {
        symbol_count_ = bit_count(occurring_);
        uint32_t placed = 0;
        for (std::size_t k = 0; k < symbol_count_; ++k) {
            std::array<int, 10> score{};
            for (std::size_t i = 0; i < check_count_; ++i) {
                const uint32_t open = checks_[i].symbols & ~placed;
                const std::size_t open_count = bit_count(open);
                const int gain = open_count == 1 ? 1 << 16 : open_count == 2 ? 1 << 8 : 1;
                for (uint32_t left = open; left != 0; left &= left - 1)
                    score[lowest_symbol(left)] += gain;
            }
            const uint32_t unplaced = occurring_ & ~placed;
            TSymbol best = lowest_symbol(unplaced);  // the first of the highest scores
            for (uint32_t left = unplaced; left != 0; left &= left - 1) {
                const TSymbol s = lowest_symbol(left);
                if (bit_count(domain_[s]) <= 1)
                    score[s] += 1 << 24;
                if (score[s] > score[best])
                    best = s;
            }
            order_[k] = best;
            position_[best] = k;
            placed |= 1u << best;
        }
        sort_checks_by_depth();
    }

    // Each check goes to the depth of its symbol placed last, which becomes its last term.
    void sort_checks_by_depth()
    {
        std::array<std::size_t, kMaxChecks> depth{};
        std::array<std::size_t, 11> at_depth{};
        for (std::size_t i = 0; i < check_count_; ++i) {
            TCheck& check = checks_[i];
            unsigned last = 0;
            for (unsigned t = 1; t < check.term_count; ++t) {
                if (position_[check.term_symbol[t]] > position_[check.term_symbol[last]])
                    last = t;
            }
            const unsigned end = check.term_count - 1;
            check.last_symbol = check.term_symbol[last];
            check.last_weight = check.term_weight[last];
            check.term_symbol[last] = check.term_symbol[end];
            check.term_weight[last] = check.term_weight[end];
            --check.term_count;
            depth[i] = position_[check.last_symbol];
            ++at_depth[depth[i] + 1];
        }
        for (std::size_t k = 0; k < symbol_count_; ++k)
            at_depth[k + 1] += at_depth[k];
        depth_begin_ = at_depth;
        const std::array<TCheck, kMaxChecks> unsorted = checks_;
        for (std::size_t i = 0; i < check_count_; ++i)
            checks_[at_depth[depth[i]]++] = unsorted[i];
    }

    void search(std::size_t k, uint32_t taken)
    {
        if (k == symbol_count_) {
            readings_ += free_readings_;
            return;
        }
        const std::size_t first = depth_begin_[k];
        const std::size_t end = depth_begin_[k + 1];
        std::array<int32_t, kMaxChecks> known{};  // each check's sum over the symbols placed before
        for (std::size_t i = first; i < end; ++i) {
            const TCheck& check = checks_[i];
            int32_t sum = 0;
            for (unsigned t = 0; t < check.term_count; ++t)
                sum += check.term_weight[t] * value_[check.term_symbol[t]];
            known[i - first] = sum;
        }
        const TSymbol s = order_[k];
        for (uint32_t left = domain_[s] & ~taken; left != 0; left &= left - 1) {
            const int v = std::countr_zero(left);
            bool holds = true;
            for (std::size_t i = first; i < end && holds; ++i) {
                const TCheck& check = checks_[i];
                holds = (known[i - first] + check.last_weight * v) % check.modulus == 0;
            }
            if (!holds)
                continue;
            value_[s] = v;
            search(k + 1, taken | (1u << v));
            if (readings_ >= 2)
                return;
        }
    }

    std::array<TCheck, kMaxChecks> checks_{};
    std::size_t check_count_ = 0;
    std::array<uint32_t, 10> domain_{kAllDigits, kAllDigits, kAllDigits, kAllDigits, kAllDigits,
                                     kAllDigits, kAllDigits, kAllDigits, kAllDigits, kAllDigits};
    uint32_t occurring_ = 0;
    bool impossible_ = false;
    int free_readings_ = 1;
    std::size_t symbol_count_ = 0;
    std::array<TSymbol, 10> order_{};
    std::array<std::size_t, 10> position_{};  // of each symbol in order_
    std::array<std::size_t, 11> depth_begin_{};
    std::array<int, 10> value_{};
    int readings_ = 0;
};

}  // namespace

bool has_unique_solution(const TEquations& equations)
{
    const bool own_reading_holds = std::all_of(equations.begin(), equations.end(), [](const TEquation& e) {
        const int64_t a = e.a;
        const int64_t b = e.b;
        return e.c == (e.minus ? a - b : a + b);
    });
    return own_reading_holds && TReadingCounter(equations).count() == 1;
}

TEquations generate_puzzle(TRandomSource& random, int32_t operand_digits_1, int32_t operand_digits_2,
                           TGenerationCounts& counts)
{
    const int32_t first_bound = operand_bound(operand_digits_1);
    const int32_t second_bound = operand_bound(operand_digits_2);
    TEquations attempt;
    for (;;) {
        ++counts.attempts;
        bool fits = true;
        for (TEquation& e : attempt) {
            e = draw_equation(random, first_bound, second_bound);
            if (e.c < 0) {
                fits = false;
                break;
            }
        }
        if (!fits || !keeps_basic_rules(attempt))
            continue;
        ++counts.kept_basic_rules;
        if (has_unique_solution(attempt))
            return attempt;
    }
}

TEquations generate_puzzle(TRandomSource& random, int32_t operand_digits_1, int32_t operand_digits_2)
{
    TGenerationCounts counts;
    return generate_puzzle(random, operand_digits_1, operand_digits_2, counts);
}

int32_t largest_result(const TEquations& equations)
{
    int32_t largest = 0;
    for (const TEquation& e : equations)
        largest = std::max(largest, e.c);
    return largest;
}

}  // namespace raz
