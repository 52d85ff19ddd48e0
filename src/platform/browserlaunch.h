#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// How a page is shown in the desktop's web browser. The desktop's program for HTML files is the
// first choice, unless that program is this editor (its desktop entry declares HTML pages, so a
// user may have made it the default); then the page goes to the program for web addresses, the
// browser named by $BROWSER, or the system's x-www-browser.
struct BrowserFacts {
    QString htmlHandler;       // desktop entry id the desktop opens HTML files with, may be empty
    QString httpHandlerExec;   // Exec line of the desktop entry for http addresses, may be empty
    QString browserVariable;   // $BROWSER
    QString xWwwBrowser;       // path of x-www-browser, empty when there is none
};

struct BrowserLaunch {
    enum class Kind { Desktop, Program, None };
    Kind kind = Kind::None;
    QString program;
    QStringList arguments;
};

inline constexpr QStringView ownDesktopEntry = u"yanzhou.desktop";

BrowserLaunch chooseBrowserLaunch(const BrowserFacts &facts, const QUrl &page);

// The command line of a desktop entry's Exec value for one address: %u %U %f %F become the
// address (a local path for %f %F), other field codes are dropped. Empty when nothing is left.
QStringList execCommandLine(const QString &exec, const QUrl &page);
