#pragma once

#include "picture_renderer.h"

class QPainter;

namespace raz {

// Draws picture id opaque at its natural size with its top-left corner at (x, y), rendered
// for the device pixel ratio of the canvas. Throws TPictureError when the picture is missing.
void draw_picture(QPainter& canvas, int x, int y, int id, TPictureRenderer& pictures);

}  // namespace raz
