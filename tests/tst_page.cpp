#include "document/documentcommands.h"
#include "document/mainfiledialog.h"
#include "document/page.h"
#include "document/pages.h"
#include "editor/fontrecord.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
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
    QString path(const QString &name) const { return m_folder->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<MainFileDialog> m_fileDialog;
    // The page is made before its view and goes after it.
    std::unique_ptr<Page> m_page;
    std::unique_ptr<SourceEditor> m_editor;
    std::unique_ptr<DocumentCommands> m_commands;
};

void TestPage::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_platform = std::make_unique<FakePlatform>();
    m_fileDialog = std::make_unique<MainFileDialog>(*m_platform);
    m_page = std::make_unique<Page>();
    m_editor = std::make_unique<SourceEditor>();
    m_page->showIn(*m_editor);
    m_commands = std::make_unique<DocumentCommands>(*m_page, *m_platform, *m_fileDialog);
}

void TestPage::cleanup()
{
    m_commands.reset();
    m_editor.reset();
    m_page.reset();
    m_fileDialog.reset();
    m_platform.reset();
    m_folder.reset();
}

void TestPage::modifiedStateFollowsTheUsersChanges_data()
{
    QTest::addColumn<QString>("settledBy");
    QTest::newRow("open") << u"open"_qs;
    QTest::newRow("new") << u"new"_qs;
    QTest::newRow("save") << u"save"_qs;
}

void TestPage::modifiedStateFollowsTheUsersChanges()
{
    QFETCH(QString, settledBy);
    QVERIFY(writeFile(path(u"in.html"_qs), "<p>x</p>"));
    m_editor->insertAtSelection(u"typed before"_qs);
    QVERIFY(m_page->isModified());

    QSignalSpy modified(m_page.get(), &Page::modifiedChanged);
    if (settledBy == u"open") {
        QVERIFY(m_commands->openFile(path(u"in.html"_qs)));
    } else if (settledBy == u"new") {
        m_platform->answers = {Answer::No};
        m_commands->newDocument(DocumentCommands::PageKind::Css);
    } else {
        m_platform->files = {path(u"out.html"_qs)};
        QVERIFY(m_commands->saveDocument());
    }
    QVERIFY(!m_page->isModified());
    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.last().first().toBool(), false);

    QTest::keyClicks(m_editor.get(), u"ab"_qs);
    QVERIFY(m_page->isModified());
    // Undoing back to the settled text takes the changes away; redo brings them back.
    while (m_editor->canUndo() && m_page->isModified())
        m_editor->sendEditCommand(SourceEditor::EditCommand::Undo);
    QVERIFY(!m_page->isModified());
    m_editor->redo();
    QVERIFY(m_page->isModified());
    // The flag of the save question is another thing: nothing clears it.
    QVERIFY(m_commands->documentModified());
}

void TestPage::aFormatChangeIsNoTextChange()
{
    m_editor->insertAtSelection(u"abc\r\ndef"_qs);
    m_page->settle();
    const qsizetype bytes = m_page->byteCount();
    QSignalSpy textChanges(m_page.get(), &Page::textChanged);
    m_editor->selectAllText();
    FontRecord format = m_editor->getSelectionFormat();
    format.size = 20;
    format.effects = FontRecord::Bold;
    format.colour = 0x00123456;
    m_editor->setSelectionFormat(format);
    QCOMPARE(textChanges.size(), 0);
    QCOMPARE(m_page->byteCount(), bytes);
    // The format did change, and a text change right after it is heard again.
    QCOMPARE(m_editor->getSelectionFormat().size, 20);
    m_editor->insertAtSelection(u"x"_qs);
    QCOMPARE(textChanges.size(), 1);
    QCOMPARE(m_page->byteCount(), 1);
}

void TestPage::openNewAndSaveSetFileAndEncoding()
{
    QVERIFY(writeFile(path(u"utf8.html"_qs), "<p>\xE7\xBD\x91\xE9\xA1\xB5</p>"));
    QSignalSpy fileChanges(m_page.get(), &Page::fileChanged);
    QVERIFY(m_commands->openFile(path(u"utf8.html"_qs)));
    QCOMPARE(m_page->filePath(), path(u"utf8.html"_qs));
    QCOMPARE(m_page->encoding(), PageEncoding::Utf8);
    QCOMPARE(m_page->plainText(), u"<p>网页</p>"_qs);
    QCOMPARE(fileChanges.size(), 1);

    // Save writes the page's own encoding and the page belongs to the new file afterwards.
    m_editor->selectRange(m_editor->textLength(), 0);
    m_editor->insertAtSelection(u"\r\n编辑"_qs);
    m_platform->files = {path(u"saved.html"_qs)};
    QVERIFY(m_commands->saveDocument());
    QCOMPARE(readFile(path(u"saved.html"_qs)),
             QByteArray("<p>\xE7\xBD\x91\xE9\xA1\xB5</p>\r\n\xE7\xBC\x96\xE8\xBE\x91"));
    QCOMPARE(m_page->filePath(), path(u"saved.html"_qs));
    QCOMPARE(m_page->byteCount(), readFile(path(u"saved.html"_qs)).size());
    QCOMPARE(fileChanges.size(), 2);

    m_platform->answers = {Answer::No};
    m_commands->newDocument(DocumentCommands::PageKind::Asp);
    QCOMPARE(m_editor->getAllText(), u"<%\r\n\r\n%>"_qs);
    QVERIFY(m_page->filePath().isEmpty());
    QCOMPARE(m_page->encoding(), PageEncoding::Gbk);
    QCOMPARE(fileChanges.size(), 3);
    // The new page is typed in: the caret is after it.
    QCOMPARE(m_editor->selectionStart(), m_editor->textLength());

    // A failed open says why, naming the file, and leaves the page as it was.
    QVERIFY(!m_commands->openFile(path(u"missing.html"_qs)));
    QCOMPARE(m_platform->errors.size(), 1);
    QVERIFY(m_platform->errors.first().text.contains(u"missing.html"_qs));
    QCOMPARE(m_editor->getAllText(), u"<%\r\n\r\n%>"_qs);
    QCOMPARE(fileChanges.size(), 3);
}

void TestPage::saveQuestion_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("saveChosen");
    QTest::addColumn<bool>("stops");
    QTest::addColumn<bool>("written");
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
    m_editor->insertAtSelection(u"text"_qs);
    m_platform->answers = {answer};
    if (saveChosen)
        m_platform->files = {path(u"answer.html"_qs)};
    else
        m_platform->files = {std::nullopt};
    QCOMPARE(m_commands->confirmSaveIfModified(), stops);
    QCOMPARE(m_platform->questions.size(), 1);
    QCOMPARE(m_platform->questions.first().text, u"文件已经被修改，是否保存？"_qs);
    QCOMPARE(QFile::exists(path(u"answer.html"_qs)), written);
    QCOMPARE(m_editor->getAllText(), u"text"_qs);
}

void TestPage::aPageWithoutAViewTakesTheNewPageWhole()
{
    Page page;
    QSignalSpy textChanges(&page, &Page::textChanged);
    page.startNew(cssPage);
    QCOMPARE(page.plainText(), u"<Style Type=text/css>\n\n</Style>"_qs);
    QVERIFY(!page.isModified());
    QCOMPARE(page.lineCount(), 3);
    QCOMPARE(page.byteCount(), page.bytes().size());
    QVERIFY(textChanges.size() >= 1);
}

void TestPage::restoredTextIsModifiedAndHasNoFile()
{
    QVERIFY(writeFile(path(u"in.html"_qs), "x"));
    QVERIFY(m_commands->openFile(path(u"in.html"_qs)));
    m_page->restore(u"<p>网页</p>\n"_qs, PageEncoding::Utf16Le);
    QVERIFY(m_page->isModified());
    QVERIFY(m_page->filePath().isEmpty());
    QCOMPARE(m_page->bytes(), QByteArray("\xFF\xFE<\0p\0>\0\x51\x7F\x75\x98<\0/\0p\0>\0\r\0\n\0", 24));
    QCOMPARE(m_page->byteCount(), 24);
}

QTEST_MAIN(TestPage)
#include "tst_page.moc"
