#include "picture_ids.h"

#include <algorithm>
#include <array>

namespace raz {
namespace {

// One group of ten pictures with consecutive ids and a shared size.
struct TGroup {
    int first_id;
    int size;
};

// Digits, "Symbole 2", "Essen und Trinken", "Symbole", "Comic-Figuren", in id order.
constexpr std::array kGroups{
    TGroup{14030, 32},  // "Symbole 2"
    TGroup{14040, 40},  // digits 0..9
    TGroup{14050, 32},  // "Essen und Trinken"
    TGroup{14060, 25},  // "Symbole"
    TGroup{14070, 32},  // "Comic-Figuren"
};

constexpr auto build_table()
{
    std::array<TPictureEntry, kGroups.size() * 10 + 1> table{};
    std::size_t n = 0;
    for (const TGroup& group : kGroups) {
        for (int i = 0; i < 10; ++i)
            table[n++] = {group.first_id + i, group.size};
    }
    table[n] = {kHelpPicture, 40};
    return table;
}

constexpr auto kTable = build_table();

}  // namespace

std::span<const TPictureEntry> picture_table()
{
    return kTable;
}

std::optional<int> picture_size(int id)
{
    const auto it = std::lower_bound(kTable.begin(), kTable.end(), id,
                                     [](const TPictureEntry& e, int key) { return e.id < key; });
    if (it == kTable.end() || it->id != id)
        return std::nullopt;
    return it->size;
}

}  // namespace raz
