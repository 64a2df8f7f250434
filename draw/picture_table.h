#pragma once

#include <QString>

#include <optional>
#include <span>

namespace raz {

// Every picture the program shows is addressed by a numeric id.
inline constexpr int kDigitPictureBase = 14040;  // digit d is 14040 + d
inline constexpr int kHelpPicture = 14099;

struct TPictureEntry {
    int id;
    int size;  // pictures are square: size × size pixels
};

// All built-in pictures, in id order.
std::span<const TPictureEntry> picture_table();

// The pixel size of a built-in picture, or nothing for an unknown id.
std::optional<int> picture_size(int id);

// The resource path of a picture's SVG file; meaningful for ids in the table only.
QString picture_resource(int id);

// The resource path of the program icon: the large design, drawn on a 64-pixel grid.
QString icon_resource();

// The resource path of the program icon's small design, drawn pixel by pixel on a 16-pixel
// grid for the sizes at which the large design's outline would blur into its facets.
QString small_icon_resource();

}  // namespace raz
