#include "fonts.h"

namespace raz {

QFont verdana(int pixel_size, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace raz
