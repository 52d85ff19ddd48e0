/*
 * Drives the main window through a FakePlatform, so that its look, layout, line-end handling,
 * start-up file opening and close prompts can be checked without real dialogs. Each test builds
 * the platform before the MainWindow that is given it. It then queues the answers and file names
 * the window's dialogs should get, and afterwards reads back the errors and questions the platform
 * recorded. Layout is checked in two ways. The first is the rule itself: layoutMainWindow applied
 * to an outer size, with placeInClient fitting its result into a client rectangle. The second is
 * the real widget sizes after a resize.
 */
#include "app/commandline.h"
#include "app/fonts.h"
#include "app/layout.h"
#include "app/mainwindow.h"
#include "document/page.h"
#include "document/documentcommands.h"
#include "document/pagecodec.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "producttexts.h"
#include "snippets/markuptoolbar.h"
#include "snippets/referencepanel.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

// Each private slot is a QTest case, and a slot ending in _data feeds rows to the case of the same
// name.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheStartPage();
    void designSettings();
    void designFacesAreInstalled_data();
    void designFacesAreInstalled();
    void editorBoundarySpeaksCrLf_data();
    void editorBoundarySpeaksCrLf();
    void layoutRule_data();
    void layoutRule();
    void resizingAppliesTheLayout();
    void placedInTheClientArea_data();
    void placedInTheClientArea();
    void pageGivenOnTheCommandLine_data();
    void pageGivenOnTheCommandLine();
    void closing_data();
    void closing();
    void closingAfterAConfirmedSaveWritesTheText();
};

// A fresh window opens on the start page with the caret after its last character, and it already
// counts as modified.
void TestMainWindow::startsWithTheStartPage()
{
    FakePlatform platform;
    MainWindow window(platform);
    QCOMPARE(window.windowTitle(), u"砚舟网页开发系统"_qs);
    QCOMPARE(window.editor().getAllText(), startPageText());
    QCOMPARE(PageCodec::encode(window.editor().plainText()).size(), 247);
    QCOMPARE(window.editor().lineCount(), 13);
    QCOMPARE(window.editor().caretLineIndex(), 12);
    // characterCount includes the document's closing paragraph separator, so one less than it is
    // the position after the last character.
    QCOMPARE(window.editor().textCursor().position(), window.editor().document()->characterCount() - 1);
    QVERIFY(window.documentCommands().documentModified());
    // The outer frame, not the client area, gets the design size that layoutRule starts from.
    QCOMPARE(window.frameGeometry().size(), QSize(702, 551));
}

// Checks the editor's colours, font, wrapping and position, and the tab order and starting page of
// both tab strips.
void TestMainWindow::designSettings()
{
    FakePlatform platform;
    MainWindow window(platform);
    const SourceEditor &editor = window.editor();
    QCOMPARE(editor.palette().color(QPalette::Base), QColor(255, 168, 255));
    QCOMPARE(editor.font().family(), u"宋体"_qs);
    QCOMPARE(editor.font().pointSize(), 9);
    QCOMPARE(editor.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(editor.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!editor.isReadOnly());
    // A zero alpha for the inactive highlight hides the selection while the window is not active.
    QCOMPARE(editor.palette().color(QPalette::Inactive, QPalette::Highlight).alpha(), 0);
    QCOMPARE(editor.geometry().topLeft(), QPoint(160, 64));

    const MarkupToolbar &toolbar = window.markupToolbar();
    QStringList titles;
    for (int i = 0; i < toolbar.count(); ++i)
        titles << toolbar.tabText(i);
    QCOMPARE(titles, (QStringList{u"常用"_qs, u"文本"_qs, u"表单"_qs, u"特殊字符"_qs, u"媒体"_qs}));
    QCOMPARE(toolbar.currentIndex(), 0);

    const ReferencePanel &panel = window.referencePanel();
    QStringList pages;
    for (int i = 0; i < panel.count(); ++i)
        pages << panel.tabText(i);
    QCOMPARE(pages, (QStringList{u"vb"_qs, u"html"_qs, u"ihtml"_qs, u"asp"_qs}));
    // The ihtml page starts selected, and its list sits 8 pixels lower in its page than the vb
    // list.
    QCOMPARE(panel.currentIndex(), int(ReferencePanel::Ihtml));
    QCOMPARE(panel.list(ReferencePanel::Ihtml)->y(), 8);
    QCOMPARE(panel.list(ReferencePanel::Vb)->y(), 0);
}

void TestMainWindow::designFacesAreInstalled_data()
{
    QTest::addColumn<QString>("face");
    QTest::newRow("song") << u"宋体"_qs;
    QTest::newRow("kai") << u"楷体_GB2312"_qs;
}

void TestMainWindow::designFacesAreInstalled()
{
    QFETCH(QString, face);
    // The substitutions must be installed before the font is resolved. QFontInfo then reports the
    // family actually matched, which must be an installed one with a glyph for the sample
    // character.
    installDesignFontSubstitutions();
    const QFontInfo shown(QFont(face, 9));
    QVERIFY2(QFontDatabase::families().contains(shown.family()), qPrintable(shown.family()));
    QVERIFY2(QFontMetrics(QFont(face, 9)).inFont(u'砚'), qPrintable(shown.family()));
}

void TestMainWindow::editorBoundarySpeaksCrLf_data()
{
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<int>("lines");
    QTest::newRow("crlf") << u"a\r\nb\r\n"_qs << false << 3;
    QTest::newRow("lone cr and lf") << u"a\rb\nc"_qs << false << 3;
    QTest::newRow("pasted crlf") << u"a\r\nb"_qs << true << 2;
    // U+2028 and U+2029 each count as a line break when pasted.
    QTest::newRow("pasted line separator") << u"a\u2028b\u2029c"_qs << true << 3;
}

// Whatever line ends go in, typed or pasted, the text read back separates lines with CR LF only,
// and the caret ends on the last line. For "a\rb\nc", the lone CR and the lone LF each end a line,
// giving three lines and two CR LF pairs. A trailing CR LF, as in the first row, leaves an empty
// third line.
void TestMainWindow::editorBoundarySpeaksCrLf()
{
    QFETCH(QString, inserted);
    QFETCH(bool, pasted);
    QFETCH(int, lines);
    FakePlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    // Emptying the editor first makes the line count depend only on what is inserted.
    editor.replaceAllText(QString());
    if (pasted) {
        QGuiApplication::clipboard()->setText(inserted);
        editor.sendEditCommand(SourceEditor::EditCommand::Paste);
    } else {
        editor.insertAtSelection(inserted);
    }
    QCOMPARE(editor.lineCount(), lines);
    QCOMPARE(editor.getAllText().count(u"\r\n"_qs), lines - 1);
    // Once every CR LF pair is removed, no CR may be left, so no lone CR survives.
    QVERIFY(!editor.getAllText().remove(u"\r\n"_qs).contains(u'\r'));
    QCOMPARE(editor.caretLineIndex(), lines - 1);
}

void TestMainWindow::layoutRule_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<int>("toolbarWidth");
    QTest::addColumn<QSize>("editor");
    QTest::addColumn<int>("listHeight");
    // At 702 by 551, the toolbar is 8 narrower than the frame, the editor is 168 narrower and 129
    // shorter, and the list is 41 shorter than the editor. Extra width goes to the toolbar and
    // editor, and extra height goes to the editor and list.
    QTest::newRow("design size") << QSize(702, 551) << 694 << QSize(534, 422) << 381;
    QTest::newRow("100 wider") << QSize(802, 551) << 794 << QSize(634, 422) << 381;
    QTest::newRow("100 taller") << QSize(702, 651) << 694 << QSize(534, 522) << 481;
    // Here the editor width would come to 100 - 168 = -68 and the list to 21 - 41 = -20, and both
    // stop at zero.
    QTest::newRow("smaller than the margins") << QSize(100, 150) << 92 << QSize(0, 21) << 0;
    QTest::newRow("nothing left") << QSize(0, 0) << 0 << QSize(0, 0) << 0;
}

void TestMainWindow::layoutRule()
{
    QFETCH(QSize, outer);
    QFETCH(int, toolbarWidth);
    QFETCH(QSize, editor);
    QFETCH(int, listHeight);
    const MainWindowLayout layout = layoutMainWindow(outer);
    QCOMPARE(layout.toolbarWidth, toolbarWidth);
    QCOMPARE(layout.editorSize, editor);
    // In every row the reference panel takes the editor's height.
    QCOMPARE(layout.referencePanelHeight, editor.height());
    QCOMPARE(layout.referenceListHeight, listHeight);
}

// Growing a shown window by 100 each way must pass the whole 100 to the editor, the toolbar width,
// the panel and every reference list, while the editor's position and the toolbar's height stay
// fixed.
void TestMainWindow::resizingAppliesTheLayout()
{
    FakePlatform platform;
    MainWindow window(platform);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize editorBefore = window.editor().size();
    const int toolbarBefore = window.markupToolbar().width();
    const int listBefore = window.referencePanel().list(ReferencePanel::Vb)->height();
    // Before the resize, the widgets already match the rule for the current frame size.
    QCOMPARE(editorBefore, layoutMainWindow(window.frameGeometry().size()).editorSize);

    window.resize(window.size() + QSize(100, 100));
    // The new geometry arrives through events, so the check polls until it lands.
    QTRY_COMPARE(window.editor().size(), editorBefore + QSize(100, 100));
    QCOMPARE(window.markupToolbar().width(), toolbarBefore + 100);
    QCOMPARE(window.referencePanel().height(), editorBefore.height() + 100);
    for (int page = 0; page < ReferencePanel::PageCount; ++page)
        QCOMPARE(window.referencePanel().list(ReferencePanel::Page(page))->height(), listBefore + 100);
    QCOMPARE(window.editor().pos(), QPoint(160, 64));
    QCOMPARE(window.markupToolbar().height(), 64);
}

void TestMainWindow::placedInTheClientArea_data()
{
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<int>("barHeight");
    QTest::addColumn<QRect>("editor");
    QTest::addColumn<QRect>("findBar");
    QTest::addColumn<int>("listHeight");
    // The rule's sizes for the design size, in a client area that holds them or ends above them.
    QTest::newRow("room for the rule") << 500 << 0 << QRect(160, 64, 534, 422) << QRect() << 381;
    QTest::newRow("taller bars than designed") << 470 << 0 << QRect(160, 64, 534, 406) << QRect() << 365;
    // A find bar of 52 comes out of the editor's height and sits just below it, at 64 + 370 = 434.
    QTest::newRow("find") << 500 << 52 << QRect(160, 64, 534, 370) << QRect(160, 434, 534, 52) << 381;
    QTest::newRow("find, taller bars than designed") << 470 << 52 << QRect(160, 64, 534, 354)
                                                     << QRect(160, 418, 534, 52) << 365;
    // A bar taller than the room takes the editor's whole 422 and leaves the editor empty. A
    // client 60 high ends above the toolbar's 64, so nothing below the toolbar shows.
    QTest::newRow("bar taller than the area") << 500 << 500 << QRect(160, 64, 534, 0)
                                              << QRect(160, 64, 534, 422) << 381;
    QTest::newRow("nothing below the toolbar shows") << 60 << 52 << QRect(160, 64, 534, 0) << QRect() << 0;
}

void TestMainWindow::placedInTheClientArea()
{
    QFETCH(int, clientHeight);
    QFETCH(int, barHeight);
    QFETCH(QRect, editor);
    QFETCH(QRect, findBar);
    QFETCH(int, listHeight);
    // Only the client height and the bar height vary between rows; the layout given is always the
    // rule's result for the design size.
    const ClientPlacement placed = placeInClient(layoutMainWindow(QSize(702, 551)),
                                                 QRect(0, 0, 698, clientHeight), barHeight);
    QCOMPARE(placed.editor, editor);
    QCOMPARE(placed.findBar, findBar);
    // The panel spans both the editor and the find bar, so its height is their sum.
    QCOMPARE(placed.referencePanelHeight, editor.height() + findBar.height());
    QCOMPARE(placed.referenceListHeight, listHeight);
}

void TestMainWindow::pageGivenOnTheCommandLine_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("gbk page") << u"page.html"_qs << u"<p>中文网页</p>\r\n"_qs << QString();
    QTest::newRow("missing file") << u"missing.html"_qs << startPageText()
                                  << u"无法打开文件“%1”：文件或它所在的文件夹不存在"_qs;
    QTest::newRow("folder") << u"folder"_qs << startPageText() << u"无法打开文件“%1”：这是一个文件夹，不是文件"_qs;
    QTest::newRow("nothing given") << QString() << startPageText() << QString();
}

// A readable page named at start replaces the start page and becomes the document's file. A
// missing file or a folder reports exactly one error, with the caption and the path, and leaves
// the start page in place. No row may raise a question.
void TestMainWindow::pageGivenOnTheCommandLine()
{
    QFETCH(QString, argument);
    QFETCH(QString, text);
    QFETCH(QString, error);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(u"folder"_qs));
    QFile page(folder.filePath(u"page.html"_qs));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The page is stored as raw bytes rather than QString text, so the check covers how opening
    // decodes them into the row's text.
    page.write("<p>\xD6\xD0\xCE\xC4\xCD\xF8\xD2\xB3</p>\r\n");
    page.close();

    FakePlatform platform;
    MainWindow window(platform);
    window.show();
    const QString path = folder.filePath(argument);
    // The first argument stands for the program itself; a page path follows only when the row
    // gives one.
    QStringList arguments{u"yanzhou"_qs};
    if (!argument.isEmpty())
        arguments << path;
    openPageGivenAtStart(window.documentCommands(), arguments);
    QCOMPARE(window.editor().getAllText(), text);
    if (error.isEmpty()) {
        QVERIFY(platform.errors.isEmpty());
    } else {
        QCOMPARE(platform.errors.size(), 1);
        QCOMPARE(platform.errors[0].caption, u"打开失败"_qs);
        // The error text carries the full path, filled in for %1.
        QCOMPARE(platform.errors[0].text, error.arg(path));
    }
    QVERIFY(platform.questions.isEmpty());
    // Only the page that opened sets the file path; failures leave it empty.
    QCOMPARE(window.page().filePath(), argument == u"page.html" ? path : QString());
    // Locals are destroyed in reverse order, so the window goes before the platform, and any
    // question it puts then is answered No.
    platform.answers = {Answer::No};
}

void TestMainWindow::closing_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("saveDialogAnswered");
    QTest::addColumn<bool>("closes");
    QTest::newRow("no") << QList<Answer>{Answer::No} << false << true;
    QTest::newRow("cancel keeps the window") << QList<Answer>{Answer::Cancel} << false << false;
    // No file name is queued in platform.files, so after Yes the save dialog counts as cancelled
    // and the close is refused, as with Cancel.
    QTest::newRow("yes, then the save dialog cancelled") << QList<Answer>{Answer::Yes} << false << false;
}

// Typing marks the page modified. The close must put exactly one question, close only on No, and
// never touch the text.
void TestMainWindow::closing()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, closes);
    FakePlatform platform;
    platform.answers.assign(answers.begin(), answers.end());
    MainWindow window(platform);
    window.show();
    window.editor().insertAtSelection(u"typed"_qs);
    const QString before = window.editor().getAllText();
    // QWidget::close returns whether the window really closed.
    QCOMPARE(window.close(), closes);
    QCOMPARE(platform.questions.size(), 1);
    QCOMPARE(platform.questions[0].caption, u"询问"_qs);
    QCOMPARE(platform.questions[0].text, u"文件已经被修改，是否保存？"_qs);
    QCOMPARE(window.isVisible(), !closes);
    QCOMPARE(window.editor().getAllText(), before);
}

// Here platform.files supplies the path the save dialog returns, so Yes saves the untouched start
// page there before the window closes. The bytes on disk are compared with the start page text
// taken as Latin-1.
void TestMainWindow::closingAfterAConfirmedSaveWritesTheText()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"page.html"_qs);
    FakePlatform platform;
    platform.answers = {Answer::Yes};
    platform.files = {path};
    MainWindow window(platform);
    window.show();
    QVERIFY(window.close());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), startPageText().toLatin1());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
