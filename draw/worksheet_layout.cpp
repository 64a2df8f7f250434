#include "worksheet_layout.h"

#include <QLocale>

#include <algorithm>

namespace raz {

QRectF table_picture_place(int symbol, double table_top)
{
    const double cell_width = kSheetWidth / 5;
    const double left = (symbol % 5) * cell_width + 12;
    const double top = table_top + (symbol / 5) * 60 + 4;
    return {left, top, 32, 32};
}

QRectF table_digit_box(int symbol, double table_top)
{
    const QRectF picture = table_picture_place(symbol, table_top);
    return {picture.right() + 8, picture.top() - 4, 40, 40};
}

QRectF solved_equation_rect(int line)
{
    const int index = line - 1;
    return {(index / 5) * kSheetWidth / 2 + 12, 256.0 + (index % 5) * 34, kSheetWidth / 2 - 24, 34};
}

QTransform sheet_to_page(const QRectF& paint_rect)
{
    const double scale = std::min(paint_rect.width() / kSheetWidth, paint_rect.height() / kSheetHeight);
    const double left = paint_rect.left() + (paint_rect.width() - kSheetWidth * scale) / 2;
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
