#pragma once

#include <QByteArray>
#include <QImage>

namespace raz {

// Pixels rendered when building and built into the program (the icon's, the pictures'), as it
// keeps them: premultiplied ARGB in little-endian words, row after row; and back, as an image
// of that format. A null image where the bytes are not a square of that size.
QByteArray pixel_words(const QImage& image);
QImage image_from_pixel_words(const QByteArray& words, int size);

}  // namespace raz
