#include "equations.h"

#include "equation_layout.h"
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

void draw_digit(const TGameState& s, const QPointF& origin, const TTaskGlyph& g, TSolvedDigits solved,
                const TPictureDrawer& draw_picture_at, QPainter& painter)
{
    const std::optional<TPlacedPicture> picture = digit_glyph_picture(s, g, solved == TSolvedDigits::as_digits);
    if (!picture)
        throw TPictureError("Keine Ziffer: " + std::to_string(g.digit));
    draw_picture_at(painter, origin + QPointF(picture->at.x, picture->at.y), picture->id);
}

}  // namespace

void draw_equations(QPainter& painter, const TGameState& s, const QPointF& origin, TSolvedDigits solved,
                    const TPictureDrawer& draw_picture_at)
{
    for (int line = 1; line <= kEquationCount; ++line) {
        for (const TTaskGlyph& g : equation_glyphs(s, line)) {
            if (g.kind == TTaskGlyph::TKind::sign)
                draw_sign(painter, origin + QPointF(g.at.x, g.at.y), g.sign);
            else
                draw_digit(s, origin, g, solved, draw_picture_at, painter);
        }
    }
}

}  // namespace raz
