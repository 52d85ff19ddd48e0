/*
 * Runs the main window's new, open and save commands end to end, with every question, file dialog
 * and error routed through the platform object the window is built on. Each test first fills that
 * object's answers and files lists, runs a command, and then checks the editor text, the bytes on
 * disk, status panes 7 and 8 and the recorded questions, file requests and errors. init builds a
 * new temporary folder, platform and window for each test, and cleanup tears them down, so no
 * state carries from one test to the next. The _data functions feed QTest rows of raw bytes and
 * the encodings or texts expected from them.
 */
#include "app/mainwindow.h"
#include "document/page.h"
#include "commands/statusbar.h"
#include "commands/statusupdater.h"
#include "document/documentcommands.h"
#include "document/pagecodec.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "router/commandnames.h"
#include "testfiles.h"
#include "pagebytes.h"
#include "platform/filefilter.h"
#include "producttexts.h"

#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The file commands through the real main window, with the user's answers given in advance.
class TestDocumentCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newDocument_data();
    void newDocument();
    void newDocumentAsksFirstAndCancelStops();
    void yesWithACancelledSaveKeepsTheText();
    void saveWritesGbkWithCrLf();
    void savingAnEmptyTextGivesAnEmptyFile();
    void saveDoesNotClearTheModifiedFlag();
    void theFileNameTravelsFromOpenToSave();
    void openCancelledChangesNothing();
    void openKeepsEveryByte_data();
    void openKeepsEveryByte();
    void randomFilesSurviveOpenAndSave_data();
    void randomFilesSurviveOpenAndSave();
    void eachEncodingOpensShowsAndSavesWhatIsTyped_data();
    void eachEncodingOpensShowsAndSavesWhatIsTyped();
    void newPagesAndGbkPagesAreGbkAgain();
    void badInputOpensAndSavesBack_data();
    void badInputOpensAndSavesBack();
    void randomTextTypedIntoEachKindOfPage_data();
    void randomTextTypedIntoEachKindOfPage();
    void restoredTextIsAnUnsavedPageOfItsEncoding();
    void failedSaveIsReportedAndKeepsTheOldFile_data();
    void failedSaveIsReportedAndKeepsTheOldFile();
    void saveOntoAFullDevice();
    void failedOpenIsReportedAndKeepsTheText_data();
    void failedOpenIsReportedAndKeepsTheText();
    void fileDialogFilter_data();
    void fileDialogFilter();

private:
    // Opens the bytes as a file through "打开"; false when the open failed.
    bool openBytes(const QByteArray &bytes);
    // Tests read pane 7 as the page's size text from kilobyteText and pane 8 as its encoding name,
    // which is empty for GBK pages.
    QString pane(int index) const { return m_window->statusPanes().paneText(index); }
    QString path(const QString &name) const { return m_folder->filePath(name); }

    // All three are created in init and deleted in cleanup, so each test slot starts with a fresh
    // window, platform and empty folder.
    FakePlatform *m_platform = nullptr;
    MainWindow *m_window = nullptr;
    QTemporaryDir *m_folder = nullptr;
};

void TestDocumentCommands::init()
{
    // The temporary folder and everything written under it are removed when it is deleted in
    // cleanup.
    m_folder = new QTemporaryDir;
    m_platform = new FakePlatform;
    // The window keeps a reference to the platform, so the platform must be created first and
    // outlive it.
    m_window = new MainWindow(*m_platform);
}

void TestDocumentCommands::cleanup()
{
    // A No answer is made ready in case closing the window asks about the modified text, so
    // teardown does not use whatever answers a test left behind.
    m_platform->answers = {Answer::No};
    // The window goes first because it refers to the platform deleted on the next line.
    delete m_window;
    delete m_platform;
    delete m_folder;
}

void TestDocumentCommands::newDocument_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::newRow("asp") << QString(Command::newAsp) << u"<%\r\n\r\n%>"_qs;
    QTest::newRow("css") << QString(Command::newCss) << u"<Style Type=text/css>\r\n\r\n</Style>"_qs;
    // The HTML command's expected text comes from startPageText, the same template whose encoded
    // size the GBK test later reads as 0.24k.
    QTest::newRow("html") << QString(Command::newHtml)
                          << startPageText();
}

void TestDocumentCommands::newDocument()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    m_platform->answers = {Answer::No};
    // Typing makes the page modified, so the new command must ask exactly once; the No answer
    // drops the old text without a save dialog.
    m_window->editor().insertAtSelection(u"old text"_qs);
    m_window->commands().run(command);
    QCOMPARE(m_platform->questions.size(), 1);
    QCOMPARE(m_window->editor().getAllText(), text);
    QTextCursor caret = m_window->editor().textCursor();
    // The caret must be left at the end of the new template.
    QVERIFY(caret.atEnd());
}

// No text is typed here, yet one question is still expected, so a fresh window already counts as
// modified.
void TestDocumentCommands::newDocumentAsksFirstAndCancelStops()
{
    const QString before = m_window->editor().getAllText();
    m_platform->answers = {Answer::Cancel};
    m_window->commands().run(Command::newAsp);
    QCOMPARE(m_platform->questions.size(), 1);
    QCOMPARE(m_platform->questions[0].text, u"文件已经被修改，是否保存？"_qs);
    QCOMPARE(m_window->editor().getAllText(), before);
    // Cancel must stop before any file dialog, and the editor keeps its text.
    QVERIFY(m_platform->fileRequests.isEmpty());
}

void TestDocumentCommands::yesWithACancelledSaveKeepsTheText()
{
    m_window->editor().insertAtSelection(u"work in progress"_qs);
    const QString before = m_window->editor().getAllText();
    m_platform->answers = {Answer::Yes};
    // A nullopt entry makes the save dialog return no file, as if the user cancelled it.
    m_platform->files = {std::nullopt};
    m_window->commands().run(Command::newCss);
    QCOMPARE(m_platform->fileRequests.size(), 1);
    QCOMPARE(m_platform->fileRequests[0].kind, FileDialogKind::Save);
    // Answering Yes leads to the save dialog; because that save is cancelled, the new CSS page
    // must not replace the text.
    QCOMPARE(m_window->editor().getAllText(), before);
}

void TestDocumentCommands::saveWritesGbkWithCrLf()
{
    // The text uses a bare \n and characters outside the BMP, so the expected bytes check both the
    // CR LF line break and the multi-byte encoding of the default GBK page.
    m_window->editor().replaceAllText(u"<p>中文\n€😀</p>"_qs);
    m_platform->files = {path(u"page.html"_qs)};
    // saveDocument returns true only when the write succeeded, and no error is recorded.
    QVERIFY(m_window->documentCommands().saveDocument());
    QCOMPARE(readFile(path(u"page.html"_qs)),
             QByteArray("<p>\xD6\xD0\xCE\xC4\r\n\x80\x94\x39\xFC\x36</p>"));
    QVERIFY(m_platform->errors.isEmpty());
}

void TestDocumentCommands::savingAnEmptyTextGivesAnEmptyFile()
{
    // The old file has content first, so a size of 0 proves the save truncates it rather than
    // leaving old bytes behind.
    QVERIFY(writeFile(path(u"old.html"_qs), "old contents"));
    m_window->editor().replaceAllText(QString());
    m_platform->files = {path(u"old.html"_qs)};
    m_window->commands().run(Command::save);
    QCOMPARE(QFileInfo(path(u"old.html"_qs)).size(), 0);
}

// After a successful save the page still counts as modified, so the next new command still asks
// one question.
void TestDocumentCommands::saveDoesNotClearTheModifiedFlag()
{
    m_platform->files = {path(u"a.html"_qs)};
    m_window->commands().run(Command::save);
    QVERIFY(m_window->documentCommands().documentModified());
    m_platform->answers = {Answer::No};
    m_window->commands().run(Command::newCss);
    QCOMPARE(m_platform->questions.size(), 1);
}

void TestDocumentCommands::theFileNameTravelsFromOpenToSave()
{
    QVERIFY(writeFile(path(u"in.asp"_qs), "<% x %>"));
    m_platform->answers = {Answer::No};
    // Three entries for three dialogs: the file to open, then two cancelled saves.
    m_platform->files = {path(u"in.asp"_qs), std::nullopt, std::nullopt};
    m_window->commands().run(Command::open);
    QCOMPARE(m_window->editor().getAllText(), u"<% x %>"_qs);
    m_window->commands().run(Command::save);
    m_window->commands().run(Command::save);

    const QList<FileDialogRequest> &asked = m_platform->fileRequests;
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked[0].kind, FileDialogKind::Open);
    QCOMPARE(asked[0].filter, u"web文件|*.html|asp文件|*.asp|css文件|*.css|所有文件|*.*"_qs);
    // The open dialog starts on the filter entry the command chooses, given here as 1.
    QCOMPARE(asked[0].selectedEntry, 1);
    QCOMPARE(asked[1].kind, FileDialogKind::Save);
    // The first save dialog is prefilled with the path that was opened.
    QCOMPARE(asked[1].fileName, path(u"in.asp"_qs));
    QCOMPARE(asked[2].fileName, QString()); // every save clears the name, even a cancelled one
}

void TestDocumentCommands::openCancelledChangesNothing()
{
    const QString before = m_window->editor().getAllText();
    m_platform->answers = {Answer::No};
    m_platform->files = {std::nullopt};
    m_window->commands().run(Command::open);
    QCOMPARE(m_window->editor().getAllText(), before);
    QVERIFY(m_window->documentCommands().documentModified());
}

void TestDocumentCommands::openKeepsEveryByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    // Each row pairs the file's bytes with what saving them back must write; only line breaks may
    // change.
    QTest::newRow("gbk with crlf") << QByteArray("<p>\xC4\xE3\xBA\xC3</p>\r\n")
                                   << QByteArray("<p>\xC4\xE3\xBA\xC3</p>\r\n");
    // A bare LF, a bare CR and a CR LF each become one CR LF, so a\nb\rc\r\nd is saved as
    // a\r\nb\r\nc\r\nd.
    QTest::newRow("mixed line breaks") << QByteArray("a\nb\rc\r\nd") << QByteArray("a\r\nb\r\nc\r\nd");
    QTest::newRow("no final line break") << QByteArray("</html>") << QByteArray("</html>");
    QTest::newRow("zero bytes") << QByteArray() << QByteArray();
    QTest::newRow("utf-8 page") << QByteArray("\xE4\xB8\xAD\xE6\x96\x87") << QByteArray("\xE4\xB8\xAD\xE6\x96\x87");
    // The explicit length 5 keeps the embedded NUL and the bytes after it, which the plain char*
    // constructor would cut off.
    QTest::newRow("nul and junk") << QByteArray("x\0\xFF\x81\x30", 5) << QByteArray("x\0\xFF\x81\x30", 5);
    QTest::newRow("gb18030 four bytes") << QByteArray("\x95\x32\x82\x36") << QByteArray("\x95\x32\x82\x36");
}

void TestDocumentCommands::openKeepsEveryByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    QVERIFY(writeFile(path(u"in.html"_qs), bytes));
    m_platform->answers = {Answer::No};
    m_platform->files = {path(u"in.html"_qs), path(u"out.html"_qs)};
    m_window->commands().run(Command::open);
    m_window->commands().run(Command::save);
    QCOMPARE(readFile(path(u"out.html"_qs)), saved);
}

void TestDocumentCommands::randomFilesSurviveOpenAndSave_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("no byte-order mark") << QByteArray();
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("utf-16le bom") << QByteArray("\xFF\xFE");
    QTest::newRow("utf-16be bom") << QByteArray("\xFE\xFF");
}

void TestDocumentCommands::randomFilesSurviveOpenAndSave()
{
    QFETCH(QByteArray, start);
    // A fixed seed makes the 40 rounds the same on every run.
    QRandomGenerator random(7);
    for (int round = 0; round < 40; ++round) {
        QByteArray bytes = start;
        // bounded(0, 2000) gives a length of 0 to 1999 and bounded(256) gives 0 to 255, so every
        // byte value can occur after the chosen byte-order mark.
        for (int length = random.bounded(0, 2000); length > 0; --length)
            bytes += char(random.bounded(256));
        QVERIFY(writeFile(path(u"in.bin"_qs), bytes));
        m_platform->answers = {Answer::No};
        m_platform->files = {path(u"in.bin"_qs), path(u"out.bin"_qs)};
        m_window->commands().run(Command::open);
        m_window->commands().run(Command::save);
        // line breaks are the one allowed change
        QCOMPARE(readFile(path(u"out.bin"_qs)),
                 withCrLfLineBreaks(bytes, m_window->page().encoding()));
    }
}

// The file is always written to in.html, so each call replaces the previous input.
bool TestDocumentCommands::openBytes(const QByteArray &bytes)
{
    if (!writeFile(path(u"in.html"_qs), bytes))
        return false;
    m_platform->answers = {Answer::No};
    m_platform->files = {path(u"in.html"_qs)};
    m_window->commands().run(Command::open);
    // Success needs no recorded error and an empty files list, which shows the open dialog took
    // the path.
    return m_platform->errors.isEmpty() && m_platform->files.empty();
}

// Chinese comes from an input method, whose committed text reaches the editor as its own event.
static void typeText(QWidget &editor, const QString &text)
{
    // ASCII goes through key clicks and every other character through its own committed
    // input-method event, one UTF-16 unit at a time.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(&editor, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(&editor, &commit);
        }
    }
}

// Each UTF-16 unit becomes two bytes, low byte first for Utf16Le and high byte first otherwise;
// '<' (0x3C) gives 3C 00 or 00 3C. No byte-order mark is added, so callers prepend it.
static QByteArray utf16(const QString &text, PageEncoding encoding)
{
    QByteArray bytes;
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        // The one-byte QByteArray is built first so that the second char is appended to an array
        // rather than added to a char.
        bytes += encoding == PageEncoding::Utf16Le ? QByteArray{&low, 1} + high : QByteArray{&high, 1} + low;
    }
    return bytes;
}

void TestDocumentCommands::eachEncodingOpensShowsAndSavesWhatIsTyped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("pane");
    // The pane column is empty for GBK and holds the encoding name for the others; saved is the
    // file with the two typed characters encoded in the page's own encoding.
    QTest::addColumn<QByteArray>("saved"); // after typing 中文 at the end
    QTest::newRow("gbk") << QByteArray("<p>\xCD\xF8\xD2\xB3</p>\r\n") << u"<p>网页</p>\n"_qs << QString()
                         << QByteArray("<p>\xCD\xF8\xD2\xB3</p>\r\n\xD6\xD0\xCE\xC4");
    QTest::newRow("utf-8") << QByteArray("<p>\xE7\xBD\x91\xE9\xA1\xB5</p>\r\n") << u"<p>网页</p>\n"_qs
                           << u"UTF-8"_qs
                           << QByteArray("<p>\xE7\xBD\x91\xE9\xA1\xB5</p>\r\n\xE4\xB8\xAD\xE6\x96\x87");
    // The bytes are pure ASCII, so only the meta declaration makes the page UTF-8, and its bare \n
    // is saved as \r\n.
    QTest::newRow("ascii declared utf-8") << QByteArray("<meta charset=\"utf-8\">\n") << u"<meta charset=\"utf-8\">\n"_qs
                                          << u"UTF-8"_qs
                                          << QByteArray("<meta charset=\"utf-8\">\r\n\xE4\xB8\xAD\xE6\x96\x87");
    // The byte-order mark is not shown in the editor text but is written back at the start of the
    // saved file.
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF<p>\xE7\xBD\x91</p>\r\n") << u"<p>网</p>\n"_qs
                               << u"UTF-8 BOM"_qs
                               << QByteArray("\xEF\xBB\xBF<p>\xE7\xBD\x91</p>\r\n\xE4\xB8\xAD\xE6\x96\x87");
    QTest::newRow("utf-16le") << QByteArray("\xFF\xFE") + utf16(u"<p>网页</p>\r\n"_qs, PageEncoding::Utf16Le)
                              << u"<p>网页</p>\n"_qs << u"UTF-16LE"_qs
                              << QByteArray("\xFF\xFE") + utf16(u"<p>网页</p>\r\n中文"_qs, PageEncoding::Utf16Le);
    QTest::newRow("utf-16be") << QByteArray("\xFE\xFF") + utf16(u"<p>网页</p>\r\n"_qs, PageEncoding::Utf16Be)
                              << u"<p>网页</p>\n"_qs << u"UTF-16BE"_qs
                              << QByteArray("\xFE\xFF") + utf16(u"<p>网页</p>\r\n中文"_qs, PageEncoding::Utf16Be);
}

// Through the real window: open a page, see its text, type Chinese at its end, save, and find the
// typed characters written in the page's own encoding.
void TestDocumentCommands::eachEncodingOpensShowsAndSavesWhatIsTyped()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QString, pane);
    QFETCH(QByteArray, saved);
    QVERIFY(openBytes(bytes));
    SourceEditor &editor = m_window->editor();
    QCOMPARE(editor.plainText(), shown);
    QCOMPARE(this->pane(8), pane);
    QCOMPARE(this->pane(7), kilobyteText(bytes.size()));

    editor.moveCursor(QTextCursor::End);
    typeText(editor, u"中文"_qs);
    // The size pane and byteCount follow the typed text before any save, using the encoded length
    // of the new text.
    QCOMPARE(this->pane(7), kilobyteText(saved.size()));
    QCOMPARE(m_window->page().byteCount(), saved.size());
    m_platform->files = {path(u"out.html"_qs)};
    m_window->commands().run(Command::save);
    QCOMPARE(readFile(path(u"out.html"_qs)), saved);
    QCOMPARE(m_window->page().bytes(), saved);
    // Saving keeps the page's encoding, so pane 8 is unchanged.
    QCOMPARE(this->pane(8), pane);
}

void TestDocumentCommands::newPagesAndGbkPagesAreGbkAgain()
{
    // Expects one fileChanged per page change here: three opens and one new command, four in all.
    QSignalSpy changes(&m_window->page(), &Page::fileChanged);
    QVERIFY(openBytes("\xE7\xBD\x91\xE9\xA1\xB5"));
    QCOMPARE(m_window->page().encoding(), PageEncoding::Utf8);
    QCOMPARE(pane(8), u"UTF-8"_qs);

    m_platform->answers = {Answer::No};
    m_window->commands().run(Command::newHtml);
    // A new page returns to GBK even though the page before it was UTF-8.
    QCOMPARE(m_window->page().encoding(), PageEncoding::Gbk);
    QCOMPARE(pane(8), QString());
    QCOMPARE(pane(7), u"0.24k"_qs);
    m_window->editor().insertAtSelection(u"网页"_qs);
    // The typed text lands after the template's last line and is encoded as GBK.
    QVERIFY(m_window->page().bytes().endsWith("</html>\r\n\xCD\xF8\xD2\xB3"));

    // A file holding only a UTF-8 byte-order mark still opens as UTF-8 BOM.
    QVERIFY(openBytes("\xEF\xBB\xBF"));
    QCOMPARE(pane(8), u"UTF-8 BOM"_qs);
    QVERIFY(openBytes("<p>\xCD\xF8\xD2\xB3\xB1\xE0\xBC\xAD</p>"));
    QCOMPARE(m_window->page().encoding(), PageEncoding::Gbk);
    QCOMPARE(pane(8), QString());
    QCOMPARE(m_window->editor().plainText(), u"<p>网页编辑</p>"_qs);
    QCOMPARE(changes.size(), 4);
    QCOMPARE(changes.last().value(0).value<PageEncoding>(), PageEncoding::Gbk);
}

// Each row holds malformed or mixed input that must open without error and save back byte for byte
// apart from line breaks.
void TestDocumentCommands::badInputOpensAndSavesBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PageEncoding>("encoding");
    // The literal is split so that \xFE does not swallow the hex digit a; the length 5 keeps the
    // NUL bytes.
    QTest::newRow("utf-16le with an odd number of bytes") << QByteArray("\xFF\xFE" "a\0b", 5) << PageEncoding::Utf16Le;
    QTest::newRow("utf-16be with an odd number of bytes") << QByteArray("\xFE\xFF\0a\0", 5) << PageEncoding::Utf16Be;
    QTest::newRow("utf-16le lone high surrogate") << QByteArray("\xFF\xFE\x3D\xD8" "a\0", 6) << PageEncoding::Utf16Le;
    QTest::newRow("utf-16be lone low surrogate") << QByteArray("\xFE\xFF\xDE\x00\0a", 6) << PageEncoding::Utf16Be;
    QTest::newRow("utf-16le lone surrogate at the end") << QByteArray("\xFF\xFE\x3D\xD8") << PageEncoding::Utf16Le;
    QTest::newRow("utf-8 bom followed by nothing") << QByteArray("\xEF\xBB\xBF") << PageEncoding::Utf8Bom;
    QTest::newRow("utf-16le bom followed by nothing") << QByteArray("\xFF\xFE") << PageEncoding::Utf16Le;
    QTest::newRow("utf-16be bom followed by nothing") << QByteArray("\xFE\xFF") << PageEncoding::Utf16Be;
    // In this row and the next the expected encoding is that of the longer half of the text.
    QTest::newRow("utf-8 then gbk halfway")
        << QByteArray("<p>\xE7\xBD\x91\xE9\xA1\xB5\xE7\xBC\x96\xE8\xBE\x91</p>\r\n"
                      "<p>\xCD\xF8\xD2\xB3\xB1\xE0\xBC\xAD\xCD\xF8\xD2\xB3\xB1\xE0\xBC\xAD</p>\r\n")
        << PageEncoding::Gbk;
    QTest::newRow("gbk then utf-8 halfway")
        << QByteArray("<p>\xCD\xF8\xD2\xB3</p>\r\n"
                      "<p>\xE7\xBD\x91\xE9\xA1\xB5\xE7\xBC\x96\xE8\xBE\x91\xE7\xBD\x91\xE9\xA1\xB5\xE7\xBC\x96\xE8\xBE\x91</p>")
        << PageEncoding::Utf8;
    QTest::newRow("nul bytes in a utf-8 page") << QByteArray("<p>\xE7\xBD\x91\0\0\xE9\xA1\xB5</p>", 13)
                                               << PageEncoding::Utf8;
    // Here the utf-8 declaration gives way to GBK bytes, while in the next row a few stray bytes
    // leave the page UTF-8.
    QTest::newRow("declared utf-8 on gbk bytes")
        << QByteArray("<meta charset=\"utf-8\">\r\n<p>\xCD\xF8\xD2\xB3\xB1\xE0\xBC\xAD</p>") << PageEncoding::Gbk;
    QTest::newRow("declared utf-8 on a few stray bytes")
        << QByteArray("<meta charset=\"utf-8\">\r\n<p>caf\xE9</p>") << PageEncoding::Utf8;
}

void TestDocumentCommands::badInputOpensAndSavesBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(PageEncoding, encoding);
    QVERIFY(openBytes(bytes));
    QCOMPARE(m_window->page().encoding(), encoding);
    // encodingPaneText gives the pane text expected for the detected encoding.
    QCOMPARE(pane(8), encodingPaneText(encoding).toString());
    m_platform->files = {path(u"out.html"_qs)};
    m_window->commands().run(Command::save);
    QCOMPARE(readFile(path(u"out.html"_qs)), withCrLfLineBreaks(bytes, encoding));
    // The size pane reports the length of the saved bytes.
    QCOMPARE(pane(7), kilobyteText(withCrLfLineBreaks(bytes, encoding).size()));
}

void TestDocumentCommands::randomTextTypedIntoEachKindOfPage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The gb2312 declaration opens a GBK page and each other row opens one of the other encodings,
    // so every kind of page is covered.
    QTest::newRow("gbk") << QByteArray("<meta charset=\"gb2312\">\r\n");
    QTest::newRow("utf-8") << QByteArray("<meta charset=\"utf-8\">\r\n");
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("utf-16le") << QByteArray("\xFF\xFE");
    QTest::newRow("utf-16be") << QByteArray("\xFE\xFF");
}

// Typed text in every kind of page is saved in the page's encoding and opens again as typed.
void TestDocumentCommands::randomTextTypedIntoEachKindOfPage()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(openBytes(bytes));
    const PageEncoding encoding = m_window->page().encoding();
    SourceEditor &editor = m_window->editor();
    // The alphabet mixes ASCII, which typeText sends as key clicks, with non-ASCII characters sent
    // as input-method commits.
    const QString alphabet = u"ab <>/=\"\t中文网页编辑€é ，。"_qs;
    // Seed 11 fixes the 30 rounds of typing.
    QRandomGenerator random(11);
    for (int round = 0; round < 30; ++round) {
        // Each round types at either the start or the end of the page.
        editor.moveCursor(random.bounded(2) ? QTextCursor::End : QTextCursor::Start);
        QString typed;
        for (int length = random.bounded(1, 12); length > 0; --length)
            typed += alphabet[random.bounded(alphabet.size())];
        typeText(editor, typed);
        // About one round in four also presses Return, adding line breaks.
        if (random.bounded(4) == 0)
            QTest::keyClick(&editor, Qt::Key_Return);
    }
    const QString text = editor.plainText();
    m_platform->files = {path(u"out.html"_qs)};
    m_window->commands().run(Command::save);
    const QByteArray saved = readFile(path(u"out.html"_qs));
    // The file must hold exactly PageCodec::encode of the editor text in the page's encoding, and
    // byteCount must match its length.
    QCOMPARE(saved, PageCodec::encode(text, encoding));
    QCOMPARE(m_window->page().byteCount(), saved.size());

    // The editor is cleared before reopening so the final comparison reads the reopened text, not
    // what was left over.
    m_window->editor().replaceAllText(QString());
    QVERIFY(openBytes(saved));
    // Reopening the saved bytes must detect the same encoding and show the same text.
    QCOMPARE(m_window->page().encoding(), encoding);
    QCOMPARE(editor.plainText(), text);
}

void TestDocumentCommands::restoredTextIsAnUnsavedPageOfItsEncoding()
{
    QVERIFY(openBytes("<p>x</p>"));
    QVERIFY(!m_window->page().filePath().isEmpty());
    // restore replaces the text and encoding, drops the file path and leaves the page modified.
    m_window->page().restore(u"<p>网页</p>\n"_qs, PageEncoding::Utf16Be);
    QCOMPARE(m_window->page().encoding(), PageEncoding::Utf16Be);
    QVERIFY(m_window->documentCommands().documentModified());
    QVERIFY(m_window->page().filePath().isEmpty());
    QCOMPARE(pane(8), u"UTF-16BE"_qs);
    // The expected bytes carry the UTF-16BE byte-order mark and turn the \n into \r\n.
    const QByteArray expected = QByteArray("\xFE\xFF") + utf16(u"<p>网页</p>\r\n"_qs, PageEncoding::Utf16Be);
    QCOMPARE(m_window->page().bytes(), expected);
    QCOMPARE(pane(7), kilobyteText(expected.size()));
    const qsizetype asked = m_platform->questions.size();
    m_platform->answers = {Answer::Cancel};
    m_window->commands().run(Command::newHtml);
    QCOMPARE(m_platform->questions.size(), asked + 1); // the restored page is not thrown away unasked
    // After Cancel the restored page and its encoding stay in place.
    QCOMPARE(m_window->page().encoding(), PageEncoding::Utf16Be);
}

void TestDocumentCommands::failedSaveIsReportedAndKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("target");
    // Three targets that cannot be written: a path under a regular file, an existing folder, and a
    // folder that does not exist.
    QTest::newRow("below a regular file") << u"plain.txt/page.html"_qs;
    QTest::newRow("a folder") << u"folder"_qs;
    QTest::newRow("folder vanished") << u"gone/page.html"_qs;
}

void TestDocumentCommands::failedSaveIsReportedAndKeepsTheOldFile()
{
    QFETCH(QString, target);
    QVERIFY(writeFile(path(u"plain.txt"_qs), "keep me"));
    QVERIFY(QDir(m_folder->path()).mkdir(u"folder"_qs));
    m_platform->files = {path(target)};
    QVERIFY(!m_window->documentCommands().saveDocument());
    QCOMPARE(m_platform->errors.size(), 1);
    // The error message must name the target in the platform's native separators.
    QVERIFY(m_platform->errors[0].text.contains(QDir::toNativeSeparators(path(target))));
    // The failed save must leave both the regular file and the folder unchanged.
    QCOMPARE(readFile(path(u"plain.txt"_qs)), QByteArray("keep me"));
    QVERIFY(QFileInfo(path(u"folder"_qs)).isDir());
}

void TestDocumentCommands::saveOntoAFullDevice()
{
    // Writes to /dev/full fail for lack of space; systems without that device skip the test.
    if (!QFileInfo::exists(u"/dev/full"_qs))
        QSKIP("no /dev/full here");
    m_platform->files = {u"/dev/full"_qs};
    QVERIFY(!m_window->documentCommands().saveDocument());
    QCOMPARE(m_platform->errors.size(), 1);
    // The error text must contain the expected phrase, and the failure message prints the full
    // text.
    QVERIFY2(m_platform->errors[0].text.contains(u"磁盘已满"_qs), qPrintable(m_platform->errors[0].text));
    QVERIFY(!QFileInfo(u"/dev/full"_qs).isFile()); // still the device, never replaced by a file
}

void TestDocumentCommands::failedOpenIsReportedAndKeepsTheText_data()
{
    QTest::addColumn<QString>("target");
    // The dialog returns a path that does not exist, or a folder, so reading must fail.
    QTest::newRow("vanished after the dialog") << u"missing.html"_qs;
    QTest::newRow("a folder") << u"folder"_qs;
}

void TestDocumentCommands::failedOpenIsReportedAndKeepsTheText()
{
    QFETCH(QString, target);
    QVERIFY(QDir(m_folder->path()).mkdir(u"folder"_qs));
    const QString before = m_window->editor().getAllText();
    m_platform->answers = {Answer::No};
    m_platform->files = {path(target)};
    m_window->commands().run(Command::open);
    // Exactly one error is reported and the editor keeps its earlier text.
    QCOMPARE(m_platform->errors.size(), 1);
    QCOMPARE(m_window->editor().getAllText(), before);
}

void TestDocumentCommands::fileDialogFilter_data()
{
    // The stored filter is a |-separated list of name and pattern pairs; each pair becomes one
    // name filter of the form "name (patterns)".
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("main file dialog")
        << u"web文件|*.html|asp文件|*.asp|css文件|*.css|所有文件|*.*"_qs
        << QStringList{u"web文件 (*.html)"_qs, u"asp文件 (*.asp)"_qs, u"css文件 (*.css)"_qs,
                       u"所有文件 (*)"_qs};
    // An empty stored filter gives no entries.
    QTest::newRow("empty shows every file") << QString() << QStringList();
    // Patterns separated by ; are joined with spaces inside one entry.
    QTest::newRow("several patterns") << u"图片|*.gif;*.jpg"_qs << QStringList{u"图片 (*.gif *.jpg)"_qs};
}

void TestDocumentCommands::fileDialogFilter()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, entries);
    QCOMPARE(fileDialogNameFilters(stored), entries);
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestDocumentCommands)
#include "tst_documentcommands.moc"
