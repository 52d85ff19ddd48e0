#pragma once

#include <QString>

class Platform;

// The user guide in the folder that holds the program file: "help.chm", and the same pages as
// HTML in the folder "help" beside it.
QString helpFilePath();
QString helpPagesPath(const QString &folder);

// "即时帮助": the guide in the desktop's CHM viewer; on a desktop without one (Debian installs
// none by default), its HTML pages in the desktop's browser; with neither, a message says why.
void openHelpFile(Platform &platform);
void openHelpFile(Platform &platform, const QString &folder);
