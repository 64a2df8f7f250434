#include "paint_box.h"

#include "grid_touch.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

#include <cmath>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    long_press_.setSingleShot(true);
    long_press_.setInterval(raz::kLongPressMs);
    connect(&long_press_, &QTimer::timeout, this, [this] {
        touching_ = false;
        press_at(Qt::RightButton, touch_start_, Qt::NoModifier);
    });
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The box's painting starts on a whole pixel of the device wherever the box stands (at a
    // pixel ratio of 1.25 its place may fall between two), so that each picture lands on the
    // pixels it has in an image of the box alone.
    const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
    const QPointF snapped(std::round(origin.x()), std::round(origin.y()));
    if (snapped != origin)
        painter.translate((snapped - origin) / devicePixelRatioF());
    emit paint_requested(painter);
    paint_over(painter);
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    press_at(event->button(), event->position(), event->modifiers());
}

void TPaintBox::press_at(Qt::MouseButton button, const QPointF& at, Qt::KeyboardModifiers modifiers)
{
    // The pixel under the pointer or finger, also for fractional positions on scaled screens.
    emit mouse_down(button, modifiers, static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

bool TPaintBox::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touch(static_cast<QTouchEvent*>(event));
        return true;
    default:
        return QWidget::event(event);
    }
}

void TPaintBox::touch(QTouchEvent* event)
{
    // One finger plays; a second one, a swipe or a cancelled touch ends the press unplayed.
    const bool one_finger = event->points().size() == 1;
    switch (event->type()) {
    case QEvent::TouchBegin:
        touching_ = one_finger;
        if (touching_) {
            touch_start_ = event->points().front().position();
            long_press_.start();
        }
        break;
    case QEvent::TouchUpdate:
        if (touching_ &&
            (!one_finger || QLineF(touch_start_, event->points().front().position()).length() > raz::kTouchSlopPx)) {
            touching_ = false;
            long_press_.stop();
        }
        break;
    case QEvent::TouchEnd:
        if (touching_ && long_press_.isActive()) {
            long_press_.stop();
            press_at(Qt::LeftButton, touch_start_, Qt::NoModifier);
        }
        touching_ = false;
        break;
    default:
        touching_ = false;
        long_press_.stop();
        break;
    }
    event->accept();
}
