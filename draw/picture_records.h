#pragma once

#include <QPicture>
#include <QPointF>
#include <QString>

namespace raz {

// The recorded painting of a picture or the icon, loaded from the program's resources once and
// kept; null where the record is missing or does not load.
const QPicture* recorded_painting(const QString& resource);

// Plays a record with its origin at a point of the painter's coordinates, one unit of the record
// to one unit of the painter on any device: QPicture itself would enlarge it by the device's
// resolution over the screen's (12.5 times on a PDF of 1200 dpi).
void draw_record(QPainter& painter, const QPointF& at, const QPicture& record);

// Plays a record of a square design of the given grid size onto an image of size × size device
// pixels: scaled as vectors, antialiased, on what the image already holds.
void play_record(QImage& image, const QPicture& record, int grid, qreal size);

}  // namespace raz
