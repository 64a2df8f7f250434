#include "panel_geometry.h"

namespace raz {

std::vector<TTaskGlyph> equation_glyphs(const TEquation& e, int line, int operand_digits_1, int operand_digits_2,
                                        int32_t max_result)
{
    const int d1 = operand_digits_1;
    const int s = operand_digits_1 + operand_digits_2;
    const int text_y = 42 * line - 20;
    const int y = 42 * line - 16;

    std::vector<TTaskGlyph> glyphs;
    glyphs.push_back({TTaskGlyph::TKind::sign, {40 * d1 + 50, text_y}, 0, e.minus ? '-' : '+'});
    glyphs.push_back({TTaskGlyph::TKind::sign, {40 * s + 110, text_y}, 0, '='});
    // Numbers are right-aligned: the units at their place, each further digit 40 px left.
    const auto place = [&glyphs, y](const std::vector<int>& digits, int units_x) {
        int x = units_x - 40 * (static_cast<int>(digits.size()) - 1);
        for (const int digit : digits) {
            glyphs.push_back({TTaskGlyph::TKind::digit, {x, y}, digit, 0});
            x += 40;
        }
    };
    const TShownDigits shown = shown_digits(e, operand_digits_1, operand_digits_2, max_result);
    place(shown.a, 40 * d1);
    place(shown.b, 40 * s + 60);
    place(shown.c, max_result < 10 ? 240 : max_result < 100 ? 40 * s + 200 : 40 * s + 240);
    return glyphs;
}

QPoint answer_symbol_pos(int row)
{
    return {20, 42 * row - 16};
}

QPoint answer_button_pos(int row, int column)
{
    return {80 + 40 * column, 42 * row - 20};
}

QRect answer_cell(int row, int column)
{
    return {answer_button_pos(row, column), QSize(40, 40)};
}

QRect cursor_frame(int row, int column)
{
    return answer_cell(row, column).adjusted(-kCursorFrameWidth, -kCursorFrameWidth, kCursorFrameWidth,
                                             kCursorFrameWidth);
}

TGridCell press_to_cell(int x, int y)
{
    // In 64 bits, so that no press position can overflow.
    return {static_cast<int>((int64_t{y} + 20) / 42), static_cast<int>((int64_t{x} - 80) / 40)};
}

}  // namespace raz
