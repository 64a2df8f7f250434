/*
 * Asks the renderer for an image at the device's pixel ratio, then draws it.
 */
#include "draw_picture.h"

#include <QPaintDevice>
#include <QPainter>

namespace raz {

void draw_picture(QPainter& canvas, int x, int y, int id, TPictureRenderer& pictures)
{
    canvas.drawImage(QPoint(x, y), pictures.picture(id, canvas.device()->devicePixelRatioF()));
}

}  // namespace raz
