/*
 * Tests a Page with its SourceEditor and the DocumentCommands on it, through a PageFixture that
 * the test makes new before every test function and drops afterwards. The fixture's FakePlatform
 * answers the save question and the file dialog from queues that a test fills first, and records
 * questions and errors. The tests follow the modified flag and its signal through open, new, save,
 * undo and redo, keep format changes apart from text changes, check the path and encoding that
 * open, save and new leave on the page, go through the four answers to the save question, and
 * cover a page without an editor and a page restored from text.
 */
#include "document/documentcommands.h"
#include "document/mainfiledialog.h"
#include "document/page.h"
#include "document/pages.h"
#include "editor/fontrecord.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "pagefixture.h"
#include "producttexts.h"
#include "testfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The page and the file commands on it, without a main window: a page, its editor, the fake
// platform and the shared file dialog are all they need.
class TestPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void modifiedStateFollowsTheUsersChanges_data();
    void modifiedStateFollowsTheUsersChanges();
    void aFormatChangeIsNoTextChange();
    void openNewAndSaveSetFileAndEncoding();
    void saveQuestion_data();
    void saveQuestion();
    void aPageWithoutAViewTakesTheNewPageWhole();
    void restoredTextIsModifiedAndHasNoFile();

private:
    // Forwards to the fixture for a file name inside its directory.
    QString path(const QString &name) const { return m_f->path(name); }

    // Held by pointer so that init and cleanup can make and drop a whole fixture for each test.
    std::unique_ptr<PageFixture> m_f;
};

void TestPage::init()
{
    // QTest runs init before every test function and every data row, so answers, files and errors
    // queued by one row never reach the next.
    m_f = std::make_unique<PageFixture>();
}

void TestPage::cleanup()
{
    m_f.reset();
}

void TestPage::modifiedStateFollowsTheUsersChanges_data()
{
    QTest::addColumn<QString>("settledBy");
    QTest::newRow("open") << u"open"_qs;
    QTest::newRow("new") << u"new"_qs;
    QTest::newRow("save") << u"save"_qs;
}

// Each of the three ways to settle the page must clear the modified flag with exactly one
// modifiedChanged(false).
void TestPage::modifiedStateFollowsTheUsersChanges()
{
    QFETCH(QString, settledBy);
    QVERIFY(writeFile(path(u"in.html"_qs), "<p>x</p>"));
    // Typing first makes the page modified, so settling has a change from true to false to signal.
    m_f->editor.insertAtSelection(u"typed before"_qs);
    QVERIFY(m_f->page.isModified());

    QSignalSpy modified(&m_f->page, &Page::modifiedChanged);
    if (settledBy == u"open") {
        QVERIFY(m_f->commands.openFile(path(u"in.html"_qs)));
    } else if (settledBy == u"new") {
        // No to the save question lets newDocument go on without writing the typed text.
        m_f->platform.answers = {Answer::No};
        m_f->commands.newDocument(DocumentCommands::PageKind::Css);
    } else {
        // The file dialog is answered with out.html, which saveDocument writes to.
        m_f->platform.files = {path(u"out.html"_qs)};
        QVERIFY(m_f->commands.saveDocument());
    }
    QVERIFY(!m_f->page.isModified());
    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.last().first().toBool(), false);

    QTest::keyClicks(&m_f->editor, u"ab"_qs);
    QVERIFY(m_f->page.isModified());
    // Undoing back to the settled text takes the changes away; redo brings them back.
    while (m_f->editor.canUndo() && m_f->page.isModified())
        m_f->editor.sendEditCommand(SourceEditor::EditCommand::Undo);
    QVERIFY(!m_f->page.isModified());
    // Redo after undoing back to the settled text makes the page modified again.
    m_f->editor.redo();
    QVERIFY(m_f->page.isModified());
    // The flag of the save question is another thing: nothing clears it.
    QVERIFY(m_f->commands.documentModified());
}

void TestPage::aFormatChangeIsNoTextChange()
{
    m_f->editor.insertAtSelection(u"abc\r\ndef"_qs);
    // Settling makes the current text the baseline that the modified flag and byteCount start
    // from.
    m_f->page.settle();
    const qsizetype bytes = m_f->page.byteCount();
    QSignalSpy textChanges(&m_f->page, &Page::textChanged);
    m_f->editor.selectAllText();
    FontRecord format = m_f->editor.getSelectionFormat();
    format.size = 20;
    format.effects = FontRecord::Bold;
    format.colour = 0x00123456;
    // Size, bold and colour all change on the whole text, yet no textChanged may follow and the
    // byte count must stay.
    m_f->editor.setSelectionFormat(format);
    QCOMPARE(textChanges.size(), 0);
    QCOMPARE(m_f->page.byteCount(), bytes);
    // The format did change, and a text change right after it is heard again.
    QCOMPARE(m_f->editor.getSelectionFormat().size, 20);
    // The whole text is still selected, so "x" replaces "abc\r\ndef" and the page holds one byte.
    m_f->editor.insertAtSelection(u"x"_qs);
    QCOMPARE(textChanges.size(), 1);
    QCOMPARE(m_f->page.byteCount(), 1);
}

void TestPage::openNewAndSaveSetFileAndEncoding()
{
    // The file is UTF-8 without a mark, and open is expected to pick Utf8 for it.
    QVERIFY(writeFile(path(u"utf8.html"_qs), "<p>\xE7\xBD\x91\xE9\xA1\xB5</p>"));
    QSignalSpy fileChanges(&m_f->page, &Page::fileChanged);
    QVERIFY(m_f->commands.openFile(path(u"utf8.html"_qs)));
    QCOMPARE(m_f->page.filePath(), path(u"utf8.html"_qs));
    QCOMPARE(m_f->page.encoding(), PageEncoding::Utf8);
    QCOMPARE(m_f->page.plainText(), u"<p>网页</p>"_qs);
    QCOMPARE(fileChanges.size(), 1);

    // Save writes the page's own encoding and the page belongs to the new file afterwards.
    m_f->editor.selectRange(m_f->editor.textLength(), 0);
    m_f->editor.insertAtSelection(u"\r\n编辑"_qs);
    m_f->platform.files = {path(u"saved.html"_qs)};
    QVERIFY(m_f->commands.saveDocument());
    QCOMPARE(readFile(path(u"saved.html"_qs)),
             QByteArray("<p>\xE7\xBD\x91\xE9\xA1\xB5</p>\r\n\xE7\xBC\x96\xE8\xBE\x91"));
    QCOMPARE(m_f->page.filePath(), path(u"saved.html"_qs));
    // After the save, byteCount equals the size of the written file.
    QCOMPARE(m_f->page.byteCount(), readFile(path(u"saved.html"_qs)).size());
    QCOMPARE(fileChanges.size(), 2);

    m_f->platform.answers = {Answer::No};
    // No to the save question lets the new ASP page replace the edited text without saving it.
    m_f->commands.newDocument(DocumentCommands::PageKind::Asp);
    // The new page is the ASP template, has no file and is GBK; its file change is the third
    // signal.
    QCOMPARE(m_f->editor.getAllText(), u"<%\r\n\r\n%>"_qs);
    QVERIFY(m_f->page.filePath().isEmpty());
    QCOMPARE(m_f->page.encoding(), PageEncoding::Gbk);
    QCOMPARE(fileChanges.size(), 3);
    // The new page is typed in: the caret is after it.
    QCOMPARE(m_f->editor.selectionStart(), m_f->editor.textLength());

    // A failed open says why, naming the file, and leaves the page as it was.
    QVERIFY(!m_f->commands.openFile(path(u"missing.html"_qs)));
    // Exactly one error is reported, and it must name the file, while the text and fileChanged
    // count stay as they were.
    QCOMPARE(m_f->platform.errors.size(), 1);
    QVERIFY(m_f->platform.errors.first().text.contains(u"missing.html"_qs));
    QCOMPARE(m_f->editor.getAllText(), u"<%\r\n\r\n%>"_qs);
    QCOMPARE(fileChanges.size(), 3);
}

void TestPage::saveQuestion_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("saveChosen");
    QTest::addColumn<bool>("stops");
    QTest::addColumn<bool>("written");
    // confirmSaveIfModified returns true when the caller must stop: Yes with a file chosen saves
    // and goes on, Yes with the file dialog cancelled stops unwritten, No goes on unwritten,
    // Cancel stops.
    QTest::newRow("yes, saved") << Answer::Yes << true << false << true;
    QTest::newRow("yes, save cancelled") << Answer::Yes << false << true << false;
    QTest::newRow("no") << Answer::No << false << false << false;
    QTest::newRow("cancel") << Answer::Cancel << false << true << false;
}

void TestPage::saveQuestion()
{
    QFETCH(Answer, answer);
    QFETCH(bool, saveChosen);
    QFETCH(bool, stops);
    QFETCH(bool, written);
    m_f->editor.insertAtSelection(u"text"_qs);
    m_f->platform.answers = {answer};
    // The file dialog queue is filled in every row; only the Yes rows get as far as the dialog.
    if (saveChosen)
        m_f->platform.files = {path(u"answer.html"_qs)};
    else
        m_f->platform.files = {std::nullopt};
    QCOMPARE(m_f->commands.confirmSaveIfModified(), stops);
    QCOMPARE(m_f->platform.questions.size(), 1);
    QCOMPARE(m_f->platform.questions.first().text, u"文件已经被修改，是否保存？"_qs);
    QCOMPARE(QFile::exists(path(u"answer.html"_qs)), written);
    // Whatever the answer, the question asks nothing of the text, which stays as typed.
    QCOMPARE(m_f->editor.getAllText(), u"text"_qs);
}

void TestPage::aPageWithoutAViewTakesTheNewPageWhole()
{
    // A Page made alone, with no editor attached.
    Page page;
    QSignalSpy textChanges(&page, &Page::textChanged);
    // The page stores the new text with LF breaks, yet counts three lines from its two breaks and
    // is not modified.
    page.startNew(cssPage);
    QCOMPARE(page.plainText(), u"<Style Type=text/css>\n\n</Style>"_qs);
    QVERIFY(!page.isModified());
    QCOMPARE(page.lineCount(), 3);
    // byteCount must agree with the size of the bytes the page would write.
    QCOMPARE(page.byteCount(), page.bytes().size());
    // Only that a text change was heard is checked, not how many.
    QVERIFY(textChanges.size() >= 1);
}

void TestPage::restoredTextIsModifiedAndHasNoFile()
{
    QVERIFY(writeFile(path(u"in.html"_qs), "x"));
    QVERIFY(m_f->commands.openFile(path(u"in.html"_qs)));
    // Restoring replaces the opened file's text, leaves the page without a file and modified, and
    // sets UTF-16 little-endian.
    m_f->page.restore(u"<p>网页</p>\n"_qs, PageEncoding::Utf16Le);
    QVERIFY(m_f->page.isModified());
    QVERIFY(m_f->page.filePath().isEmpty());
    // Ten characters with the LF written as CRLF make 11 units of 2 bytes, and the mark adds 2: 24
    // bytes.
    QCOMPARE(m_f->page.bytes(), QByteArray("\xFF\xFE<\0p\0>\0\x51\x7F\x75\x98<\0/\0p\0>\0\r\0\n\0", 24));
    QCOMPARE(m_f->page.byteCount(), 24);
}

QTEST_MAIN(TestPage)
#include "tst_page.moc"
