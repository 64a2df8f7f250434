/*
 * Keeps loaded recordings in a cache and plays them: play_record sets the scale of an image, then
 * draw_record cancels the enlargement by resolution.
 */
#include "picture_records.h"

#include <QImage>
#include <QPainter>

#include <map>

namespace raz {

const QPicture* recorded_painting(const QString& resource)
{
    // Only the user-interface thread draws, so one cache serves the whole program.
    static std::map<QString, QPicture> loaded;
    if (const auto it = loaded.find(resource); it != loaded.end())
        return it->second.isNull() ? nullptr : &it->second;
    QPicture record;
    // A failed load is kept as a null picture, so the resource is not tried again.
    if (!record.load(resource))
        record = QPicture();
    // Map entries stay in place as others are added, so the pointer stays valid.
    const QPicture& kept = loaded.emplace(resource, record).first->second;
    return kept.isNull() ? nullptr : &kept;
}

void draw_record(QPainter& painter, const QPointF& at, const QPicture& record)
{
    const QPaintDevice* device = painter.device();
    painter.save();
    painter.translate(at);
    // A record of 96 dpi on a device of 1200 gets 0.08, which cancels the 12.5 of drawPicture.
    painter.scale(qreal(record.logicalDpiX()) / device->logicalDpiX(), qreal(record.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, record);
    painter.restore();
}

void play_record(QImage& image, const QPicture& record, int grid, qreal size)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / grid, size / grid);
    draw_record(painter, QPointF(0, 0), record);
}

}  // namespace raz
