/*
 * Finds a base id in kSymbolSetBases and uses its position as the index into kPictureSetNames, so
 * both must keep the same order.
 */
#include "picture_set_names.h"

#include "picture_sets.h"

#include <algorithm>

namespace raz {

std::string_view picture_set_name_of_base(int32_t base)
{
    const auto found = std::find(kSymbolSetBases.begin(), kSymbolSetBases.end(), base);
    if (found == kSymbolSetBases.end())
        return {};
    return kPictureSetNames[static_cast<std::size_t>(found - kSymbolSetBases.begin())];
}

}  // namespace raz
