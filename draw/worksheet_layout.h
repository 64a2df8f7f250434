#pragma once

// A worksheet's sheet (worksheet_sheets.h) on paper: scaled to fit the page's paint
// rectangle, on the paper of the country, within the margins of a PDF.

#include "worksheet_sheets.h"

#include <QByteArray>
#include <QMarginsF>
#include <QPageSize>
#include <QRectF>
#include <QTransform>

class QLocale;

namespace raz {

// Maps the sheet onto a page's paint rectangle (device units): as large as fits, centred
// from left to right, at the top.
QTransform sheet_to_page(const QRectF& paint_rect);

// The paper of the locale's country: Letter in North America and a few countries of Latin
// America and Asia that use it, A4 everywhere else.
QPageSize::PageSizeId paper_for(const QLocale& locale);

// The variables of the environment that name the locale of paper, as the C library reads
// them: the first that is set of LC_ALL, LC_PAPER and LANG counts.
struct TLocaleVariables {
    QByteArray lc_all;
    QByteArray lc_paper;
    QByteArray lang;
};

// The paper of the country that the variables name ("en_US.UTF-8", "de_DE@euro"), as
// Debian's own tools choose it: A4 for a name without a country (C, POSIX); where none of
// them is set (as on Windows), the paper of the system's locale.
QPageSize::PageSizeId paper_for(const TLocaleVariables& variables, const QLocale& system);

// The paper of worksheets, printed or saved: as this process's environment and locale choose.
QPageSize::PageSizeId worksheet_paper();

// The margins of a worksheet on paper, printed or written as PDF, in millimetres.
inline constexpr QMarginsF kPdfMarginsMm{15, 15, 15, 15};

}  // namespace raz
