#include "screen_fit.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <cmath>

namespace raz {
namespace {

// Qt keeps a window's size in the screen's device pixels, rounded, and gives it back in its
// own units, rounded again: at some scales below 100 % that is a pixel off the design's size
// (1032 at 0.89 is 918.48 device pixels; 918 of them are 1031.46), and the fixed window would
// lose its last column.
bool keeps_design_size(QSize client, int hundredths)
{
    const double scale = hundredths / 100.0;
    return (QSizeF((QSizeF(client) * scale).toSize()) / scale).toSize() == client;
}

}  // namespace

bool paints_below_one()
{
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDevicePixelRatio(0.5);
    const QPainter painter(&probe);
    return painter.deviceTransform().m11() < 1.0;
}

double fitting_scale(QSize available_px, QSize client, QMargins frame, double desktop_scale, double smallest)
{
    const QSize outer = client.grownBy(frame);
    if (outer.isEmpty())
        return desktop_scale;
    const double largest = std::min(double(available_px.width()) / outer.width(),
                                    double(available_px.height()) / outer.height());
    if (largest >= desktop_scale)
        return desktop_scale;
    // In hundredths, rounded down, so that rounding never makes the window a pixel too large:
    // the largest that keeps the design's size, or where none fits, the smallest that does.
    const int least = static_cast<int>(std::ceil(smallest * 100.0));
    const int fitting = std::max(least, static_cast<int>(std::floor(largest * 100.0)));
    int hundredths = fitting;
    while (hundredths >= least && !keeps_design_size(client, hundredths))
        --hundredths;
    if (hundredths < least) {
        hundredths = fitting;
        while (hundredths < 100 && !keeps_design_size(client, hundredths))
            ++hundredths;
    }
    return std::min(desktop_scale, hundredths / 100.0);
}

namespace {

QSize available_device_pixels(const QScreen* screen)
{
    return (QSizeF(screen->availableGeometry().size()) * screen->devicePixelRatio()).toSize();
}

}  // namespace

void fit_screens_to_window(QSize client)
{
    const double smallest = paints_below_one() ? kSmallestFittingScale : 1.0;
    for (QScreen* screen : QGuiApplication::screens()) {
        // Only Qt's own scaling can be chosen here; a platform's native one cannot.
        if (!screen->handle() || screen->handle()->devicePixelRatio() != 1.0)
            continue;
        const double desktop_scale = screen->devicePixelRatio();
        const double scale = fitting_scale(available_device_pixels(screen), client, kFrameAllowance, desktop_scale, smallest);
        // Qt's own per-screen factor, as QT_SCREEN_SCALE_FACTORS sets it; Qt 6.4 has no public
        // call for it once the application runs.
        if (scale < desktop_scale)
            QHighDpiScaling::setScreenFactor(screen, scale);
    }
}

double window_scale_within_screen(const QScreen* screen, QSize client)
{
    if (screen == nullptr)
        return 1.0;
    const double factor = screen->devicePixelRatio();
    const double scale =
        fitting_scale(available_device_pixels(screen), client, kFrameAllowance, factor, kSmallestFittingScale);
    return scale < factor ? scale / factor : 1.0;
}

}  // namespace raz
