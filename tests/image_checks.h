#pragma once

// Comparisons of image regions for the drawing tests.

#include <QImage>
#include <QRect>

namespace raz::testing {

// The pixels of rect (in logical coordinates) of a composed image, as plain RGB.
inline QImage region(const QImage& image, const QRect& rect)
{
    const qreal dpr = image.devicePixelRatio();
    const QRect pixels(QPoint(qRound(rect.x() * dpr), qRound(rect.y() * dpr)), rect.size() * dpr);
    return image.copy(pixels).convertToFormat(QImage::Format_RGB32);
}

inline bool same_pixels(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return false;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            if (x.pixel(col, row) != y.pixel(col, row))
                return false;
        }
    }
    return true;
}

inline bool all_white(const QImage& image)
{
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    return same_pixels(image, white);
}

}  // namespace raz::testing
