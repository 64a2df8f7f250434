/*
 * Converts images to bytes and back in a fixed byte order, so that pixels stored on one machine
 * read alike on another; built_in_pixels fetches such bytes from a resource and hands them to
 * image_from_pixel_words, which checks their length and copies them into an image of its own.
 */
#include "pixel_words.h"

#include <QResource>
#include <QtEndian>

namespace raz {

QByteArray pixel_words(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Widened before multiplying, so that a large image does not overflow int; 16 × 16 pixels take
    // 1024 bytes.
    QByteArray bytes(static_cast<qsizetype>(image.width()) * image.height() * 4, Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(bytes.data());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, out += 4)
            qToLittleEndian(row[x], out);
    }
    return bytes;
}

QImage image_from_pixel_words(const QByteArray& words, int size)
{
    // The length must fit exactly, for the loop below reads size × size words without further
    // checks.
    if (size < 1 || words.size() != static_cast<qsizetype>(size) * size * 4)
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    const auto* in = reinterpret_cast<const uchar*>(words.constData());
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size; ++x, in += 4)
            row[x] = qFromLittleEndian<quint32>(in);
    }
    return image;
}

QImage built_in_pixels(const QString& resource, int size)
{
    const QResource file(resource);
    if (!file.isValid())
        return {};
    // Stored uncompressed, the words are read where they lie in the program, not copied first.
    const QByteArray words = file.compressionAlgorithm() == QResource::NoCompression
                                 ? QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), file.size())
                                 : file.uncompressedData();
    return image_from_pixel_words(words, size);
}

}  // namespace raz
