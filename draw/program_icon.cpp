#include "program_icon.h"

#include "picture_table.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace raz {

QIcon program_icon()
{
    QSvgRenderer svg(icon_resource());
    QIcon icon;
    if (!svg.isValid())
        return icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace raz
