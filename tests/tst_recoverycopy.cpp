/*
 * Tests the recovery copy, a file of unsaved text that each running editor keeps in a private
 * folder beside a lock file, and that a later start offers back. Some tests call recoveryFileBytes
 * and parseRecoveryFile directly. The others start a real MainWindow on a FakePlatform with
 * keepRecoveryCopies pointed at a recovery folder inside a fresh temporary state folder. They then
 * check that folder and the platform's recorded questions and errors. Copies are written after a
 * delay, so tests wait with QTRY_ macros or waitForWrites before reading one. Files planted with
 * the prefix 999999 and an unheld or missing lock stand for a dead editor's; a lock held with
 * flock stands for a live one. Tests that change owners need root and skip otherwise.
 */
#include "app/mainwindow.h"
#include "document/page.h"
#include "document/documentcommands.h"
#include "document/pagecodec.h"
#include "document/recoverycopy.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "router/commandnames.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// The characters PageCodec::byteEscape gives for bytes 0x81, 0xFF and 0, so test text holds units
// that a copy must carry through unchanged.
QString escapedBytes()
{
    return QString(QChar(PageCodec::byteEscape(0x81))) + QChar(PageCodec::byteEscape(0xFF))
        + QChar(PageCodec::byteEscape(0));
}

// Returns nullopt both when the file cannot be opened and when it does not parse, so a missing
// copy and a damaged one look alike to callers.
std::optional<RecoveredPage> readCopy(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseRecoveryFile(file.readAll());
}

// Used as both user and group id by runAsOtherUser and by chown in the root-only tests.
constexpr uid_t otherUser = 4321;

// Runs a command as another user; false when it did not succeed.
[[nodiscard]] bool runAsOtherUser(const QStringList &command)
{
    // setpriv sets the real and effective user and group ids and drops extra groups before running
    // the command, which needs root.
    QProcess child;
    child.start(u"setpriv"_qs, QStringList{u"--reuid=%1"_qs.arg(otherUser), u"--regid=%1"_qs.arg(otherUser),
                                           u"--clear-groups"_qs} + command);
    // Returns false on a timeout after 60 seconds, a crash or a nonzero exit code.
    return child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

mode_t modeOf(const QString &path)
{
    // lstat reports a link itself rather than its target; if it fails, the zeroed struct gives a
    // mode of 0.
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode;
}

// Gives the file the modification time of that many seconds ago.
[[nodiscard]] bool makeOlder(const QString &path, int seconds)
{
    // Both entries of the array, access time then modification time, get the same past time, so
    // the order of files by age is fixed for the test.
    const timeval then{::time(nullptr) - seconds, 0};
    const timeval times[2] = {then, then};
    return ::utimes(QFile::encodeName(path).constData(), times) == 0;
}

// The three ways a recovery folder fails to be private that aFolderThatIsNotPrivateIsRefused sets
// up.
enum class Unsafe { OtherUsersFolder, WritableByOthers, Link };

} // namespace

// Lets QTest data columns hold Answer and Unsafe values.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Unsafe)

// The recovery copy through the real main window: when it is written, what it holds, when it
// goes, and the question about a copy that an editor no longer running left behind.
class TestRecoveryCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyFileKeepsEveryUnit_data();
    void copyFileKeepsEveryUnit();
    void damagedCopyFilesAreRejected_data();
    void damagedCopyFilesAreRejected();
    void unsavedTextHasACopy();
    void aCopyKeepsThePagesEncoding();
    void settledTextHasNone_data();
    void settledTextHasNone();
    void normalEndLeavesNothing_data();
    void normalEndLeavesNothing();
    void aNormalStartAsksNothing();
    void aCopyLeftBehindIsOfferedOnce_data();
    void aCopyLeftBehindIsOfferedOnce();
    void aCopyRemembersThePagesFile_data();
    void aCopyRemembersThePagesFile();
    void aPageGivenAtStartWaitsForTheCopy_data();
    void aPageGivenAtStartWaitsForTheCopy();
    void aLiveEditorsCopyIsLeftAlone();
    void aLockWithoutACopyIsCleared();
    void aDamagedCopyIsSetAside();
    void aDamagedNewestCopyGivesWayToAnOlderOne();
    void onlyTheLatestDamagedCopiesAreKept();
    void temporariesOfKilledWritesGo();
    void anUnwritableFolderIsReportedOnce();
    void aFolderThatIsNotPrivateIsRefused_data();
    void aFolderThatIsNotPrivateIsRefused();
    void aCopyNeverFollowsALinkAtItsName();
    void stateFolderFollowsXdg_data();
    void stateFolderFollowsXdg();

private:
    MainWindow &startEditor(const QStringList &arguments = {});
    QStringList filesInFolder() const;
    QString folder() const { return m_state->filePath(u"recovery"_qs); }

    // Owned by hand: init creates the folder and platform, startEditor creates the window, and
    // cleanup deletes all three.
    QTemporaryDir *m_state = nullptr;
    FakePlatform *m_platform = nullptr;
    MainWindow *m_window = nullptr;
};

void TestRecoveryCopy::init()
{
    m_state = new QTemporaryDir;
    m_platform = new FakePlatform;
}

void TestRecoveryCopy::cleanup()
{
    // Answers a close question the window may raise as it is deleted.
    m_platform->answers = {Answer::No};
    // The window goes first because it is built on the platform; deleting the null pointer left by
    // normalEndLeavesNothing does nothing.
    delete m_window;
    m_window = nullptr;
    delete m_platform;
    delete m_state;
}

MainWindow &TestRecoveryCopy::startEditor(const QStringList &arguments)
{
    // The window is shown before copies start; arguments mimic a command line, with the program's
    // name first.
    m_window = new MainWindow(*m_platform);
    m_window->show();
    m_window->keepRecoveryCopies(folder(), arguments);
    QCoreApplication::processEvents(); // the offer of a copy left behind
    return *m_window;
}

QStringList TestRecoveryCopy::filesInFolder() const
{
    // Hidden lists dot-named temporaries too, and Name sorting gives a fixed order, so .lock sorts
    // before .page for the same stem.
    return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void TestRecoveryCopy::copyFileKeepsEveryUnit_data()
{
    QTest::addColumn<QString>("text");
    // Empty text, byte escapes, a high surrogate with no partner at the end, and a character
    // outside the basic plane must all round-trip unit for unit.
    QTest::newRow("empty") << QString();
    QTest::newRow("byte escapes and no-break spaces") << u"a\u00A0"_qs + escapedBytes() + u"\n中"_qs;
    QTest::newRow("lone high surrogate at the end") << u"x"_qs + QChar(0xD800);
    QTest::newRow("outside the basic plane") << u"\U0001F600\n\n"_qs;
}

void TestRecoveryCopy::copyFileKeepsEveryUnit()
{
    QFETCH(QString, text);
    // A round trip through bytes only, with no file or window.
    const std::optional<RecoveredPage> page = parseRecoveryFile(recoveryFileBytes(text, PageEncoding::Utf16Be));
    QVERIFY(page);
    QCOMPARE(page->text, text);
    QCOMPARE(page->encoding, PageEncoding::Utf16Be);
}

void TestRecoveryCopy::damagedCopyFilesAreRejected_data()
{
    // A valid copy of some text in GBK; each row spoils it one way.
    const QByteArray whole = recoveryFileBytes(u"some text"_qs, PageEncoding::Gbk);
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    // One byte fewer or two more than the copy states must both fail, so the stated length has to
    // match exactly.
    QTest::newRow("cut short") << whole.chopped(1);
    QTest::newRow("longer than it says") << whole + "xx";
    QTest::newRow("another kind of file") << QByteArray("<html>\n\n</html>");
    // These rows edit header lines: some text is 9 UTF-16 units, which gives the units 9 line.
    QTest::newRow("no encoding") << QByteArray(whole).replace("encoding GBK\n", "");
    // The count is large enough to overflow when it is turned into a size.
    QTest::newRow("a count that overflows") << QByteArray(whole).replace("units 9", "units 4611686018427387909");
    QTest::newRow("an encoding of no page") << QByteArray(whole).replace("encoding GBK", "encoding EBCDIC");
}

void TestRecoveryCopy::damagedCopyFilesAreRejected()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!parseRecoveryFile(bytes));
}

void TestRecoveryCopy::unsavedTextHasACopy()
{
    MainWindow &window = startEditor();
    SourceEditor &editor = window.editor();
    // Nothing is written before the first change.
    QVERIFY(filesInFolder().isEmpty());
    const QString startPage = editor.plainText();
    QTest::keyClicks(&editor, u"<p>typed</p>"_qs);
    editor.insertAtSelection(u"\u00A0"_qs + escapedBytes());
    const QString path = window.recoveryCopy()->copyPath();
    // The copy appears after a delay, so the check is retried until it passes or times out.
    QTRY_VERIFY(QFile::exists(path));
    // Waits for writes to finish, so the read sees a complete file rather than one still being
    // written.
    window.recoveryCopy()->waitForWrites();
    const std::optional<RecoveredPage> page = readCopy(path);
    QVERIFY(page);
    QCOMPARE(page->text, editor.plainText());
    // A new page's encoding is GBK, and its copy records that.
    QCOMPARE(page->encoding, PageEncoding::Gbk);
    // The copy's name starts with this process's id and a dash, which ties it to its editor.
    QVERIFY(QFileInfo(path).fileName().startsWith(QString::number(QCoreApplication::applicationPid()) + u'-'));
    // The folder gives no read access to group or others.
    QCOMPARE(QFile::permissions(folder()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());

    // Undone back to the start page, the text has nothing unsaved.
    while (editor.plainText() != startPage)
        editor.sendEditCommand(SourceEditor::EditCommand::Undo);
    // Back at the start page's text, the copy is removed.
    QTRY_VERIFY(!QFile::exists(path));
    QVERIFY(m_platform->errors.isEmpty());
}

void TestRecoveryCopy::aCopyKeepsThePagesEncoding()
{
    const QString page = m_state->filePath(u"utf8.html"_qs);
    // A UTF-8 byte order mark and UTF-8 text, so the page opens as Utf8Bom.
    QVERIFY(writeFile(page, "\xEF\xBB\xBF<p>caf\xC3\xA9</p>"));
    MainWindow &window = startEditor();
    // No answers the save question raised by open.
    m_platform->answers = {Answer::No};
    m_platform->files = {page};
    window.commands().run(Command::open);
    QCOMPARE(window.page().encoding(), PageEncoding::Utf8Bom);
    window.editor().insertAtSelection(u"中"_qs);
    const QString path = window.recoveryCopy()->copyPath();
    QTRY_VERIFY(QFile::exists(path));
    window.recoveryCopy()->waitForWrites();
    QCOMPARE(readCopy(path)->encoding, PageEncoding::Utf8Bom);
    QCOMPARE(readCopy(path)->text, window.editor().plainText());

    // Saved, then changed to be saved in another encoding without a change of its text: the copy
    // keeps that choice.
    m_platform->files = {page};
    window.commands().run(Command::save);
    window.recoveryCopy()->waitForWrites();
    QTRY_VERIFY(!QFile::exists(path));
    // A change of encoding alone, with no edit to the text, brings the copy back.
    window.page().changeEncoding(PageEncoding::Utf16Le);
    QTRY_VERIFY(QFile::exists(path));
    window.recoveryCopy()->waitForWrites();
    QCOMPARE(readCopy(path)->encoding, PageEncoding::Utf16Le);
    // The copy also records the page's file.
    QCOMPARE(readCopy(path)->filePath, page);
}

void TestRecoveryCopy::settledTextHasNone_data()
{
    QTest::addColumn<QString>("command");
    // Save, open and a new ASP page each settle the text, so each must remove the copy.
    QTest::newRow("save") << QString(Command::save);
    QTest::newRow("open") << QString(Command::open);
    QTest::newRow("new asp page") << QString(Command::newAsp);
}

void TestRecoveryCopy::settledTextHasNone()
{
    QFETCH(QString, command);
    const QString page = m_state->filePath(u"page.html"_qs);
    QVERIFY(writeFile(page, "<p>on disk</p>"));
    MainWindow &window = startEditor();
    window.editor().insertAtSelection(u"unsaved"_qs);
    const QString path = window.recoveryCopy()->copyPath();
    QTRY_VERIFY(QFile::exists(path));

    // No answers any save question; page is the reply to whichever file dialog the command opens.
    m_platform->answers = {Answer::No};
    m_platform->files = {page};
    window.commands().run(command);
    QTRY_VERIFY(!QFile::exists(path));
    // The modified flag keeps its own rule: nothing clears it.
    QVERIFY(window.documentCommands().documentModified());
    // Typing after it makes a copy again, and taking the typing out brings back the settled text.
    const QString settled = window.editor().plainText();
    window.editor().insertAtSelection(u"more"_qs);
    QTRY_VERIFY(QFile::exists(path));
    QTextCursor typed = window.editor().textCursor();
    // Selects the four characters of more backwards from the caret and removes them.
    typed.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, 4);
    typed.removeSelectedText();
    QCOMPARE(window.editor().plainText(), settled);
    QTRY_VERIFY(!QFile::exists(path));
}

void TestRecoveryCopy::normalEndLeavesNothing_data()
{
    QTest::addColumn<bool>("closeWithNo");
    // Deleting the window and answering No at the close question both count as a normal end.
    QTest::newRow("window destroyed") << false;
    QTest::newRow("否 at the close question") << true;
}

void TestRecoveryCopy::normalEndLeavesNothing()
{
    QFETCH(bool, closeWithNo);
    MainWindow &window = startEditor();
    window.editor().insertAtSelection(u"unsaved"_qs);
    QTRY_VERIFY(QFile::exists(window.recoveryCopy()->copyPath()));
    if (closeWithNo) {
        m_platform->answers = {Answer::No};
        // With No, close goes ahead and returns true.
        QVERIFY(window.close());
        window.recoveryCopy()->waitForWrites();
        QVERIFY(!QFile::exists(window.recoveryCopy()->copyPath()));
        return;
    }
    // Deleting the window removes both its copy and its lock.
    delete m_window;
    m_window = nullptr;
    QCOMPARE(filesInFolder(), QStringList());
}

void TestRecoveryCopy::aNormalStartAsksNothing()
{
    MainWindow &window = startEditor();
    window.recoveryCopy()->waitForWrites();
    QVERIFY(m_platform->questions.isEmpty());
    QVERIFY(!QFileInfo::exists(folder())); // nothing written for a start page
}

void TestRecoveryCopy::aCopyLeftBehindIsOfferedOnce_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("是 brings the text back") << Answer::Yes;
    QTest::newRow("否 deletes it") << Answer::No;
}

void TestRecoveryCopy::aCopyLeftBehindIsOfferedOnce()
{
    QFETCH(Answer, answer);
    // Non-breaking space and byte escapes, stored as UTF-8, must come back unchanged.
    const QString lost = u"<p>lost\u00A0work</p>\n"_qs + escapedBytes();
    QVERIFY(QDir().mkpath(folder()));
    // A dead editor's copy: its lock file is there but nobody holds the lock.
    QVERIFY(writeFile(folder() + u"/999999-old.page"_qs, recoveryFileBytes(lost, PageEncoding::Utf8)));
    // An empty lock file that no process holds.
    QVERIFY(writeFile(folder() + u"/999999-old.lock"_qs, {}));

    m_platform->answers = {answer};
    MainWindow &window = startEditor();
    // The offer comes during startEditor, as one question with this caption.
    QCOMPARE(m_platform->questions.size(), 1);
    QCOMPARE(m_platform->questions[0].caption, u"恢复未保存的文本"_qs);
    QVERIFY(m_platform->questions[0].text.contains(u"是否恢复这些文本"_qs));
    window.recoveryCopy()->waitForWrites();

    const QString ownCopy = QFileInfo(window.recoveryCopy()->copyPath()).fileName();
    if (answer == Answer::Yes) {
        QCOMPARE(window.editor().plainText(), lost);
        QCOMPARE(window.page().encoding(), PageEncoding::Utf8);
        QVERIFY(window.page().filePath().isEmpty());
        // Still unsaved, so the save question guards it and a copy of this editor keeps it.
        QVERIFY(window.documentCommands().documentModified());
        // After Yes, only this editor's lock and copy remain; chopped(5) removes .page, whose five
        // characters leave the stem for the lock's name.
        QTRY_COMPARE(filesInFolder(), (QStringList{ownCopy.chopped(5) + u".lock"_qs, ownCopy}));
        QCOMPARE(readCopy(window.recoveryCopy()->copyPath())->text, lost);
        QCOMPARE(readCopy(window.recoveryCopy()->copyPath())->encoding, PageEncoding::Utf8);
    } else {
        QCOMPARE(window.editor().getAllText().left(6), u"<html>"_qs);
        // After No, the old copy and its lock are gone, and the window shows its start page.
        QCOMPARE(filesInFolder(), QStringList());
    }
    // Still one question: the copy is offered once.
    QCOMPARE(m_platform->questions.size(), 1);
}

void TestRecoveryCopy::aCopyRemembersThePagesFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("folderGone");
    // A name with a non-ASCII character and a space, one with a line break, and one whose folder
    // is missing.
    QTest::newRow("a page") << u"首页 page.asp"_qs << false;
    QTest::newRow("a name with a line break") << u"two\nlines.html"_qs << false;
    QTest::newRow("a folder no longer there") << u"page.html"_qs << true;
}

// The copy names the page it was taken from; after 是 the page is back with its file, so Ctrl+S
// writes there, or says why it cannot and asks for a name.
void TestRecoveryCopy::aCopyRemembersThePagesFile()
{
    QFETCH(QString, fileName);
    QFETCH(bool, folderGone);
    const QString site = m_state->filePath(u"site"_qs);
    const QString page = site + u'/' + fileName;
    // The third argument records the page's path in the copy.
    const QByteArray bytes = recoveryFileBytes(u"<p>lost</p>"_qs, PageEncoding::Utf8, page);
    QCOMPARE(parseRecoveryFile(bytes)->filePath, page);
    // The folder is made only for rows where it should exist.
    if (!folderGone)
        QVERIFY(QDir().mkpath(site));
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(writeFile(folder() + u"/999999-old.page"_qs, bytes));

    m_platform->answers = {Answer::Yes};
    MainWindow &window = startEditor();
    QCOMPARE(m_platform->questions.size(), 1);
    const QString question = m_platform->questions[0].text;
    // The question quotes the path inside curly quotes.
    QVERIFY2(question.contains(u"“%1”"_qs.arg(page)), qPrintable(question));
    // The time never breaks across lines.
    const QString time = question.section(u"最后记下于 "_qs, 1).section(u'）', 0, 0);
    QCOMPARE(time.size(), 19 + 2);
    QVERIFY(!time.contains(u' '));
    // The page is restored with its file, marked modified, and starred in the caption.
    QCOMPARE(window.page().filePath(), page);
    QVERIFY(window.page().isModified());
    QVERIFY(window.windowTitle().startsWith(u'*'));

    // Used only if the save falls back to the dialog.
    m_platform->files = {m_state->filePath(u"chosen.html"_qs)};
    window.commands().run(Command::saveToPageFile);
    // With the folder gone, the error names the path and the chosen file receives the text;
    // otherwise the page's own file does, without a dialog.
    if (folderGone) {
        QCOMPARE(m_platform->errors.size(), 1);
        QVERIFY(m_platform->errors[0].text.contains(page));
        QCOMPARE(readFile(m_state->filePath(u"chosen.html"_qs)), QByteArray("<p>lost</p>"));
    } else {
        QVERIFY(m_platform->fileRequests.isEmpty());
        QCOMPARE(readFile(page), QByteArray("<p>lost</p>"));
    }
}

void TestRecoveryCopy::aPageGivenAtStartWaitsForTheCopy_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("copy taken back") << Answer::Yes;
    QTest::newRow("copy deleted") << Answer::No;
}

void TestRecoveryCopy::aPageGivenAtStartWaitsForTheCopy()
{
    QFETCH(Answer, answer);
    const QString given = m_state->filePath(u"given.html"_qs);
    QVERIFY(writeFile(given, "<p>given</p>"));
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(writeFile(folder() + u"/999999-old.page"_qs,
                      recoveryFileBytes(u"<p>lost</p>"_qs, PageEncoding::Gbk)));
    m_platform->answers = {answer};
    // The first argument stands for the program's name; the second is the page given at start.
    MainWindow &window = startEditor({u"yanzhou"_qs, given});
    QCOMPARE(m_platform->questions.size(), 1);
    QVERIFY(m_platform->questions[0].text.contains(u"一个新页面"_qs));
    if (answer == Answer::Yes) {
        QCOMPARE(window.editor().plainText(), u"<p>lost</p>"_qs);
        // The user is told the page given was not opened and is untouched.
        QCOMPARE(m_platform->errors.size(), 1);
        QVERIFY(m_platform->errors[0].text.contains(QDir::toNativeSeparators(given)));
    } else {
        // After No, the given page opens as usual with its file.
        QCOMPARE(window.editor().plainText(), u"<p>given</p>"_qs);
        QCOMPARE(window.page().filePath(), given);
        QVERIFY(m_platform->errors.isEmpty());
    }
    // Either way the given file is left as it was.
    QCOMPARE(readFile(given), QByteArray("<p>given</p>"));
}

void TestRecoveryCopy::aLiveEditorsCopyIsLeftAlone()
{
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(writeFile(folder() + u"/1-live.page"_qs, recoveryFileBytes(u"someone else's"_qs, PageEncoding::Gbk)));
    // Holding an exclusive lock on the lock file stands for a running editor; it stays held until
    // the close at the end.
    const int lock = ::open(QFile::encodeName(folder() + u"/1-live.lock"_qs).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
    startEditor();
    QVERIFY(m_platform->questions.isEmpty());
    // Neither the live editor's copy nor its lock is touched.
    QCOMPARE(filesInFolder(), (QStringList{u"1-live.lock"_qs, u"1-live.page"_qs}));
    ::close(lock);
}

void TestRecoveryCopy::aLockWithoutACopyIsCleared()
{
    QVERIFY(QDir().mkpath(folder()));
    // A lock with no copy whose holder has gone is removed, and nothing is asked.
    QVERIFY(writeFile(folder() + u"/999999-died-early.lock"_qs, {}));
    startEditor();
    QVERIFY(m_platform->questions.isEmpty());
    QCOMPARE(filesInFolder(), QStringList());
}

void TestRecoveryCopy::aDamagedCopyIsSetAside()
{
    QVERIFY(QDir().mkpath(folder()));
    // A copy that does not parse is renamed from .page to .damaged, the error names it, and the
    // start page is shown.
    QVERIFY(writeFile(folder() + u"/999999-old.page"_qs, "not a copy"));
    MainWindow &window = startEditor();
    QVERIFY(m_platform->questions.isEmpty());
    QCOMPARE(m_platform->errors.size(), 1);
    QVERIFY(m_platform->errors[0].text.contains(folder() + u"/999999-old.page"_qs));
    QCOMPARE(filesInFolder(), QStringList{u"999999-old.damaged"_qs});
    QCOMPARE(window.editor().getAllText().left(6), u"<html>"_qs);
}

void TestRecoveryCopy::aDamagedNewestCopyGivesWayToAnOlderOne()
{
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(writeFile(folder() + u"/999998-older.page"_qs, recoveryFileBytes(u"older work"_qs, PageEncoding::Gbk)));
    // Sixty seconds older, so the damaged copy written next is the newest.
    QVERIFY(makeOlder(folder() + u"/999998-older.page"_qs, 60));
    QVERIFY(writeFile(folder() + u"/999999-newer.page"_qs, "cut sho"));
    m_platform->answers = {Answer::Yes};
    MainWindow &window = startEditor();
    // The newest is set aside with an error; the older one is offered, taken back, and then
    // removed.
    QCOMPARE(m_platform->errors.size(), 1);
    QVERIFY(m_platform->errors[0].text.contains(folder() + u"/999999-newer.page"_qs));
    QCOMPARE(m_platform->questions.size(), 1);
    QCOMPARE(window.editor().plainText(), u"older work"_qs);
    window.recoveryCopy()->waitForWrites();
    QVERIFY(filesInFolder().contains(u"999999-newer.damaged"_qs));
    QVERIFY(!filesInFolder().contains(u"999998-older.page"_qs));
}

void TestRecoveryCopy::onlyTheLatestDamagedCopiesAreKept()
{
    QVERIFY(QDir().mkpath(folder()));
    // Six damaged files aged one to six minutes, named 999991 to 999996 by age.
    for (int age = 1; age <= 6; ++age) {
        const QString aside = folder() + u"/99999%1-old.damaged"_qs.arg(age);
        QVERIFY(writeFile(aside, "damaged"));
        QVERIFY(makeOlder(aside, age * 60));
    }
    QVERIFY(writeFile(folder() + u"/999999-new.page"_qs, "damaged too"));
    startEditor();
    // The new damaged copy and the four youngest older ones stay; 999995 and 999996, five and six
    // minutes old, are removed, leaving five in all.
    QCOMPARE(filesInFolder(), (QStringList{u"999991-old.damaged"_qs, u"999992-old.damaged"_qs,
                                           u"999993-old.damaged"_qs, u"999994-old.damaged"_qs,
                                           u"999999-new.damaged"_qs}));
}

// A write killed half-way leaves its temporary file; it goes once its editor is gone, and a live
// editor's or another user's stays.
void TestRecoveryCopy::temporariesOfKilledWritesGo()
{
    QVERIFY(QDir().mkpath(folder()));
    // Temporaries follow the pattern of a dot, the copy's name, a suffix and a tilde: one of a
    // dead editor, one of a live one, and one with no lock.
    const QString dead = u".999999-dead.page.0123abcd~"_qs;
    const QString live = u".1-live.page.89abcdef~"_qs;
    const QString others = u".999998-other.page.0123abcd~"_qs;
    for (const QString &name : {dead, live, others})
        QVERIFY(writeFile(folder() + u'/' + name, "half a copy"));
    // The dead editor's lock is unheld, so it goes with its temporary.
    QVERIFY(writeFile(folder() + u"/999999-dead.lock"_qs, {}));
    const int lock = ::open(QFile::encodeName(folder() + u"/1-live.lock"_qs).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const bool asRoot = ::geteuid() == 0;
    // As root, the lockless temporary is handed to another user and must stay; otherwise it goes
    // like the dead one's.
    if (asRoot)
        QCOMPARE(::chown(QFile::encodeName(folder() + u'/' + others).constData(), otherUser, otherUser), 0);
    startEditor();
    QStringList expected{live, u"1-live.lock"_qs};
    if (asRoot)
        expected += others;
    // Sorted to match filesInFolder's name order.
    expected.sort();
    QCOMPARE(filesInFolder(), expected);
    ::close(lock);
}

void TestRecoveryCopy::anUnwritableFolderIsReportedOnce()
{
    // A plain file where the folder should be, so the folder cannot be made.
    QVERIFY(writeFile(folder(), "a file where the folder should be"));
    MainWindow &window = startEditor();
    window.editor().insertAtSelection(u"one"_qs);
    QTRY_COMPARE(m_platform->errors.size(), 1);
    QVERIFY(m_platform->errors[0].text.contains(u"恢复副本"_qs));
    window.editor().insertAtSelection(u"two"_qs);
    // Forces another write at once; processEvents then delivers any further report, and the count
    // must still be one.
    window.recoveryCopy()->writeNow();
    window.recoveryCopy()->waitForWrites();
    QCoreApplication::processEvents();
    QCOMPARE(m_platform->errors.size(), 1);
}

void TestRecoveryCopy::aFolderThatIsNotPrivateIsRefused_data()
{
    QTest::addColumn<Unsafe>("unsafe");
    QTest::newRow("another user's folder") << Unsafe::OtherUsersFolder;
    QTest::newRow("a folder others may write") << Unsafe::WritableByOthers;
    QTest::newRow("a link to a folder") << Unsafe::Link;
}

// Copies there could be read or planted by someone else: said once, nothing offered or written.
void TestRecoveryCopy::aFolderThatIsNotPrivateIsRefused()
{
    QFETCH(Unsafe, unsafe);
    // Every case sets up its folder as root, so all rows skip without it.
    if (::geteuid() != 0)
        QSKIP("making another user's folder needs root");
    switch (unsafe) {
    case Unsafe::OtherUsersFolder:
        // All Qt permission bits on the state folder, so the other user may create the recovery
        // folder inside it.
        QVERIFY(QFile::setPermissions(m_state->path(), QFileDevice::Permissions(0x7777)));
        // A private folder that belongs to another user.
        QVERIFY(runAsOtherUser({u"mkdir"_qs, u"-m"_qs, u"0700"_qs, folder()}));
        break;
    case Unsafe::WritableByOthers:
        QVERIFY(QDir().mkpath(folder()));
        QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
        break;
    case Unsafe::Link:
        QVERIFY(QDir().mkpath(m_state->filePath(u"elsewhere"_qs)));
        QVERIFY(QFile::link(m_state->filePath(u"elsewhere"_qs), folder()));
        break;
    }
    // Root can write here even into the other user's folder.
    QVERIFY(writeFile(folder() + u"/999999-planted.page"_qs, recoveryFileBytes(u"planted"_qs, PageEncoding::Gbk)));
    // The folder's listing before start, which must come out unchanged.
    const QStringList before = filesInFolder();

    MainWindow &window = startEditor();
    QVERIFY(m_platform->questions.isEmpty());
    // One error, naming the folder, and no offer of the planted copy.
    QCOMPARE(m_platform->errors.size(), 1);
    QVERIFY2(m_platform->errors[0].text.contains(u"不安全"_qs), qPrintable(m_platform->errors[0].text));
    QVERIFY(m_platform->errors[0].text.contains(folder()));
    window.editor().insertAtSelection(u"private"_qs);
    window.recoveryCopy()->writeNow();
    window.recoveryCopy()->waitForWrites();
    QCoreApplication::processEvents();
    // A forced write adds neither a second error nor a file.
    QCOMPARE(m_platform->errors.size(), 1);
    QCOMPARE(filesInFolder(), before);
}

// Someone who knows the copy's name plants a link there to a file of theirs: the copy replaces
// the link, and the file stays as it was.
void TestRecoveryCopy::aCopyNeverFollowsALinkAtItsName()
{
    MainWindow &window = startEditor();
    const QString victim = m_state->filePath(u"victim.html"_qs);
    QVERIFY(writeFile(victim, "victim's"));
    QVERIFY(QDir().mkpath(folder()));
    const QString path = window.recoveryCopy()->copyPath();
    // A link at the copy's own name points to another file.
    QVERIFY(QFile::link(victim, path));
    window.editor().insertAtSelection(u"private"_qs);
    window.recoveryCopy()->writeNow();
    window.recoveryCopy()->waitForWrites();
    // The linked-to file keeps its text, and the copy's name becomes a regular file with mode 0600
    // inside a 0700 folder.
    QCOMPARE(readFile(victim), QByteArray("victim's"));
    QCOMPARE(modeOf(path), mode_t(S_IFREG | 0600));
    QCOMPARE(modeOf(folder()), mode_t(S_IFDIR | 0700));
    QCOMPARE(readCopy(path)->text, window.editor().plainText());
    QVERIFY(m_platform->errors.isEmpty());
}

void TestRecoveryCopy::stateFolderFollowsXdg_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("expected");
    // An absolute value is used; an empty or relative value falls back to .local/state under home.
    QTest::newRow("set") << QByteArray("/var/tmp/state") << u"/var/tmp/state/yanzhou/recovery"_qs;
    QTest::newRow("unset") << QByteArray() << QDir::homePath() + u"/.local/state/yanzhou/recovery"_qs;
    QTest::newRow("relative, so ignored") << QByteArray("state")
                                          << QDir::homePath() + u"/.local/state/yanzhou/recovery"_qs;
}

void TestRecoveryCopy::stateFolderFollowsXdg()
{
    QFETCH(QByteArray, variable);
    QFETCH(QString, expected);
    // The variable is saved and restored around the call; the unset row sets it to an empty value.
    const QByteArray before = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", variable);
    const QString folder = defaultRecoveryFolder();
    // Restored before QCOMPARE, because a failed comparison returns at once and would leave the
    // variable changed.
    if (before.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", before);
    QCOMPARE(folder, expected);
}

// Builds the application and runs each private slot between init and cleanup.
QTEST_MAIN(TestRecoveryCopy)
#include "tst_recoverycopy.moc"
