/*
 * Finds the user guide beside the program and opens it. help.chm is tried first through the
 * desktop, then the HTML index in the browser. When both fail, one error names each path with its
 * own reason.
 */
#include "commands/helpfile.h"

#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

QString chmPath(const QString &folder)
{
    return QDir::toNativeSeparators(QDir(folder).filePath(u"help.chm"_qs));
}

} // namespace

QString helpFilePath()
{
    return chmPath(QCoreApplication::applicationDirPath());
}

QString helpPagesPath(const QString &folder)
{
    return QDir::toNativeSeparators(QDir(folder).filePath(u"help/index.html"_qs));
}

void openHelpFile(Platform &platform)
{
    openHelpFile(platform, QCoreApplication::applicationDirPath());
}

void openHelpFile(Platform &platform, const QString &folder)
{
    const QString chm = chmPath(folder);
    const bool chmThere = QFileInfo(chm).isFile();
    if (chmThere && platform.openWithDesktop(chm))
        return;
    const QString pages = helpPagesPath(folder);
    const bool pagesThere = QFileInfo(pages).isFile();
    if (pagesThere && platform.openUrlInBrowser(QUrl::fromLocalFile(pages)))
        return;
    const QString missing = u"文件不存在"_qs;
    // For each path the reason is "file missing" when the file is absent; otherwise no program on
    // the desktop could open it.
    platform.reportError(
        u"即时帮助"_qs,
        u"无法打开帮助文件“%1”：%2。\n也无法在浏览器中打开同样内容的网页“%3”：%4。"_qs.arg(
            chm, chmThere ? u"桌面上没有阅读 CHM 文件的程序（例如 xchm 或 kchmviewer）"_qs : missing,
            pages, pagesThere ? u"桌面上没有网页浏览器"_qs : missing));
}
