#pragma once

#include "picture_ids.h"

#include <QString>

namespace raz {

// A picture is drawn as an SVG file (assets/pictures/<id>.svg). When building, each SVG is
// recorded as a QPicture, Qt's portable record of painter commands, and the program draws
// those records: vectors still, with no SVG to parse at run time and no need of Qt SVG.

// The resource path of a picture's record; meaningful for ids in the table only.
QString picture_record(int id);

// The file name of a picture's SVG under assets/.
QString picture_svg_name(int id);

// The program icon has two designs: the large one, drawn on a 64-pixel grid, and the small
// one, drawn pixel by pixel on a 16-pixel grid for the sizes at which the large design's
// outline would blur into its facets.
enum class TIconDesign { large, small };
inline constexpr int kIconGrid[] = {64, 16};  // by design

QString icon_record(TIconDesign design);
QString icon_svg_name(TIconDesign design);

}  // namespace raz
