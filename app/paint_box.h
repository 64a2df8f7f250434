#pragma once

#include <QPointF>
#include <QTimer>
#include <QWidget>

class QPainter;
class QTouchEvent;

// A surface that its owner paints: every paint, whether the game or the platform asks for it,
// hands the owner a painter on the box (paint_requested); the box keeps no picture of its own.
// Presses go out as they come, the second press of a double click included: QWidget's
// default double-click handling passes it on as a press. A touch goes out as a press too:
// a tap as the left button when the finger lifts, a long press as the right button once the
// finger has rested for its time; a finger that wanders off its place presses nothing (the
// times and the distance in grid_touch.h).
class TPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget* parent = nullptr);

signals:
    void paint_requested(QPainter& canvas);
    void mouse_down(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    // What the box paints over its owner's painting; nothing by default.
    virtual void paint_over(QPainter&) {}
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void touch(QTouchEvent* event);
    void press_at(Qt::MouseButton button, const QPointF& at, Qt::KeyboardModifiers modifiers);

    QTimer long_press_;
    QPointF touch_start_;
    bool touching_ = false;
};
