#pragma once

#include "picture_renderer.h"
#include "state.h"

#include <QImage>
#include <QPointF>
#include <QRgb>

class QPainter;

namespace raz {

// The task panel: the ten equations, each digit as its symbol in the chosen set or, once
// solved, as its digit picture; signs in Verdana bold 32 px, black on the panel's white
// under every colour scheme. Painted from the canvas's origin at the pixel ratio of its
// device. Throws TPictureError, having painted part of the panel.
void paint_task_panel(QPainter& canvas, const TGameState& s, TPictureRenderer& pictures);
// The same, as an image of its own at the device pixel ratio dpr.
QImage compose_task_panel(const TGameState& s, TPictureRenderer& pictures, qreal dpr);

// The answer panel: per row the symbol, the digit buttons still shown and the help button.
// Throws TPictureError, having painted part of the panel.
void paint_answer_panel(QPainter& canvas, const TGameState& s, TPictureRenderer& pictures);
QImage compose_answer_panel(const TGameState& s, TPictureRenderer& pictures, qreal dpr);

// The colour of the keyboard cursor: navy.
inline constexpr QRgb kCursorColour = qRgb(0, 0, 128);

// The keyboard cursor's frame around cell (row, column) of the answer panel painted on canvas,
// whose origin is the panel's corner. The frame is snapped to whole pixels of the device, so
// that it stays sharp at any pixel ratio and wherever the panel stands on the device, and
// leaves the pixels of the cell itself as they are.
void draw_cell_cursor(QPainter& canvas, int row, int column);

}  // namespace raz
