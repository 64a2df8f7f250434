/*
 * Turns an equation into glyphs with panel coordinates, and a digit glyph into the picture drawn
 * at its place. shown_digits splits the three numbers, equation_glyphs places those digits and the
 * two signs, and digit_glyph_picture then chooses between symbol and solved digit. Nothing is kept
 * between calls.
 */
#include "equation_layout.h"

#include "picture_ids.h"

namespace raz {

TShownDigits shown_digits(const TEquation& e, int operand_digits_1, int operand_digits_2, int32_t max_result)
{
    TShownDigits shown;
    // Tens need both the two-digit setting and a number above 9: 7 gives {7} under either setting,
    // 12 under the one-digit setting gives {2}.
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
        // Tests the whole number, not its tens digit, so 105 keeps its middle zero: {1, 0, 5}.
        if (e.c > 9)
            shown.c.push_back((e.c / 10) % 10);
        shown.c.push_back(e.c % 10);
    }
    // From 1000 on the result column stays empty.
    return shown;
}

std::vector<TTaskGlyph> equation_glyphs(const TEquation& e, int line, int operand_digits_1, int operand_digits_2,
                                        int32_t max_result)
{
    const int d1 = operand_digits_1;
    const int s = operand_digits_1 + operand_digits_2;
    const int text_y = 42 * line - 20;
    const int y = 42 * line - 16;

    std::vector<TTaskGlyph> glyphs;
    // Numbers are right-aligned: the units at their place, each further digit 40 px left.
    const auto place = [&glyphs, y](const std::vector<int>& digits, int units_x) {
        // The cast keeps the subtraction signed when the result column is empty; the loop then
        // places nothing.
        int x = units_x - 40 * (static_cast<int>(digits.size()) - 1);
        for (const int digit : digits) {
            glyphs.push_back({TTaskGlyph::TKind::digit, {x, y}, digit, 0});
            x += 40;
        }
    };
    const TShownDigits shown = shown_digits(e, operand_digits_1, operand_digits_2, max_result);
    place(shown.a, 40 * d1);
    glyphs.push_back({TTaskGlyph::TKind::sign, {40 * d1 + 50, text_y}, 0, e.minus ? '-' : '+'});
    place(shown.b, 40 * s + 60);
    glyphs.push_back({TTaskGlyph::TKind::sign, {40 * s + 110, text_y}, 0, '='});
    // With s = 2 the leading place is x = 240 in all three layouts: 240, 280 - 40 and 320 - 80.
    place(shown.c, max_result < 10 ? 240 : max_result < 100 ? 40 * s + 200 : 40 * s + 240);
    return glyphs;
}

std::vector<TTaskGlyph> equation_glyphs(const TGameState& s, int line)
{
    return equation_glyphs(at(s.equations, line - 1), line, s.operand_digits_1, s.operand_digits_2, s.max_result);
}

int32_t symbol_picture(const TGameState& s, int digit)
{
    return s.symbol_set_base + at(s.symbol_of_digit, digit);
}

std::optional<TPlacedPicture> digit_glyph_picture(const TGameState& s, const TTaskGlyph& g, bool solved_as_digits)
{
    // Must come first, as the digit indexes the tables below. The kind is not looked at, so
    // callers pass digit glyphs only.
    if (!is_digit_column(g.digit))
        return std::nullopt;
    if (solved_as_digits && at(s.digit_solved, g.digit))
        return TPlacedPicture{{g.at.x - 4, g.at.y - 4}, kDigitPictureBase + g.digit};
    return TPlacedPicture{g.at, symbol_picture(s, g.digit)};
}

}  // namespace raz
