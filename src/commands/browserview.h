#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>

class Platform;
class PrivateFolder;
class QUrl;

// The page with a base element that makes its relative links resolve against folder, a file URL
// ending in '/'. The base goes right after <head>, else after <html> or the document type, else at
// the start. A page that has a base of its own with an absolute address keeps it as it is; a
// relative one is made to resolve against folder too. A page with a UTF-16 byte order mark gets
// the base in UTF-16; any other is taken to spell its tags in ASCII bytes.
QByteArray withBaseFolder(const QByteArray &page, const QUrl &folder);

// Shows the page as it is in the editor in the desktop's browser. The browser gets a copy written
// to a new folder of its own, that only the user may enter, under the system's temporary folder,
// never through a link nor over another file; the user's file is neither
// written nor read, and relative links resolve against its folder (the home folder for a page
// never opened or saved). A style sheet is shown as it is, without a base. Copies of runs long
// past are removed.
class BrowserView
{
public:
    explicit BrowserView(Platform &platform);

    void show(const QByteArray &pageBytes, const QString &pageFile);

private:
    // A new folder for one view's copy.
    Result<PrivateFolder> copiesFolder();

    Platform &m_platform;
    bool m_pastRunsCleared = false;
};
