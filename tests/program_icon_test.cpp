#include "program_icon.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace raz {
namespace {

// The program's icon makes its sizes only when asked, from pixels rendered when building;
// whatever size, pixel ratio or mode is asked for, it is what an icon holding every size
// rendered now gives.
TEST(ProgramIcon, EveryRequestGivesWhatTheIconWithEverySizeRenderedGives)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/icon-pixels/256.argb"))) << "the built-in pixels are there";
    QIcon every_size;
    for (const int size : kIconSizes)
        every_size.addPixmap(QPixmap::fromImage(render_program_icon(size)));
    const QIcon icon = program_icon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), every_size.availableSizes());
    struct TCase {
        int size;
        qreal dpr;
        QIcon::Mode mode;
    };
    const TCase cases[] = {{16, 1, QIcon::Normal},  {24, 1, QIcon::Normal},   {48, 1, QIcon::Normal},
                           {256, 1, QIcon::Normal}, {20, 1, QIcon::Normal},   {40, 1, QIcon::Normal},
                           {100, 1, QIcon::Normal}, {512, 1, QIcon::Normal},  {12, 1, QIcon::Normal},
                           {32, 2, QIcon::Normal},  {24, 1.5, QIcon::Normal}, {32, 1, QIcon::Disabled},
                           {32, 1, QIcon::Active},  {22, 1, QIcon::Selected}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << " at " << c.dpr << ", mode " << c.mode);
        const QSize size(c.size, c.size);
        EXPECT_EQ(icon.actualSize(size, c.mode), every_size.actualSize(size, c.mode));
        const QPixmap shown = icon.pixmap(size, c.dpr, c.mode);
        const QPixmap expected = every_size.pixmap(size, c.dpr, c.mode);
        EXPECT_EQ(shown.devicePixelRatio(), expected.devicePixelRatio());
        EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32),
                  expected.toImage().convertToFormat(QImage::Format_ARGB32));
    }
}
}  // namespace
}  // namespace raz
