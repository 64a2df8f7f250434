#include "generator.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace raz {

void mark_digits_used(int32_t x, TUsedFlags& used)
{
    // C++ remainders keep the sign of x, so −10 % 10 is 0 and marks the digit 0.
    const auto flag = [&used](int32_t digit) { used[static_cast<std::size_t>(digit < 0 ? -digit : digit)] = true; };
    flag(x % 10);
    if (x > 9)
        flag((x / 10) % 10);
    if (x > 99)
        flag((x / 100) % 10);
    if (x > 999)
        flag((x / 1000) % 10);
}

int32_t operand_bound(int32_t digits)
{
    return digits == 1 ? 10 : 100;
}

TEquations draw_attempt(TRandomSource& random, int32_t first_bound, int32_t second_bound)
{
    TEquations equations;
    for (TEquation& e : equations) {
        e.a = random.next_int(first_bound);
        e.b = random.next_int(second_bound);
        e.minus = random.next_real() > 0.5;
        if (!e.minus) {
            e.c = e.a + e.b;
            continue;
        }
        if (e.b > e.a)
            std::swap(e.a, e.b);
        e.c = e.a - e.b;
        if (e.a >= first_bound || e.b >= second_bound)
            e.c = -10;  // the operands no longer fit their digit counts
    }
    return equations;
}

bool keeps_basic_rules(const TEquations& equations)
{
    TUsedFlags used{};
    for (const TEquation& e : equations) {
        mark_digits_used(e.a, used);
        mark_digits_used(e.b, used);
        mark_digits_used(e.c, used);
    }
    const bool results_not_negative =
        std::all_of(equations.begin(), equations.end(), [](const TEquation& e) { return e.c >= 0; });
    const bool every_digit_used = std::all_of(used.begin(), used.end(), [](bool u) { return u; });
    const bool no_zero = std::all_of(equations.begin(), equations.end(),
                                     [](const TEquation& e) { return e.a != 0 && e.b != 0 && e.c != 0; });
    bool no_repeat = true;
    for (std::size_t i = 0; i < equations.size(); ++i) {
        for (std::size_t j = i + 1; j < equations.size(); ++j) {
            const TEquation& p = equations[i];
            const TEquation& q = equations[j];
            if (p.a == q.a && p.b == q.b && p.c == q.c)
                no_repeat = false;
        }
    }
    return results_not_negative && every_digit_used && no_repeat && no_zero;
}

namespace {

// The decimal digits of a number that is not negative, most significant first.
std::vector<int> digits_of(int32_t x)
{
    std::vector<int> digits;
    do {
        digits.insert(digits.begin(), x % 10);
        x /= 10;
    } while (x > 0);
    return digits;
}

// Counts the readings of the equations as other digits, stopping at two.
class TSolutionCounter {
public:
    explicit TSolutionCounter(const TEquations& equations)
    {
        std::array<bool, 10> seen{};
        for (std::size_t i = 0; i < equations.size(); ++i) {
            const TEquation& e = equations[i];
            numbers_[i] = {digits_of(e.a), digits_of(e.b), digits_of(e.c)};
            minus_[i] = e.minus;
            for (const std::vector<int>& number : numbers_[i]) {
                if (number.size() > 1)
                    leading_[static_cast<std::size_t>(number.front())] = true;
                for (int d : number) {
                    if (!seen[static_cast<std::size_t>(d)]) {
                        seen[static_cast<std::size_t>(d)] = true;
                        order_.push_back(d);
                    }
                }
            }
            // All digits of equation i are known once the digits seen so far are placed.
            checks_after_[order_.size() - 1].push_back(i);
        }
    }

    int count()
    {
        search(0);
        return solutions_;
    }

private:
    int32_t value(const std::vector<int>& number) const
    {
        int32_t v = 0;
        for (int d : number)
            v = v * 10 + image_[static_cast<std::size_t>(d)];
        return v;
    }

    bool holds(std::size_t i) const
    {
        const int32_t a = value(numbers_[i][0]);
        const int32_t b = value(numbers_[i][1]);
        const int32_t c = value(numbers_[i][2]);
        return minus_[i] ? a - b == c : a + b == c;
    }

    void search(std::size_t k)
    {
        if (solutions_ >= 2)
            return;
        if (k == order_.size()) {
            // Digits that occur nowhere could take the free values in any order.
            solutions_ += order_.size() >= 9 ? 1 : 2;
            return;
        }
        const int digit = order_[k];
        for (int v = 0; v <= 9; ++v) {
            if (taken_[static_cast<std::size_t>(v)] || (v == 0 && leading_[static_cast<std::size_t>(digit)]))
                continue;
            image_[static_cast<std::size_t>(digit)] = v;
            taken_[static_cast<std::size_t>(v)] = true;
            const std::vector<std::size_t>& checks = checks_after_[k];
            if (std::all_of(checks.begin(), checks.end(), [this](std::size_t i) { return holds(i); }))
                search(k + 1);
            taken_[static_cast<std::size_t>(v)] = false;
        }
    }

    std::array<std::array<std::vector<int>, 3>, kEquationCount> numbers_;
    std::array<bool, kEquationCount> minus_{};
    std::array<bool, 10> leading_{};
    std::vector<int> order_;
    std::array<std::vector<std::size_t>, 10> checks_after_;
    std::array<int, 10> image_{};
    std::array<bool, 10> taken_{};
    int solutions_ = 0;
};

}  // namespace

bool has_unique_solution(const TEquations& equations)
{
    return TSolutionCounter(equations).count() == 1;
}

TEquations generate_puzzle(TRandomSource& random, int32_t operand_digits_1, int32_t operand_digits_2)
{
    const int32_t first_bound = operand_bound(operand_digits_1);
    const int32_t second_bound = operand_bound(operand_digits_2);
    for (;;) {
        const TEquations attempt = draw_attempt(random, first_bound, second_bound);
        if (keeps_basic_rules(attempt) && has_unique_solution(attempt))
            return attempt;
    }
}

int32_t largest_result(const TEquations& equations)
{
    int32_t largest = 0;
    for (const TEquation& e : equations)
        largest = std::max(largest, e.c);
    return largest;
}

}  // namespace raz
