#include "panel_geometry.h"

namespace raz {

std::vector<TTaskGlyph> equation_glyphs(const TEquation& e, int line, int operand_digits_1, int operand_digits_2,
                                        int32_t max_result)
{
    const int d1 = operand_digits_1;
    const int s = operand_digits_1 + operand_digits_2;
    const int text_y = 42 * line - 20;
    const int y = 42 * line - 16;
    const auto digit = [y](int x, int value) { return TTaskGlyph{TTaskGlyph::TKind::digit, {x, y}, value, 0}; };

    std::vector<TTaskGlyph> glyphs;
    glyphs.push_back({TTaskGlyph::TKind::sign, {40 * d1 + 50, text_y}, 0, e.minus ? '-' : '+'});
    glyphs.push_back({TTaskGlyph::TKind::sign, {40 * s + 110, text_y}, 0, '='});
    glyphs.push_back(digit(40 * d1, e.a % 10));
    if (operand_digits_1 > 1 && e.a > 9)
        glyphs.push_back(digit(40, e.a / 10));
    glyphs.push_back(digit(40 * s + 60, e.b % 10));
    if (operand_digits_2 > 1 && e.b > 9)
        glyphs.push_back(digit(40 * d1 + 100, e.b / 10));

    if (max_result < 10) {
        glyphs.push_back(digit(240, e.c));
    } else if (max_result < 100) {
        if (e.c > 9)
            glyphs.push_back(digit(40 * s + 160, e.c / 10));
        glyphs.push_back(digit(40 * s + 200, e.c % 10));
    } else if (max_result < 1000) {
        if (e.c > 99)
            glyphs.push_back(digit(40 * s + 160, e.c / 100));
        if (e.c > 9)
            glyphs.push_back(digit(40 * s + 200, (e.c / 10) % 10));
        glyphs.push_back(digit(40 * s + 240, e.c % 10));
    }
    // From 1000 on the result column stays empty.
    return glyphs;
}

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
        if (e.c > 9)
            shown.c.push_back((e.c / 10) % 10);
        shown.c.push_back(e.c % 10);
    }
    return shown;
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
