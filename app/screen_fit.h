#pragma once

#include <QMargins>
#include <QSize>

namespace raz {

// The window's fixed client size, in the design's pixels.
inline constexpr QSize kWindowClientSize(1032, 626);

// Room a window manager's frame takes around the client area, in the design's pixels: more
// than most title bars and borders, since the real frame is known only once the window shows.
inline constexpr QMargins kFrameAllowance(6, 38, 6, 6);

// The scale for a screen whose available area is available_px device pixels and which the
// desktop scales by desktop_scale. Where the window with its frame fits at the desktop's
// scale, that scale; where it does not, the largest scale at which it fits, but never below 1
// (a screen too small even then gets 1) and never above the desktop's own.
double fitting_scale(QSize available_px, QSize client, QMargins frame, double desktop_scale);

// Lowers the scale of every screen on which the window would not fit at the desktop's scale,
// such as 1366 × 768 at 125 %. Needs the application object and runs before the window exists.
// Screens that the platform itself scales (Wayland, macOS) are left alone.
void fit_screens_to_window(QSize client);

}  // namespace raz
