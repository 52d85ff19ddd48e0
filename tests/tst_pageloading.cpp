/*
 * Tests DocumentCommands opening large HTML pages on a worker while a SourceEditor and StatusBar
 * stay live, with FakePlatform recording the errors, questions and file requests the commands
 * raise. init builds a fresh page, editor, status bar, commands and OpeningProgress for every test
 * function, and cleanup tears them down in dependency order. Each test writes generated pages into
 * a temporary folder, starts openFile, then checks the page either before openEnded (cancel,
 * refusal, close) or after it (contents, signals, undo) against a page loaded directly.
 */
#include "app/mainwindow.h"
#include "commands/openingprogress.h"
#include "commands/statusbar.h"
#include "document/documentcommands.h"
#include "document/encodingdetection.h"
#include "document/mainfiledialog.h"
#include "document/page.h"
#include "document/pagecodec.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "testfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Large enough to be opened away from the window.
constexpr qsizetype largePageBytes = 2 * 1024 * 1024;
// 50 MiB, 52428800 bytes, large enough that the load spans many timer ticks in
// theWindowAnswersWhileAHugePageOpens.
constexpr qsizetype hugePageBytes = 50 * 1024 * 1024;
// Milliseconds, so waitForOpenEnd gives up after five minutes.
constexpr int loadTimeout = 300000;

// Lines of markup and Chinese text, numbered, until the page has at least bytes bytes in encoding.
QByteArray pageBytes(qsizetype bytes, PageEncoding encoding, const QString &lineBreak = u"\n"_qs)
{
    // Whole blocks of 1000 lines are added, so the result can pass bytes by up to one block; line
    // numbers run on across blocks.
    QByteArray page;
    for (int line = 1; page.size() < bytes;) {
        QString block;
        // end is fixed when the block starts, so each block has exactly 1000 lines.
        for (const int end = line + 1000; line < end; ++line)
            block += u"<p class=\"行\">第 %1 行：网页的文字 &nbsp; text</p>"_qs.arg(line) + lineBreak;
        // The byte-order mark once, at the start.
        page += page.isEmpty() ? PageCodec::encode(block, encoding)
                               : PageCodec::encode(block, encoding)
                                     .sliced(PageCodec::byteOrderMark(encoding).size());
    }
    return page;
}

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    // Public so a test can read it after the load; it is never reset.
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only paint events are counted; every other event is passed on untouched.
        if (event->type() == QEvent::Paint)
            ++paints;
        // The base filter returns false, so the viewport still receives and handles every paint.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Opening a large page: it is built away from the window, which keeps answering; Escape cancels
// it, nothing else replaces the page meanwhile, and what comes in is what a page opened at once
// would be.
class TestPageLoading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theWindowAnswersWhileAHugePageOpens();
    void escapeLeavesThePreviousPage_data();
    void escapeLeavesThePreviousPage();
    void nothingElseReplacesThePageDuringALoad();
    void aCancelledLoadNeverComesIn();
    void closingDuringALoad();
    void closingTheMainWindowDuringALoad();
    void theWorkerBuildsWhatAnOpenAtOnceBuilds_data();
    void theWorkerBuildsWhatAnOpenAtOnceBuilds();
    void reopeningALargePageInAnotherEncoding();

private:
    // Paths live in the per-test temporary folder, so files from one test never reach the next.
    QString path(const QString &name) const { return m_folder->filePath(name); }
    QString writePage(const QString &name, const QByteArray &bytes)
    {
        const QString file = path(name);
        // An empty path means the write failed; callers that care check it with isEmpty.
        return writeFile(file, bytes) ? file : QString();
    }
    // An edited page of its own file, its caret inside the text.
    void prepareOldPage();
    // True once no open is in progress, false if openEnded did not arrive within loadTimeout.
    bool waitForOpenEnd();

    // All owned objects are rebuilt in init and released in cleanup, so each test function starts
    // from an empty window.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<MainFileDialog> m_fileDialog;
    std::unique_ptr<Page> m_page;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window through the layout parent; only a borrowed pointer, valid until m_window
    // is reset.
    SourceEditor *m_editor = nullptr;
    StatusBar *m_statusBar = nullptr;
    std::unique_ptr<DocumentCommands> m_commands;
};

void TestPageLoading::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_platform = std::make_unique<FakePlatform>();
    m_fileDialog = std::make_unique<MainFileDialog>(*m_platform);
    m_page = std::make_unique<Page>();
    m_window = std::make_unique<QWidget>();
    auto *column = new QVBoxLayout(m_window.get());
    m_editor = new SourceEditor(m_window.get());
    m_statusBar = new StatusBar(m_window.get());
    column->addWidget(m_editor);
    column->addWidget(m_statusBar);
    // The page must be shown in the editor before the commands are built on it, so openings reach
    // the visible editor.
    m_page->showIn(*m_editor);
    m_commands = std::make_unique<DocumentCommands>(*m_page, *m_platform, *m_fileDialog);
    // Parented to m_commands, so it is deleted with the commands, before the window and status bar
    // it refers to.
    new OpeningProgress(*m_commands, *m_statusBar, *m_window, m_commands.get());
    m_window->resize(800, 600);
    m_window->show();
    // Fails the test before it runs if the window never appears, since paint counting and key
    // clicks need a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPageLoading::cleanup()
{
    // Commands go first because they and their OpeningProgress child refer to the page, platform,
    // dialog, window and status bar released after them.
    m_commands.reset();
    m_window.reset();
    m_page.reset();
    m_fileDialog.reset();
    m_platform.reset();
    m_folder.reset();
}

void TestPageLoading::prepareOldPage()
{
    // Small enough to be opened at once, so the encoding can be checked straight after openFile.
    const QString old = writePage(u"old.html"_qs, "<p>\xE6\x97\xA7</p>\n<p>old</p>");
    QVERIFY(m_commands->openFile(old));
    QCOMPARE(m_page->encoding(), PageEncoding::Utf8);
    m_editor->selectRange(4, 0);
    // The typed text makes the page modified and gives it an undo history that later tests expect
    // to survive a cancelled load.
    QTest::keyClicks(m_editor, u"ab"_qs);
    QVERIFY(m_page->isModified());
}

bool TestPageLoading::waitForOpenEnd()
{
    // Checked first because openEnded may already have fired, and a spy made afterwards would then
    // wait until the timeout.
    if (!m_commands->isOpening())
        return true;
    // The spy is made before waiting so an emission during the wait is not missed.
    QSignalSpy ended(m_commands.get(), &DocumentCommands::openEnded);
    return ended.wait(loadTimeout);
}

void TestPageLoading::theWindowAnswersWhileAHugePageOpens()
{
    const QString huge = writePage(u"huge.html"_qs, pageBytes(hugePageBytes, PageEncoding::Utf8));
    QVERIFY(!huge.isEmpty());

    PaintCounter painted;
    m_editor->viewport()->installEventFilter(&painted);
    int ticks = 0;
    int paintsWhileOpening = 0;
    int ticksWhileOpening = 0;
    QStringList panesSeen;
    QTimer timer;
    // A 1 ms interval makes the lambda run as often as the event loop allows, so ticks counts how
    // often the loop turned.
    timer.setInterval(1);
    connect(&timer, &QTimer::timeout, this, [&] {
        ++ticks;
        m_editor->viewport()->update();
        // Only changes are kept: repeated identical pane texts on consecutive ticks are recorded
        // once.
        const QString pane = m_statusBar->paneText(StatusBar::paneCount - 1);
        if (panesSeen.isEmpty() || panesSeen.last() != pane)
            panesSeen.append(pane);
    });
    // Taken at openEnded, so paints and ticks after the load finished are not counted.
    connect(m_commands.get(), &DocumentCommands::openEnded, this, [&] {
        paintsWhileOpening = painted.paints;
        ticksWhileOpening = ticks;
    });
    timer.start();

    QVERIFY(m_commands->openFile(huge));
    QVERIFY(m_commands->isOpening());
    QVERIFY(waitForOpenEnd());
    QVERIFY(!m_commands->isOpening());
    // The timer kept firing and the window was painted again while the page was opening.
    QCOMPARE_GT(ticksWhileOpening, 1);
    // Each tick asked for a repaint, so a paint count above zero shows the event loop ran paints
    // during the load.
    QCOMPARE_GT(paintsWhileOpening, 0);
    // Progress, when the open took long enough to show it, is in words and goes again after.
    for (const QString &pane : panesSeen) {
        if (!pane.isEmpty())
            QVERIFY2(pane.startsWith(u"正在打开… "_qs) && pane.endsWith(u'%'), qPrintable(pane));
    }
    // The progress pane is cleared once the load is over.
    QCOMPARE(m_statusBar->paneText(StatusBar::paneCount - 1), QString());
    QCOMPARE(m_page->filePath(), huge);
    // byteCount must match the file size, so the whole file came in and nothing was cut.
    QCOMPARE(m_page->byteCount(), QFileInfo(huge).size());
    QVERIFY(m_platform->errors.isEmpty());
}

void TestPageLoading::escapeLeavesThePreviousPage_data()
{
    // Escape is sent either to the editor or to the status bar, so cancelling works wherever focus
    // is.
    QTest::addColumn<QString>("escapeTo");
    QTest::newRow("editor") << u"editor"_qs;
    QTest::newRow("status bar") << u"status bar"_qs;
}

void TestPageLoading::escapeLeavesThePreviousPage()
{
    QFETCH(QString, escapeTo);
    const QString large = writePage(u"large.html"_qs, pageBytes(largePageBytes, PageEncoding::Gbk));
    prepareOldPage();
    const QString oldText = m_page->rawText();
    const QString oldFile = m_page->filePath();
    // The caret after the typed text, which a cancelled load must leave where it was.
    const int caret = m_editor->selectionStart();
    QSignalSpy ended(m_commands.get(), &DocumentCommands::openEnded);

    QVERIFY(m_commands->openFile(large));
    QVERIFY(m_commands->isOpening());
    // Typing while the page is opening would be thrown away with the page it went into.
    QTest::keyClicks(m_editor, u"z"_qs);
    // The z typed during the load did not reach the old page.
    QCOMPARE(m_page->rawText(), oldText);
    QWidget *target = escapeTo == u"editor" ? static_cast<QWidget *>(m_editor) : m_statusBar;
    QTest::keyClick(target, Qt::Key_Escape);

    QVERIFY(!m_commands->isOpening());
    QCOMPARE(ended.size(), 1);
    // openEnded carries false for a load that was cancelled rather than completed.
    QCOMPARE(ended.first().first().toBool(), false);
    QCOMPARE(m_page->rawText(), oldText);
    QVERIFY(m_page->isModified());
    QCOMPARE(m_page->filePath(), oldFile);
    QCOMPARE(m_page->encoding(), PageEncoding::Utf8);
    QCOMPARE(m_editor->selectionStart(), caret);
    // The page takes typing again and its undo history is whole.
    QTest::keyClicks(m_editor, u"c"_qs);
    // The c lands right after the ab typed in prepareOldPage, so the caret was kept.
    QVERIFY(m_page->rawText().contains(u"abc"_qs));
    // Undoes until nothing is left, which takes back the typing from prepareOldPage as well.
    while (m_editor->canUndo())
        m_editor->sendEditCommand(SourceEditor::EditCommand::Undo);
    QCOMPARE(m_page->plainText(), u"<p>旧</p>\n<p>old</p>"_qs);
    QVERIFY(m_platform->errors.isEmpty());
}

void TestPageLoading::nothingElseReplacesThePageDuringALoad()
{
    const QByteArray firstBytes = pageBytes(largePageBytes, PageEncoding::Utf8);
    const QString first = writePage(u"first.html"_qs, firstBytes);
    const QString second = writePage(u"second.html"_qs, "<p>second</p>");
    const QString third = writePage(u"third.html"_qs, pageBytes(largePageBytes, PageEncoding::Gbk));
    prepareOldPage();
    const QString oldText = m_page->rawText();

    QVERIFY(m_commands->openFile(first));
    QVERIFY(!m_commands->openFile(second));
    QVERIFY(!m_commands->openFile(third));
    // These are the files the fake platform would hand back; fileRequests being empty later shows
    // openDocument never asked for them.
    m_platform->files = {second};
    m_commands->openDocument();
    m_commands->newDocument(DocumentCommands::PageKind::Css);
    QVERIFY(!m_commands->reopenInEncoding(PageEncoding::Gbk));
    QVERIFY(!m_commands->changeEncoding(PageEncoding::Utf16Le));
    // Each was refused in words, without a question or a file dialog, and the page is as it was.
    QCOMPARE(m_platform->errors.size(), 6);
    for (const auto &error : std::as_const(m_platform->errors))
        QVERIFY(error.text.contains(QDir::toNativeSeparators(first)));
    QVERIFY(m_platform->questions.isEmpty());
    QVERIFY(m_platform->fileRequests.isEmpty());
    QCOMPARE(m_page->rawText(), oldText);
    QCOMPARE(m_page->encoding(), PageEncoding::Utf8);

    QVERIFY(waitForOpenEnd());
    QCOMPARE(m_page->filePath(), first);
    // The running load completes as if none of the refused commands had been tried.
    QCOMPARE(m_page->bytes(), firstBytes);
}

void TestPageLoading::aCancelledLoadNeverComesIn()
{
    const QString first = writePage(u"first.html"_qs, pageBytes(largePageBytes, PageEncoding::Gbk));
    const QByteArray secondBytes = pageBytes(largePageBytes, PageEncoding::Utf8);
    const QString second = writePage(u"second.html"_qs, secondBytes);

    QVERIFY(m_commands->openFile(first));
    // Cancelled straight away, so the first load's thread may still be running when the second
    // starts.
    m_commands->cancelOpening();
    QVERIFY(m_commands->openFile(second));
    // Created after the second open starts, so only file changes from the second load or a late
    // first load are counted.
    QSignalSpy fileChanges(m_page.get(), &Page::fileChanged);
    QVERIFY(waitForOpenEnd());
    QCOMPARE(m_page->filePath(), second);
    QCOMPARE(m_page->bytes(), secondBytes);
    // Whenever the cancelled load's thread ends, nothing more comes in.
    m_commands.reset();
    QCoreApplication::processEvents();
    // Exactly one change, from the second load: the cancelled GBK load never replaced it.
    QCOMPARE(fileChanges.size(), 1);
    QCOMPARE(m_page->filePath(), second);
}

void TestPageLoading::closingDuringALoad()
{
    const QString large = writePage(u"large.html"_qs, pageBytes(largePageBytes, PageEncoding::Utf8));
    prepareOldPage();
    const QString oldText = m_page->rawText();
    QVERIFY(m_commands->openFile(large));
    // The commands go with the window; their load is stopped and its thread waited for.
    m_commands.reset();
    // Window goes after the commands, as in cleanup, since OpeningProgress refers to it.
    m_window.reset();
    QCoreApplication::processEvents();
    // The page outlives both and still holds the edited old text.
    QCOMPARE(m_page->rawText(), oldText);
    QVERIFY(m_platform->errors.isEmpty());
}

void TestPageLoading::closingTheMainWindowDuringALoad()
{
    const QString large = writePage(u"large.html"_qs, pageBytes(largePageBytes, PageEncoding::Utf8));
    // Its own platform and MainWindow, separate from the ones built in init.
    FakePlatform platform;
    auto window = std::make_unique<MainWindow>(platform);
    // Recovery copies are kept in the temporary folder, so closing writes nothing outside it.
    window->keepRecoveryCopies(path(u"recovery"_qs));
    window->show();
    QVERIFY(window->documentCommands().openFile(large));
    QVERIFY(window->documentCommands().isOpening());
    // The start page's save question, answered "否".
    platform.answers = {Answer::No};
    // close must succeed while a load is in progress, with the one queued answer used up by a
    // single question.
    QVERIFY(window->close());
    window.reset();
    QCoreApplication::processEvents();
    QCOMPARE(platform.questions.size(), 1);
    QVERIFY(platform.errors.isEmpty());
}

void TestPageLoading::theWorkerBuildsWhatAnOpenAtOnceBuilds_data()
{
    QTest::addColumn<PageEncoding>("encoding");
    QTest::addColumn<QString>("lineBreak");
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("GBK") << PageEncoding::Gbk << u"\n"_qs << QByteArray();
    QTest::newRow("UTF-8") << PageEncoding::Utf8 << u"\n"_qs << QByteArray();
    QTest::newRow("UTF-8 BOM") << PageEncoding::Utf8Bom << u"\n"_qs << QByteArray();
    QTest::newRow("UTF-16LE") << PageEncoding::Utf16Le << u"\n"_qs << QByteArray();
    QTest::newRow("CR LF") << PageEncoding::Gbk << u"\r\n"_qs << QByteArray();
    QTest::newRow("lone CR") << PageEncoding::Utf8 << u"\r"_qs << QByteArray();
    // This row appends a raw byte tail after the page, so the worker must handle bytes the same
    // way an at-once open does.
    QTest::newRow("bytes not text") << PageEncoding::Gbk << u"\r\n"_qs << QByteArray("\x80\xFF<p>");
}

void TestPageLoading::theWorkerBuildsWhatAnOpenAtOnceBuilds()
{
    QFETCH(PageEncoding, encoding);
    QFETCH(QString, lineBreak);
    QFETCH(QByteArray, tail);
    const QByteArray bytes = pageBytes(largePageBytes, encoding, lineBreak) + tail;
    const QString file = writePage(u"page.html"_qs, bytes);
    prepareOldPage();
    QSignalSpy texts(m_page.get(), &Page::textChanged);
    QSignalSpy files(m_page.get(), &Page::fileChanged);
    QSignalSpy modified(m_page.get(), &Page::modifiedChanged);
    QSignalSpy settled(m_page.get(), &Page::settled);
    QVERIFY(m_commands->openFile(file));
    QVERIFY(m_commands->isOpening());
    QVERIFY(waitForOpenEnd());

    // The same page as one opened at once, with no view in between.
    Page atOnce;
    const PageEncoding detected = detectPageEncoding(bytes);
    // Detection must find the row's encoding, otherwise the comparison below would check a
    // different page.
    QCOMPARE(detected, encoding);
    // atOnce has no editor, so it gives the expected result without any view in between.
    atOnce.load(PageCodec::decode(bytes, detected), detected, file);
    QCOMPARE(m_page->encoding(), atOnce.encoding());
    QCOMPARE(m_page->rawText(), atOnce.rawText());
    QCOMPARE(m_page->lineCount(), atOnce.lineCount());
    QCOMPARE(m_page->bytes(), atOnce.bytes());
    QCOMPARE(m_page->byteCount(), atOnce.byteCount());
    QCOMPARE(m_page->filePath(), file);
    QCOMPARE(m_fileDialog->fileName(), file);
    QVERIFY(!m_page->isModified());
    // A freshly opened page has no undo history: the old page's typing is gone.
    QVERIFY(!m_editor->canUndo());
    QCOMPARE(m_editor->lineCount(), atOnce.lineCount());
    QCOMPARE(texts.size(), 1);
    QCOMPARE(files.size(), 1);
    QCOMPARE(modified.size(), 1);
    // Each signal fires exactly once for the whole load, not once per piece.
    QCOMPARE(settled.size(), 1);

    // The new text is counted and heard as it changes, and undo goes back to the file's text.
    m_editor->selectRange(m_editor->textLength(), 0);
    m_editor->insertAtSelection(u"网页"_qs);
    QCOMPARE(texts.size(), 2);
    QVERIFY(m_page->isModified());
    // byteCount keeps up with edits instead of keeping the file's size.
    QCOMPARE(m_page->byteCount(), m_page->bytes().size());
    while (m_editor->canUndo())
        m_editor->sendEditCommand(SourceEditor::EditCommand::Undo);
    QCOMPARE(m_page->rawText(), atOnce.rawText());
    // Undoing all edits makes the page unmodified again, since its text matches the file.
    QVERIFY(!m_page->isModified());
}

void TestPageLoading::reopeningALargePageInAnotherEncoding()
{
    const QByteArray bytes = pageBytes(largePageBytes, PageEncoding::Utf8);
    const QString file = writePage(u"page.html"_qs, bytes);
    QVERIFY(m_commands->openFile(file));
    QVERIFY(waitForOpenEnd());
    QCOMPARE(m_page->encoding(), PageEncoding::Utf8);

    // The page must be done opening first; reopening starts a new load from the same file.
    QVERIFY(m_commands->reopenInEncoding(PageEncoding::Gbk));
    QVERIFY(m_commands->isOpening());
    QVERIFY(waitForOpenEnd());
    QCOMPARE(m_page->encoding(), PageEncoding::Gbk);
    // The same UTF-8 bytes are now read as GBK.
    QCOMPARE(m_page->plainText(), PageCodec::decode(bytes, PageEncoding::Gbk));
    // bytes() still gives back the file's exact bytes under the new encoding.
    QCOMPARE(m_page->bytes(), bytes);
}

QTEST_MAIN(TestPageLoading)
#include "tst_pageloading.moc"
