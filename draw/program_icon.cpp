#include "program_icon.h"

#include "picture_records.h"
#include "picture_table.h"

#include <QPixmap>

namespace raz {

QImage render_program_icon(int size)
{
    const TIconDesign design = size <= kSmallIconMaxSize ? TIconDesign::small : TIconDesign::large;
    const QPicture* record = recorded_painting(icon_record(design));
    if (!record)
        return {};
    // The small design is whole pixels on its own grid: it is rendered on that grid and then
    // enlarged pixel by pixel, so that it stays crisp at 24 pixels, too, where each of its
    // pixels becomes one or two.
    const int grid = kIconGrid[static_cast<int>(design)];
    const int rendered = design == TIconDesign::small ? grid : size;
    QImage image(rendered, rendered, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    play_record(image, *record, grid, rendered);
    if (rendered != size)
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
