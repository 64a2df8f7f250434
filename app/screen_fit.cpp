#include "screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <cmath>

namespace raz {

double fitting_scale(QSize available_px, QSize client, QMargins frame, double desktop_scale)
{
    const QSize outer = client.grownBy(frame);
    if (desktop_scale <= 1.0 || outer.isEmpty())
        return desktop_scale;
    const double largest = std::min(double(available_px.width()) / outer.width(),
                                    double(available_px.height()) / outer.height());
    if (largest >= desktop_scale)
        return desktop_scale;
    // In hundredths, rounded down, so that rounding never makes the window a pixel too large.
    return std::max(1.0, std::floor(largest * 100.0) / 100.0);
}

void fit_screens_to_window(QSize client)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        // Only Qt's own scaling can be chosen here; a platform's native one cannot.
        if (!screen->handle() || screen->handle()->devicePixelRatio() != 1.0)
            continue;
        const double desktop_scale = screen->devicePixelRatio();
        const QSize available_px = (QSizeF(screen->availableGeometry().size()) * desktop_scale).toSize();
        const double scale = fitting_scale(available_px, client, kFrameAllowance, desktop_scale);
        // Qt's own per-screen factor, as QT_SCREEN_SCALE_FACTORS sets it; Qt 6.4 has no public
        // call for it once the application runs.
        if (scale < desktop_scale)
            QHighDpiScaling::setScreenFactor(screen, scale);
    }
}

}  // namespace raz
