#pragma once

#include <QIcon>

namespace raz {

// The program's orange star, rendered from its SVG at the usual icon sizes.
QIcon program_icon();

}  // namespace raz
