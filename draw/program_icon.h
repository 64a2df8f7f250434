#pragma once

#include <QIcon>
#include <QImage>

namespace raz {

// The sizes at which the program's icon is made, for the window and the desktop's icon theme.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The largest size at which the icon is rendered from its small design.
inline constexpr int kSmallIconMaxSize = 24;

// The program's orange star as a transparent square image of size × size pixels. Sizes up to
// kSmallIconMaxSize are rendered from the small design, whose pixels stay crisp there; larger
// sizes from the large design. Null when the SVG does not load.
QImage render_program_icon(int size);

// The program's orange star at every size of kIconSizes, each made when first asked for: from
// the pixels built into the program where they are, else rendered.
QIcon program_icon();

}  // namespace raz
