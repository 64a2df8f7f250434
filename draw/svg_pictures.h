#pragma once

// The SVG files of the pictures and the icon, for the tools and tests that draw or check the
// artwork itself (the program draws their recorded paintings). Needs Qt SVG.

#include "picture_table.h"

#include <QImage>
#include <QString>

namespace raz {

// The resource path of a picture's SVG; meaningful for ids in the table only.
QString picture_svg(int id);

// The resource path of an icon design's SVG.
QString icon_svg(TIconDesign design);

// An SVG resource or file rendered at a logical square size on white, opaque.
// Throws TPictureError.
QImage render_svg(const QString& path, int size, qreal dpr);

// An icon design's SVG rendered straight onto a transparent image of size × size pixels.
QImage render_icon_svg(TIconDesign design, int size);

}  // namespace raz
