#include "picture_names.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace raz {
namespace {

// In id order, one entry for each picture file: its id and the name its SVG title gives.
#include "picture_name_table.inc"

static_assert(std::is_sorted(kPictureNameTable.begin(), kPictureNameTable.end()), "the lookup searches by id");

}  // namespace

std::string_view picture_name(int id)
{
    const auto it = std::lower_bound(kPictureNameTable.begin(), kPictureNameTable.end(), id,
                                     [](const auto& entry, int key) { return entry.first < key; });
    if (it == kPictureNameTable.end() || it->first != id)
        return {};
    return it->second;
}

}  // namespace raz
