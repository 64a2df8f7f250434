#include "fonts.h"

#include <QFontDatabase>

namespace raz {

namespace {

// Verdana is named only where it is installed: a family that is missing costs fontconfig a
// search for its substitutes at every font engine, a good part of the start-up, and then
// ends at DejaVu Sans all the same.
const QStringList& families()
{
    static const QStringList names = QFontDatabase::hasFamily(QStringLiteral("Verdana"))
        ? QStringList{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")}
        : QStringList{QStringLiteral("DejaVu Sans")};
    return names;
}

}  // namespace

QFont verdana(int pixel_size, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(families());
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace raz
