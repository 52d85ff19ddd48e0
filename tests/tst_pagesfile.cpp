/*
 * Tests how a page tied to a file on disk is captioned, saved with Ctrl+S and checked against
 * changes made outside, all through a real MainWindow built on a FakePlatform. Each test gets a
 * fresh temporary folder, platform and window from init, and cleanup tears them down window first.
 * The platform's answers and files lists are queued replies to the questions and file dialogs the
 * window raises. Its questions, errors and fileRequests lists record what the user would have
 * seen, so each test checks both the disk and those records.
 */
#include "app/mainwindow.h"
#include "app/windowcaption.h"
#include "document/documentcommands.h"
#include "document/mainfiledialog.h"
#include "document/page.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "router/commandnames.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The page's own file: Ctrl+S writes it without a dialog, the caption names it, the dialogs start
// in its folder, and another program's change to it is never overwritten without a word.
class TestPagesFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void caption_data();
    void caption();
    void captionFollowsThePage();
    void ctrlSWritesThePagesFileWithoutADialog();
    void ctrlSWithoutAFileAsksForAName();
    void ctrlSToAFileThatCannotBeWrittenSaysWhyAndAsksForAName();
    void dialogsStartInThePagesFolder();
    void aPageGivenAtStartSavesBackToItsFile();
    void anotherProgramsChangeIsAskedAbout_data();
    void anotherProgramsChangeIsAskedAbout();
    void aRemovedFileIsSaidAndMadeAgain();
    void comingBackToTheWindowTellsOfAChange_data();
    void comingBackToTheWindowTellsOfAChange();

private:
    // Every file a test touches lives in the temporary folder, so nothing outlives the test.
    QString path(const QString &name) const { return m_folder->filePath(name); }
    void open(const QString &name, const QByteArray &bytes);
    // What Ctrl+S runs (the window's keys are tried in tst_windowshortcuts).
    void pressCtrlS() { m_window->commands().run(Command::saveToPageFile); }
    // Another program writes the file: a new size and a later time, as a real writer leaves it.
    void changeOnDisk(const QString &name, const QByteArray &bytes);

    // Created in init and reset in cleanup; the window is built on the platform, so cleanup resets
    // the window before the platform.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<MainWindow> m_window;
};

void TestPagesFile::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_platform = std::make_unique<FakePlatform>();
    m_window = std::make_unique<MainWindow>(*m_platform);
}

void TestPagesFile::cleanup()
{
    // A question raised while the window is destroyed, such as one about unsaved text, gets this
    // No from the queue.
    m_platform->answers = {Answer::No};
    m_window.reset();
    m_platform.reset();
    m_folder.reset();
}

void TestPagesFile::open(const QString &name, const QByteArray &bytes)
{
    // QVERIFY in a helper only returns from the helper on failure: the failure is recorded, but
    // the calling test goes on.
    QVERIFY(writeFile(path(name), bytes));
    QVERIFY(m_window->documentCommands().openFile(path(name)));
}

void TestPagesFile::changeOnDisk(const QString &name, const QByteArray &bytes)
{
    QVERIFY(writeFile(path(name), bytes));
    QFile file(path(name));
    // setFileTime needs an open file, and ReadWrite opens it without cutting it short.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Moving the time five seconds ahead makes the change show even when the rewrite lands in the
    // same second as the open.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
}

void TestPagesFile::caption_data()
{
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("caption");
    // With no file, the modified flag adds no star: both rows expect the bare caption.
    QTest::newRow("no file") << QString() << false << u"砚舟网页开发系统"_qs;
    QTest::newRow("no file, changed") << QString() << true << u"砚舟网页开发系统"_qs;
    QTest::newRow("file") << u"/w/index.asp"_qs << false << u"index.asp - 砚舟网页开发系统"_qs;
    QTest::newRow("file, changed") << u"/w/首页.html"_qs << true << u"*首页.html - 砚舟网页开发系统"_qs;
    QTest::newRow("newline and tab") << u"/w/a\nb\tc.html"_qs << false
                                     << u"a\\nb\\tc.html - 砚舟网页开发系统"_qs;
    QTest::newRow("control character") << u"/w/a\u0001b.html"_qs << false
                                       << u"a\\u0001b.html - 砚舟网页开发系统"_qs;
}

void TestPagesFile::caption()
{
    QFETCH(QString, filePath);
    QFETCH(bool, modified);
    QFETCH(QString, caption);
    // windowCaption is a free function, so these rows need no window.
    QCOMPARE(windowCaption(filePath, modified), caption);
}

void TestPagesFile::captionFollowsThePage()
{
    QCOMPARE(m_window->windowTitle(), u"砚舟网页开发系统"_qs);
    open(u"page.html"_qs, "<p>x</p>");
    QCOMPARE(m_window->windowTitle(), u"page.html - 砚舟网页开发系统"_qs);
    QTest::keyClicks(&m_window->editor(), u"ab"_qs);
    // Typing two letters adds the star; Ctrl+S takes it away.
    QCOMPARE(m_window->windowTitle(), u"*page.html - 砚舟网页开发系统"_qs);
    pressCtrlS();
    QCOMPARE(m_window->windowTitle(), u"page.html - 砚舟网页开发系统"_qs);
    QTest::keyClick(&m_window->editor(), Qt::Key_X);
    QCOMPARE(m_window->windowTitle(), u"*page.html - 砚舟网页开发系统"_qs);
    // Undoing back to the saved text takes the star away again, so the star follows the saved
    // state and not just whether an edit happened since the save.
    m_window->editor().sendEditCommand(SourceEditor::EditCommand::Undo);
    QCOMPARE(m_window->windowTitle(), u"page.html - 砚舟网页开发系统"_qs);
    // No is queued for any save question that newHtml raises.
    m_platform->answers = {Answer::No};
    m_window->commands().run(Command::newHtml);
    QCOMPARE(m_window->windowTitle(), u"砚舟网页开发系统"_qs);
}

void TestPagesFile::ctrlSWritesThePagesFileWithoutADialog()
{
    // The page holds two non-ASCII bytes and a bare newline.
    open(u"page.html"_qs, "<p>\xCD\xF8</p>\n");
    // The caret goes to the very start, so the typed x lands before <p>.
    m_window->editor().selectRange(0, 0);
    QTest::keyClicks(&m_window->editor(), u"x"_qs);
    pressCtrlS();
    // The two bytes come back exactly as read, and the newline is written as CR LF.
    QCOMPARE(readFile(path(u"page.html"_qs)), QByteArray("x<p>\xCD\xF8</p>\r\n"));
    QVERIFY(m_platform->fileRequests.isEmpty());
    QVERIFY(m_platform->errors.isEmpty());
    QVERIFY(!m_window->page().isModified());
    // The menu's save keeps asking for a name.
    m_platform->files = {std::nullopt};
    // Ctrl+S made no file request, so the one counted here is from the menu's save.
    m_window->commands().run(Command::save);
    QCOMPARE(m_platform->fileRequests.size(), 1);
}

void TestPagesFile::ctrlSWithoutAFileAsksForAName()
{
    // With no file yet, Ctrl+S falls back to the dialog, whose reply is new.html.
    m_platform->files = {path(u"new.html"_qs)};
    pressCtrlS();
    QCOMPARE(m_platform->fileRequests.size(), 1);
    // The file holds page().bytes(), the page in its encoded form, not the editor's text.
    QCOMPARE(readFile(path(u"new.html"_qs)), m_window->page().bytes());
    QCOMPARE(m_window->page().filePath(), path(u"new.html"_qs));
    // From now on the page has its file.
    QTest::keyClick(&m_window->editor(), Qt::Key_X);
    pressCtrlS();
    // Still one request: the second Ctrl+S used the stored path.
    QCOMPARE(m_platform->fileRequests.size(), 1);
    QVERIFY(readFile(path(u"new.html"_qs)).endsWith('x'));
}

void TestPagesFile::ctrlSToAFileThatCannotBeWrittenSaysWhyAndAsksForAName()
{
    open(u"page.html"_qs, "old");
    // The file's place became a folder: nothing can be written there.
    QVERIFY(QFile::remove(path(u"page.html"_qs)));
    QVERIFY(QDir(m_folder->path()).mkdir(u"page.html"_qs));
    // No reply is queued for a question, since this case expects an error and a dialog.
    m_platform->answers = {};
    m_platform->files = {path(u"elsewhere.html"_qs)};
    pressCtrlS();
    QVERIFY(!m_platform->errors.isEmpty());
    // The error names the path with native separators.
    QVERIFY(m_platform->errors.last().text.contains(QDir::toNativeSeparators(path(u"page.html"_qs))));
    QCOMPARE(m_platform->fileRequests.size(), 1);
    // After the error, the file chosen in the dialog receives the page.
    QCOMPARE(readFile(path(u"elsewhere.html"_qs)), QByteArray("old"));
}

void TestPagesFile::dialogsStartInThePagesFolder()
{
    // Two empty replies, one for the save dialog here and one for the open dialog later.
    m_platform->files = {std::nullopt, std::nullopt};
    m_window->commands().run(Command::save);
    // With no page file, the dialog starts in the home folder.
    QCOMPARE(m_platform->fileRequests.last().folder, QDir::homePath());
    QVERIFY(QDir(m_folder->path()).mkdir(u"site"_qs));
    open(u"site/page.html"_qs, "x");
    // No answers any save question raised before the open dialog.
    m_platform->answers = {Answer::No};
    m_window->commands().run(Command::open);
    // Once site/page.html is open, the open dialog starts in site.
    QCOMPARE(m_platform->fileRequests.last().folder, path(u"site"_qs));
}

void TestPagesFile::aPageGivenAtStartSavesBackToItsFile()
{
    // Given on the command line, the page is opened as the open dialog does: the save dialog
    // offers its own name, and saving there updates the page itself.
    open(u"index.asp"_qs, "<% x %>");
    // The dialog is answered with the page's own path.
    m_platform->files = {path(u"index.asp"_qs)};
    QTest::keyClick(&m_window->editor(), Qt::Key_Y);
    m_window->commands().run(Command::save);
    // The name the dialog offers is the page's full path.
    QCOMPARE(m_platform->fileRequests.last().fileName, path(u"index.asp"_qs));
    // The typed y sits before the original text and reaches the file.
    QCOMPARE(readFile(path(u"index.asp"_qs)), QByteArray("y<% x %>"));
}

void TestPagesFile::anotherProgramsChangeIsAskedAbout_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<QString>("shown");
    // Yes overwrites the disk with mine, No reloads the disk text into the editor, and Cancel
    // leaves both as they were.
    QTest::newRow("overwrite") << Answer::Yes << QByteArray("mine") << u"mine"_qs;
    QTest::newRow("reload") << Answer::No << QByteArray("theirs\r\nappended") << u"theirs\r\nappended"_qs;
    QTest::newRow("cancel") << Answer::Cancel << QByteArray("theirs\r\nappended") << u"mine"_qs;
}

void TestPagesFile::anotherProgramsChangeIsAskedAbout()
{
    QFETCH(Answer, answer);
    QFETCH(QByteArray, onDisk);
    QFETCH(QString, shown);
    open(u"page.html"_qs, "theirs");
    m_window->editor().selectAllText();
    // Replacing all the text makes the editor differ from the file before the outside change.
    m_window->editor().insertAtSelection(u"mine"_qs);
    changeOnDisk(u"page.html"_qs, "theirs\r\nappended");
    m_platform->answers = {answer};
    pressCtrlS();
    // Exactly one question, naming the file, whatever the answer.
    QCOMPARE(m_platform->questions.size(), 1);
    QVERIFY(m_platform->questions.first().text.contains(QDir::toNativeSeparators(path(u"page.html"_qs))));
    QCOMPARE(readFile(path(u"page.html"_qs)), onDisk);
    QCOMPARE(m_window->editor().getAllText(), shown);
    // None of the three answers opens a file dialog.
    QVERIFY(m_platform->fileRequests.isEmpty());
}

void TestPagesFile::aRemovedFileIsSaidAndMadeAgain()
{
    open(u"page.html"_qs, "text");
    QVERIFY(QFile::remove(path(u"page.html"_qs)));
    pressCtrlS();
    QCOMPARE(m_platform->errors.size(), 1);
    QVERIFY(m_platform->errors.first().text.contains(u"已被删除或移走"_qs));
    // The error is given and the file is still written, so it exists again with the page's text.
    QCOMPARE(readFile(path(u"page.html"_qs)), QByteArray("text"));
}

void TestPagesFile::comingBackToTheWindowTellsOfAChange_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("shown");
    // Without typing, Yes reloads and No keeps mine; with typing, the edited text stays even with
    // Yes queued.
    QTest::newRow("unchanged page, reload") << false << Answer::Yes << u"theirs"_qs;
    QTest::newRow("unchanged page, keep") << false << Answer::No << u"mine"_qs;
    QTest::newRow("unsaved changes kept") << true << Answer::Yes << u"minez"_qs;
}

void TestPagesFile::comingBackToTheWindowTellsOfAChange()
{
    QFETCH(bool, typed);
    QFETCH(Answer, answer);
    QFETCH(QString, shown);
    open(u"page.html"_qs, "mine");
    if (typed) {
        // Puts the caret after the four letters of mine, so Z makes minez.
        m_window->editor().selectRange(4, 0);
        QTest::keyClick(&m_window->editor(), Qt::Key_Z);
    }
    changeOnDisk(u"page.html"_qs, "theirs");
    m_platform->answers = {answer};
    // Stands for the window being activated again.
    m_window->documentCommands().checkPageFileOnDisk();
    QCOMPARE(m_window->editor().getAllText(), shown);
    // Questions and errors are counted together, so one message of either kind passes.
    QCOMPARE(m_platform->questions.size() + m_platform->errors.size(), 1);
    // Told once: coming back again says nothing more.
    m_window->documentCommands().checkPageFileOnDisk();
    QCOMPARE(m_platform->questions.size() + m_platform->errors.size(), 1);
}

// Builds the application and runs each private slot, with init before and cleanup after each test.
QTEST_MAIN(TestPagesFile)
#include "tst_pagesfile.moc"
