/*
 * Drives the encoding bar inside a full MainWindow built over a FakePlatform, with each test's
 * page.html in a temporary folder. Tests open a page with Ctrl+O and open the bar with
 * Ctrl+Shift+E. They then pick an entry in encodingChoice and press reopenInEncoding or
 * changeToEncoding. Afterwards they check the page's encoding, text, modified flag, the encoding
 * status pane and the file's bytes after Ctrl+S. Queued answers and recorded questions and errors
 * on the platform let them check each message box asked along the way. The last tests cover the
 * bar's place under the editor, Escape, sharing that place with the find bar, and opening the bar
 * from the status pane.
 */
#include "app/mainwindow.h"
#include "commands/encodingbar.h"
#include "commands/findbar.h"
#include "commands/statusbar.h"
#include "commands/statusupdater.h"
#include "dialogtesting.h"
#include "document/documentcommands.h"
#include "document/page.h"
#include "document/pagecodec.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "testfiles.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The encoding bar through the real window: correcting the encoding a page was read in, and
// changing the one it is written in.
class TestEncodingBar : public QObject
{
    Q_OBJECT

private slots:
    // The window must be active before the editor takes focus, or the key clicks that follow go
    // nowhere.
    void init();
    void cleanup();

    void reopeningInAnotherEncodingAndBack_data();
    void reopeningInAnotherEncodingAndBack();
    void reopeningUnsavedChangesAsksFirst_data();
    void reopeningUnsavedChangesAsksFirst();
    void aPageWithoutAFileCannotBeReopened();
    void aFileGoneIsSaidSoAndTheTextStays();
    void changingTheEncodingChangesTheSavedBytes_data();
    void changingTheEncodingChangesTheSavedBytes();
    void bytesThatAreNotTextAreNamedFirst_data();
    void bytesThatAreNotTextAreNamedFirst();
    void doubleClickOnTheLastPaneOpensTheBar();
    void escapeGivesTheEditorItsPlaceBack();
    void oneBarAtATime();

private:
    QString pagePath() const { return m_folder->filePath(u"page.html"_qs); }
    void openPage(const QByteArray &bytes);
    void openBar();
    void choose(const QString &entry);
    void click(const char *button);
    void saveWithCtrlS();
    EncodingBar &bar() const { return m_window->encodingBar(); }
    SourceEditor &editor() const { return m_window->editor(); }
    Page &page() const { return m_window->page(); }
    QString encodingPane() const
    {
        return m_window->statusPanes().paneText(StatusUpdater::encodingPane);
    }
    template<typename T> T *child(const char *name) const
    {
        return bar().findChild<T *>(QLatin1StringView(name));
    }

    // Owned here and deleted in cleanup, after the window.
    FakePlatform *m_platform = nullptr;
    std::unique_ptr<MainWindow> m_window;
    QTemporaryDir *m_folder = nullptr;
};

namespace {

// UTF-8 text short enough that the page's gb2312 declaration decides: it opens as GBK.
const QByteArray utf8DeclaringGbk = "<meta charset=gb2312>\r\n\xE4\xB8\xAD\xE6\x96\x87\r\n";

// Encodes with PageCodec in the given encoding; the rows use it for UTF-16 with and without a
// mark.
QByteArray utf16(const QString &text, PageEncoding encoding)
{
    return PageCodec::encode(text, encoding);
}

} // namespace

void TestEncodingBar::init()
{
    m_folder = new QTemporaryDir;
    QVERIFY(m_folder->isValid());
    m_platform = new FakePlatform;
    m_window = showMainWindow(*m_platform);
    QVERIFY(m_window);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    editor().setFocus();
}

// Closing the window may ask about unsaved changes, so No is queued first. The window is reset
// before the platform it was given is deleted.
void TestEncodingBar::cleanup()
{
    m_platform->answers = {Answer::No};
    m_window.reset();
    delete m_platform;
    delete m_folder;
}

// The queued No answers the question about the start page. Questions are cleared afterwards so
// each test counts only its own.
void TestEncodingBar::openPage(const QByteArray &bytes)
{
    QVERIFY(writeFile(pagePath(), bytes));
    m_platform->files = {pagePath()};
    // The start page is thrown away.
    m_platform->answers = {Answer::No};
    QTest::keyClick(&editor(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(page().filePath(), pagePath());
    m_platform->questions.clear();
}

// Sent to whatever has focus, since the shortcut must work from the find bar as well as the editor
// (oneBarAtATime).
void TestEncodingBar::openBar()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(bar().isVisible());
}

// findText needs an exact entry; a missing one fails the test instead of choosing index -1.
void TestEncodingBar::choose(const QString &entry)
{
    auto *choice = child<QComboBox>("encodingChoice");
    const int index = choice->findText(entry);
    QVERIFY(index >= 0);
    choice->setCurrentIndex(index);
}

void TestEncodingBar::click(const char *button)
{
    QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
}

void TestEncodingBar::saveWithCtrlS()
{
    QTest::keyClick(&editor(), Qt::Key_S, Qt::ControlModifier);
}

void TestEncodingBar::reopeningInAnotherEncodingAndBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("openedEntry");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<PageEncoding>("reopenedAs");
    QTest::addColumn<QString>("reopenedText");

    // UTF-8 bytes opened as GBK because of the declaration; read as UTF-8, the text has \n line
    // ends.
    QTest::newRow("utf-8 read as gbk, as utf-8")
        << utf8DeclaringGbk << u"GBK"_qs << u"UTF-8"_qs << PageEncoding::Utf8
        << u"<meta charset=gb2312>\n中文\n"_qs;
    const QString text = u"<p>中文</p>\n"_qs;
    const QByteArray marked = utf16(text, PageEncoding::Utf16Le);
    // Each UTF-16 row expects whatever PageCodec decodes from the same bytes in the other byte
    // order, so a mark becomes part of the text rather than being dropped.
    QTest::newRow("utf-16le with a mark, as utf-16be")
        << marked << u"UTF-16LE"_qs << u"UTF-16BE"_qs << PageEncoding::Utf16BeNoMark
        << PageCodec::decode(marked, PageEncoding::Utf16BeNoMark);
    const QByteArray unmarked = utf16(text, PageEncoding::Utf16BeNoMark);
    QTest::newRow("utf-16be without a mark, as utf-16le")
        << unmarked << u"UTF-16BE"_qs << u"UTF-16LE"_qs << PageEncoding::Utf16LeNoMark
        << PageCodec::decode(unmarked, PageEncoding::Utf16LeNoMark);
}

// Read again in the chosen encoding, then in the one the page was opened in: each time the page
// has no changes and Save writes the file's own bytes, a mark neither gained nor lost.
void TestEncodingBar::reopeningInAnotherEncodingAndBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, openedEntry);
    QFETCH(QString, entry);
    QFETCH(PageEncoding, reopenedAs);
    QFETCH(QString, reopenedText);
    openPage(bytes);
    const PageEncoding openedAs = page().encoding();
    const QString openedText = page().plainText();
    const QString openedPane = encodingPane();
    openBar();
    QCOMPARE(child<QComboBox>("encodingChoice")->currentText(), openedEntry);

    choose(entry);
    click("reopenInEncoding");
    QCOMPARE(page().encoding(), reopenedAs);
    QCOMPARE(page().plainText(), reopenedText);
    QVERIFY(!page().isModified());
    // The pane shows the name of the new encoding.
    QCOMPARE(encodingPane(), pageEncodingName(reopenedAs).toString());
    QCOMPARE(child<QComboBox>("encodingChoice")->currentText(), entry);
    QVERIFY(m_platform->questions.isEmpty());
    saveWithCtrlS();
    // A Save right after a reopen writes back the original bytes unchanged.
    QCOMPARE(readFile(pagePath()), bytes);

    choose(openedEntry);
    click("reopenInEncoding");
    QCOMPARE(page().encoding(), openedAs);
    QCOMPARE(page().plainText(), openedText);
    QCOMPARE(encodingPane(), openedPane);
    saveWithCtrlS();
    QCOMPARE(readFile(pagePath()), bytes);
    QVERIFY(m_platform->questions.isEmpty());
    QVERIFY(m_platform->errors.isEmpty());
}

// Cancel leaves everything. No reopens the file as it is on disk. Yes saves the typed x in front
// first, and the reopen then reads those saved bytes.
void TestEncodingBar::reopeningUnsavedChangesAsksFirst_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("reopened");
    QTest::addColumn<QByteArray>("fileAfterwards");

    QTest::newRow("cancel keeps the text") << Answer::Cancel << false << utf8DeclaringGbk;
    QTest::newRow("no throws the change away") << Answer::No << true << utf8DeclaringGbk;
    QTest::newRow("yes saves first")
        << Answer::Yes << true << QByteArray("x") + utf8DeclaringGbk;
}

void TestEncodingBar::reopeningUnsavedChangesAsksFirst()
{
    QFETCH(Answer, answer);
    QFETCH(bool, reopened);
    QFETCH(QByteArray, fileAfterwards);
    openPage(utf8DeclaringGbk);
    QTest::keyClicks(&editor(), u"x"_qs);
    QVERIFY(page().isModified());
    const QString typed = page().plainText();
    openBar();
    choose(u"UTF-8"_qs);
    m_platform->answers = {answer};
    click("reopenInEncoding");

    QCOMPARE(m_platform->questions.size(), 1);
    // The question text is checked word for word.
    QCOMPARE(m_platform->questions[0].text, u"文件已经被修改，是否保存？"_qs);
    QCOMPARE(readFile(pagePath()), fileAfterwards);
    if (!reopened) {
        QCOMPARE(page().plainText(), typed);
        QCOMPARE(page().encoding(), PageEncoding::Gbk);
        QVERIFY(page().isModified());
        return;
    }
    QCOMPARE(page().plainText(), PageCodec::decode(fileAfterwards, PageEncoding::Utf8));
    QCOMPARE(page().encoding(), PageEncoding::Utf8);
    QVERIFY(!page().isModified());
}

// A page that was never saved has no file to read again, so reopen is disabled and the note says
// why. The combo shows GBK and changeToEncoding starts disabled too.
void TestEncodingBar::aPageWithoutAFileCannotBeReopened()
{
    openBar();
    QVERIFY(!child<QPushButton>("reopenInEncoding")->isEnabled());
    QVERIFY(!child<QLabel>("encodingNote")->text().isEmpty());
    QCOMPARE(child<QComboBox>("encodingChoice")->currentText(), u"GBK"_qs);
    QVERIFY(!child<QPushButton>("changeToEncoding")->isEnabled());
    // Saved, it has a file to read again.
    m_platform->files = {pagePath()};
    saveWithCtrlS();
    QVERIFY(child<QPushButton>("reopenInEncoding")->isEnabled());
    QVERIFY(child<QLabel>("encodingNote")->text().isEmpty());
}

// The file is deleted before the reopen, so the reopen fails with one error naming the path. Text,
// encoding and path stay as they were.
void TestEncodingBar::aFileGoneIsSaidSoAndTheTextStays()
{
    openPage(utf8DeclaringGbk);
    const QString text = page().plainText();
    QVERIFY(QFile::remove(pagePath()));
    openBar();
    choose(u"UTF-8"_qs);
    click("reopenInEncoding");
    QCOMPARE(m_platform->errors.size(), 1);
    QVERIFY(m_platform->errors[0].text.contains(pagePath()));
    QCOMPARE(page().plainText(), text);
    QCOMPARE(page().encoding(), PageEncoding::Gbk);
    QCOMPARE(page().filePath(), pagePath());
}

void TestEncodingBar::changingTheEncodingChangesTheSavedBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<PageEncoding>("changedTo");

    // One text serves every row; each row starts from its bytes in a different encoding.
    const QString text = u"<p>中文😀\u1E3F</p>\n"_qs;
    const QByteArray gbk = PageCodec::encode(text, PageEncoding::Gbk);
    QTest::newRow("gbk to utf-8") << gbk << u"UTF-8"_qs << PageEncoding::Utf8;
    QTest::newRow("gbk to utf-8 bom") << gbk << u"UTF-8 BOM"_qs << PageEncoding::Utf8Bom;
    QTest::newRow("gbk to utf-16le, with its mark") << gbk << u"UTF-16LE"_qs << PageEncoding::Utf16Le;
    QTest::newRow("utf-8 to gbk")
        << PageCodec::encode(text, PageEncoding::Utf8) << u"GBK"_qs << PageEncoding::Gbk;
    QTest::newRow("utf-16le without a mark to utf-16be, still without")
        << PageCodec::encode(text, PageEncoding::Utf16LeNoMark) << u"UTF-16BE"_qs
        << PageEncoding::Utf16BeNoMark;
}

void TestEncodingBar::changingTheEncodingChangesTheSavedBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, entry);
    QFETCH(PageEncoding, changedTo);
    openPage(bytes);
    const QString text = page().plainText();
    // Each row must really change the encoding, and the page must start unmodified.
    QVERIFY(page().encoding() != changedTo);
    QVERIFY(!page().isModified());
    openBar();
    choose(entry);
    click("changeToEncoding");

    QVERIFY(m_platform->questions.isEmpty());
    QCOMPARE(page().encoding(), changedTo);
    QCOMPARE(page().plainText(), text);
    QVERIFY(page().isModified());
    // The pane stays blank for GBK and names every other encoding.
    QCOMPARE(encodingPane(), changedTo == PageEncoding::Gbk ? QString()
                                                            : pageEncodingName(changedTo).toString());
    const QByteArray expected = PageCodec::encode(text, changedTo);
    // byteCount follows the new encoding at once, while the file keeps its old bytes until Save.
    QCOMPARE(page().byteCount(), expected.size());
    QCOMPARE(readFile(pagePath()), bytes);
    saveWithCtrlS();
    QCOMPARE(readFile(pagePath()), expected);
    QVERIFY(!page().isModified());
}

void TestEncodingBar::bytesThatAreNotTextAreNamedFirst_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<PageEncoding>("encodingAfterwards");

    // No keeps GBK and leaves the page unmodified; Yes goes ahead with UTF-16LE.
    QTest::newRow("no changes nothing") << Answer::No << PageEncoding::Gbk;
    QTest::newRow("yes changes all the same") << Answer::Yes << PageEncoding::Utf16Le;
}

// A byte that is not GBK text stays a byte in UTF-16LE, where it would shift every later unit.
void TestEncodingBar::bytesThatAreNotTextAreNamedFirst()
{
    QFETCH(Answer, answer);
    QFETCH(PageEncoding, encodingAfterwards);
    const QByteArray bytes = "<p>\x81</p>\xD6\xD0\r\n";
    openPage(bytes);
    QCOMPARE(page().encoding(), PageEncoding::Gbk);
    openBar();
    choose(u"UTF-16LE"_qs);
    m_platform->answers = {answer};
    click("changeToEncoding");

    QCOMPARE(m_platform->questions.size(), 1);
    // The question must name the offending byte and the file.
    QVERIFY2(m_platform->questions[0].text.contains(u"0x81"_qs),
             qPrintable(m_platform->questions[0].text));
    QVERIFY(m_platform->questions[0].text.contains(pagePath()));
    QCOMPARE(page().encoding(), encodingAfterwards);
    QCOMPARE(page().isModified(), answer == Answer::Yes);
    saveWithCtrlS();
    // Either way, Save writes the current text in the encoding the page ended with.
    QCOMPARE(readFile(pagePath()), PageCodec::encode(page().plainText(), encodingAfterwards));
}

void TestEncodingBar::doubleClickOnTheLastPaneOpensTheBar()
{
    openPage(PageCodec::encode(u"<p>中文</p>"_qs, PageEncoding::Utf8Bom));
    auto *pane = m_window->statusPanes().findChild<QLabel *>(
        u"statusPane%1"_qs.arg(StatusUpdater::encodingPane));
    QVERIFY(pane);
    const QString paneText = pane->text();
    // Double-clicking another pane (statusPane1) must not open the bar.
    QTest::mouseDClick(m_window->statusPanes().findChild<QLabel *>(u"statusPane1"_qs),
                       Qt::LeftButton);
    QVERIFY(bar().isHidden());
    QTest::mouseDClick(pane, Qt::LeftButton);
    QVERIFY(bar().isVisible());
    // The bar opens on the page's own encoding, and opening it leaves the pane text alone.
    QCOMPARE(child<QComboBox>("encodingChoice")->currentText(), u"UTF-8 BOM"_qs);
    QCOMPARE(pane->text(), paneText);
}

void TestEncodingBar::escapeGivesTheEditorItsPlaceBack()
{
    const QRect editorArea = editor().geometry();
    openBar();
    QVERIFY(child<QComboBox>("encodingChoice")->hasFocus());
    const int barHeight = bar().height();
    QVERIFY(barHeight > 0);
    // The bar takes its height from the bottom of the editor's area. For an area from y 0 with
    // height 300 and a bar 30 tall, bottom() is 299, so the bar starts at 299 - 30 + 1 = 270 and
    // the editor keeps 270.
    QCOMPARE(editor().geometry(), editorArea.adjusted(0, 0, 0, -barHeight));
    QCOMPARE(bar().geometry(), QRect(editorArea.left(), editorArea.bottom() - barHeight + 1,
                                     editorArea.width(), barHeight));
    const QPoint barBottom = bar().mapTo(m_window.get(), bar().rect().bottomLeft());
    // The bar stays above the status panes, not over them.
    QVERIFY(barBottom.y() < m_window->statusPanes().geometry().top());

    // Escape hides the bar, gives the editor back its full area and returns focus to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(bar().isHidden());
    QCOMPARE(editor().geometry(), editorArea);
    QVERIFY(editor().hasFocus());
}

// The find bar and the encoding bar replace each other in the same space; each time, editor and
// bar heights add up to the original area.
void TestEncodingBar::oneBarAtATime()
{
    const QRect editorArea = editor().geometry();
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(m_window->findBar().isVisible());
    openBar();
    QVERIFY(m_window->findBar().isHidden());
    QVERIFY(child<QComboBox>("encodingChoice")->hasFocus());
    QCOMPARE(editor().height() + bar().height(), editorArea.height());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(m_window->findBar().isVisible());
    QVERIFY(bar().isHidden());
    QVERIFY(m_window->findBar().findChild<QLineEdit *>(u"findText"_qs)->hasFocus());
    QCOMPARE(editor().height() + m_window->findBar().height(), editorArea.height());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(editor().geometry(), editorArea);
}

// QTEST_MAIN creates the application and runs each slot between init and cleanup.
QTEST_MAIN(TestEncodingBar)
#include "tst_encodingbar.moc"
