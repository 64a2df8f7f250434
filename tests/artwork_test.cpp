// The artwork as drawn: every SVG follows the house rules, and the icon's two designs are
// what the program's icon is made of.

#include "picture_table.h"
#include "program_icon.h"
#include "svg_pictures.h"

#include "image_checks.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace raz {
namespace {

// Reads each SVG only as far as its first drawing element, which must be a rect as large as the
// picture, placed at the origin.
TEST(Artwork, EverySvgBeginsWithItsFullSizeBackground)
{
    for (const TPictureEntry& e : picture_table()) {
        QFile file(picture_svg(e.id));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << e.id;
        QXmlStreamReader xml(&file);
        // The first element inside <svg> that draws anything.
        QString first;
        QXmlStreamAttributes attributes;
        int depth = 0;
        // On an SVG that draws nothing or cannot be parsed the loop ends with first still empty,
        // and the comparison with "rect" fails.
        while (first.isEmpty() && xml.readNextStartElement()) {
            if (++depth == 1)
                continue;  // <svg> itself
            // These elements draw nothing. Skipping one reads up to its end tag, so the next read
            // finds its sibling instead of stopping at that end tag.
            if (xml.name() == u"title" || xml.name() == u"desc") {
                xml.skipCurrentElement();
                continue;
            }
            first = xml.name().toString();
            attributes = xml.attributes();
        }
        EXPECT_EQ(first, "rect") << e.id;
        // Sizes are compared as text, so a width of "100%" fails even where it would cover the
        // same area.
        const QString size = QString::number(e.size);
        EXPECT_EQ(attributes.value("x").toString(), "0") << e.id;
        EXPECT_EQ(attributes.value("y").toString(), "0") << e.id;
        EXPECT_EQ(attributes.value("width").toString(), size) << e.id;
        EXPECT_EQ(attributes.value("height").toString(), size) << e.id;
    }
}

TEST(Artwork, SmallIconSizesComeFromTheSmallDesign)
{
    const QImage icon16 = render_program_icon(16);
    EXPECT_TRUE(testing::close_pixels(icon16, render_icon_svg(TIconDesign::small, 16), testing::kRecordTolerance));
    // This shows that the two designs differ by more than the tolerance at this size; otherwise
    // the check above would prove nothing.
    EXPECT_FALSE(testing::close_pixels(icon16, render_icon_svg(TIconDesign::large, 16), testing::kRecordTolerance));
}

TEST(Artwork, LargerSizesComeFromTheLargeDesign)
{
    for (const int size : kIconSizes) {
        // The bound itself still counts as small.
        if (size <= kSmallIconMaxSize)
            continue;
        EXPECT_TRUE(testing::close_pixels(render_program_icon(size), render_icon_svg(TIconDesign::large, size),
                                          testing::kRecordTolerance))
            << size;
    }
}

}  // namespace
}  // namespace raz
