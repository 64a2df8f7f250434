/*
 * Scans the locale's short time format past its first run of hour letters and takes the character
 * behind it.
 */
#include "time_separator.h"

#include <QLocale>

QString time_separator()
{
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    const auto is_hour = [](QChar c) { return c == u'h' || c == u'H'; };
    qsizetype i = 0;
    while (i < format.size() && !is_hour(format.at(i)))
        ++i;
    while (i < format.size() && is_hour(format.at(i)))
        ++i;
    // "HH.mm" gives "."; in "h AP" a space follows the hour, so the colon below is used.
    if (i < format.size() && !format.at(i).isLetterOrNumber() && !format.at(i).isSpace())
        return QString(format.at(i));
    return QStringLiteral(":");
}
