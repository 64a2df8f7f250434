#pragma once

#include "picture_sets.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace raz {

// The names of the picture sets ("Zeichensatz"), by number as kSymbolSetBases holds them, as
// the window, the page, the command line and the worksheets say them.
inline constexpr auto kPictureSetNames =
    std::to_array<std::string_view>({"Essen und Trinken", "Symbole", "Symbole 2", "Comic-Figuren"});
static_assert(kPictureSetNames.size() == kSymbolSetBases.size(), "every picture set has its name");

// The name of the set whose symbol 0 has the id base; empty for none.
std::string_view picture_set_name_of_base(int32_t base);

}  // namespace raz
