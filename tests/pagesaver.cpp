// Saves a text through the real main window and reports what the user would have seen, so that
// a test can run a save under another user or under a file size limit in a child process.
//
//   pagesaver PATH TEXT
//
// Prints "saved" or "error<TAB>message", then "text<TAB>the editor's text afterwards".

#include "app/mainwindow.h"
#include "document/documentcommands.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"

#include <QApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Past a size limit a write then fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: pagesaver PATH TEXT\n");
        return 2;
    }
    FakePlatform platform;
    MainWindow window(platform);
    window.editor().replaceAllText(args[2]);
    platform.files = {args[1]};
    const bool saved = window.documentCommands().saveDocument();
    QString report = saved ? u"saved\n"_qs : u"error\t"_qs + platform.errors.value(0).text + u'\n';
    report += u"text\t"_qs + window.editor().getAllText() + u'\n';
    std::fputs(report.toUtf8().constData(), stdout);
    return 0;
}
