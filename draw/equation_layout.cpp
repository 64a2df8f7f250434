/*
 * Splits the three numbers of an equation into decimal digits without leading zeros; the settings
 * only limit which places can appear.
 */
#include "equation_layout.h"

namespace raz {

TShownDigits shown_digits(const TEquation& e, int operand_digits_1, int operand_digits_2, int32_t max_result)
{
    TShownDigits shown;
    shown.a = operand_digits_1 > 1 && e.a > 9 ? std::vector{e.a / 10, e.a % 10} : std::vector{e.a % 10};
    shown.b = operand_digits_2 > 1 && e.b > 9 ? std::vector{e.b / 10, e.b % 10} : std::vector{e.b % 10};
    if (max_result < 10) {
        shown.c = {e.c};
    } else if (max_result < 100) {
        if (e.c > 9)
            shown.c.push_back(e.c / 10);
        shown.c.push_back(e.c % 10);
    } else if (max_result < 1000) {
        if (e.c > 99)
            shown.c.push_back(e.c / 100);
        // The test looks at the whole number, so 305 keeps its middle zero and gives 3, 0, 5.
        if (e.c > 9)
            shown.c.push_back((e.c / 10) % 10);
        shown.c.push_back(e.c % 10);
    }
    // From 1000 on the result column stays empty.
    return shown;
}

}  // namespace raz
