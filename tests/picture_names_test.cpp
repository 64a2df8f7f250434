/*
 * Checks the German names that picture_name gives for picture ids: each picture in the table has
 * one of its own, digits and help read as fixed words, a sample of symbols is compared by text,
 * and ids without a picture give an empty name.
 */
#include "picture_names.h"
#include "picture_sets.h"
#include "picture_ids.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace raz {
namespace {

TEST(PictureNames, EveryPictureHasItsOwnName)
{
    // Holds views, so the text behind a name must outlive the call. Two equal names would leave
    // the set smaller than the table.
    std::set<std::string_view> names;
    for (const TPictureEntry& e : picture_table()) {
        EXPECT_FALSE(picture_name(e.id).empty()) << e.id;
        names.insert(picture_name(e.id));
    }
    EXPECT_EQ(names.size(), picture_table().size()) << "a name is said for one picture only";
}

TEST(PictureNames, DigitsAreTheirNumbersAndHelpIsHilfe)
{
    for (int d = 0; d < 10; ++d)
        EXPECT_EQ(picture_name(kDigitPictureBase + d), std::to_string(d));
    EXPECT_EQ(picture_name(kHelpPicture), "Hilfe");
}

TEST(PictureNames, SymbolsAreNamedByWhatTheyShow)
{
    const struct {
        int id;
        std::string_view name;
    } cases[] = {
        {14050, "Hamburger"}, {14051, "Kirschen"},      {14056, "Käse"},       {14059, "Bierkrug"},
        {14060, "Grüner Kreis"}, {14065, "Sanduhr"},     {14069, "Schachbrett"}, {14031, "Würfel"},
        {14039, "Bruch"},     {14070, "Ente mit Schal"}, {14071, "Katze mit Glöckchen"}, {14073, "Maus mit Blume"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(picture_name(c.id), c.name) << c.id;
}

TEST(PictureNames, UnknownIdsHaveNoName)
{
    // -14050 is the hamburger's id negated, so a lookup that dropped the sign would fail here.
    for (int id : {0, 14029, 14080, 14098, 14100, -14050})
        EXPECT_TRUE(picture_name(id).empty()) << id;
}

}  // namespace
}  // namespace raz
