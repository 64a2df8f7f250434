/*
 * Draws the whole picture table into a PDF through Qt, once with a TPdfPictureForms placing the
 * pictures and once as plain paths, and checks that finish() turns the first into a much smaller
 * file that looks the same. pictures_pdf makes both files from one layout, so only the way of
 * drawing differs. The object that drew the pictures must also be the one that finishes the file.
 * poppler_page then turns pages into bitmaps and pixels_apart counts how far they differ. A file
 * that finish() cannot work with has to come back as an empty array.
 */
#include "pdf_picture_forms.h"

#include "picture_ids.h"
#include "picture_records.h"
#include "picture_renderer.h"
#include "picture_sets.h"

#include "image_checks.h"
#include "pdf_facts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <vector>

namespace raz {
namespace {

std::vector<int> every_picture()
{
    std::vector<int> ids;
    for (const TPictureEntry& entry : picture_table())
        ids.push_back(entry.id);
    return ids;
}

using TDraw = std::function<void(QPainter&, const QPointF&, int)>;

// Every picture four times, in a grid on four pages, under a scale and at fractional places, as a
// worksheet stands them.
QByteArray pictures_pdf(const TDraw& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)));
    QPainter painter(&pdf);
    // The painter counts in the writer's own dots, so this turns 96 dpi units into them and
    // enlarges by 1.3. At 1200 dpi the factor is 16.25.
    painter.scale(pdf.logicalDpiX() / 96.0 * 1.3, pdf.logicalDpiY() / 96.0 * 1.3);
    const std::vector<int> ids = every_picture();
    for (int page = 0; page < 4; ++page) {
        if (page > 0)
            pdf.newPage();
        // Ten pictures to a row. Index 12 stands in column 2 of row 1, at (93.0, 49.25).
        for (std::size_t i = 0; i < ids.size(); ++i)
            draw(painter, QPointF(2.5 + 45.25 * static_cast<double>(i % 10), 3.75 + 45.5 * static_cast<double>(i / 10)), ids[i]);
    }
    // Qt writes the end of the PDF, with its cross-reference table, only when painting ends, so
    // the buffer must not be read before this.
    painter.end();
    return buffer.data();
}

// Pages count from 1 here, as in pdftoppm. Calls may share a folder because the image is loaded
// into memory before the next call overwrites the files. A failed write gives a null image.
QImage poppler_page(const QByteArray& pdf, int page, const QString& folder)
{
    const QString file = QDir(folder).filePath(QStringLiteral("in.pdf"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size())
        return {};
    out.close();
    const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
    // With -singlefile the output is named prefix.png, without a page number, which is the name
    // loaded below.
    testing::run_tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
                                                   QStringLiteral("-l"), QString::number(page), file, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// Judges a difference by its largest channel and counts it once: with tolerance 5, (3, 9, 0) adds
// one, not three.
int pixels_apart(const QImage& a, const QImage& b, int tolerance)
{
    int apart = 0;
    testing::for_each_colour_difference(a, b, [&](int red, int green, int blue) {
        if (std::max({red, green, blue}) > tolerance)
            ++apart;
    });
    return apart;
}

TEST(PdfPictureForms, EachPictureIsWrittenOnceAndReadsAsItsPathsAtEveryPlace)
{
    TPdfPictureForms forms;
    const QByteArray placed = pictures_pdf([&forms](QPainter& p, const QPointF& at, int id) { forms.draw(p, at, id); });
    const QByteArray shared = forms.finish(placed);
    const QByteArray paths = pictures_pdf([](QPainter& p, const QPointF& at, int id) {
        draw_record(p, at, picture_record_of(id));
    });
    ASSERT_FALSE(shared.isEmpty());
    EXPECT_EQ(shared.count("/Subtype /Form"), static_cast<qsizetype>(every_picture().size()));
    EXPECT_LT(shared.size() * 2, paths.size()) << "each picture written once, not at each of its places";

    // The checks on count and size above need no tool and have already run by now.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "no poppler to read the files back";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (int page = 1; page <= 2; ++page) {
        const QImage expected = poppler_page(paths, page, folder.path());
        const QImage shown = poppler_page(shared, page, folder.path());
        ASSERT_FALSE(expected.isNull());
        ASSERT_EQ(shown.size(), expected.size());
        // Poppler lays the steps of a gradient a pixel apart here and there (a few dozen pixels
        // a page); a picture missing or out of place would differ in thousands.
        EXPECT_LT(pixels_apart(shown, expected, testing::kRecordTolerance), 200) << "page " << page;
    }
}

TEST(PdfPictureForms, AFileNotAsQtWritesItIsLeftToThePlainWay)
{
    TPdfPictureForms forms;
    const QByteArray placed = pictures_pdf([&forms](QPainter& p, const QPointF& at, int id) { forms.draw(p, at, id); });
    ASSERT_FALSE(forms.finish(placed).isEmpty());

    // The copy is altered while placed stays whole for the other cases.
    QByteArray no_table = placed;
    no_table.replace("startxref", "startxrefX");
    // Has drawn nothing, so the file is sound but the pictures in it are unknown to this writer.
    TPdfPictureForms none_drawn;
    for (const auto& [name, file, writer] :
         {std::tuple{"no cross-reference table", no_table, &forms}, std::tuple{"truncated", placed.left(placed.size() / 2), &forms},
          std::tuple{"images without placeholders", placed, &none_drawn}}) {
        EXPECT_TRUE(writer->finish(file).isEmpty()) << name;
    }
}

}  // namespace
}  // namespace raz
