/*
 * Builds the main window's caption from the page's file path and modified flag, escaping
 * characters in the file name that would break the caption onto several lines or hide in it.
 */
#include "app/windowcaption.h"

#include <QFileInfo>

namespace {

constexpr QStringView productCaption = u"砚舟网页开发系统";

QString escapedName(const QString &name)
{
    QString shown;
    shown.reserve(name.size());
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        if (code == u'\n')
            shown += u"\\n";
        else if (code == u'\r')
            shown += u"\\r";
        else if (code == u'\t')
            shown += u"\\t";
        else if (code < 0x20 || code == 0x7F || c.category() == QChar::Separator_Line
                 || c.category() == QChar::Separator_Paragraph)
            shown += u"\\u%1"_qs.arg(int(code), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace

QString windowCaption(const QString &filePath, bool modified)
{
    if (filePath.isEmpty())
        return productCaption.toString();
    // Only the name is shown, not its folder: "/home/a/index.html", modified, gives "*index.html -
    // " followed by the product caption.
    return (modified ? u"*"_qs : QString()) + escapedName(QFileInfo(filePath).fileName()) + u" - "_qs
        + productCaption.toString();
}
