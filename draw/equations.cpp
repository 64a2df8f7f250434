#include "equations.h"

#include "equation_layout.h"
#include "picture_ids.h"
#include "picture_renderer.h"

#include <QPainter>

#include <string>

namespace raz {
namespace {

void draw_sign(QPainter& painter, const QPointF& at, char sign)
{
    painter.drawText(QRectF(at, QSizeF(100, 100)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QString(QChar::fromLatin1(sign)));
}

// A solved digit's 40 × 40 picture shares the centre of the 32 × 32 symbol it replaces.
void draw_digit(const TGameState& s, const QPointF& place, int digit, TSolvedDigits solved,
                const TPictureDrawer& draw_picture_at, QPainter& painter)
{
    if (!is_digit_column(digit))
        throw TPictureError("Keine Ziffer: " + std::to_string(digit));
    if (solved == TSolvedDigits::as_digits && at(s.digit_solved, digit))
        draw_picture_at(painter, place - QPointF(4, 4), kDigitPictureBase + digit);
    else
        draw_picture_at(painter, place, s.symbol_set_base + at(s.symbol_of_digit, digit));
}

}  // namespace

void draw_equations(QPainter& painter, const TGameState& s, const QPointF& origin, TSolvedDigits solved,
                    const TPictureDrawer& draw_picture_at)
{
    for (int line = 1; line <= kEquationCount; ++line) {
        const TEquation& e = at(s.equations, line - 1);
        for (const TTaskGlyph& g : equation_glyphs(e, line, s.operand_digits_1, s.operand_digits_2, s.max_result)) {
            const QPointF place = origin + QPointF(g.at.x, g.at.y);
            if (g.kind == TTaskGlyph::TKind::sign)
                draw_sign(painter, place, g.sign);
            else
                draw_digit(s, place, g.digit, solved, draw_picture_at, painter);
        }
    }
}

}  // namespace raz
