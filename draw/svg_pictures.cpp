/*
 * Renders the SVG artwork through QSvgRenderer, from resource paths that put ":/svg/" before the
 * names of the picture table; where an SVG does not load, render_svg throws, while render_icon_svg
 * returns its image still transparent.
 */
#include "svg_pictures.h"

#include "picture_renderer.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace raz {

QString picture_svg(int id)
{
    return QStringLiteral(":/svg/") + picture_svg_name(id);
}

QString icon_svg(TIconDesign design)
{
    return QStringLiteral(":/svg/") + icon_svg_name(design);
}

QImage render_svg(const QString& path, int size, qreal dpr)
{
    QSvgRenderer svg(path);
    if (!svg.isValid())
        throw TPictureError("Bild " + path.toStdString() + " kann nicht geladen werden");

    const int pixels = static_cast<int>(std::lround(size * dpr));
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter ends with this block, before the image is changed and returned.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, pixels, pixels));
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

QImage render_icon_svg(TIconDesign design, int size)
{
    QSvgRenderer svg(icon_svg(design));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

}  // namespace raz
