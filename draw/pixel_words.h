#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace raz {

// Pixels rendered when building and built into the program (the icon's, the pictures'), as it
// keeps them: premultiplied ARGB in little-endian words, row after row; and back, as an image
// of that format. A null image where the bytes are not a square of that size.
QByteArray pixel_words(const QImage& image);
QImage image_from_pixel_words(const QByteArray& words, int size);

// Such pixels from a file of the program's resources; a null image where the file is missing
// or is not a square of that size.
QImage built_in_pixels(const QString& resource, int size);

}  // namespace raz
