#include "paint_box.h"

#include "image_checks.h"

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <qpa/qplatformbackingstore.h>

#include <gtest/gtest.h>

namespace raz::testing {
namespace {

// A box whose place and pictures fall between device pixels at fractional pixel ratios
// (26 × 1.25 = 32.5, 22 × 1.25 = 27.5): on the screen it must show what an image of the box
// alone holds, moved by whole device pixels, as the panels did when they were such images.
// Run at the pixel ratios of tests/screens/ as well (see CMakeLists.txt).
TEST(PaintBoxOnScreen, ShowsWhatAnImageOfItAloneHolds)
{
    QWidget window;
    window.resize(600, 120);
    auto* box = new TPaintBox(&window);
    box->setGeometry(481, 26, 80, 80);
    QObject::connect(box, &TPaintBox::paint_requested, [](QPainter& canvas) {
        canvas.fillRect(QRect(0, 0, 80, 80), Qt::white);
        const qreal dpr = canvas.device()->devicePixelRatioF();
        QImage picture(QSize(8, 8) * dpr, QImage::Format_RGB32);
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::red);
        for (const QPoint at : {QPoint(22, 22), QPoint(50, 5), QPoint(3, 61)})
            canvas.drawImage(at, picture);
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const qreal dpr = window.devicePixelRatioF();
    QImage alone(box->size() * dpr, QImage::Format_RGB32);
    alone.setDevicePixelRatio(dpr);
    box->render(&alone);
    // What the window holds for the screen, in device pixels.
    const QImage shown = window.backingStore()->handle()->toImage();
    ASSERT_EQ(shown.size(), window.size() * dpr);
    const QPoint place(qRound(box->x() * dpr), qRound(box->y() * dpr));
    EXPECT_TRUE(same_pixels(shown.copy(QRect(place, alone.size())), alone)) << "pixel ratio " << dpr;
}

}  // namespace
}  // namespace raz::testing
