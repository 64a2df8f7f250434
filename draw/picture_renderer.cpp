#include "picture_renderer.h"

#include "picture_table.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace raz {

QImage TPictureRenderer::render_svg(const QString& path, int size, qreal dpr)
{
    QSvgRenderer svg(path);
    if (!svg.isValid())
        throw TPictureError("Bild " + path.toStdString() + " kann nicht geladen werden");

    const int pixels = static_cast<int>(std::lround(size * dpr));
    // Opaque: whatever the SVG leaves uncovered stays white, like the panels behind it.
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, pixels, pixels));
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

const QImage& TPictureRenderer::picture(int id, qreal dpr)
{
    const auto key = std::make_pair(id, dpr);
    if (const auto it = cache_.find(key); it != cache_.end())
        return it->second;

    const std::optional<int> size = picture_size(id);
    if (!size)
        throw TPictureError("Bild " + std::to_string(id) + " nicht gefunden");
    return cache_.emplace(key, render_svg(picture_resource(id), *size, dpr)).first->second;
}

}  // namespace raz
