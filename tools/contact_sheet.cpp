// Renders all built-in pictures and both designs of the icon, each with its id, at 1× and 4×,
// into one PNG, followed by the program icon at each of its sizes.
//   contact_sheet OUT.png              every picture of the program
//   contact_sheet OUT.png A.svg B.svg  the given files (for work on new artwork)

#include "picture_renderer.h"
#include "picture_table.h"
#include "svg_pictures.h"
#include "program_icon.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <vector>

namespace {

struct TSheetItem {
    QString label;
    QString path;
    int size;
};

std::vector<TSheetItem> built_in_items()
{
    std::vector<TSheetItem> items;
    for (const raz::TPictureEntry& e : raz::picture_table())
        items.push_back({QString::number(e.id), raz::picture_svg(e.id), e.size});
    items.push_back({QStringLiteral("MAINICON"), raz::icon_svg(raz::TIconDesign::large), 64});
    items.push_back({QStringLiteral("MAINICON-small"), raz::icon_svg(raz::TIconDesign::small), 16});
    return items;
}

std::vector<TSheetItem> file_items(const QStringList& paths)
{
    std::vector<TSheetItem> items;
    for (const QString& path : paths) {
        // The size comes from the id in the file name where there is one, else from the SVG's
        // own width, else 64.
        const int id = QFileInfo(path).baseName().toInt();
        const int own_width = QSvgRenderer(path).defaultSize().width();
        const int size = raz::picture_size(id).value_or(own_width > 0 && own_width <= 64 ? own_width : 64);
        items.push_back({QFileInfo(path).baseName(), path, size});
    }
    return items;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png [FILE.svg ...]\n");
        return 2;
    }
    const bool built_in = args.size() == 1;
    const std::vector<TSheetItem> items = built_in ? built_in_items() : file_items(args.mid(1));

    // Each cell: the picture at 1× and at 4× side by side, the label below.
    constexpr int kScale = 4;
    constexpr int kCellWidth = 64 + 8 + 64 * kScale + 16;
    constexpr int kCellHeight = 64 * kScale + 28;
    constexpr int kColumns = 5;
    const int rows = (static_cast<int>(items.size()) + kColumns - 1) / kColumns;
    // Below the pictures of the program: its icon as the window and the desktop get it.
    constexpr int kLargestIcon = 256;
    const int icon_band = built_in ? kLargestIcon + 28 : 0;

    QImage sheet(kColumns * kCellWidth, rows * kCellHeight + icon_band, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    int failures = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TSheetItem& item = items[i];
        const int x = static_cast<int>(i % kColumns) * kCellWidth + 8;
        const int y = static_cast<int>(i / kColumns) * kCellHeight + 4;
        try {
            const QImage small = raz::render_svg(item.path, item.size, 1.0);
            painter.drawImage(x, y, small);
            // 4×: the 1× pixels enlarged, so that every pixel can be judged.
            painter.drawImage(QRect(x + 72, y, item.size * kScale, item.size * kScale), small);
        } catch (const raz::TPictureError& e) {
            ++failures;
            painter.fillRect(x, y, item.size, item.size, Qt::red);
            std::fprintf(stderr, "%s\n", e.what());
        }
        // The label under the 1× picture, or under the 4× one where it would run into that.
        const bool long_label = painter.fontMetrics().horizontalAdvance(item.label) > 72;
        painter.setPen(Qt::black);
        painter.drawText(x, y + item.size * (long_label ? kScale : 1) + 16, item.label);
    }
    if (built_in) {
        // Each size on the grey of the sheet, which shows through where the icon is
        // transparent; then the small sizes enlarged, so that their pixels can be judged.
        int x = 8;
        const int y = rows * kCellHeight + 4;
        for (const int size : raz::kIconSizes) {
            const QImage icon = raz::render_program_icon(size);
            if (icon.isNull()) {
                ++failures;
                std::fprintf(stderr, "the icon at %d px does not render\n", size);
                continue;
            }
            painter.drawImage(x, y, icon);
            painter.drawText(x, y + kLargestIcon + 16, QString::number(size));
            x += size + 16;
        }
        for (const int size : raz::kIconSizes) {
            if (size > raz::kSmallIconMaxSize)
                continue;
            const QImage icon = raz::render_program_icon(size);
            painter.drawImage(QRect(x, y, size * kScale, size * kScale), icon);
            painter.drawText(x, y + kLargestIcon + 16, QStringLiteral("%1 (4×)").arg(size));
            x += size * kScale + 16;
        }
    }
    painter.end();
    if (!sheet.save(args.first())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.first()));
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
