#include "paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::show_frame(const QImage& frame)
{
    frame_ = frame;
    fresh_ = true;
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    // A frame handed over before the window was shown may be for another pixel ratio.
    if (!fresh_ || frame_.devicePixelRatio() != devicePixelRatioF())
        emit paint_requested();
    fresh_ = false;
    QPainter painter(this);
    if (frame_.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(QPoint(0, 0), shown(frame_));
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    // The pixel under the pointer, also for fractional positions on scaled screens.
    const QPointF at = event->position();
    emit mouse_down(event->button(), event->modifiers(), static_cast<int>(std::floor(at.x())),
                    static_cast<int>(std::floor(at.y())));
}
