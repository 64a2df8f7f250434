/*
 * Fits the worksheet into a page's paint rectangle and picks Letter or A4 for it. The choice runs
 * from the environment variables through the country code in a locale name to one switch over
 * territories, with the system locale as the fallback.
 */
#include "worksheet_layout.h"

#include <QLocale>

#include <algorithm>

namespace raz {

QTransform sheet_to_page(const QRectF& paint_rect)
{
    const double scale = std::min(paint_rect.width() / kSheetWidth, paint_rect.height() / kSheetHeight);
    // A rectangle 2 sheets wide and 1.5 high gives scale 1.5 and a quarter of a sheet's width free
    // on each side.
    const double left = paint_rect.left() + (paint_rect.width() - kSheetWidth * scale) / 2;
    // Points are scaled first and then shifted, so the offset stays in device units.
    return QTransform::fromTranslate(left, paint_rect.top()).scale(scale, scale);
}

namespace {

QPageSize::PageSizeId paper_for(QLocale::Territory territory)
{
    switch (territory) {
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

// The country of a locale's name, language_COUNTRY.CODESET@MODIFIER; none without one.
QLocale::Territory territory_of(const QByteArray& locale_name)
{
    const qsizetype underscore = locale_name.indexOf('_');
    if (underscore < 0)
        return QLocale::AnyTerritory;
    QByteArray code = locale_name.mid(underscore + 1);
    // Cutting at both marks turns "US.UTF-8" into "US" and "DE@euro" into "DE".
    for (const char end : {'.', '@'}) {
        if (const qsizetype at = code.indexOf(end); at >= 0)
            code.truncate(at);
    }
    return QLocale::codeToTerritory(QString::fromLatin1(code));
}

}  // namespace

QPageSize::PageSizeId paper_for(const QLocale& locale)
{
    return paper_for(locale.territory());
}

QPageSize::PageSizeId paper_for(const TLocaleVariables& variables, const QLocale& system)
{
    // The first non-empty name decides even without a country: LC_ALL=C with LANG=en_US gives A4.
    for (const QByteArray* name : {&variables.lc_all, &variables.lc_paper, &variables.lang}) {
        if (!name->isEmpty())
            return paper_for(territory_of(*name));
    }
    return paper_for(system);
}

QPageSize::PageSizeId worksheet_paper()
{
    return paper_for(TLocaleVariables{qgetenv("LC_ALL"), qgetenv("LC_PAPER"), qgetenv("LANG")}, QLocale::system());
}

}  // namespace raz
