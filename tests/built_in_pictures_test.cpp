#include "picture_renderer.h"
#include "picture_table.h"

#include <gtest/gtest.h>

namespace raz {
namespace {

// The program carries every picture's pixels at a pixel ratio of 1, rendered when building,
// and they are exactly what playing its record gives here, on this system's Qt; the renderer
// gives the same at 1 and plays the record at other ratios.
TEST(BuiltInPictures, AreExactlyWhatTheirRecordsPlay)
{
    for (const TPictureEntry& entry : picture_table()) {
        SCOPED_TRACE(entry.id);
        const QImage built_in = built_in_picture(entry.id);
        ASSERT_FALSE(built_in.isNull()) << "no built-in pixels";
        EXPECT_EQ(built_in, played_picture(entry.id, 1.0));
    }
    TPictureRenderer renderer;
    const TPictureEntry first = picture_table().front();
    EXPECT_EQ(renderer.picture(first.id, 1.0), built_in_picture(first.id));
    const QImage doubled = renderer.picture(first.id, 2.0);
    EXPECT_EQ(doubled.width(), 2 * first.size);
    EXPECT_EQ(doubled, played_picture(first.id, 2.0));
    EXPECT_TRUE(built_in_picture(99999).isNull()) << "an unknown id";
}

}  // namespace
}  // namespace raz
