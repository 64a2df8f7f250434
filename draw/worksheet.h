#pragma once

// Worksheets: a puzzle on paper, for printing or as PDF. Pictures are drawn from their
// recorded paintings, so they stay vectors on paper; text stays text.

#include "state.h"

#include <QPageSize>

#include <functional>
#include <vector>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QRectF;
class QString;

namespace raz {

struct TWorksheetPage {
    enum class TKind { puzzle, solution };
    TKind kind = TKind::puzzle;
    // Dealt as shown on the page: every digit a picture, whatever was solved on screen.
    TGameState puzzle;
    // The page number of the puzzle, named on its solution page; 0 on a sheet of one puzzle.
    int puzzle_page = 0;
};

// The pages of a worksheet: each puzzle on a page of its own, then, with solutions, one
// solution page for each. numbered: pages name their puzzle's page number.
std::vector<TWorksheetPage> worksheet_pages(const std::vector<TGameState>& puzzles, bool solutions, bool numbered);

// Paints one page into the paint rectangle (device units of the painter), its pictures from
// their records. Throws TPictureError.
void paint_worksheet_page(QPainter& painter, const QRectF& paint_rect, const TWorksheetPage& page);

// Paints the pages onto a printer or a PDF writer, page after page, within its page layout's
// margins; progress(done, total) is told after each page. False when the device cannot be
// painted on. Throws TPictureError.
using TProgress = std::function<void(int done, int total)>;
bool paint_worksheet(QPagedPaintDevice& device, const std::vector<TWorksheetPage>& pages,
                     const TProgress& progress = {});

// Writes the pages as a PDF document on the given paper, with the margins of kPdfMarginsMm;
// each picture is written once and shown wherever it stands. Returns false when the device
// cannot be written. Throws TPictureError.
bool write_worksheet_pdf(QIODevice& out, const std::vector<TWorksheetPage>& pages, QPageSize::PageSizeId paper,
                         const TProgress& progress = {});

// The document's title in the PDF's properties.
QString worksheet_title();

}  // namespace raz
