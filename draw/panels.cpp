#include "panels.h"

#include "draw_picture.h"
#include "equations.h"
#include "fonts.h"
#include "grid_view.h"
#include "panel_geometry.h"
#include "picture_table.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace raz {
namespace {

// An image for a panel to paint itself on, which covers it all.
QImage panel_image(QSize size, qreal dpr)
{
    QImage image(size * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    return image;
}

}  // namespace

void paint_task_panel(QPainter& canvas, const TGameState& s, TPictureRenderer& pictures)
{
    canvas.fillRect(QRect(QPoint(0, 0), kTaskPanelSize), Qt::white);
    canvas.setFont(verdana(32, true));
    canvas.setPen(Qt::black);
    draw_equations(canvas, s, QPointF(0, 0), TSolvedDigits::as_digits,
                   [&pictures](QPainter& painter, const QPointF& at, int id) {
                       draw_picture(painter, static_cast<int>(at.x()), static_cast<int>(at.y()), id, pictures);
                   });
}

void paint_answer_panel(QPainter& canvas, const TGameState& s, TPictureRenderer& pictures)
{
    canvas.fillRect(QRect(QPoint(0, 0), kAnswerPanelSize), Qt::white);
    for (const TGridRowView& row : grid_view(s)) {
        draw_picture(canvas, row.place.x, row.place.y, row.picture, pictures);
        for (const TGridCellView& c : row.cells)
            draw_picture(canvas, c.place.x, c.place.y, c.picture, pictures);
    }
}

QImage compose_task_panel(const TGameState& s, TPictureRenderer& pictures, qreal dpr)
{
    QImage image = panel_image(kTaskPanelSize, dpr);
    QPainter canvas(&image);
    paint_task_panel(canvas, s, pictures);
    return image;
}

QImage compose_answer_panel(const TGameState& s, TPictureRenderer& pictures, qreal dpr)
{
    QImage image = panel_image(kAnswerPanelSize, dpr);
    QPainter canvas(&image);
    paint_answer_panel(canvas, s, pictures);
    return image;
}

void draw_cell_cursor(QPainter& canvas, int row, int column)
{
    // Snapped in the device's own pixels: where the panel stands in a window at a fractional
    // pixel ratio, its pictures land on whole device pixels of the window, not of the panel.
    const QTransform to_device = canvas.deviceTransform();
    const QRectF cell = to_device.mapRect(QRectF(answer_cell(row, column)));
    const QRect inner(QPoint(qRound(cell.left()), qRound(cell.top())),
                      QPoint(qRound(cell.right()) - 1, qRound(cell.bottom()) - 1));
    const int band = std::max(1, qRound(kCursorFrameWidth * canvas.device()->devicePixelRatioF()));
    const QRect outer = inner.adjusted(-band, -band, band, band);

    // Painted in device pixels: the pixel ratio would scale the bands otherwise.
    canvas.save();
    canvas.setWorldTransform(to_device.inverted() * canvas.worldTransform());
    const QColor colour = QColor::fromRgb(kCursorColour);
    canvas.fillRect(QRect(outer.left(), outer.top(), outer.width(), band), colour);
    canvas.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), band), colour);
    canvas.fillRect(QRect(outer.left(), inner.top(), band, inner.height()), colour);
    canvas.fillRect(QRect(inner.right() + 1, inner.top(), band, inner.height()), colour);
    canvas.restore();
}

}  // namespace raz
