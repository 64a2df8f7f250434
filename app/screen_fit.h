#pragma once

#include "panel_places.h"

#include <QMargins>
#include <QSize>

class QScreen;

namespace raz {

// The window's fixed client size, in the design's pixels.
inline constexpr QSize kWindowClientSize(kWindowWidth, kWindowHeight);

// Room a window manager's frame takes around the client area, in the design's pixels: more
// than most title bars and borders, since the real frame is known only once the window shows.
inline constexpr QMargins kFrameAllowance(6, 38, 6, 6);

// The smallest scale that a screen is given for the window where Qt paints below 100 %: the
// answer grid's cells are then 24 device pixels wide, as the browser version's cells are at
// the least. Below it the text of the control strip would be too small to read.
inline constexpr double kSmallestFittingScale = 0.6;

// Whether this Qt paints at a pixel ratio below 1. Qt 6.4's painter takes any ratio below 1
// for 1: a window on a screen scaled below 100 % would show its design at full size, cut off.
bool paints_below_one();

// The scale for a screen whose available area is available_px device pixels and which the
// desktop scales by desktop_scale. Where the window with its frame fits at the desktop's
// scale, that scale; where it does not (1366 × 768 at 125 %, a projector's 1024 × 768 at
// 100 %), the largest scale at which it fits, in hundredths at which Qt keeps the window's
// size in the design's pixels exact; but never below smallest (a screen too small even then
// gets the least such scale from smallest on: 0.62 for 0.6) and never above the desktop's own.
double fitting_scale(QSize available_px, QSize client, QMargins frame, double desktop_scale, double smallest);

// Lowers the scale of every screen on which the window would not fit at the desktop's scale,
// down to kSmallestFittingScale where Qt paints below 100 %, and otherwise to 100 %. The window
// keeps its design's geometry in its own units: the screen's factor scales it as a whole, as
// at 125 %. Needs the application object and runs before the window exists. Screens that the
// platform itself scales (Wayland, macOS) are left alone.
void fit_screens_to_window(QSize client);

// The scale at which the window with its frame fits the screen's available area, relative to
// the screen's factor: 1 where it fits at that factor, below 1 (down to kSmallestFittingScale)
// where it would need a screen's factor below 100 %, at which Qt 6.4 does not paint.
double window_scale_within_screen(const QScreen* screen, QSize client);

}  // namespace raz
