#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the top-left corner of a window's frame goes so that the whole window, title bar
// and borders included, stands in the middle of the available area of the screen.
QPoint centred_frame_position(const QRect& available, const QSize& client, const QMargins& frame);
