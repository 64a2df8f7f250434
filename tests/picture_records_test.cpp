// The program draws recorded paintings of its SVG pictures; played back at any pixel ratio,
// they look like the SVGs rendered directly.

#include "picture_renderer.h"
#include "picture_table.h"
#include "svg_pictures.h"

#include "image_checks.h"

#include <gtest/gtest.h>

namespace raz {
namespace {

TEST(PictureRecords, PlayBackAsTheirSvgsRenderAtEveryPixelRatio)
{
    TPictureRenderer pictures;
    for (const qreal dpr : {1.0, 1.25, 1.5, 2.0}) {
        int worst = 0;
        for (const TPictureEntry& e : picture_table()) {
            const QImage& played = pictures.picture(e.id, dpr);
            const int difference = testing::largest_difference(played, render_svg(picture_svg(e.id), e.size, dpr));
            EXPECT_LE(difference, testing::kRecordTolerance) << e.id << " at pixel ratio " << dpr;
            worst = std::max(worst, difference);
        }
        std::printf("pixel ratio %.2f: largest difference %d of 255\n", dpr, worst);
    }
}

TEST(PictureRecords, AreVectorsThatStaySharpWhenScaled)
{
    // The record of a disc at four times its size has edges that the enlarged 1× rendering
    // lacks: it is played as paths, not as a bitmap.
    TPictureRenderer pictures;
    const QImage& large = pictures.picture(14060, 4.0);
    const QImage& small = pictures.picture(14060, 1.0);
    EXPECT_TRUE(testing::close_pixels(large, render_svg(picture_svg(14060), 25, 4.0), testing::kRecordTolerance));
    EXPECT_GT(testing::largest_difference(large, small.scaled(large.size(), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation)),
              testing::kRecordTolerance);
}

}  // namespace
}  // namespace raz
