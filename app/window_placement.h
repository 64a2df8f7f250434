#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

class QWidget;

// Where the top-left corner of a window's frame goes so that the whole window, title bar
// and borders included, stands in the middle of the available area of the screen; a window
// larger than that area starts at its top or left edge.
QPoint centred_frame_position(const QRect& available, const QSize& client, const QMargins& frame);

// Centres a window, frame included, on its screen. A window manager tells the size of its
// frame only a moment after the window appears; until then the window is centred without it,
// and centred again as soon as the frame is known.
class TWindowCentring : public QObject {
public:
    enum class TWhen { first_shown, asked };
    TWindowCentring(QWidget* window, TWhen when);

    void centre();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre_once_the_frame_is_known();
    void place();

    QWidget* window_;
    QMargins centred_with_;
    QTimer frame_watch_;
    int frame_checks_left_ = 0;
};
