#pragma once

// A worksheet's sheet (worksheet_sheets.h) on paper: scaled to fit the page's paint
// rectangle, on the paper of the country, within the margins of a PDF.

#include "worksheet_sheets.h"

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

// The margins of a worksheet on paper, printed or written as PDF, in millimetres.
inline constexpr QMarginsF kPdfMarginsMm{15, 15, 15, 15};

}  // namespace raz
