/*
 * Picks how a page is opened in a web browser by walking a fixed order of choices and stopping at
 * the first that gives a command. execCommandLine expands a desktop entry's Exec line for one
 * address, and chooseBrowserLaunch falls back from it to $BROWSER and then to x-www-browser.
 */
#include "platform/browserlaunch.h"

#include <QProcess>

QStringList execCommandLine(const QString &exec, const QUrl &page)
{
    QStringList command;
    for (const QString &word : QProcess::splitCommand(exec)) {
        // Upper and lower case codes both give the one address, so "firefox %U" becomes the
        // program and that address.
        if (word == u"%u" || word == u"%U")
            command << page.toString(QUrl::FullyEncoded);
        else if (word == u"%f" || word == u"%F")
            command << (page.isLocalFile() ? page.toLocalFile() : page.toString(QUrl::FullyEncoded));
        else if (word.size() == 2 && word.startsWith(u'%'))
            continue;
        else
            command << QString(word).replace(u"%%"_qs, u"%"_qs);
    }
    return command;
}

BrowserLaunch chooseBrowserLaunch(const BrowserFacts &facts, const QUrl &page)
{
    // An empty handler, or this editor's own entry, falls through to the program choices below.
    if (!facts.htmlHandler.isEmpty() && facts.htmlHandler != ownDesktopEntry)
        return {BrowserLaunch::Kind::Desktop, {}, {}};
    QStringList command = execCommandLine(facts.httpHandlerExec, page);
    if (command.isEmpty()) {
        // $BROWSER may list several programs; the first is the one to use.
        QString first = facts.browserVariable.section(u':', 0, 0).trimmed();
        const QString address = page.toString(QUrl::FullyEncoded);
        // With "%s" the address goes where it stands; otherwise it is appended, so "w3m" becomes
        // w3m followed by the address.
        if (first.contains(u"%s"_qs))
            command = QProcess::splitCommand(first.replace(u"%s"_qs, address));
        else if (!first.isEmpty())
            command = QProcess::splitCommand(first) << address;
    }
    if (command.isEmpty() && !facts.xWwwBrowser.isEmpty())
        command = {facts.xWwwBrowser, page.toString(QUrl::FullyEncoded)};
    if (command.isEmpty())
        return {};
    // The first word is the program and the rest are its arguments; with no command the result
    // stays Kind::None.
    const QString program = command.takeFirst();
    return {BrowserLaunch::Kind::Program, program, command};
}
