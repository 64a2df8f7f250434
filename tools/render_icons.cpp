// Renders the program's icon, the orange star, for installation:
//   render_icons --png DIR SIZE...   DIR/SIZE.png for every size
//   render_icons --ico FILE SIZE...  one Windows icon file with a PNG image of every size
//   render_icons --pixels DIR SIZE... DIR/SIZE.argb for every size: the pixels as the program
//                                     shows them (premultiplied ARGB, little-endian words)
//   render_icons --picture-pixels DIR DIR/ID.argb for every picture, in the same form, at one
//                                     pixel per design pixel, as the panels first paint them

#include "picture_renderer.h"
#include "picture_table.h"
#include "pixel_words.h"
#include "program_icon.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <vector>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "render_icons: %s\n", qPrintable(message));
    return 1;
}

QByteArray png_of(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An .ico file: the directory of images, then the images; PNG images are allowed inside
// since Windows Vista. A size byte of 0 stands for 256.
QByteArray ico_of(const std::vector<QImage>& images)
{
    std::vector<QByteArray> pngs;
    for (const QImage& image : images)
        pngs.push_back(png_of(image));
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        const auto size_byte = static_cast<quint8>(size >= 256 ? 0 : size);
        out << size_byte << size_byte << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(pngs[i].size()) << offset;
        offset += static_cast<quint32>(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        out.writeRawData(png.constData(), static_cast<int>(png.size()));
    return file;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == u"--picture-pixels") {
        const QDir dir(args[1]);
        if (!dir.mkpath(QStringLiteral(".")))
            return fail(QStringLiteral("cannot make %1").arg(args[1]));
        try {
            for (const raz::TPictureEntry& entry : raz::picture_table()) {
                const QString path = dir.filePath(QStringLiteral("%1.argb").arg(entry.id));
                QFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write(raz::pixel_words(raz::played_picture(entry.id, 1.0))) < 0)
                    return fail(QStringLiteral("cannot write %1").arg(path));
            }
        } catch (const raz::TPictureError& error) {
            return fail(QString::fromStdString(error.what()));
        }
        return 0;
    }
    if (args.size() < 3 || (args[0] != u"--png" && args[0] != u"--ico" && args[0] != u"--pixels"))
        return fail(QStringLiteral("usage: render_icons --png DIR SIZE... | --ico FILE SIZE... | --pixels DIR SIZE... | --picture-pixels DIR"));

    std::vector<QImage> images;
    for (const QString& text : args.mid(2)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size < 1 || size > 256)
            return fail(QStringLiteral("not a size of 1 to 256: %1").arg(text));
        const QImage image = raz::render_program_icon(size);
        if (image.isNull())
            return fail(QStringLiteral("the icon does not render at %1 px").arg(size));
        images.push_back(image);
    }

    if (args[0] == u"--png" || args[0] == u"--pixels") {
        const bool png = args[0] == u"--png";
        const QDir dir(args[1]);
        if (!dir.mkpath(QStringLiteral(".")))
            return fail(QStringLiteral("cannot make %1").arg(args[1]));
        for (const QImage& image : images) {
            const QString path = dir.filePath(QString::number(image.width()) + (png ? QStringLiteral(".png") : QStringLiteral(".argb")));
            QFile file(path);
            if (png ? !image.save(path, "PNG")
                    : !file.open(QIODevice::WriteOnly) || file.write(raz::pixel_words(image)) < 0)
                return fail(QStringLiteral("cannot write %1").arg(path));
        }
        return 0;
    }
    QFile file(args[1]);
    if (!file.open(QIODevice::WriteOnly) || file.write(ico_of(images)) < 0)
        return fail(QStringLiteral("cannot write %1").arg(args[1]));
    return 0;
}
