#include "window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QPoint centred_frame_position(const QRect& available, const QSize& client, const QMargins& frame)
{
    const QSize outer = client.grownBy(frame);
    // A window larger than the screen keeps its title bar on it, where it can be moved.
    return {available.x() + std::max(0, (available.width() - outer.width()) / 2),
            available.y() + std::max(0, (available.height() - outer.height()) / 2)};
}

TWindowCentring::TWindowCentring(QWidget* window, TWhen when) : QObject(window), window_(window)
{
    if (when == TWhen::first_shown)
        window_->installEventFilter(this);
    frame_watch_.setInterval(20);
    connect(&frame_watch_, &QTimer::timeout, this, &TWindowCentring::centre_once_the_frame_is_known);
}

bool TWindowCentring::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // One Show is enough: with the filter gone, hiding and showing the window again does not
        // pull it back to the middle.
        window_->removeEventFilter(this);
        centre();
    }
    // False lets the window handle the event itself as well.
    return false;
}

void TWindowCentring::centre()
{
    place();
    if (centred_with_.isNull()) {
        frame_checks_left_ = 50;  // a second at most
        frame_watch_.start();
    }
}

void TWindowCentring::place()
{
    const QScreen* screen = window_->screen();
    // A window that stands in a scene is placed with the view that shows it.
    if (!screen || window_->graphicsProxyWidget() != nullptr)
        return;
    centred_with_ = window_->windowHandle() ? window_->windowHandle()->frameMargins() : QMargins();
    window_->move(centred_frame_position(screen->availableGeometry(), window_->size(), centred_with_));
}

void TWindowCentring::centre_once_the_frame_is_known()
{
    const QMargins frame = window_->windowHandle() ? window_->windowHandle()->frameMargins() : QMargins();
    if (!frame.isNull()) {
        frame_watch_.stop();
        place();
    } else if (--frame_checks_left_ <= 0) {
        frame_watch_.stop();
    }
}
