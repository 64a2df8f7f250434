#pragma once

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

}  // namespace raz
