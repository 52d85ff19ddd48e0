// Saves a text through the real main window and reports what the user would have seen, so that
// a test can run a save under another user or under a file size limit in a child process.
//
//   pagesaver PATH TEXT [STATE-FOLDER]
//
// Prints "saved" or "error<TAB>message", then "text<TAB>the editor's text afterwards". With a
// state folder the editor keeps its recovery copies and unfinished saves there.
//
// Faults are staged behind the file layer, where its writes reach the system:
//   PAGESAVER_KILL_WRITING=FILE  the first write to FILE writes half its bytes, then the process
//                                is killed
//   PAGESAVER_FULL=FOLDER        every write to a file in FOLDER fails: the disk is full

#include "app/mainwindow.h"
#include "document/documentcommands.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"

#include <QApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QByteArray pathOf(int fd)
{
    char path[4096];
    const ssize_t size = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(),
                                    path, sizeof path);
    return size > 0 ? QByteArray(path, size) : QByteArray();
}

} // namespace

// Takes the place of the system's pwrite for the file layer linked into this program.
extern "C" ssize_t pwrite(int fd, const void *data, size_t size, off_t offset)
{
    const QByteArray path = pathOf(fd);
    const QByteArray full = qgetenv("PAGESAVER_FULL");
    if (!full.isEmpty() && path.startsWith(full + '/')) {
        errno = ENOSPC;
        return -1;
    }
    const QByteArray killed = qgetenv("PAGESAVER_KILL_WRITING");
    if (!killed.isEmpty() && path == killed) {
        ::syscall(SYS_pwrite64, fd, data, size / 2, offset);
        std::raise(SIGKILL);
    }
    return ::syscall(SYS_pwrite64, fd, data, size, offset);
}

int main(int argc, char *argv[])
{
    // Past a size limit a write then fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 && args.size() != 4) {
        std::fprintf(stderr, "usage: pagesaver PATH TEXT [STATE-FOLDER]\n");
        return 2;
    }
    FakePlatform platform;
    MainWindow window(platform);
    if (args.size() == 4)
        window.keepRecoveryCopies(args[3]);
    window.editor().replaceAllText(args[2]);
    platform.files = {args[1]};
    const bool saved = window.documentCommands().saveDocument();
    QString report = saved ? u"saved\n"_qs : u"error\t"_qs + platform.errors.value(0).text + u'\n';
    report += u"text\t"_qs + window.editor().getAllText() + u'\n';
    std::fputs(report.toUtf8().constData(), stdout);
    return 0;
}
