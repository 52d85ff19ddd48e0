/*
 * Pairs the stored filter's pieces into caption and pattern list entries for a file dialog.
 */
#include "platform/filefilter.h"

QStringList fileDialogNameFilters(const QString &storedFilter)
{
    QStringList entries;
    const QStringList parts = storedFilter.split(u'|');
    // A trailing caption without patterns is skipped; "Pages|*.htm; *.html" gives "Pages (*.htm
    // *.html)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1StringView("*.*"))
                pattern = u"*"_qs;
        }
        entries << parts[i] + u" ("_qs + patterns.join(u' ') + u')';
    }
    return entries;
}
