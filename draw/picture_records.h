#pragma once

#include <QPicture>
#include <QString>

namespace raz {

// The recorded painting of a picture or the icon, loaded from the program's resources once and
// kept; null where the record is missing or does not load.
const QPicture* recorded_painting(const QString& resource);

// Plays a record of a square design of the given grid size onto an image of size × size device
// pixels: scaled as vectors, antialiased, on what the image already holds.
void play_record(QImage& image, const QPicture& record, int grid, qreal size);

}  // namespace raz
