/*
 * Looks up the display name of a picture id by binary search in a table fixed at compile time. The
 * search relies on ascending ids, which an assertion checks at each build, so a new row belongs at
 * its place in the order, not simply at the end. An id without a row yields an empty view.
 */
#include "picture_names.h"

#include "picture_ids.h"

#include <algorithm>
#include <array>
#include <utility>

namespace raz {
namespace {

// In id order, like the picture table.
constexpr std::array<std::pair<int, std::string_view>, 51> kNames{{
    // "Symbole 2"
    {14030, "Zylinder und Kegel"},
    {14031, "Würfel"},
    {14032, "Taschenrechner"},
    {14033, "Bücherstapel"},
    {14034, "Geometrie"},
    {14035, "Wurzel"},
    {14036, "Buchstaben"},
    {14037, "Molekül"},
    {14038, "Tafel"},
    {14039, "Bruch"},
    // digits
    {14040, "0"},
    {14041, "1"},
    {14042, "2"},
    {14043, "3"},
    {14044, "4"},
    {14045, "5"},
    {14046, "6"},
    {14047, "7"},
    {14048, "8"},
    {14049, "9"},
    // "Essen und Trinken"
    {14050, "Hamburger"},
    {14051, "Kirschen"},
    {14052, "Eistüte"},
    {14053, "Banane"},
    {14054, "Hotdog"},
    {14055, "Sandwich"},
    {14056, "Käse"},
    {14057, "Karotte"},
    {14058, "Rotwein"},
    {14059, "Bierkrug"},
    // "Symbole"
    {14060, "Grüner Kreis"},
    {14061, "Rotes Dreieck"},
    {14062, "Blau-gelber Kreis"},
    {14063, "Roter Halbkreis"},
    {14064, "Geviertelter Kreis"},
    {14065, "Sanduhr"},
    {14066, "Gelbes Quadrat"},
    {14067, "Olivgrünes Rechteck"},
    {14068, "Gelb-lila Quadrat"},
    {14069, "Schachbrett"},
    // "Comic-Figuren"
    {14070, "Ente mit Schal"},
    {14071, "Katze mit Glöckchen"},
    {14072, "Hund mit Halstuch"},
    {14073, "Maus mit Blume"},
    {14074, "Eule mit Buch"},
    {14075, "Krokodil"},
    {14076, "Erdmännchen mit Fernglas"},
    {14077, "Igel mit Apfel"},
    {14078, "Mädchen mit Zöpfen"},
    {14079, "Frau mit Sonnenhut"},
    {kHelpPicture, "Hilfe"},
}};

static_assert(std::is_sorted(kNames.begin(), kNames.end()), "the lookup searches by id");

}  // namespace

std::string_view picture_name(int id)
{
    // Finds the first row whose id is not below the one sought: 14045 stops at "5", 14029 at the
    // very first row, 14030.
    const auto it = std::lower_bound(kNames.begin(), kNames.end(), id,
                                     [](const auto& entry, int key) { return entry.first < key; });
    // A stop is not yet a match: an id above the last row gives end, which must not be read, and
    // 14029 gives the row of 14030.
    if (it == kNames.end() || it->first != id)
        return {};
    return it->second;
}

}  // namespace raz
