#pragma once

#include <QFont>
#include <QStringList>

namespace raz {

// Verdana at a character height in pixels; DejaVu Sans, of the same build, where Verdana is
// not installed.
QFont verdana(int pixel_size, bool bold = false, bool italic = false);

}  // namespace raz
