// Reads a worksheet PDF back as a person sees it: every page rendered by poppler (pdftoppm),
// then every picture place compared with the pictures' own renders. A picture that is
// missing, misplaced or another one than the puzzle deals fails, and so does a sign of an
// equation that is missing. The text of each solution page (pdftotext) must list its
// puzzle's ten equations in numbers, that of each page of an answer key each of its
// puzzles' number and label followed by the digits of its ten pictures.
//
//   worksheet_check FILE.pdf SEED COUNT A+B SET [--solutions | --answer-key] [--skip K]
//
// SEED, COUNT, digits and SET (0..3) as given to razuraviziv --worksheet. With --skip, the
// file holds only the puzzles after the first K of them (the window prints the puzzle on
// screen, the one after K new tasks); not with --answer-key.

#include "image_checks.h"
#include "picture_ids.h"
#include "picture_records.h"
#include "picture_renderer.h"
#include "picture_sets.h"
#include "worksheet.h"
#include "worksheet_layout.h"
#include "worksheet_puzzles.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int kDpi = 100;

// How far apart two images of one size are: the mean difference of their channels.
double mean_difference(const QImage& a, const QImage& b)
{
    double sum = 0;
    raz::testing::for_each_colour_difference(a, b, [&sum](int red, int green, int blue) { sum += red + green + blue; });
    return sum / (3.0 * a.width() * a.height());
}

class TPageChecker {
public:
    TPageChecker(const QImage& page, const QTransform& to_page, int32_t set_base)
        : page_(page), to_page_(to_page), set_base_(set_base)
    {
    }

    // The picture at a place of the sheet (its top-left corner, natural size) must be the
    // expected one: nearer to it than to any other picture of the set, and near enough.
    bool picture_at(QPointF sheet_at, int expected, const QString& where)
    {
        const int size = raz::picture_size(expected).value_or(32);
        const QRect cell = to_page_.mapRect(QRectF(sheet_at, QSizeF(size, size))).toAlignedRect();
        const QImage seen = page_.copy(cell);
        // Every picture of the set drawn just there, and white for none: the expected one must
        // be clearly the nearest.
        double expected_distance = 0;
        double others = std::numeric_limits<double>::max();
        int nearest_other = -1;
        for (int symbol = -1; symbol < 10; ++symbol) {
            const int id = symbol < 0 ? 0 : set_base_ + symbol;
            const double distance = mean_difference(seen, drawn_at(cell, sheet_at, id));
            if (id == expected) {
                expected_distance = distance;
            } else if (distance < others) {
                others = distance;
                nearest_other = id;
            }
        }
        worst_margin = std::min(worst_margin, others / std::max(expected_distance, 0.5));
        if (expected_distance * 3 > others) {
            std::printf("FAIL: %s: picture %d expected at %d, %d, %.1f levels off; %s is %.1f levels off\n",
                        qPrintable(where), expected, cell.x(), cell.y(), expected_distance,
                        nearest_other == 0 ? "an empty place" : qPrintable(QString::number(nearest_other)), others);
            return false;
        }
        ++checked;
        return true;
    }

    // Something dark stands where a sign of an equation is written.
    bool ink_at(const QRectF& sheet_area, const QString& where)
    {
        const QRect area = to_page_.mapRect(sheet_area).toAlignedRect();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (qGray(page_.pixel(x, y)) < 80) {
                    ++checked;
                    return true;
                }
            }
        }
        std::printf("FAIL: %s: nothing written at %d, %d\n", qPrintable(where), area.x(), area.y());
        return false;
    }

    int checked = 0;
    double worst_margin = std::numeric_limits<double>::max();  // nearest other / expected

private:
    // Picture id (0: nothing) drawn by Qt at a place of the sheet, on the part of the page
    // that cell covers, as the PDF places it.
    QImage drawn_at(const QRect& cell, QPointF sheet_at, int id)
    {
        QImage image(cell.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        if (id == 0)
            return image;
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(to_page_ * QTransform::fromTranslate(-cell.x(), -cell.y()));
        raz::draw_record(painter, sheet_at, raz::picture_record_of(id));
        return image;
    }

    const QImage& page_;
    QTransform to_page_;
    int32_t set_base_;
};

// Every item of the page where the PDF should show it: each picture drawn as itself (and no
// other of the set nearer), ink at each sign of an equation and at each digit of a table.
bool check_page(const QImage& image, const raz::TSheetPage& page, int32_t set_base, const char* kind, int number)
{
    // The page as the PDF writer lays it out, at its resolution, then at the rendering's.
    const QPageSize::PageSizeId paper = image.width() > 840 ? QPageSize::Letter : QPageSize::A4;
    const QPageLayout layout(QPageSize(paper), QPageLayout::Portrait, raz::kPdfMarginsMm, QPageLayout::Millimeter);
    const QPdfWriter writer_resolution(QString{});
    const int resolution = writer_resolution.resolution();
    const QRect device_rect = layout.paintRectPixels(resolution);
    const double to_rendering = double(kDpi) / resolution;
    const QRectF paint_rect(device_rect.x() * to_rendering, device_rect.y() * to_rendering,
                            device_rect.width() * to_rendering, device_rect.height() * to_rendering);
    TPageChecker check(image, raz::sheet_to_page(paint_rect), set_base);
    bool ok = true;
    const QString on_page = QStringLiteral("page %1").arg(number);
    for (const raz::TSheetItem& item : page.items) {
        const QRectF rect(item.rect.x, item.rect.y, item.rect.width, item.rect.height);
        if (item.kind == raz::TSheetItem::TKind::picture)
            ok = check.picture_at(rect.topLeft(), item.picture, on_page) && ok;
        else if (item.kind == raz::TSheetItem::TKind::text && item.align == raz::TSheetItem::TAlign::top_left)
            ok = check.ink_at(QRectF(rect.topLeft() + QPointF(2, 8), QSizeF(24, 24)), on_page + QStringLiteral(", a sign")) && ok;
        else if (item.kind == raz::TSheetItem::TKind::box && !item.text.empty())
            ok = check.ink_at(rect.adjusted(10, 8, -10, -8), on_page + QStringLiteral(", digit in the table")) && ok;
    }
    std::printf("page %d (%s): %d places as they should be; the nearest wrong picture %.1f times as far as the right one\n",
                number, kind, check.checked, check.worst_margin);
    return ok;
}

// The words of page number of the file as pdftotext reads them in their lines, blanks run
// together, with a blank before the first and after the last; empty when it cannot be read.
QString page_words(const QString& file, int number)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(number), QStringLiteral("-l"),
                                             QString::number(number), QStringLiteral("-layout"), file,
                                             QStringLiteral("-")});
    if (!text.waitForFinished(60'000) || text.exitCode() != 0) {
        std::printf("FAIL: pdftotext could not read page %d of %s\n", number, qPrintable(file));
        return {};
    }
    return u' ' + QString::fromUtf8(text.readAllStandardOutput()).simplified() + u' ';
}

// The solution page's text holds "n. a - b = c" for each equation.
bool check_solution_text(const QString& file, const raz::TGameState& puzzle, int number)
{
    const QString words = page_words(file, number);
    bool ok = !words.isEmpty();
    for (int line = 1; line <= raz::kEquationCount; ++line) {
        const raz::TEquation& e = puzzle.equations[static_cast<std::size_t>(line - 1)];
        const QString expected =
            QStringLiteral(" %1. %2 %3 %4 = %5").arg(line).arg(e.a).arg(QChar(e.minus ? u'-' : u'+')).arg(e.b).arg(e.c);
        if (!words.contains(expected)) {
            std::printf("FAIL: page %d does not say \"%s\"\n", number, qPrintable(expected.trimmed()));
            ok = false;
        }
    }
    return ok;
}

// The key page's text holds "Aufgabe n LABEL d d d d d d d d d d" for each of its puzzles
// (the digits of symbols 0 to 9), its first puzzle being the first'th of the set (from 0).
bool check_key_text(const QString& file, const std::vector<raz::TGameState>& puzzles, uint32_t seed, std::size_t first,
                    int number)
{
    const QString words = page_words(file, number);
    bool ok = !words.isEmpty();
    const std::size_t last = std::min(first + raz::kAnswerKeyEntries, puzzles.size());
    for (std::size_t i = first; i < last; ++i) {
        QString expected = QStringLiteral(" Aufgabe %1 %2").arg(i + 1).arg(QString::fromStdString(raz::sheet_label(puzzles[i], seed)));
        for (int symbol = 0; symbol < 10; ++symbol)
            expected += QStringLiteral(" %1").arg(raz::digit_of_row(puzzles[i], symbol + 1));
        if (!words.contains(expected + u' ')) {
            std::printf("FAIL: page %d does not say \"%s\"\n", number, qPrintable(expected.trimmed()));
            ok = false;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        std::fprintf(stderr, "usage: worksheet_check FILE.pdf SEED COUNT A+B SET [--solutions | --answer-key] [--skip K]\n");
        return 2;
    }
    const QString file = args[1];
    const uint32_t seed = args[2].toUInt();
    const int count = args[3].toInt();
    const QStringList digits = args[4].split(u'+');
    const uint set = args[5].toUInt();
    const bool solutions = args.contains(QStringLiteral("--solutions"));
    const bool answer_key = args.contains(QStringLiteral("--answer-key"));
    const qsizetype skip_at = args.indexOf(QStringLiteral("--skip"));
    const int skip = skip_at > 0 ? args.value(skip_at + 1).toInt() : 0;
    if (answer_key && (solutions || skip > 0)) {
        std::fprintf(stderr, "worksheet_check: --answer-key goes with neither --solutions nor --skip\n");
        return 2;
    }
    const raz::TAnswers answers = answer_key ? raz::TAnswers::answer_key
                                  : solutions ? raz::TAnswers::solution_pages
                                              : raz::TAnswers::none;

    auto puzzles = raz::worksheet_puzzles(seed, count, digits.value(0).toInt(), digits.value(1).toInt(),
                                          raz::kSymbolSetBases[set]);
    puzzles.erase(puzzles.begin(), puzzles.begin() + std::min<std::ptrdiff_t>(skip, std::ssize(puzzles)));
    std::vector<raz::TSheetPage> pages = raz::class_set_sheets(seed, count, digits.value(0).toInt(), digits.value(1).toInt(),
                                                               raz::kSymbolSetBases[set], answers);
    // The pages of the puzzles skipped, and of their solutions.
    const std::size_t dealt = static_cast<std::size_t>(count);
    const std::size_t skipped = dealt - puzzles.size();
    if (solutions)
        pages.erase(pages.begin() + static_cast<std::ptrdiff_t>(dealt), pages.begin() + static_cast<std::ptrdiff_t>(dealt + skipped));
    pages.erase(pages.begin(), pages.begin() + static_cast<std::ptrdiff_t>(skipped));

    QTemporaryDir dir;
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"), file, dir.filePath(QStringLiteral("page"))});
    if (!render.waitForFinished(120'000) || render.exitCode() != 0) {
        std::printf("FAIL: pdftoppm could not render %s\n", qPrintable(file));
        return 1;
    }
    const QStringList rendered = QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
    if (rendered.size() != static_cast<qsizetype>(pages.size())) {
        std::printf("FAIL: %lld pages, expected %zu\n", static_cast<long long>(rendered.size()), pages.size());
        return 1;
    }
    bool ok = true;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const QImage image(dir.filePath(rendered[static_cast<qsizetype>(i)]));
        const int number = static_cast<int>(i) + 1;
        const bool puzzle = i < puzzles.size();
        if (answer_key && !puzzle) {
            const std::size_t key_page = i - puzzles.size();
            ok = check_page(image, pages[i], puzzles.front().symbol_set_base, "answer key", number) && ok;
            ok = check_key_text(file, puzzles, seed, key_page * raz::kAnswerKeyEntries, number) && ok;
            continue;
        }
        const raz::TGameState& dealt = puzzles[puzzle ? i : i - puzzles.size()];
        ok = check_page(image, pages[i], dealt.symbol_set_base, puzzle ? "puzzle" : "solution", number) && ok;
        if (!puzzle)
            ok = check_solution_text(file, dealt, number) && ok;
    }
    return ok ? 0 : 1;
}
