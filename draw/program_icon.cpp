#include "program_icon.h"

#include "picture_table.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace raz {

QImage render_program_icon(int size)
{
    const bool small = size <= kSmallIconMaxSize;
    QSvgRenderer svg(small ? small_icon_resource() : icon_resource());
    if (!svg.isValid())
        return {};
    // The small design is whole pixels on its own grid: it is rendered on that grid and then
    // enlarged pixel by pixel, so that it stays crisp at 24 pixels, too, where each of its
    // pixels becomes one or two.
    const int grid = small ? svg.defaultSize().width() : size;
    QImage image(grid, grid, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    if (grid != size)
        image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image;
}

QIcon program_icon()
{
    QIcon icon;
    for (const int size : kIconSizes) {
        const QImage image = render_program_icon(size);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace raz
