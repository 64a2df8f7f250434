/*
 * Builds resource paths and SVG file names from an id or an icon design as text alone: no id is
 * checked, so 5 gives ":/records/5.qpic" whether or not that record exists.
 */
#include "picture_table.h"

namespace raz {

QString picture_record(int id)
{
    return QStringLiteral(":/records/%1.qpic").arg(id);
}

QString picture_svg_name(int id)
{
    return QStringLiteral("pictures/%1.svg").arg(id);
}

QString icon_record(TIconDesign design)
{
    return design == TIconDesign::small ? QStringLiteral(":/records/MAINICON-small.qpic")
                                        : QStringLiteral(":/records/MAINICON.qpic");
}

QString icon_svg_name(TIconDesign design)
{
    return design == TIconDesign::small ? QStringLiteral("icon/MAINICON-small.svg") : QStringLiteral("icon/MAINICON.svg");
}

}  // namespace raz
