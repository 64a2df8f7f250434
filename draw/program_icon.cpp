#include "program_icon.h"

#include "picture_table.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace raz {

QImage render_program_icon(int size)
{
    QSvgRenderer svg(icon_resource());
    if (!svg.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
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
