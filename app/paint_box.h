#pragma once

#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWidget>

class QTouchEvent;

// A surface that shows a frame composed elsewhere. A paint that the platform asks for first
// asks for a new frame; a frame handed over just before a repaint is shown as it is.
// Presses go out as they come, the second press of a double click included: QWidget's
// default double-click handling passes it on as a press. A touch goes out as a press too:
// a tap as the left button when the finger lifts, a long press as the right button once the
// finger has rested for kLongPressMs; a finger that wanders off its place presses nothing.
class TPaintBox : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLongPressMs = 500;

    explicit TPaintBox(QWidget* parent = nullptr);

    void show_frame(const QImage& frame);
    const QImage& frame() const { return frame_; }

signals:
    void paint_requested();
    void mouse_down(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    // What a paint puts on the screen for the composed frame; the frame itself by default.
    virtual QImage shown(const QImage& frame) const { return frame; }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void touch(QTouchEvent* event);
    void press_at(Qt::MouseButton button, const QPointF& at, Qt::KeyboardModifiers modifiers);

    QTimer long_press_;
    QPointF touch_start_;
    bool touching_ = false;
    QImage frame_;
    bool fresh_ = false;
};
