#pragma once

#include <string_view>

namespace raz {

// The short German name of a picture, as a screen reader says it: digits by their number,
// the help picture "Hilfe", every symbol by what it shows. Empty for an unknown id.
std::string_view picture_name(int id);

}  // namespace raz
