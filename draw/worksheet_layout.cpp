/*
 * Fits the sheet onto a page and picks the paper by territory, with A4 also for a locale that
 * names none.
 */
#include "worksheet_layout.h"

#include <QLocale>

#include <algorithm>

namespace raz {

QTransform sheet_to_page(const QRectF& paint_rect)
{
    const double scale = std::min(paint_rect.width() / kSheetWidth, paint_rect.height() / kSheetHeight);
    // The width left over is halved: a sheet scaled to 500 in a rectangle of 600 starts 50 from
    // its left edge.
    const double left = paint_rect.left() + (paint_rect.width() - kSheetWidth * scale) / 2;
    // Points are scaled first, then shifted, so the shift stays in device units.
    return QTransform::fromTranslate(left, paint_rect.top()).scale(scale, scale);
}

QPageSize::PageSizeId paper_for(const QLocale& locale)
{
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Guatemala:
    case QLocale::CostaRica:
    case QLocale::Panama:
    case QLocale::DominicanRepublic:
    case QLocale::PuertoRico:
    case QLocale::Philippines:
        return QPageSize::Letter;
    default:
        return QPageSize::A4;
    }
}

}  // namespace raz
