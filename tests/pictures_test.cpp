/*
 * Judges pictures by their rendered pixels, without stored reference images. The first tests each
 * make a TPictureRenderer, ask it for pictures by id and pixel ratio, and compare ids, sizes,
 * chosen pixels or pairs of pictures. The icon tests call render_program_icon for the sizes in
 * kIconSizes and judge the result by its transparency and by the opaque colours that
 * opaque_colours gathers.
 */
#include "picture_renderer.h"
#include "picture_sets.h"
#include "picture_table.h"
#include "program_icon.h"

#include "image_checks.h"


#include <gtest/gtest.h>

#include <set>

namespace raz {
namespace {

// Every id the program draws: the symbols of the four sets, the digits and the help sign.
std::set<int> ids_in_use()
{
    // Each base stands for the ten ids from base to base + 9, so a base of 14050 brings in 14050
    // to 14059.
    std::set<int> ids{kHelpPicture};
    for (int d = 0; d < 10; ++d) {
        ids.insert(kDigitPictureBase + d);
        for (int32_t base : kSymbolSetBases)
            ids.insert(base + d);
    }
    return ids;
}

TEST(Pictures, EveryIdInUseRendersAtItsExactSize)
{
    TPictureRenderer pictures;
    std::set<int> table_ids;
    for (const TPictureEntry& e : picture_table())
        table_ids.insert(e.id);
    // Equality works both ways: it fails for an id in use that the table lacks, and for a table
    // entry outside the ids in use.
    EXPECT_EQ(table_ids, ids_in_use());

    for (int id : ids_in_use()) {
        // The side in logical pixels follows from the id's range. 14065 gives 25, so its image
        // must measure 25 × 25 at ratio 1 and 50 × 50 at ratio 2, since QImage::size counts device
        // pixels.
        const int expected = id == kHelpPicture || (id >= 14040 && id <= 14049) ? 40
                             : id >= 14060 && id <= 14069                        ? 25
                                                                                 : 32;
        for (qreal dpr : {1.0, 2.0}) {
            const QImage& image = pictures.picture(id, dpr);
            EXPECT_EQ(image.size(), QSize(expected, expected) * dpr) << id << " at " << dpr;
            EXPECT_EQ(image.devicePixelRatio(), dpr);
        }
    }
}

TEST(Pictures, AnUnknownIdIsAnError)
{
    TPictureRenderer pictures;
    // 14029 and 14080 lie just outside the range 14030 to 14079, and -14050 is a valid id with its
    // sign turned.
    for (int id : {0, 14029, 14080, 14098, 14100, -14050})
        EXPECT_THROW(pictures.picture(id), TPictureError) << id;
}

TEST(Pictures, GeometricPicturesHaveTheirColoursAtTellingPixels)
{
    // qRgb sets alpha to 255, so a pixel that matches one of these is also fully opaque.
    const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0), yellow = qRgb(255, 255, 0),
               red = qRgb(255, 0, 0), lime = qRgb(0, 255, 0), blue = qRgb(0, 0, 255), olive = qRgb(128, 128, 0),
               purple = qRgb(128, 0, 128), aqua = qRgb(0, 255, 255), navy = qRgb(0, 0, 128),
               magenta = qRgb(255, 0, 255);
    // Many points stand in pairs on the two sides of an edge, so a shape shifted by one pixel
    // fails: 14061 is red at (5, 5) and white at (6, 5), 14068 turns from yellow to purple between
    // y = 9 and y = 10. In these 25-pixel pictures 12 is the middle and 24 the last row or column.
    const struct {
        int id, x, y;
        QRgb colour;
    } pixels[] = {
        {14060, 12, 12, lime},   {14060, 0, 0, white},    {14060, 24, 24, white},
        {14061, 0, 24, red},     {14061, 5, 5, red},      {14061, 6, 5, white},   {14061, 24, 0, white},
        {14062, 12, 12, blue},   {14062, 13, 12, yellow}, {14062, 0, 0, white},
        {14063, 12, 11, red},    {14063, 12, 12, white},  {14063, 12, 24, white},
        {14064, 6, 6, aqua},     {14064, 18, 6, navy},    {14064, 6, 18, navy},   {14064, 18, 18, aqua},
        {14064, 0, 0, white},
        {14065, 12, 12, yellow}, {14065, 12, 0, yellow},  {14065, 12, 24, yellow}, {14065, 0, 12, magenta},
        {14066, 0, 0, yellow},   {14066, 24, 24, yellow},
        {14067, 12, 12, white},  {14067, 13, 12, olive},  {14067, 24, 0, olive},  {14067, 0, 24, white},
        {14068, 12, 9, yellow},  {14068, 12, 10, purple}, {14068, 0, 24, purple},
        {14069, 12, 10, black},  {14069, 13, 10, yellow}, {14069, 12, 11, yellow}, {14069, 13, 11, black},
        {14069, 0, 0, black},    {14069, 24, 0, yellow},  {14069, 0, 24, yellow}, {14069, 24, 24, black},
        {14058, 0, 0, qRgb(255, 255, 247)},  // the wine's near-white background
    };
    TPictureRenderer pictures;
    for (const auto& p : pixels) {
        EXPECT_EQ(pictures.picture(p.id).pixel(p.x, p.y), p.colour)
            << p.id << " at (" << p.x << ", " << p.y << ")";
    }
}

TEST(Pictures, DigitPicturesShareTheDiscWithItsRedCrescent)
{
    TPictureRenderer pictures;
    std::set<int> ids{kHelpPicture};
    for (int d = 0; d < 10; ++d)
        ids.insert(kDigitPictureBase + d);
    for (int id : ids) {
        const QImage& image = pictures.picture(id);
        EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255)) << id << ": white corner";
        EXPECT_EQ(image.pixel(39, 0), qRgb(255, 255, 255)) << id;
        EXPECT_EQ(image.pixel(18, 5), qRgb(255, 255, 0)) << id << ": yellow disc";
        EXPECT_EQ(image.pixel(6, 18), qRgb(255, 255, 0)) << id;
        EXPECT_EQ(image.pixel(33, 33), qRgb(255, 0, 0)) << id << ": red crescent";
        EXPECT_EQ(image.pixel(38, 21), qRgb(255, 0, 0)) << id;
        // The disc touches the left and top edges; its rim there is a shade off pure yellow.
        for (const QPoint edge : {QPoint(0, 18), QPoint(18, 0)}) {
            const QRgb rim = image.pixel(edge);
            // Red and green must be full while blue may reach 15: (255, 255, 15) passes, (255,
            // 255, 16) does not.
            EXPECT_TRUE(qRed(rim) == 255 && qGreen(rim) == 255 && qBlue(rim) < 16) << id << " at " << edge.x() << ", " << edge.y();
        }
    }
}

TEST(Pictures, TheTenPicturesOfEachSetDiffer)
{
    TPictureRenderer pictures;
    for (int32_t base : {14030, 14040, 14050, 14060, 14070}) {
        for (int i = 0; i < 10; ++i) {
            // Starting at i + 1 compares each pair once and no picture with itself, which makes 45
            // pairs for a base. Pictures of different bases are not compared.
            for (int j = i + 1; j < 10; ++j) {
                EXPECT_FALSE(testing::same_pixels(pictures.picture(base + i), pictures.picture(base + j)))
                    << base + i << " and " << base + j;
            }
        }
    }
}

// Pictures with curves or diagonals, whose edges a renderer at twice the resolution draws
// differently from any enlargement of the ratio-1 rendering.
TEST(Pictures, AtPixelRatioTwoTheyAreRenderedAtFullResolution)
{
    const struct {
        int id;
        const char* what;
    } cases[] = {
        {kDigitPictureBase + 8, "digit on its disc"},
        {kHelpPicture, "help sign"},
        {14055, "illustration: sandwich"},
        {14073, "illustration: mouse"},
        {14060, "Symbole: disc"},
        {14064, "Symbole: quarters"},
    };
    TPictureRenderer pictures;
    for (const auto& c : cases) {
        const QImage& sharp = pictures.picture(c.id, 2.0);
        // Both images are used together below, so the first must stay valid after this second
        // request to the same renderer.
        const QImage& single = pictures.picture(c.id, 1.0);
        const QSize doubled = single.size() * 2;
        // The sizes must agree first, so that a difference found below lies in the pixels and not
        // in the dimensions.
        ASSERT_EQ(sharp.size(), doubled) << c.what;
        EXPECT_FALSE(testing::same_pixels(sharp, single.scaled(doubled, Qt::IgnoreAspectRatio, Qt::FastTransformation)))
            << c.what << " (" << c.id << ") is its ratio-1 rendering with every pixel doubled";
        EXPECT_FALSE(testing::same_pixels(sharp, single.scaled(doubled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)))
            << c.what << " (" << c.id << ") is its ratio-1 rendering smoothly enlarged";
    }
}

// Pixels with any transparency are left out, so edges blended into a clear background add no
// colours of their own.
std::set<QRgb> opaque_colours(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255)
                colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

TEST(ProgramIcon, EverySizeIsTheStarAtExactlyThatSize)
{
    // The probe points scale with the size by integer division: the one inside the upper point is
    // (7, 4) at size 16 and (120, 76) at size 256.
    for (const int size : kIconSizes) {
        const QImage icon = render_program_icon(size);
        ASSERT_FALSE(icon.isNull()) << size;
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
        // Transparent around the star: the corners and the gap between its two lower points.
        const int last = size - 1;
        for (const QPoint p : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last), QPoint(size / 2, last)})
            EXPECT_EQ(qAlpha(icon.pixel(p)), 0) << size << " at " << p.x() << ", " << p.y();
        // Opaque inside its upper point, and drawn in an outline and facets of several tones.
        EXPECT_EQ(qAlpha(icon.pixel(size * 47 / 100, size * 3 / 10)), 255) << size;
        EXPECT_GE(opaque_colours(icon).size(), 4u) << size;
    }
}

TEST(ProgramIcon, SmallSizesAreCrispPixelsOfTheSmallDesign)
{
    const QImage icon16 = render_program_icon(16);

    // The rendering at 16 supplies the reference colours for the other small sizes; sizes above
    // kSmallIconMaxSize are not held to them.
    const std::set<QRgb> palette = opaque_colours(icon16);
    for (const int size : kIconSizes) {
        if (size > kSmallIconMaxSize)
            continue;
        // Every pixel is either clear or one of the small design's colours: no blurred edges.
        const QImage icon = render_program_icon(size).convertToFormat(QImage::Format_ARGB32);
        int blurred = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = icon.pixel(x, y);
                // The palette holds only colours with alpha 255, so a half-transparent pixel
                // counts as blurred even when its red, green and blue match a palette colour.
                if (qAlpha(pixel) != 0 && !palette.contains(pixel))
                    ++blurred;
            }
        }
        EXPECT_EQ(blurred, 0) << size;
        // With no blurred pixel the opaque colours already lie within the palette; equality adds
        // that none of its colours is lost at this size.
        EXPECT_EQ(opaque_colours(icon), palette) << size;
    }
}

}  // namespace
}  // namespace raz
