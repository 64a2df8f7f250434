/*
 * Walks the glyphs that task_view lays out and shifts each by the origin: signs become text here,
 * pictures go to the caller's drawer, which decides how they reach the painter.
 */
#include "equations.h"

#include "picture_renderer.h"

#include <QPainter>

namespace raz {

void draw_sign(QPainter& painter, const QPointF& at, char sign)
{
    // The 100 by 100 box only fixes the corner: with TextDontClip, larger text is still drawn
    // whole.
    painter.drawText(QRectF(at, QSizeF(100, 100)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QString(QChar::fromLatin1(sign)));
}

void draw_equations(QPainter& painter, const TGameState& s, const QPointF& origin, TSolvedDigits solved,
                    const TPictureDrawer& draw_picture_at)
{
    for (const std::vector<TTaskGlyphView>& line : task_view(s, solved)) {
        for (const TTaskGlyphView& g : line) {
            const QPointF at = origin + QPointF(g.at.x, g.at.y);
            if (g.sign != 0)
                draw_sign(painter, at, g.sign);
            else if (g.picture == 0)
                throw TPictureError("Keine Ziffer: " + g.name);
            else
                draw_picture_at(painter, at, g.picture);
        }
    }
}

}  // namespace raz
