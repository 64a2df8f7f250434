// Renders all built-in pictures and the icon, each with its id, at 1× and 4×, into one PNG.
//   contact_sheet OUT.png              every picture of the program
//   contact_sheet OUT.png A.svg B.svg  the given files (for work on new artwork)

#include "picture_renderer.h"
#include "picture_table.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>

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
        items.push_back({QString::number(e.id), raz::picture_resource(e.id), e.size});
    items.push_back({QStringLiteral("MAINICON"), raz::icon_resource(), 64});
    return items;
}

std::vector<TSheetItem> file_items(const QStringList& paths)
{
    std::vector<TSheetItem> items;
    for (const QString& path : paths) {
        // The size comes from the id in the file name where there is one, else 64.
        const int id = QFileInfo(path).baseName().toInt();
        items.push_back({QFileInfo(path).baseName(), path, raz::picture_size(id).value_or(64)});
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
    const std::vector<TSheetItem> items = args.size() > 1 ? file_items(args.mid(1)) : built_in_items();

    // Each cell: the picture at 1× and at 4× side by side, the label below.
    constexpr int kScale = 4;
    constexpr int kCellWidth = 64 + 8 + 64 * kScale + 16;
    constexpr int kCellHeight = 64 * kScale + 28;
    constexpr int kColumns = 5;
    const int rows = (static_cast<int>(items.size()) + kColumns - 1) / kColumns;

    QImage sheet(kColumns * kCellWidth, rows * kCellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter painter(&sheet);
    int failures = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TSheetItem& item = items[i];
        const int x = static_cast<int>(i % kColumns) * kCellWidth + 8;
        const int y = static_cast<int>(i / kColumns) * kCellHeight + 4;
        try {
            const QImage small = raz::TPictureRenderer::render_svg(item.path, item.size, 1.0);
            painter.drawImage(x, y, small);
            // 4×: the 1× pixels enlarged, so that every pixel can be judged.
            painter.drawImage(QRect(x + 72, y, item.size * kScale, item.size * kScale), small);
        } catch (const raz::TPictureError& e) {
            ++failures;
            painter.fillRect(x, y, item.size, item.size, Qt::red);
            std::fprintf(stderr, "%s\n", e.what());
        }
        painter.setPen(Qt::black);
        painter.drawText(x, y + item.size + 16, item.label);
    }
    painter.end();
    if (!sheet.save(args.first())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.first()));
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
