/*
 * Drives the editor's Open and Save against special files, links, long names, ownership, ACLs,
 * extended attributes and staged failures, then checks what is left on disk and in the editor.
 * Most tests build a MainWindow on FakePlatform, put the chosen path in its files list, and read
 * back the errors and questions it collected. init makes a fresh platform, window and temporary
 * folder for every test row, and cleanup deletes them. Failures that need another user, a size
 * limit or a killed process run the pagesaver program beside the test binary and read its report
 * through parseChildSave. HangGuard bounds any call that could block on a pipe or device.
 */
#include "app/mainwindow.h"
#include "document/documentcommands.h"
#include "document/pagefile.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "platform/qtplatform.h"
#include "router/commandnames.h"
#include "testfiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// Ends the whole test run when a command has not come back within the limit: a hung Open or
// Save would otherwise keep the test waiting for ever.
class HangGuard
{
public:
    // Starts the watcher at once. It checks m_done every 100 ms, 300 times, so the limit is 300 ×
    // 100 ms = 30 seconds; use it as a block-scoped local around the one call it guards.
    explicit HangGuard(const char *what)
        : m_watch([this, what] {
              for (int tenth = 0; tenth < 300; ++tenth) {
                  if (m_done)
                      return;
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              }
              std::fprintf(stderr, "FAIL: %s did not come back within 30 seconds\n", what);
              // std::_Exit ends the process at once without unwinding or running destructors,
              // since the stuck main thread could never join this one; the exit code 3 marks the
              // run as failed.
              std::_Exit(3);
          })
    {
    }
    // Setting m_done before join makes the watcher return within one 100 ms sleep, so leaving the
    // guarded block costs at most that delay.
    ~HangGuard()
    {
        m_done = true;
        m_watch.join();
    }

private:
    // Declared before m_watch so it is initialized before m_watch's constructor starts the thread
    // that reads it.
    std::atomic<bool> m_done = false;
    std::thread m_watch;
};

// Uses lstat, so for a symbolic link the result describes the link itself, not what it points to;
// the tests read st_ino, st_nlink, st_uid, st_gid and st_mode from it.
struct stat statusOf(const QString &path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// False when no socket could be made there.
[[nodiscard]] bool makeSocket(const QString &path)
{
    // Binding a Unix-domain socket to a path creates the socket node in the file system; closing
    // the descriptor afterwards leaves that node in place, which is all the tests need.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    qstrncpy(address.sun_path, native.constData(), sizeof address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// Returns the tool's standard output. On a timeout after 60 seconds or a crash it returns a marker
// naming the program instead, so a comparison with the expected output fails and shows which tool
// went wrong. setfacl and setfattr print nothing on success, which is why callers compare with an
// empty string.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess child;
    child.start(program, arguments);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit)
        return u"<%1 failed>"_qs.arg(program);
    return QString::fromUtf8(child.readAllStandardOutput());
}

// What pagesaver reports: the error shown to the user (empty when saved) and the editor's text.
struct ChildSave {
    QString error;
    QString text;
};

// The report is a status line, then a text line. It is "saved\n" on success, otherwise six
// characters of marker followed by the error; then "\ntext\t", the editor's text and a closing
// newline. For "saved\ntext\tnew\n", textAt is 5, the text starts at 5 + 6 = 11, and chopping the
// newline leaves "new".
ChildSave parseChildSave(const QString &output)
{
    ChildSave result;
    const qsizetype textAt = output.lastIndexOf(u"\ntext\t"_qs);
    if (!output.startsWith(u"saved\n"_qs))
        result.error = output.mid(6, textAt - 6);
    result.text = output.mid(textAt + 6).chopped(1);
    return result;
}

// The user and group the saver runs as for Child::AnotherUser, and that files are given to when
// the test runs as root.
constexpr uid_t otherUser = 4321;
constexpr gid_t otherGroup = 4321;

// How saveInChild runs pagesaver: as otherUser, or under a file size limit.
enum class Child { AnotherUser, SizeLimit };

} // namespace

// Lets Child and Answer be held in QVariant, which QTest data columns such as the one of
// anInPlaceSaveCutShortIsOfferedAtTheNextStart need.
Q_DECLARE_METATYPE(Child)
Q_DECLARE_METATYPE(Answer)

// Open and Save against what is not an ordinary file, what an ordinary save would damage, and
// failures staged for real: another user's file, a read-only folder, a file size limit.
class TestFileSafety : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openRefusesWhatIsNotAPage_data();
    void openRefusesWhatIsNotAPage();
    void saveRefusesPipesAndSockets_data();
    void saveRefusesPipesAndSockets();
    void realSaveDialogLeavesTheReasonToTheSave_data();
    void realSaveDialogLeavesTheReasonToTheSave();
    void saveKeepsTheOtherHardLinks();
    void saveKeepsOwnerModeAndAttributes();
    void saveThroughASymbolicLink();
    void saveThroughALinkToNothing();
    void saveThroughALinkLoop();
    void saveLeavesOutTheFoldersDefaultAcl();
    void longNamesSave_data();
    void longNamesSave();
    void temporariesOfKilledSavesGo();
    void anInPlaceSaveCutShortIsOfferedAtTheNextStart_data();
    void anInPlaceSaveCutShortIsOfferedAtTheNextStart();
    void anInPlaceSaveStillGoingOnIsLeftAlone();
    void anInPlaceSaveWithoutRoomForItsBytesDoesNotStart();
    void savedByAnotherUser_data();
    void savedByAnotherUser();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void systemErrorsHaveTheirOwnReason_data();
    void systemErrorsHaveTheirOwnReason();

private:
    // Path of a name inside this test's temporary folder.
    QString path(const QString &name) const { return m_folder->filePath(name); }
    ChildSave saveInChild(Child kind, const QString &target, const QString &text);
    // Saves through pagesaver with the state folder and a fault staged by the variable; false
    // when the child was not killed though expected to be, or the other way round.
    [[nodiscard]] bool saveWithFault(const QString &variable, const QString &value, const QString &target,
                                     const QString &text, bool killed, ChildSave &result);

    // Recreated by init and deleted by cleanup for every test function and data row, so no state
    // carries over.
    FakePlatform *m_platform = nullptr;
    MainWindow *m_window = nullptr;
    QTemporaryDir *m_folder = nullptr;
};

void TestFileSafety::init()
{
    // A new folder per row, removed with everything in it when cleanup deletes it.
    m_folder = new QTemporaryDir;
    // Other users must reach the files inside.
    QFile::setPermissions(m_folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                              | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther
                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    m_platform = new FakePlatform;
    m_window = new MainWindow(*m_platform);
}

void TestFileSafety::cleanup()
{
    // Any question asked while the window is torn down gets the answer No, so teardown never waits
    // on it; the window goes before the platform it was built on.
    m_platform->answers = {Answer::No};
    delete m_window;
    delete m_platform;
    delete m_folder;
}

ChildSave TestFileSafety::saveInChild(Child kind, const QString &target, const QString &text)
{
    // pagesaver must lie in the same folder as the test binary.
    const QString saver = QCoreApplication::applicationDirPath() + u"/pagesaver"_qs;
    QString output;
    if (kind == Child::AnotherUser) {
        // setpriv switches real and effective user and group to otherUser and drops the
        // supplementary groups, so the save has only that user's rights.
        output = run(u"setpriv"_qs, {u"--reuid=%1"_qs.arg(otherUser), u"--regid=%1"_qs.arg(otherGroup),
                                     u"--clear-groups"_qs, saver, target, text});
    } else {
        // 4 blocks of 1024 bytes; the saver ignores SIGXFSZ, so the write fails with EFBIG.
        output = run(u"bash"_qs, {u"-c"_qs, u"ulimit -f 4 && exec \"$0\" \"$@\""_qs, saver, target, text});
    }
    return parseChildSave(output);
}

bool TestFileSafety::saveWithFault(const QString &variable, const QString &value, const QString &target,
                                   const QString &text, bool killed, ChildSave &result)
{
    // The variable stages the fault, and the third argument gives the saver this test's recovery
    // folder.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, value);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationDirPath() + u"/pagesaver"_qs,
                {target, text, path(u"recovery"_qs)});
    // A child still running after 60 seconds counts as a failure, whatever killed says.
    if (!child.waitForFinished(60000))
        return false;
    // A crash exit means the child was killed; result is left untouched in that case.
    if (child.exitStatus() == QProcess::CrashExit)
        return killed;
    result = parseChildSave(QString::fromUtf8(child.readAllStandardOutput()));
    return !killed;
}

// Each row names an object the test makes in its folder, or a device under /dev; reason is text
// the error must contain.
void TestFileSafety::openRefusesWhatIsNotAPage_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << u"pipe"_qs << u"命名管道"_qs;
    QTest::newRow("socket") << u"socket"_qs << u"套接字"_qs;
    QTest::newRow("endless zeros") << u"/dev/zero"_qs << u"设备"_qs;
    QTest::newRow("endless random bytes") << u"/dev/urandom"_qs << u"设备"_qs;
    QTest::newRow("larger than the limit") << u"huge.html"_qs << u"最多能打开 256 MB"_qs;
    QTest::newRow("a folder") << u"folder"_qs << u"文件夹"_qs;
}

void TestFileSafety::openRefusesWhatIsNotAPage()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    // Every row makes all of the objects, though it opens only one, so the rows share one setup.
    QCOMPARE(::mkfifo(QFile::encodeName(path(u"pipe"_qs)).constData(), 0644), 0);
    QVERIFY(makeSocket(path(u"socket"_qs)));
    QVERIFY(QDir(m_folder->path()).mkdir(u"folder"_qs));
    {
        QFile huge(path(u"huge.html"_qs));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // One byte past largestPageBytes, the smallest size that must be refused.
        QVERIFY(huge.resize(largestPageBytes + 1)); // sparse: takes no room on disk
    }
    // Device rows give absolute paths; the others are names in the temporary folder.
    const QString fullPath = target.startsWith(u'/') ? target : path(target);
    // The no-break space checks that the editor's text survives a refused Open exactly, non-ASCII
    // character included.
    m_window->editor().replaceAllText(u"<p>keep\u00A0me</p>"_qs);
    m_platform->answers = {Answer::No};
    m_platform->files = {fullPath};
    {
        // Opening a pipe with no writer, or reading a device that never ends, could block for
        // ever; the guard ends the run after 30 seconds instead.
        HangGuard guard("Open");
        m_window->commands().run(Command::open);
    }
    // Exactly one error, naming the path in native form and giving the reason, while the editor
    // still holds its text.
    QCOMPARE(m_platform->errors.size(), 1);
    QVERIFY2(m_platform->errors[0].text.contains(QDir::toNativeSeparators(fullPath)),
             qPrintable(m_platform->errors[0].text));
    QVERIFY2(m_platform->errors[0].text.contains(reason), qPrintable(m_platform->errors[0].text));
    QCOMPARE(m_window->editor().getAllText(), u"<p>keep\u00A0me</p>"_qs);
}

void TestFileSafety::saveRefusesPipesAndSockets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << u"pipe"_qs << u"命名管道"_qs;
    QTest::newRow("socket") << u"socket"_qs << u"套接字"_qs;
}

void TestFileSafety::saveRefusesPipesAndSockets()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QCOMPARE(::mkfifo(QFile::encodeName(path(u"pipe"_qs)).constData(), 0644), 0);
    QVERIFY(makeSocket(path(u"socket"_qs)));
    // Only the file-type bits are kept, to check afterwards that the pipe or socket was not
    // replaced by a regular file.
    const mode_t kindBefore = statusOf(path(target)).st_mode & S_IFMT;
    m_window->editor().replaceAllText(u"text"_qs);
    m_platform->files = {path(target)};
    {
        HangGuard guard("Save");
        // Writing to a pipe with no reader could block, hence the guard; the save must report
        // failure.
        QVERIFY(!m_window->documentCommands().saveDocument());
    }
    QCOMPARE(m_platform->errors.size(), 1);
    QVERIFY(m_platform->errors[0].text.contains(QDir::toNativeSeparators(path(target))));
    QVERIFY2(m_platform->errors[0].text.contains(reason), qPrintable(m_platform->errors[0].text));
    QCOMPARE(statusOf(path(target)).st_mode & S_IFMT, kindBefore);
    QCOMPARE(m_window->editor().getAllText(), u"text"_qs);
}

namespace {

// The fake platform, except that files are chosen in the platform's own file dialog.
class RealFileDialogPlatform : public FakePlatform
{
public:
    // Records each request as the fake does, then shows Qt's real dialog; errors and questions
    // still go to the fake.
    std::optional<QString> chooseFile(const FileDialogRequest &request) override
    {
        fileRequests.append(request);
        return m_real.chooseFile(request);
    }

private:
    QtPlatform m_real;
};

// Does in the file dialog, once it shows, what a user does: types the path and presses Enter, and
// answers "yes" to any question the dialog then asks. Whatever still shows after that is closed,
// so the test never waits on it.
class FileDialogUser : public QObject
{
public:
    // Polls every 20 ms; the timer keeps firing inside the modal loops that the dialog and its
    // questions run.
    explicit FileDialogUser(const QString &path)
        : m_path(path)
    {
        connect(&m_look, &QTimer::timeout, this, &FileDialogUser::look);
        m_look.start(20);
    }

    bool asked() const { return m_asked; }

private:
    void look()
    {
        // Only the topmost modal widget is acted on, so a question shown over the dialog is
        // answered before the dialog is looked at again.
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *question = qobject_cast<QMessageBox *>(modal)) {
            m_asked = true;
            question->button(QMessageBox::Yes)->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            // The path is typed only on the first look inside the dialog; later looks only count.
            if (++m_turnsInDialog == 1) {
                // fileNameEdit is the object name of the file name field in Qt's own file dialog.
                auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_qs);
                name->setText(m_path);
                // Pressed from outside this look, which must come again while a question shows.
                QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
            } else if (m_turnsInDialog > 100) {
                dialog->reject();
            }
        }
    }

    QString m_path;
    QTimer m_look;
    int m_turnsInDialog = 0;
    bool m_asked = false;
};

} // namespace

// asked tells whether the dialog must ask to replace the target; an empty reason means the save
// must succeed.
void TestFileSafety::realSaveDialogLeavesTheReasonToTheSave_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << u"pipe"_qs << false << u"命名管道"_qs;
    QTest::newRow("socket") << u"socket"_qs << false << u"套接字"_qs;
    QTest::newRow("a page already there") << u"page.html"_qs << true << QString();
}

// A save to what is no file ends with the save's reason, not in the dialog's question whether to
// replace it; a page already there is still asked about.
void TestFileSafety::realSaveDialogLeavesTheReasonToTheSave()
{
    QFETCH(QString, target);
    QFETCH(bool, asked);
    QFETCH(QString, reason);
    // All three targets are made in every row.
    QCOMPARE(::mkfifo(QFile::encodeName(path(u"pipe"_qs)).constData(), 0644), 0);
    QVERIFY(makeSocket(path(u"socket"_qs)));
    QVERIFY(writeFile(path(u"page.html"_qs), "old"));
    const QString fullPath = target.startsWith(u'/') ? target : path(target);
    RealFileDialogPlatform platform;
    MainWindow window(platform);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.editor().replaceAllText(u"text"_qs);
    // Made before the save runs: the dialog's modal loop starts inside run, and only this object's
    // timer acts within it.
    FileDialogUser user(fullPath);
    {
        HangGuard guard("Save through the file dialog");
        // run returns only when the dialog and the save are done, which the guard bounds.
        window.commands().run(u"save"_qs);
    }
    // The file dialog was shown exactly once.
    QCOMPARE(platform.fileRequests.size(), 1);
    QCOMPARE(user.asked(), asked);
    if (reason.isEmpty()) {
        QVERIFY(platform.errors.isEmpty());
        QCOMPARE(readFile(fullPath), QByteArray("text"));
    } else {
        QCOMPARE(platform.errors.size(), 1);
        QCOMPARE(platform.errors[0].caption, u"保存失败"_qs);
        QVERIFY(platform.errors[0].text.contains(QDir::toNativeSeparators(fullPath)));
        QVERIFY2(platform.errors[0].text.contains(reason), qPrintable(platform.errors[0].text));
    }
    QCOMPARE(window.editor().getAllText(), u"text"_qs);
    // Set before user, window and platform go out of scope in that order, so a question asked
    // while the window is destroyed is answered No.
    platform.answers = {Answer::No};
}

void TestFileSafety::saveKeepsTheOtherHardLinks()
{
    QVERIFY(writeFile(path(u"page.html"_qs), "old"));
    QCOMPARE(::link(QFile::encodeName(path(u"page.html"_qs)).constData(),
                    QFile::encodeName(path(u"other name.html"_qs)).constData()), 0);
    // Inode recorded to prove the page was written in place, not replaced by a new file.
    const ino_t inode = statusOf(path(u"page.html"_qs)).st_ino;
    m_window->editor().replaceAllText(u"new\ntext"_qs);
    m_platform->files = {path(u"page.html"_qs)};
    QVERIFY(m_window->documentCommands().saveDocument());
    // The other name sees the new bytes, with the line end saved as CR LF.
    QCOMPARE(readFile(path(u"other name.html"_qs)), QByteArray("new\r\ntext"));
    QCOMPARE(statusOf(path(u"page.html"_qs)).st_ino, inode);
    QCOMPARE(statusOf(path(u"page.html"_qs)).st_nlink, nlink_t(2));
    // The editor's text now has the same CR LF line end that was saved.
    QCOMPARE(m_window->editor().getAllText(), u"new\r\ntext"_qs);
}

void TestFileSafety::saveKeepsOwnerModeAndAttributes()
{
    if (::geteuid() != 0)
        QSKIP("giving a file to another owner needs root");
    const QString page = path(u"shared.html"_qs);
    QVERIFY(writeFile(page, "old"));
    const QByteArray native = QFile::encodeName(page);
    // Owner otherUser and a group one above otherGroup, so owner and group differ from root and
    // from each other.
    QCOMPARE(::chown(native.constData(), otherUser, otherGroup + 1), 0);
    // 02640 sets the set-group-ID bit along with rw-r-----, so the check on st_mode covers that
    // bit too.
    QCOMPARE(::chmod(native.constData(), 02640), 0);
    // An extended attribute and an ACL entry, which a new inode would not have unless the save
    // copies them.
    QCOMPARE(run(u"setfattr"_qs, {u"-n"_qs, u"user.origin"_qs, u"-v"_qs, u"team"_qs, page}), QString());
    QCOMPARE(run(u"setfacl"_qs, {u"-m"_qs, u"u:4400:rw"_qs, page}), QString());
    const struct stat before = statusOf(page);
    const QString aclBefore = run(u"getfacl"_qs, {u"-cn"_qs, page});
    // Confirms the ACL entry is there before the save.
    QVERIFY2(aclBefore.contains(u"user:4400:rw-"_qs), qPrintable(aclBefore));

    m_window->editor().replaceAllText(u"new"_qs);
    m_platform->files = {page};
    QVERIFY(m_window->documentCommands().saveDocument());
    QCOMPARE(readFile(page), QByteArray("new"));
    const struct stat after = statusOf(page);
    QVERIFY(after.st_ino != before.st_ino); // still replaced whole, as a save normally is
    // Owner, group, full mode, attribute and ACL all carry over to the new inode.
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(run(u"getfattr"_qs, {u"--only-values"_qs, u"-n"_qs, u"user.origin"_qs, page}), u"team"_qs);
    QCOMPARE(run(u"getfacl"_qs, {u"-cn"_qs, page}), aclBefore);
    // No temporary file is left beside the page.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"shared.html"_qs});
}

void TestFileSafety::saveThroughASymbolicLink()
{
    QVERIFY(QDir(m_folder->path()).mkdir(u"real"_qs));
    QVERIFY(writeFile(path(u"real/page.html"_qs), "old"));
    QVERIFY(QFile::link(path(u"real/page.html"_qs), path(u"link.html"_qs)));
    m_window->editor().replaceAllText(u"new"_qs);
    m_platform->files = {path(u"link.html"_qs)};
    QVERIFY(m_window->documentCommands().saveDocument());
    // The name stays a symbolic link, and the new bytes land in the file it points to.
    QVERIFY(QFileInfo(path(u"link.html"_qs)).isSymLink());
    QCOMPARE(readFile(path(u"real/page.html"_qs)), QByteArray("new"));
}

// A link whose file does not exist yet: Save makes that file, and the link stays a link.
void TestFileSafety::saveThroughALinkToNothing()
{
    // later.html does not exist, so link.html points at nothing.
    QVERIFY(QFile::link(path(u"later.html"_qs), path(u"link.html"_qs)));
    m_window->editor().replaceAllText(u"new"_qs);
    m_platform->files = {path(u"link.html"_qs)};
    QVERIFY(m_window->documentCommands().saveDocument());
    QVERIFY(QFileInfo(path(u"link.html"_qs)).isSymLink());
    QCOMPARE(readFile(path(u"later.html"_qs)), QByteArray("new"));
}

void TestFileSafety::saveThroughALinkLoop()
{
    // a.html and b.html point at each other, so resolving either never ends at a file.
    QVERIFY(QFile::link(path(u"b.html"_qs), path(u"a.html"_qs)));
    QVERIFY(QFile::link(path(u"a.html"_qs), path(u"b.html"_qs)));
    m_window->editor().replaceAllText(u"new"_qs);
    m_platform->files = {path(u"a.html"_qs)};
    QVERIFY(!m_window->documentCommands().saveDocument());
    QCOMPARE(m_platform->errors.size(), 1);
    QVERIFY2(m_platform->errors[0].text.contains(u"符号链接"_qs), qPrintable(m_platform->errors[0].text));
    // QDir::System is needed for links that lead nowhere to be listed; only the two links remain,
    // so no temporary was left.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{u"a.html"_qs, u"b.html"_qs}));
    QCOMPARE(m_window->editor().getAllText(), u"new"_qs);
}

// The temporary file takes the folder's default ACL; the saved file must keep only its own.
void TestFileSafety::saveLeavesOutTheFoldersDefaultAcl()
{
    const QString page = path(u"page.html"_qs);
    QVERIFY(writeFile(page, "old"));
    const QString aclBefore = run(u"getfacl"_qs, {u"-cn"_qs, page});
    // -d sets a default ACL on the folder, which files created there afterwards, such as the
    // save's temporary, inherit.
    QCOMPARE(run(u"setfacl"_qs, {u"-d"_qs, u"-m"_qs, u"u:4400:rwx"_qs, m_folder->path()}), QString());
    m_window->editor().replaceAllText(u"new"_qs);
    m_platform->files = {page};
    QVERIFY(m_window->documentCommands().saveDocument());
    QCOMPARE(readFile(page), QByteArray("new"));
    // The page's ACL equals the one it had before the folder got a default.
    QCOMPARE(run(u"getfacl"_qs, {u"-cn"_qs, page}), aclBefore);
}

void TestFileSafety::longNamesSave_data()
{
    // 255 bytes is the usual longest file name on Linux file systems. A temporary named like those
    // in temporariesOfKilledSavesGo adds a dot, a dot, eight characters and a tilde: 11 bytes.
    // Even the 245-byte name then reaches 256 and must be cut.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    const QString chinese = QString(80, u'页') + u".html"_qs; // 245 bytes
    const QString longest = QString(250, u'a') + u".html"_qs; // 255 bytes
    // The emoji is one character but two UTF-16 units and 4 UTF-8 bytes, so cutting the name must
    // not split it: 62 × 4 + 5 = 253.
    const QString outsideTheBasicPlane = QString(u"😀"_qs).repeated(62) + u".html"_qs; // 253 bytes
    QTest::newRow("80 Chinese characters, a new file") << chinese << false;
    QTest::newRow("80 Chinese characters, replaced") << chinese << true;
    QTest::newRow("255 bytes, replaced") << longest << true;
    QTest::newRow("characters of two units, replaced") << outsideTheBasicPlane << true;
}

// The temporary name beside the page is cut to fit; the page is still replaced whole.
void TestFileSafety::longNamesSave()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    const QString page = path(name);
    if (exists)
        QVERIFY(writeFile(page, "old"));
    // For a new file nothing is found, and inode is not used.
    const ino_t inode = statusOf(page).st_ino;
    m_window->editor().replaceAllText(u"new"_qs);
    m_platform->files = {page};
    QVERIFY(m_window->documentCommands().saveDocument());
    QVERIFY(m_platform->errors.isEmpty());
    QCOMPARE(readFile(page), QByteArray("new"));
    // A replaced page gets a new inode, showing it was replaced whole.
    if (exists)
        QVERIFY(statusOf(page).st_ino != inode);
    // Only the page is left, so the shortened temporary was renamed onto it.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

// A save killed before its rename leaves its temporary file beside the page. Opening the page
// removes the user's own of an hour ago; a save that may still be going on, another user's and
// another page's stay.
void TestFileSafety::temporariesOfKilledSavesGo()
{
    const QString page = path(u"page.html"_qs);
    QVERIFY(writeFile(page, "page"));
    // The five names are, in order: this page's old temporary; one left recent, as if its save
    // were still going on; one given to another user when running as root; another page's; and one
    // whose middle part is not eight hex digits.
    const QStringList names{u".page.html.0123abcd~"_qs, u".page.html.89abcdef~"_qs,
                            u".page.html.fedcba98~"_qs, u".other.html.0123abcd~"_qs,
                            u".page.html.notarand~"_qs};
    // Both access and modification times are set to two hours before now, past the hour after
    // which a temporary counts as left behind.
    const timeval twoHoursAgo{::time(nullptr) - 2 * 60 * 60, 0};
    const timeval times[2] = {twoHoursAgo, twoHoursAgo};
    for (const QString &name : names) {
        QVERIFY(writeFile(path(name), "half a page"));
        // names[1] keeps its current times.
        if (name != names[1])
            QCOMPARE(::utimes(QFile::encodeName(path(name)).constData(), times), 0);
    }
    const bool asRoot = ::geteuid() == 0;
    if (asRoot)
        QCOMPARE(::chown(QFile::encodeName(path(names[2])).constData(), otherUser, otherGroup), 0);
    // Opening the page is what sweeps its temporaries.
    QVERIFY(m_window->documentCommands().openFile(page));
    QStringList expected = names.mid(asRoot ? 1 : 0);
    expected += u"page.html"_qs;
    // Sorted to match the name order the listing below asks for.
    expected.sort();
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void TestFileSafety::anInPlaceSaveCutShortIsOfferedAtTheNextStart_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("是 finishes the save") << Answer::Yes;
    QTest::newRow("否 keeps the page as it is") << Answer::No;
}

// A page with a second link is written in place; the saver is killed half-way through that
// write. The next start names the page and finishes the save or keeps the bytes it was to hold.
void TestFileSafety::anInPlaceSaveCutShortIsOfferedAtTheNextStart()
{
    QFETCH(Answer, answer);
    const QString page = path(u"page.html"_qs);
    // 8000 bytes of 'o'; the second name below makes the saver write in place rather than replace
    // the file.
    QVERIFY(writeFile(page, QByteArray(8000, 'o')));
    QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(path(u"link.html"_qs)).constData()), 0);
    ChildSave child;
    // The variable names the page by its canonical path as the file during whose write pagesaver
    // is killed; true means the child must crash.
    QVERIFY(saveWithFault(u"PAGESAVER_KILL_WRITING"_qs, QFileInfo(page).canonicalFilePath(), page,
                          QString(6000, u'n'), true, child));
    const QByteArray damaged = readFile(page);
    // Killed after 3000 of the 6000 new bytes: 3000 'n', then the last 5000 of the old 8000 'o'.
    QCOMPARE(damaged, QByteArray(3000, 'n') + QByteArray(5000, 'o'));

    FakePlatform platform;
    platform.answers = {answer};
    MainWindow next(platform);
    // Pointing the new window at the recovery folder and then letting events run triggers its
    // start-up check for unfinished saves.
    next.keepRecoveryCopies(path(u"recovery"_qs));
    QCoreApplication::processEvents();
    QCOMPARE(platform.questions.size(), 1);
    QCOMPARE(platform.questions[0].caption, u"未完成的保存"_qs);
    QVERIFY2(platform.questions[0].text.contains(page), qPrintable(platform.questions[0].text));
    QVERIFY(platform.questions[0].text.contains(u"可能已经损坏"_qs));
    QVERIFY(platform.errors.isEmpty());
    const QStringList left = QDir(path(u"recovery"_qs)).entryList(QDir::Files | QDir::Hidden);
    if (answer == Answer::Yes) {
        // Yes finishes the write: both names, one inode, hold all 6000 new bytes, and the recovery
        // folder is emptied.
        QCOMPARE(readFile(page), QByteArray(6000, 'n'));
        QCOMPARE(readFile(path(u"link.html"_qs)), QByteArray(6000, 'n'));
        QCOMPARE(left, QStringList());
    } else {
        // No leaves the damaged page as it is and keeps one recovery copy, named in the question,
        // holding the bytes the save was to write.
        QCOMPARE(readFile(page), damaged);
        QCOMPARE(left.size(), 1);
        const QString kept = path(u"recovery/"_qs + left[0]);
        QVERIFY(platform.questions[0].text.contains(kept));
        QCOMPARE(readFile(kept), QByteArray(6000, 'n'));
    }
}

// Another editor starting while a save in place goes on sees its note locked and asks nothing.
void TestFileSafety::anInPlaceSaveStillGoingOnIsLeftAlone()
{
    const QString page = path(u"page.html"_qs);
    QVERIFY(writeFile(page, QByteArray(8000, 'o')));
    QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(path(u"link.html"_qs)).constData()), 0);
    ChildSave child;
    QVERIFY(saveWithFault(u"PAGESAVER_KILL_WRITING"_qs, QFileInfo(page).canonicalFilePath(), page,
                          QString(6000, u'n'), true, child));
    // The killed save left exactly one note ending in .unfinished in the recovery folder.
    const QStringList notes = QDir(path(u"recovery"_qs)).entryList({u"*.unfinished"_qs}, QDir::Files);
    QCOMPARE(notes.size(), 1);
    // An exclusive non-blocking flock on the note stands for a saver still at work; it is held
    // until the new window has checked.
    const int held = ::open(QFile::encodeName(path(u"recovery/"_qs + notes[0])).constData(), O_RDWR | O_CLOEXEC);
    QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);

    FakePlatform platform;
    MainWindow next(platform);
    next.keepRecoveryCopies(path(u"recovery"_qs));
    QCoreApplication::processEvents();
    ::close(held);
    // No question was asked, and the note is still there.
    QVERIFY(platform.questions.isEmpty());
    QCOMPARE(QDir(path(u"recovery"_qs)).entryList({u"*.unfinished"_qs}, QDir::Files), notes);
}

// Without its bytes put aside first, a write in place does not start, and says why.
void TestFileSafety::anInPlaceSaveWithoutRoomForItsBytesDoesNotStart()
{
    const QString page = path(u"page.html"_qs);
    QVERIFY(writeFile(page, "old"));
    QCOMPARE(::link(QFile::encodeName(page).constData(), QFile::encodeName(path(u"link.html"_qs)).constData()), 0);
    // The recovery folder must exist so the staged fault can name it by canonical path.
    QVERIFY(QDir().mkpath(path(u"recovery"_qs)));
    ChildSave child;
    // PAGESAVER_FULL stages the failure on the recovery folder; false means the child must exit
    // normally.
    QVERIFY(saveWithFault(u"PAGESAVER_FULL"_qs, QFileInfo(path(u"recovery"_qs)).canonicalFilePath(), page,
                          u"new"_qs, false, child));
    // The error gives the disk-full reason, says the file was not changed, and names the page; the
    // editor keeps the new text.
    QVERIFY2(child.error.contains(u"磁盘已满"_qs), qPrintable(child.error));
    QVERIFY(child.error.contains(u"文件没有改动"_qs));
    QVERIFY(child.error.contains(page));
    QCOMPARE(child.text, u"new"_qs);
    QCOMPARE(readFile(page), QByteArray("old"));
    // Nothing is left in the recovery folder.
    QCOMPARE(QDir(path(u"recovery"_qs)).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestFileSafety::savedByAnotherUser_data()
{
    QTest::addColumn<uid_t>("fileOwner");
    QTest::addColumn<mode_t>("fileMode");
    QTest::addColumn<mode_t>("folderMode");
    QTest::addColumn<bool>("saved");
    // The folder belongs to root; the saver runs as otherUser.
    QTest::newRow("own file in a folder the user may not write") << otherUser << mode_t(0644)
                                                                  << mode_t(0755) << true;
    QTest::newRow("root's writable file in a writable folder") << uid_t(0) << mode_t(0666)
                                                              << mode_t(0777) << true;
    // Neither the file nor the folder is writable by otherUser.
    QTest::newRow("root's file in root's folder") << uid_t(0) << mode_t(0644) << mode_t(0755) << false;
    // The folder is writable, but the file is read-only even to its owner; the save must still
    // fail rather than replace it.
    QTest::newRow("own read-only file in a writable folder") << otherUser << mode_t(0444)
                                                             << mode_t(0777) << false;
}

void TestFileSafety::savedByAnotherUser()
{
    QFETCH(uid_t, fileOwner);
    QFETCH(mode_t, fileMode);
    QFETCH(mode_t, folderMode);
    QFETCH(bool, saved);
    if (::geteuid() != 0)
        QSKIP("running a save as another user needs root");
    QVERIFY(QDir(m_folder->path()).mkdir(u"site"_qs));
    const QString page = path(u"site/page.html"_qs);
    QVERIFY(writeFile(page, "old bytes"));
    // The group id is set to the same number as the user id.
    QCOMPARE(::chown(QFile::encodeName(page).constData(), fileOwner, fileOwner), 0);
    QCOMPARE(::chmod(QFile::encodeName(page).constData(), fileMode), 0);
    QCOMPARE(::chmod(QFile::encodeName(path(u"site"_qs)).constData(), folderMode), 0);
    const struct stat before = statusOf(page);

    // The saver runs as otherUser, so its rights are that user's, not root's.
    const ChildSave child = saveInChild(Child::AnotherUser, page, u"new 文字"_qs);
    QCOMPARE(child.text, u"new 文字"_qs);
    const struct stat after = statusOf(page);
    // In every row, inode, owner and mode come out unchanged, so a save that succeeds has written
    // into the existing file in place.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_mode, before.st_mode);
    if (saved) {
        QCOMPARE(child.error, QString());
        // The saved bytes are compared raw, which fixes the encoding the saver writes as well as
        // the text.
        QCOMPARE(readFile(page), QByteArray("new \xCE\xC4\xD7\xD6"));
    } else {
        QVERIFY2(child.error.contains(u"没有权限"_qs), qPrintable(child.error));
        QVERIFY(child.error.contains(page));
        QCOMPARE(readFile(page), QByteArray("old bytes"));
    }
    // No temporary is left in the folder in any row.
    QCOMPARE(QDir(path(u"site"_qs)).entryList(QDir::Files | QDir::Hidden), QStringList{u"page.html"_qs});
}

void TestFileSafety::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("hardLinked");
    QTest::newRow("replaced whole") << false;
    QTest::newRow("written in place") << true;
}

void TestFileSafety::failedSaveKeepsTheOldFile()
{
    QFETCH(bool, hardLinked);
    const QString page = path(u"page.html"_qs);
    // 3000 bytes stay under the 4096-byte limit set by ulimit -f 4, while the 6000 new bytes go
    // past it.
    const QByteArray old(3000, 'o');
    QVERIFY(writeFile(page, old));
    if (hardLinked) {
        QCOMPARE(::link(QFile::encodeName(page).constData(),
                        QFile::encodeName(path(u"link.html"_qs)).constData()), 0);
    }
    const QString longText(6000, u'n');
    const ChildSave child = saveInChild(Child::SizeLimit, page, longText);
    QVERIFY2(child.error.contains(u"文件超出了允许的大小"_qs), qPrintable(child.error));
    QVERIFY(child.error.contains(page));
    // The reason is the saver's own text for the size limit, not a generic unknown-error message.
    QVERIFY(!child.error.contains(u"Unknown"_qs));
    QCOMPARE(child.text, longText);
    // Whether replaced whole or written in place, the old 3000 bytes are intact and no temporary
    // remains.
    QCOMPARE(readFile(page), old);
    const QStringList expected = hardLinked ? QStringList{u"link.html"_qs, u"page.html"_qs}
                                            : QStringList{u"page.html"_qs};
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), expected);
}

// The failures a save meets tell the user what to do about them; any other names its number.
void TestFileSafety::systemErrorsHaveTheirOwnReason_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("says");
    QTest::newRow("disk full") << ENOSPC << u"磁盘已满"_qs;
    QTest::newRow("quota") << EDQUOT << u"磁盘配额"_qs;
    QTest::newRow("size limit") << EFBIG << u"大小"_qs;
    QTest::newRow("permission") << EACCES << u"没有权限"_qs;
    QTest::newRow("read-only disk") << EROFS << u"只读"_qs;
    QTest::newRow("folder") << EISDIR << u"文件夹"_qs;
    // A number with no reason of its own must appear in the text as that number.
    QTest::newRow("an error without a reason of its own") << 133 << u"133"_qs;
}

void TestFileSafety::systemErrorsHaveTheirOwnReason()
{
    QFETCH(int, error);
    QFETCH(QString, says);
    // systemErrorReason maps an errno value to the text shown to the user.
    QVERIFY2(systemErrorReason(error).contains(says), qPrintable(systemErrorReason(error)));
}

// Generates main, which runs every slot above with its data rows; the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
