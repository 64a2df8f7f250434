// Records SVG pictures as QPictures, Qt's portable record of painter commands, when building:
//   record_pictures OUT_DIR FILE.svg...   writes OUT_DIR/FILE.qpic for every FILE.svg
// Each record holds the SVG's painting at its own size (its viewBox), as vectors; the program
// plays the records back at any scale without parsing SVG or needing Qt SVG.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: record_pictures OUT_DIR FILE.svg...\n");
        return 2;
    }
    const QDir out(args.first());
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "record_pictures: cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    for (const QString& path : args.mid(1)) {
        QSvgRenderer svg(path);
        if (!svg.isValid()) {
            std::fprintf(stderr, "record_pictures: %s does not load\n", qPrintable(path));
            return 1;
        }
        QPicture record;
        {
            QPainter painter(&record);
            painter.setRenderHint(QPainter::Antialiasing);
            svg.render(&painter, QRectF(QPointF(0, 0), svg.viewBoxF().size()));
        }
        const QString target = out.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".qpic"));
        if (!record.save(target)) {
            std::fprintf(stderr, "record_pictures: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
