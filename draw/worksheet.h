#pragma once

// Worksheets on paper, for printing or as PDF: the pages of worksheet_sheets painted item by
// item. Pictures are drawn from their recorded paintings, so they stay vectors on paper;
// text stays text.

#include "worksheet_sheets.h"

#include <QPageLayout>
#include <QPageSize>

#include <functional>
#include <vector>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QRectF;
class QString;

namespace raz {

// Paints one page of items (worksheet_sheets) into the paint rectangle (device units of the
// painter), its pictures from their records. Throws TPictureError.
void paint_worksheet_page(QPainter& painter, const QRectF& paint_rect, const TSheetPage& page);

// Paints the pages onto a printer or a PDF writer, page after page, within its page layout's
// margins; progress(done, total) is told after each page. False when the device cannot be
// painted on. Throws TPictureError.
using TProgress = std::function<void(int done, int total)>;
bool paint_worksheet(QPagedPaintDevice& device, const std::vector<TSheetPage>& pages,
                     const TProgress& progress = {});

// The page of a worksheet on the given paper, printed or written as PDF: upright, with the
// margins of kPdfMarginsMm, so that both put the same sheet on paper.
QPageLayout worksheet_page_layout(QPageSize::PageSizeId paper);

// Writes the pages as a PDF document on the given paper, in worksheet_page_layout;
// each picture is written once and shown wherever it stands. Returns false when the device
// cannot be written. Throws TPictureError.
bool write_worksheet_pdf(QIODevice& out, const std::vector<TSheetPage>& pages, QPageSize::PageSizeId paper,
                         const TProgress& progress = {});

// The document's title in the PDF's properties.
QString worksheet_title();

}  // namespace raz
