#pragma once

// Comparisons of image regions for the drawing tests.

#include "panel_geometry.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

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

// The largest difference of one channel (alpha included) between two images of one size, or
// 256 when their sizes differ.
inline int largest_difference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size())
        return 256;
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

// How far a picture played from its record may stray from its SVG rendered directly: the
// record rounds some coordinates and gradient stops.
inline constexpr int kRecordTolerance = 8;

// Calls fn(red, green, blue) with the channel differences of each pixel of two images of one
// size.
template <typename F>
inline void for_each_colour_difference(const QImage& a, const QImage& b, F&& fn)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            fn(std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)));
        }
    }
}

inline bool close_pixels(const QImage& a, const QImage& b, int tolerance)
{
    return largest_difference(a, b) <= tolerance;
}

// Where the keyboard cursor's frame of cell (row, column) stands: just outside the cell.
inline QRect cursor_frame(int row, int column)
{
    return answer_cell(row, column).adjusted(-kCursorFrameWidth, -kCursorFrameWidth, kCursorFrameWidth,
                                             kCursorFrameWidth);
}

inline bool all_white(const QImage& image)
{
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    return same_pixels(image, white);
}

}  // namespace raz::testing
