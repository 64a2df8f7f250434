#pragma once

#include <QImage>
#include <QWidget>

// A surface that shows a frame composed elsewhere. A paint that the platform asks for first
// asks for a new frame; a frame handed over just before a repaint is shown as it is.
// Presses go out as they come, the second press of a double click included: QWidget's
// default double-click handling passes it on as a press.
class TPaintBox : public QWidget {
    Q_OBJECT

public:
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

private:
    QImage frame_;
    bool fresh_ = false;
};
