#pragma once

#include <QApplication>

#include <memory>

namespace raz {

// Exit status when the program cannot open a window: no display could be opened.
inline constexpr int kExitNoDisplay = 1;

// The application object. Where the window system cannot be reached (no DISPLAY, a wrong one,
// an X server that has gone), the toolkit gives up with an abort and advice to reinstall;
// instead this says plainly that no display could be opened and ends the program with
// kExitNoDisplay.
std::unique_ptr<QApplication> start_application(int& argc, char** argv);

}  // namespace raz
