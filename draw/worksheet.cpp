/*
 * Paints worksheet pages, given as lists of text, picture and box items, through QPainter, and
 * writes them as PDF. The public functions and the PDF writer share one path, paint_pages to
 * paint_page to paint_item, and differ in the picture drawer handed down it. One drawer plays a
 * picture's record at each place; the other leaves placeholders, which are replaced after Qt has
 * written the whole file. Items keep sheet units throughout, since a transform set per page maps
 * them to the device.
 */
#include "worksheet.h"

#include "equations.h"
#include "fonts.h"
#include "pdf_picture_forms.h"
#include "picture_records.h"
#include "picture_renderer.h"
#include "worksheet_layout.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace raz {
namespace {

// Text on paper stays searchable as the words it shows: no ligature turns "ff" into one glyph.
QFont paper_font(int pixel_size, bool bold = false)
{
    QFont font = verdana(pixel_size, bold);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A picture at its natural size, in sheet units, from its record: vectors on any device.
void draw_picture_record(QPainter& painter, const QPointF& at, int id)
{
    draw_record(painter, at, picture_record_of(id));
}

void set_up_pdf(QPdfWriter& pdf, QPageSize::PageSizeId paper)
{
    pdf.setTitle(worksheet_title());
    pdf.setCreator(QStringLiteral("Razuraviziv"));
    pdf.setPageLayout(worksheet_page_layout(paper));
}

// The flags of QPainter::drawText for an alignment of an item.
int text_flags(TSheetItem::TAlign align)
{
    switch (align) {
    case TSheetItem::TAlign::right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TSheetItem::TAlign::centre:
        return Qt::AlignCenter;
    case TSheetItem::TAlign::top_left:
        // Without clipping, text that outgrows its rectangle is still painted in full.
        return Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    case TSheetItem::TAlign::left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void paint_item(QPainter& painter, const TSheetItem& item, const TPictureDrawer& draw_picture)
{
    const QRectF rect(item.rect.x, item.rect.y, item.rect.width, item.rect.height);
    const QString text = QString::fromStdString(item.text);
    switch (item.kind) {
    case TSheetItem::TKind::text:
        painter.setPen(Qt::black);
        painter.setFont(paper_font(item.font_size, item.bold));
        painter.drawText(rect, text_flags(item.align), text);
        break;
    case TSheetItem::TKind::picture:
        // Number 0 stands for no picture; the message names the item's text instead. The exception
        // passes through paint_pages, so the pages after this one are not painted.
        if (item.picture == 0)
            throw TPictureError("Keine Ziffer: " + item.text);
        draw_picture(painter, rect.topLeft(), item.picture);
        break;
    case TSheetItem::TKind::box:
        // The width is in sheet units and scales with the page. The stroke is centred on the edge,
        // so 0.75 units lie outside the rectangle.
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        if (!text.isEmpty()) {
            painter.setFont(paper_font(item.font_size, item.bold));
            painter.drawText(rect, text_flags(item.align), text);
        }
        break;
    }
}

void paint_page(QPainter& painter, const QRectF& paint_rect, const TSheetPage& page, const TPictureDrawer& draw_picture)
{
    painter.save();
    // Combined with the transform already set, not replacing it, so a caller's own placement of
    // the page holds. The save and restore keep the mapping from piling up from page to page.
    painter.setWorldTransform(sheet_to_page(paint_rect), true);
    for (const TSheetItem& item : page.items)
        paint_item(painter, item, draw_picture);
    painter.restore();
}

bool paint_pages(QPagedPaintDevice& device, const std::vector<TSheetPage>& pages, const TProgress& progress,
                 const TPictureDrawer& draw_picture)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The origin is (0, 0) because the painter already starts at the corner inside the margins;
    // only the size is taken from the layout.
    const QRectF paint_rect(QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    const int total = static_cast<int>(pages.size());
    int painted = 0;
    for (const TSheetPage& page : pages) {
        // begin() has opened the first page, so a new one is asked for only before the later ones:
        // 3 pages make 2 calls, and no blank page ends the document.
        if (painted > 0)
            device.newPage();
        paint_page(painter, paint_rect, page, draw_picture);
        ++painted;
        // The default progress is an empty std::function, and calling that would throw.
        if (progress)
            progress(painted, total);
    }
    return painter.end();
}

}  // namespace

void paint_worksheet_page(QPainter& painter, const QRectF& paint_rect, const TSheetPage& page)
{
    paint_page(painter, paint_rect, page, draw_picture_record);
}

bool paint_worksheet(QPagedPaintDevice& device, const std::vector<TSheetPage>& pages, const TProgress& progress)
{
    return paint_pages(device, pages, progress, draw_picture_record);
}

QPageLayout worksheet_page_layout(QPageSize::PageSizeId paper)
{
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait, kPdfMarginsMm, QPageLayout::Millimeter);
}

QString worksheet_title()
{
    return QStringLiteral("Razuraviziv – Arbeitsblatt");
}

bool write_worksheet_pdf(QIODevice& out, const std::vector<TSheetPage>& pages, QPageSize::PageSizeId paper,
                         const TProgress& progress)
{
    // Written whole in memory first: each picture becomes one drawing in the file, shown at
    // all its places, once Qt has written the pages.
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    // The same object must see the drawing and the finishing, as it gathers the placeholders that
    // finish() then looks for.
    TPdfPictureForms forms;
    {
        QPdfWriter pdf(&written);
        set_up_pdf(pdf, paper);
        if (!paint_pages(pdf, pages, progress,
                         [&forms](QPainter& painter, const QPointF& at, int id) { forms.draw(painter, at, id); }))
            return false;
    }
    QByteArray file = forms.finish(written.data());
    if (file.isEmpty()) {
        // Not as Qt is known to write it: the pictures' paths are written at each place.
        QBuffer plain;
        plain.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&plain);
        set_up_pdf(pdf, paper);
        // Progress is left out here, since the first pass has already reported every page.
        if (!paint_worksheet(pdf, pages))
            return false;
        file = plain.data();
    }
    // Nothing reaches the output before this point, so a failed painting or a TPictureError leaves
    // it untouched. A short write counts as failure.
    return out.write(file) == file.size();
}

}  // namespace raz
