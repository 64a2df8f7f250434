// Checks a rendered icon file: icon_check FILE SIZE. A PNG of SIZE × SIZE pixels with a star
// on a transparent ground: a good part of the square covered, the corners clear, more than one
// colour. Prints what is wrong and fails.

#include <QColor>
#include <QImage>
#include <QSet>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_check FILE SIZE\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    QImage image(file, "PNG");
    if (image.isNull()) {
        std::fprintf(stderr, "%s: no PNG image\n", argv[1]);
        return 1;
    }
    if (image.width() != size || image.height() != size) {
        std::fprintf(stderr, "%s: %d x %d, not %d x %d\n", argv[1], image.width(), image.height(), size, size);
        return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    // Coverage in pixels: the sum of the alpha values, so that the soft edges of a small
    // rendering count in part.
    double covered = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            covered += qAlpha(pixel) / 255.0;
            if (qAlpha(pixel) == 255)
                colours.insert(pixel);
        }
    }
    const int last = size - 1;
    const bool corners_clear = qAlpha(image.pixel(0, 0)) == 0 && qAlpha(image.pixel(last, 0)) == 0 &&
                               qAlpha(image.pixel(0, last)) == 0 && qAlpha(image.pixel(last, last)) == 0;
    // The star covers about a third of its square.
    const double share = covered / (size * size);
    std::printf("%s: %.0f %% covered, %d colours\n", argv[1], 100 * share, static_cast<int>(colours.size()));
    if (share < 0.2 || colours.size() < 2 || !corners_clear) {
        std::fprintf(stderr, "%s: blank or not the star (corners %s)\n", argv[1], corners_clear ? "clear" : "painted");
        return 1;
    }
    return 0;
}
