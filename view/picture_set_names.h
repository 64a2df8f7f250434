#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace raz {

// The names of picture sets 0 to 3 ("Zeichensatz"), as the
// window, the page, the command line and the worksheets say them.
inline constexpr std::array<std::string_view, 4> kPictureSetNames{"Essen und Trinken", "Symbole", "Symbole 2",
                                                                  "Comic-Figuren"};

// The name of the set whose symbol 0 has the id base; empty for none.
std::string_view picture_set_name_of_base(int32_t base);

}  // namespace raz
