#pragma once

#include "document/documentcommands.h"
#include "document/mainfiledialog.h"
#include "document/page.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"

#include <QTemporaryDir>

// The page and the file commands on it, without a main window: a page, its editor, the fake
// platform, the shared file dialog and a folder for the files are all they need. Members go in
// the reverse order of their making: the page goes after its view.
struct PageFixture {
    QTemporaryDir folder;
    FakePlatform platform;
    MainFileDialog fileDialog{platform};
    Page page;
    SourceEditor editor;
    DocumentCommands commands{page, platform, fileDialog};

    PageFixture() { page.showIn(editor); }
    QString path(const QString &name) const { return folder.filePath(name); }
};
