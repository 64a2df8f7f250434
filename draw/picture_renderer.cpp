/*
 * Gets a picture as an image from the quickest source that has it: the cache, then the pixels
 * built into the program, then playing its record, where a failure throws before anything is
 * cached.
 */
#include "picture_renderer.h"

#include "picture_records.h"
#include "picture_table.h"
#include "pixel_words.h"

#include <cmath>

namespace raz {

const QPicture& picture_record_of(int id)
{
    if (!picture_size(id))
        throw TPictureError("Bild " + std::to_string(id) + " nicht gefunden");
    const QPicture* record = recorded_painting(picture_record(id));
    if (!record)
        throw TPictureError("Bild " + std::to_string(id) + " kann nicht geladen werden");
    return *record;
}

QImage played_picture(int id, qreal dpr)
{
    const QPicture& record = picture_record_of(id);
    const int size = *picture_size(id);
    // At a ratio of 1.5 a size of 25 makes 37.5, rounded to 38 pixels.
    const int pixels = static_cast<int>(std::lround(size * dpr));
    // Opaque: whatever the picture leaves uncovered stays white, like the panels behind it.
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    play_record(image, record, size, pixels);
    // Set after painting, since a painter on the image would otherwise scale by the ratio on top
    // of the scale in play_record.
    image.setDevicePixelRatio(dpr);
    return image;
}

QImage built_in_picture(int id)
{
    const std::optional<int> size = picture_size(id);
    if (!size)
        return {};
    const QImage image = built_in_pixels(QStringLiteral(":/picture-pixels/%1.argb").arg(id), *size);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

const QImage& TPictureRenderer::picture(int id, qreal dpr)
{
    const auto key = std::make_pair(id, dpr);
    if (const auto it = cache_.find(key); it != cache_.end())
        return it->second;
    QImage image = dpr == 1.0 ? built_in_picture(id) : QImage();
    if (image.isNull())
        image = played_picture(id, dpr);
    // References handed out stay valid as long as the renderer: map entries do not move, and none
    // is removed here.
    return cache_.emplace(key, std::move(image)).first->second;
}

}  // namespace raz
