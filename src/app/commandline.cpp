#include "app/commandline.h"

#include "document/documentcommands.h"

void openPageGivenAtStart(DocumentCommands &document, const QStringList &arguments)
{
    // The start page is the program's own text, so nothing is lost and nothing is asked.
    if (arguments.size() > 1)
        document.openFile(arguments.at(1));
}
