#include "worksheet.h"

#include "equations.h"
#include "fonts.h"
#include "panel_geometry.h"
#include "panels.h"
#include "pdf_picture_forms.h"
#include "picture_records.h"
#include "picture_renderer.h"
#include "picture_table.h"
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

// A picture centred in a place of the table: the 25-pixel "Symbole" as well as the others.
void draw_centred(QPainter& painter, const QRectF& place, int id, const TPictureDrawer& draw_picture)
{
    const double size = picture_size(id).value_or(32);
    draw_picture(painter, place.center() - QPointF(size / 2, size / 2), id);
}

void set_up_pdf(QPdfWriter& pdf, QPageSize::PageSizeId paper)
{
    pdf.setTitle(worksheet_title());
    pdf.setCreator(QStringLiteral("Razuraviziv"));
    pdf.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait, kPdfMarginsMm, QPageLayout::Millimeter));
}

void draw_heading(QPainter& painter, const QString& left, const QString& right)
{
    painter.setFont(paper_font(26, true));
    painter.drawText(kHeadingRect, Qt::AlignLeft | Qt::AlignVCenter, left);
    if (!right.isEmpty()) {
        painter.setFont(paper_font(16));
        painter.drawText(kHeadingRect, Qt::AlignRight | Qt::AlignVCenter, right);
    }
}

void draw_puzzle_equations(QPainter& painter, const TGameState& s, const TPictureDrawer& draw_picture)
{
    painter.setFont(paper_font(32, true));
    draw_equations(painter, s, QPointF(0, kEquationsTop), TSolvedDigits::as_symbols, draw_picture);
}

// The ten pictures of the set in their order, each with its box; with the digits filled in
// on a solution page.
void draw_table(QPainter& painter, const TGameState& s, double top, bool with_digits,
                const TPictureDrawer& draw_picture)
{
    painter.setFont(paper_font(28, true));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::NoBrush);
    for (int symbol = 0; symbol < 10; ++symbol) {
        draw_centred(painter, table_picture_place(symbol, top), s.symbol_set_base + symbol, draw_picture);
        const QRectF box = table_digit_box(symbol, top);
        painter.drawRect(box);
        if (with_digits)
            painter.drawText(box, Qt::AlignCenter, QString::number(digit_of_row(s, symbol + 1)));
    }
}

void paint_page(QPainter& painter, const QRectF& paint_rect, const TWorksheetPage& page,
                const TPictureDrawer& draw_picture)
{
    painter.save();
    painter.setWorldTransform(sheet_to_page(paint_rect), true);
    painter.setPen(Qt::black);
    const QString number = QString::number(page.puzzle_page);
    if (page.kind == TWorksheetPage::TKind::puzzle) {
        draw_heading(painter, QStringLiteral("Razuraviziv"),
                     page.puzzle_page > 0 ? QStringLiteral("Aufgabe %1").arg(number) : QString());
        painter.setFont(paper_font(16));
        painter.drawText(kNameLineRect, Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Name: ______________________   Datum: ______________"));
        draw_puzzle_equations(painter, page.puzzle, draw_picture);
        painter.setFont(paper_font(16));
        painter.drawText(kTableCaptionRect, Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Welche Ziffer steht für welches Bild?"));
        draw_table(painter, page.puzzle, kTableTop, false, draw_picture);
    } else {
        draw_heading(painter,
                     page.puzzle_page > 0 ? QStringLiteral("Lösung zu Seite %1").arg(number) : QStringLiteral("Lösung"),
                     QStringLiteral("Razuraviziv"));
        draw_table(painter, page.puzzle, kSolutionTableTop, true, draw_picture);
        painter.setFont(paper_font(16));
        painter.drawText(kSolvedCaptionRect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Die Aufgaben:"));
        painter.setFont(paper_font(20));
        for (int line = 1; line <= kEquationCount; ++line) {
            const TEquation& e = at(page.puzzle.equations, line - 1);
            painter.drawText(solved_equation_rect(line), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("%1.   %2 %3 %4 = %5")
                                 .arg(line)
                                 .arg(e.a)
                                 .arg(e.minus ? QStringLiteral("-") : QStringLiteral("+"))
                                 .arg(e.b)
                                 .arg(e.c));
        }
    }
    painter.restore();
}

bool paint_pages(QPagedPaintDevice& device, const std::vector<TWorksheetPage>& pages, const TProgress& progress,
                 const TPictureDrawer& draw_picture)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF paint_rect(QPointF(0, 0), device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    const int total = static_cast<int>(pages.size());
    int painted = 0;
    for (const TWorksheetPage& page : pages) {
        if (painted > 0)
            device.newPage();
        paint_page(painter, paint_rect, page, draw_picture);
        ++painted;
        if (progress)
            progress(painted, total);
    }
    return painter.end();
}

}  // namespace

std::vector<TWorksheetPage> worksheet_pages(const std::vector<TGameState>& puzzles, bool solutions, bool numbered)
{
    std::vector<TWorksheetPage> pages;
    for (std::size_t i = 0; i < puzzles.size(); ++i)
        pages.push_back({TWorksheetPage::TKind::puzzle, puzzles[i], numbered ? static_cast<int>(i) + 1 : 0});
    if (solutions) {
        for (std::size_t i = 0; i < puzzles.size(); ++i)
            pages.push_back({TWorksheetPage::TKind::solution, puzzles[i], numbered ? static_cast<int>(i) + 1 : 0});
    }
    for (TWorksheetPage& page : pages)
        page.puzzle.digit_solved.fill(false);
    return pages;
}

void paint_worksheet_page(QPainter& painter, const QRectF& paint_rect, const TWorksheetPage& page)
{
    paint_page(painter, paint_rect, page, draw_picture_record);
}

bool paint_worksheet(QPagedPaintDevice& device, const std::vector<TWorksheetPage>& pages, const TProgress& progress)
{
    return paint_pages(device, pages, progress, draw_picture_record);
}

QString worksheet_title()
{
    return QStringLiteral("Razuraviziv – Arbeitsblatt");
}

bool write_worksheet_pdf(QIODevice& out, const std::vector<TWorksheetPage>& pages, QPageSize::PageSizeId paper,
                         const TProgress& progress)
{
    // Written whole in memory first: each picture becomes one drawing in the file, shown at
    // all its places, once Qt has written the pages.
    QBuffer written;
    written.open(QIODevice::WriteOnly);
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
        if (!paint_worksheet(pdf, pages))
            return false;
        file = plain.data();
    }
    return out.write(file) == file.size();
}

}  // namespace raz
