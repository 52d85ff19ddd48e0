#pragma once

#include <QStringList>

class DocumentCommands;

// The page named on the command line (the program's arguments, the program itself first) takes
// the start page's place; one that cannot be opened is reported and the start page stays.
void openPageGivenAtStart(DocumentCommands &document, const QStringList &arguments);
