/*
 * Drives a whole MainWindow on a FakePlatform and checks that the status bar panes follow the
 * editor. Panes hold labels at even indices and figures at odd ones: line count in pane 1, caret
 * line in 3, caret column in 5, size in kilobytes in 7 and the encoding name in 8. shownFigures
 * and expectedFigures build matching lists, one from the panes and the page's kept byte count, the
 * other recomputed from the editor text in the page's encoding, so most checks compare the two
 * after an edit. The caret line can be left out of both through CaretLine::MayLag after steps that
 * may move the caret without changing the text.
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

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QRandomGenerator>
#include <QTest>
#include <QTextCursor>

// QtTest slots for the status bar: each *_data slot feeds rows to its namesake, and the private
// helpers turn a window into comparable lists of figures.
class TestStatusBar : public QObject
{
    Q_OBJECT

private slots:
    void kilobyteFigures_data();
    void kilobyteFigures();
    void startUpPanes();
    void typingIntoEmptyDocument();
    void caretPanesFollowEveryMove();
    void undoShowsWhereTheCaretLands_data();
    void undoShowsWhereTheCaretLands();
    void byteCountFollowsRandomEdits_data();
    void byteCountFollowsRandomEdits();
    void encodingPane_data();
    void encodingPane();
    void panesKeepTheirWidthsAndTheEncodingShowsWhole();
    void byteCountAfterWholeTextReplaced_data();
    void byteCountAfterWholeTextReplaced();
    void hugePaste();

private:
    // All pane texts in index order, labels included, for comparing a complete status bar at once.
    static QStringList panes(const MainWindow &window);
    // Checked adds the caret line pane to both figure lists; MayLag leaves it out of both so they
    // still line up.
    enum class CaretLine { Checked, MayLag };
    // What the window shows (the byte count kept, the size, line count and caret line panes) and
    // what it should show for the text in the editor; the caret line only where it cannot lag.
    static QStringList shownFigures(const MainWindow &window, CaretLine caretLine = CaretLine::Checked);
    // Recomputes the figures from scratch: bytes of the editor text in the page's encoding, their
    // kilobyte text, the editor's line count and, when checked, its caret line, in the same order
    // as shownFigures.
    static QStringList expectedFigures(const MainWindow &window,
                                       CaretLine caretLine = CaretLine::Checked);
};

QStringList TestStatusBar::panes(const MainWindow &window)
{
    QStringList texts;
    for (int i = 0; i < StatusBar::paneCount; ++i)
        texts << window.statusPanes().paneText(i);
    return texts;
}

// The panes and the byte count must agree with the text as it stands. Undo and redo place the
// caret after the text has changed, so the caret line shown is where the change found it.
QStringList TestStatusBar::shownFigures(const MainWindow &window, CaretLine caretLine)
{
    // The kept byte count, then pane 7 (size), then pane 1 (line count), so index by index it
    // lines up with expectedFigures.
    QStringList figures{QString::number(window.page().byteCount()),
                        window.statusPanes().paneText(7), window.statusPanes().paneText(1)};
    if (caretLine == CaretLine::Checked)
        figures << window.statusPanes().paneText(3);
    return figures;
}

QStringList TestStatusBar::expectedFigures(const MainWindow &window, CaretLine caretLine)
{
    const SourceEditor &editor = window.editor();
    // Counting the editor's full text in the current encoding is the reference the kept count must
    // never drift from.
    const qsizetype bytes = PageCodec::encodedLength(editor.plainText(), window.page().encoding());
    QStringList figures{QString::number(bytes), kilobyteText(bytes),
                        QString::number(editor.lineCount())};
    if (caretLine == CaretLine::Checked)
        figures << QString::number(editor.caretLine());
    return figures;
}

// kilobyteText divides by 1024 and rounds half up to two decimals, dropping trailing zeros: 247
// bytes is 0.2412k, shown 0.24k; 128 is 0.125k, shown 0.13k; 1075 is 1.0498k, shown 1.05k; 2043 is
// 1.995k, shown 2k.
void TestStatusBar::kilobyteFigures_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << u"0k"_qs;
    QTest::newRow("one byte rounds to nothing") << qint64(1) << u"0k"_qs;
    QTest::newRow("start page") << qint64(247) << u"0.24k"_qs;
    QTest::newRow("just under a half") << qint64(127) << u"0.12k"_qs;
    QTest::newRow("half rounds upward") << qint64(128) << u"0.13k"_qs;
    QTest::newRow("one kilobyte") << qint64(1024) << u"1k"_qs;
    QTest::newRow("one decimal") << qint64(1536) << u"1.5k"_qs;
    QTest::newRow("leading zero decimal") << qint64(1075) << u"1.05k"_qs;
    QTest::newRow("rounds up to a whole") << qint64(2043) << u"2k"_qs;
    QTest::newRow("two thousand") << qint64(2048000) << u"2000k"_qs;
    QTest::newRow("ten megabytes") << qint64(10485760) << u"10240k"_qs;
    // 123456789012.36 kilobytes, rounded to 13 significant digits
    QTest::newRow("thirteen digits") << qint64(126419751948657) << u"123456789012.4k"_qs;
    // qint64 max divided by 1024 is about 9007199254740992; to 13 significant digits that is
    // 9007199254741000, so the largest count does not overflow the text.
    QTest::newRow("largest count") << std::numeric_limits<qint64>::max()
                                   << u"9007199254741000k"_qs;
}

void TestStatusBar::kilobyteFigures()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(kilobyteText(bytes), text);
}

void TestStatusBar::startUpPanes()
{
    FakePlatform platform;
    MainWindow window(platform);
    QCOMPARE(panes(window), (QStringList{u"程序行数"_qs, u"13"_qs, u"光标行位"_qs, u"13"_qs,
                                         u"光标列位"_qs, u"1"_qs, u"程序长度"_qs, u"0.24k"_qs,
                                         QString()}));
    // The start page counts as modified straight away.
    QVERIFY(window.documentCommands().documentModified());
}

void TestStatusBar::typingIntoEmptyDocument()
{
    FakePlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    // An empty text still counts as one line, as pane 1 shows.
    editor.replaceAllText(QString());
    QCOMPARE(window.statusPanes().paneText(7), u"0k"_qs);
    QCOMPARE(window.statusPanes().paneText(1), u"1"_qs);
    QTest::keyClicks(&editor, u"a"_qs);
    QCOMPARE(window.statusPanes().paneText(7), u"0k"_qs);
    QCOMPARE(window.statusPanes().paneText(1), u"1"_qs);
    QCOMPARE(window.statusPanes().paneText(3), u"1"_qs);
    QCOMPARE(window.statusPanes().paneText(5), u"2"_qs);
    QCOMPARE(window.page().byteCount(), 1);
}

// The caret's line and column, from 1, follow every move of the caret, not only changes of the
// text; a Chinese character and a character of two UTF-16 units are one column each.
void TestStatusBar::caretPanesFollowEveryMove()
{
    FakePlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    const auto caretPanes = [&window] {
        return QStringList{window.statusPanes().paneText(3), window.statusPanes().paneText(5)};
    };
    editor.replaceAllText(u"first\r\n中文😀x\r\nthird"_qs);
    editor.moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor, u"!"_qs);
    QCOMPARE(caretPanes(), (QStringList{u"3"_qs, u"7"_qs}));

    // Saved to show that the caret moves below leave line count and size untouched.
    const QString lineCount = window.statusPanes().paneText(1);
    const QString size = window.statusPanes().paneText(7);
    editor.moveCursor(QTextCursor::Start);
    QCOMPARE(caretPanes(), (QStringList{u"1"_qs, u"1"_qs}));
    QTest::keyClick(&editor, Qt::Key_Down);
    QTest::keyClick(&editor, Qt::Key_End);
    QCOMPARE(caretPanes(), (QStringList{u"2"_qs, u"5"_qs}));
    QTest::keyClick(&editor, Qt::Key_Left);
    QCOMPARE(caretPanes(), (QStringList{u"2"_qs, u"4"_qs}));
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, QPoint(2, 5));
    QCOMPARE(caretPanes(), (QStringList{u"1"_qs, u"1"_qs}));
    // A selection's place is its start, as the caret's line always was.
    editor.selectRange(7, 3);
    QCOMPARE(caretPanes(), (QStringList{u"2"_qs, u"2"_qs}));
    QCOMPARE(window.statusPanes().paneText(1), lineCount);
    QCOMPARE(window.statusPanes().paneText(7), size);

    editor.goToLine(2);
    // goToLine puts the caret at column 1 of that line.
    QCOMPARE(caretPanes(), (QStringList{u"2"_qs, u"1"_qs}));
    QTest::keyClicks(&editor, u"x"_qs);
    QCOMPARE(caretPanes(), (QStringList{u"2"_qs, u"2"_qs}));
    QCOMPARE(editor.getAllText(), u"first\r\nx中文😀x\r\nthird!"_qs);
}

void TestStatusBar::undoShowsWhereTheCaretLands_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("edit menu") << true;
    QTest::newRow("keyboard") << false;
}

void TestStatusBar::undoShowsWhereTheCaretLands()
{
    QFETCH(bool, fromMenu);
    FakePlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    // Three lines are inserted at the start, raising the start page's 13 lines to 16, then an x is
    // typed at the end so undo has something to take back away from the caret.
    editor.moveCursor(QTextCursor::Start);
    editor.insertAtSelection(u"one\r\ntwo\r\nthree\r\n"_qs);
    editor.moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor, u"x"_qs);
    // The caret is moved back to the start so that the pane must change when undo puts the caret
    // back at the end.
    editor.moveCursor(QTextCursor::Start);
    if (fromMenu)
        window.commands().run(Command::undo);
    else
        QTest::keySequence(&editor, QKeySequence::Undo);
    QVERIFY(!editor.getAllText().endsWith(u'x'));
    QCOMPARE(window.statusPanes().paneText(3), QString::number(editor.caretLine()));
    // Undoing the x leaves the caret at the end of the last of the 16 lines.
    QCOMPARE(editor.caretLine(), 16);
}

void TestStatusBar::byteCountFollowsRandomEdits_data()
{
    QTest::addColumn<PageEncoding>("encoding");
    // One row per known encoding, tagged with its Latin-1 name.
    for (const PageEncodingName &encoding : pageEncodingNames)
        QTest::newRow(encoding.name.toLatin1().constData()) << encoding.encoding;
}

// Typing, deleting, pasting several lines, replacing selections, undo and redo, characters of one,
// two and four bytes, byte escapes and line separators: the kept count never drifts, in any
// encoding.
void TestStatusBar::byteCountFollowsRandomEdits()
{
    QFETCH(PageEncoding, encoding);
    FakePlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    // Same text, different encoding, so the kept byte count starts out in the row's encoding.
    window.page().restore(editor.plainText(), encoding);
    // A fixed seed makes every run take the same 600 steps, so a failure can be replayed.
    QRandomGenerator random(20240613);
    // The line break appears twice to make breaks more likely; the alphabet mixes ASCII, tab,
    // characters of two and three bytes in UTF-8, a byte escape, line and non-breaking separators
    // and an emoji of two UTF-16 units.
    const QString alphabet = u"ab <>\t\n\n砚舟€\u00A0\u2028"_qs + QChar(PageCodec::byteEscape(0x81))
        + u"😀"_qs;
    const auto randomText = [&](int maximumLength) {
        QString text;
        // bounded(maximumLength + 1) gives a length from 0 to maximumLength inclusive, so empty
        // insertions and pastes are also tried.
        const int length = random.bounded(maximumLength + 1);
        while (text.size() < length) {
            const qsizetype at = random.bounded(alphabet.size());
            // the emoji is two UTF-16 units; keep it whole
            text += QChar::isSurrogate(alphabet[at].unicode()) ? u"😀"_qs : QString(alphabet[at]);
        }
        return text;
    };
    const auto randomPosition = [&] {
        // bounded gives 0 to characterCount() - 1, every position a cursor can take.
        return int(random.bounded(editor.document()->characterCount()));
    };
    const auto select = [&](int anchor, int position) {
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
    };

    int textChanges = 0;
    // Counting textChanged tells each step whether the text actually changed, which decides
    // whether the caret line can be checked.
    connect(&editor, &SourceEditor::textChanged, this, [&textChanges] { ++textChanges; });
    for (int step = 0; step < 600; ++step) {
        const int changesBefore = textChanges;
        // Nine operations, 0 to 8; 8 falls to the default branch, which reapplies the selection's
        // own format.
        const int operation = int(random.bounded(9));
        switch (operation) {
        case 0:
            select(randomPosition(), randomPosition());
            // Inserted text has its LFs turned into CRLF, while pasted text in case 2 keeps bare
            // LFs, so both kinds of break reach the editor.
            editor.insertAtSelection(randomText(12).replace(u"\n"_qs, u"\r\n"_qs));
            break;
        case 1:
            select(randomPosition(), randomPosition());
            editor.textCursor().removeSelectedText();
            break;
        case 2:
            QGuiApplication::clipboard()->setText(randomText(200));
            select(randomPosition(), randomPosition());
            editor.sendEditCommand(SourceEditor::EditCommand::Paste);
            break;
        case 3:
            select(randomPosition(), randomPosition());
            editor.sendEditCommand(SourceEditor::EditCommand::Cut);
            break;
        case 4:
            editor.sendEditCommand(SourceEditor::EditCommand::Undo);
            break;
        case 5:
            editor.redo();
            break;
        case 6:
            select(randomPosition(), randomPosition());
            QTest::keyClick(&editor, random.bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete);
            break;
        case 7:
            select(randomPosition(), randomPosition());
            QTest::keyClick(&editor, Qt::Key_Return);
            QTest::keyClicks(&editor, u"typed"_qs);
            break;
        default:
            select(randomPosition(), randomPosition());
            editor.setSelectionFormat(editor.getSelectionFormat());
            break;
        }
        // Without a change of the text the caret may have moved alone.
        const bool caretLineShown = textChanges != changesBefore && operation != 4 && operation != 5;
        // Undo (4) and redo (5) are excluded because they place the caret after the text has
        // changed.
        const CaretLine caretLine = caretLineShown ? CaretLine::Checked : CaretLine::MayLag;
        const QStringList shown = shownFigures(window, caretLine);
        const QStringList expected = expectedFigures(window, caretLine);
        // The message gives step, operation and both lists so a failing step can be found in the
        // fixed sequence.
        QVERIFY2(shown == expected,
                 qPrintable(u"after step %1, operation %2: shown %3, expected %4"_qs.arg(step)
                                .arg(operation)
                                .arg(shown.join(u' '), expected.join(u' '))));
    }
}

void TestStatusBar::encodingPane_data()
{
    QTest::addColumn<PageEncoding>("encoding");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<qsizetype>("bytes"); // of "<p>网页</p>" and a line break, repeated 40 times
    // The expected counts work out as each repeat holding one two-byte line break: GBK 13 bytes
    // times 40 is 520, UTF-8 15 times 40 is 600 plus a 3-byte BOM for 603, and UTF-16 22 times 40
    // is 880 plus 2.
    QTest::newRow("gbk") << PageEncoding::Gbk << QString() << qsizetype(520);
    QTest::newRow("utf-8") << PageEncoding::Utf8 << u"UTF-8"_qs << qsizetype(600);
    QTest::newRow("utf-8 bom") << PageEncoding::Utf8Bom << u"UTF-8 BOM"_qs << qsizetype(603);
    QTest::newRow("utf-16le") << PageEncoding::Utf16Le << u"UTF-16LE"_qs << qsizetype(882);
    QTest::newRow("utf-16be") << PageEncoding::Utf16Be << u"UTF-16BE"_qs << qsizetype(882);
}

// The last pane names the page's encoding, the size pane counts the page's bytes in it, and a new
// page is GBK with an empty last pane again.
void TestStatusBar::encodingPane()
{
    QFETCH(PageEncoding, encoding);
    QFETCH(QString, pane);
    QFETCH(qsizetype, bytes);
    FakePlatform platform;
    MainWindow window(platform);
    window.page().restore(u"<p>网页</p>\n"_qs.repeated(40), encoding);
    // GBK shows nothing in pane 8; every other encoding shows its name.
    QCOMPARE(window.statusPanes().paneText(8), pane);
    QCOMPARE(window.page().byteCount(), bytes);
    QCOMPARE(window.statusPanes().paneText(7), kilobyteText(bytes));
    QCOMPARE(shownFigures(window), expectedFigures(window));
    // A No answer is queued on the fake platform before the new page command runs.
    platform.answers = {Answer::No};
    window.commands().run(Command::newHtml);
    // After the new page the panes are the start-up panes again, including the empty encoding
    // pane.
    QCOMPARE(panes(window), (QStringList{u"程序行数"_qs, u"13"_qs, u"光标行位"_qs, u"13"_qs,
                                         u"光标列位"_qs, u"1"_qs, u"程序长度"_qs, u"0.24k"_qs,
                                         QString()}));
}

// The panes keep their designed widths; the last one widens only to show an encoding's whole name.
void TestStatusBar::panesKeepTheirWidthsAndTheEncodingShowsWhole()
{
    FakePlatform platform;
    MainWindow window(platform);
    window.show();
    // Widths are only laid out once the window is shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto pane = [&window](int index) {
        return window.statusPanes().findChild<QLabel *>(u"statusPane%1"_qs.arg(index));
    };
    // Pane widths in index order; the last pane starts at the same 55 as the size pane.
    const int designed[StatusBar::paneCount] = {55, 50, 55, 50, 55, 50, 55, 55, 55};
    for (int i = 0; i < StatusBar::paneCount; ++i)
        QCOMPARE(pane(i)->width(), designed[i]);

    window.page().restore(u"<p>"_qs, PageEncoding::Utf8Bom);
    // QTRY_ waits for the layout to catch up, until the last pane is at least as wide as its text
    // needs.
    QTRY_VERIFY(pane(8)->width() >= pane(8)->sizeHint().width());
    QVERIFY(pane(8)->width() > 55);
    // Only the last pane widens; the size pane keeps its width.
    QCOMPARE(pane(7)->width(), 55);

    platform.answers = {Answer::No};
    window.commands().run(Command::newCss);
    // A new CSS page has no encoding name to show, so the last pane returns to 55.
    QTRY_COMPARE(pane(8)->width(), 55);
}

void TestStatusBar::byteCountAfterWholeTextReplaced_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<PageEncoding>("encoding");
    // Empty text, breaks of each kind and a text of about ten megabytes, in GBK and the other
    // encodings.
    QTest::newRow("empty") << QString() << PageEncoding::Gbk;
    QTest::newRow("one line break") << u"\r\n"_qs << PageEncoding::Gbk;
    QTest::newRow("mixed breaks") << u"a\rb\nc\r\nd\r\n"_qs << PageEncoding::Gbk;
    // 10 * 1024 * 1024 / 20 gives 524288 repeats of the line.
    const QString tenMegabytes = u"<p>网页 text</p>\r\n"_qs.repeated(10 * 1024 * 1024 / 20);
    QTest::newRow("ten megabytes") << tenMegabytes << PageEncoding::Gbk;
    QTest::newRow("utf-8 empty") << QString() << PageEncoding::Utf8;
    QTest::newRow("utf-8 bom empty") << QString() << PageEncoding::Utf8Bom;
    QTest::newRow("utf-16le mixed breaks") << u"a\rb\nc\r\nd\r\n"_qs << PageEncoding::Utf16Le;
    QTest::newRow("utf-16be empty") << QString() << PageEncoding::Utf16Be;
    QTest::newRow("utf-8 ten megabytes") << tenMegabytes << PageEncoding::Utf8;
}

void TestStatusBar::byteCountAfterWholeTextReplaced()
{
    QFETCH(QString, text);
    QFETCH(PageEncoding, encoding);
    FakePlatform platform;
    MainWindow window(platform);
    // The page is first restored empty in the row's encoding so replaceAllText is measured in it.
    window.page().restore(QString(), encoding);
    window.editor().replaceAllText(text);
    QCOMPARE(shownFigures(window), expectedFigures(window));
    // Starting a new CSS page directly must bring the kept count back in line with the new text.
    window.documentCommands().newDocument(DocumentCommands::PageKind::Css);
    QCOMPARE(shownFigures(window), expectedFigures(window));
}

void TestStatusBar::hugePaste()
{
    FakePlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    const QString line = u"<td>砚舟 0123456789 abcdefghij</td>\r\n"_qs;
    // 16 * 1024 * 1024 / 40 gives 419430 repeats, pasted at the end in one edit.
    QGuiApplication::clipboard()->setText(line.repeated(16 * 1024 * 1024 / 40));
    editor.moveCursor(QTextCursor::End);
    editor.sendEditCommand(SourceEditor::EditCommand::Paste);
    QCOMPARE(shownFigures(window), expectedFigures(window));
    editor.sendEditCommand(SourceEditor::EditCommand::Undo);
    // Undo may leave the caret line behind, so only the byte count, size and line count are
    // compared.
    QCOMPARE(shownFigures(window, CaretLine::MayLag), expectedFigures(window, CaretLine::MayLag));
}

// QTEST_MAIN starts a full GUI application, which the window, the widgets and the clipboard need.
QTEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
