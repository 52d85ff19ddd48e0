/*
 * Drives the main window's edit commands through their named menu items, then checks the editor's
 * text, the system clipboard and the status panes. Most tests build their own MainWindow over
 * SystemClipboardPlatform, whose clipboard calls reach QGuiApplication's clipboard, so what a menu
 * item writes can be read back directly; selectAll uses a plain FakePlatform. Each data-driven
 * slot pairs a _data table with a test that fetches the same columns by name and type, so the two
 * must change together. Helpers select a range, load the clipboard with text, nothing or an image,
 * and trigger a menu item by name while reporting whether it exists.
 */
#include "app/mainwindow.h"
#include "app/menutree.h"
#include "commands/statusbar.h"
#include "commands/statusupdater.h"
#include "document/pagecodec.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace {

// The editor's cut, copy and paste use the system clipboard; with this platform the program's own
// clipboard reads and writes reach the same one, as they do in the real program.
class SystemClipboardPlatform : public FakePlatform
{
public:
    QString clipboardText() const override { return QGuiApplication::clipboard()->text(); }
    bool clipboardHasText() const override
    {
        // mimeData can be null after the clipboard is cleared, so it is checked before asking for
        // text; an image-only clipboard reports no text.
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasText();
    }
    void setClipboardText(const QString &text) override { QGuiApplication::clipboard()->setText(text); }
};

// The kinds of content a test can put on the clipboard before a command runs; Picture checks that
// commands treat non-text data as nothing to paste.
enum class Clipboard { Text, Nothing, Picture };

// Nothing clears the clipboard, so its mimeData may then be null or have no formats, and callers
// handle both cases.
void fillClipboard(Clipboard content)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (content) {
    case Clipboard::Text:
        clipboard->setText(u"abc"_qs);
        break;
    case Clipboard::Nothing:
        clipboard->clear();
        break;
    case Clipboard::Picture: {
        // QClipboard::setMimeData takes ownership of this object, so it is not deleted here.
        auto *picture = new QMimeData;
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        picture->setImageData(image);
        clipboard->setMimeData(picture);
        break;
    }
    }
}

// The anchor is set first and the position is then moved with KeepAnchor, so an anchor after the
// position gives a backward selection and equal values leave a bare caret.
void select(SourceEditor &editor, int anchor, int position)
{
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

// False when the window has no such item, for the caller to fail on.
bool triggerMenuItem(const MainWindow &window, const QString &name)
{
    QAction *action = findMenuAction(window, name);
    if (action)
        action->trigger();
    // The result reports only whether the item was found, not whether triggering it changed
    // anything.
    return action != nullptr;
}

// This order fixes the order of the flags in every expected list that enabledFlags is compared
// with.
const QStringList guardedEditItems{u"editMenu.undo"_qs, u"editMenu.paste"_qs, u"editMenu.cut"_qs,
                                   u"editMenu.copy"_qs, u"editMenu.delete"_qs};

// Yields one flag per item that exists, in guardedEditItems order, so a full window gives five
// entries.
QList<bool> enabledFlags(const MainWindow &window)
{
    QList<bool> flags;
    for (const QString &name : guardedEditItems)
        // A missing item leaves the list short, so the comparison fails.
        if (const QAction *action = findMenuAction(window, name))
            flags << action->isEnabled();
    return flags;
}

} // namespace

// Registering the enum lets it serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Clipboard)

class TestEditCommands : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void clipboardCommandsThroughTheMenus();
    void deleteKeepsTheClipboard_data();
    void deleteKeepsTheClipboard();
    void clipboardCarriesTheRawText_data();
    void clipboardCarriesTheRawText();
    void everyCharacterSurvivesCopyAndPaste();
    void shiftEnterBreakLeavesAsALineBreak();
    void textFromOtherPrograms_data();
    void textFromOtherPrograms();
    void selectAll_data();
    void selectAll();
    void rightClickSetsTheEditMenu_data();
    void rightClickSetsTheEditMenu();
    void editFlagsKeepUntilTheNextRightClick();
    void harmlessCommands_data();
    void harmlessCommands();

private:
    static QPoint rightClick(MainWindow &window);
    // The size and line count panes as shown, and as they should be for the text in the editor.
    static QStringList shownFigures(const MainWindow &window);
    static QStringList expectedFigures(const MainWindow &window);
};

// QTest runs this after every test function and data row; a right-click leaves the context menu
// open as the active popup, and closing it keeps it from holding input when the next row starts.
void TestEditCommands::cleanup()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Right-clicks into the editor; returns the pointer's screen position.
QPoint TestEditCommands::rightClick(MainWindow &window)
{
    // The click lands at (20, 10) in viewport coordinates, and the same point mapped to the screen
    // is what the context menu's position is later compared with.
    QWidget *viewport = window.editor().viewport();
    const QPoint at(20, 10);
    QTest::mouseClick(viewport, Qt::RightButton, {}, at);
    return viewport->mapToGlobal(at);
}

QStringList TestEditCommands::shownFigures(const MainWindow &window)
{
    // The order of the two panes here must match the order of the values in expectedFigures.
    return {window.statusPanes().paneText(7), window.statusPanes().paneText(1)};
}

QStringList TestEditCommands::expectedFigures(const MainWindow &window)
{
    const SourceEditor &editor = window.editor();
    // Both figures come from the editor's current text: the size is the PageCodec-encoded length
    // of the plain text as formatted by kilobyteText, and the count is the editor's line count, so
    // the comparison holds for any text.
    return {kilobyteText(PageCodec::encodedLength(editor.plainText())),
            QString::number(editor.lineCount())};
}

void TestEditCommands::clipboardCommandsThroughTheMenus()
{
    SystemClipboardPlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    editor.replaceAllText(u"hello world"_qs);

    select(editor, 0, 5);
    QVERIFY(triggerMenuItem(window, u"editMenu.copy"_qs));
    QCOMPARE(QGuiApplication::clipboard()->text(), u"hello"_qs);
    editor.moveCursor(QTextCursor::End);
    QVERIFY(triggerMenuItem(window, u"contextMenu.paste"_qs));
    QCOMPARE(editor.getAllText(), u"hello worldhello"_qs);

    select(editor, 5, 11);
    QVERIFY(triggerMenuItem(window, u"contextMenu.cut"_qs));
    QCOMPARE(editor.getAllText(), u"hellohello"_qs);
    QCOMPARE(QGuiApplication::clipboard()->text(), u" world"_qs);
    // The cut removed the selected text, so this copy runs with nothing selected, and the
    // clipboard is expected to keep " world".
    QVERIFY(triggerMenuItem(window, u"contextMenu.copy"_qs));
    QCOMPARE(QGuiApplication::clipboard()->text(), u" world"_qs);

    // Undo reverts only the cut, not the earlier paste, so "hello worldhello" comes back while the
    // clipboard still holds " world".
    QVERIFY(triggerMenuItem(window, u"editMenu.undo"_qs));
    QCOMPARE(editor.getAllText(), u"hello worldhello"_qs);
    editor.moveCursor(QTextCursor::Start);
    // Pasting at the start puts " world" in front; cutting its first six characters then gives
    // back "hello worldhello".
    QVERIFY(triggerMenuItem(window, u"editMenu.paste"_qs));
    QCOMPARE(editor.getAllText(), u" worldhello worldhello"_qs);
    select(editor, 0, 6);
    QVERIFY(triggerMenuItem(window, u"editMenu.cut"_qs));
    QCOMPARE(editor.getAllText(), u"hello worldhello"_qs);
    // After this mix of edits through the menus, the panes must still agree with the text.
    QCOMPARE(shownFigures(window), expectedFigures(window));
}

// Each delete item gets five rows: three clipboard contents with "hello" selected (end 5), which
// leave " world", and two with an empty selection (end 0), which leave the text whole.
void TestEditCommands::deleteKeepsTheClipboard_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<Clipboard>("clipboard");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<QString>("text");
    const QString items[] = {u"editMenu.delete"_qs, u"contextMenu.delete"_qs};
    for (const QString &item : items) {
        // Prefixing each row name with the item's name keeps all ten row names distinct.
        const QByteArray row = item.toLatin1();
        QTest::newRow(row + " text on the clipboard") << item << Clipboard::Text << 5 << u" world"_qs;
        QTest::newRow(row + " empty clipboard") << item << Clipboard::Nothing << 5 << u" world"_qs;
        QTest::newRow(row + " picture on the clipboard")
            << item << Clipboard::Picture << 5 << u" world"_qs;
        QTest::newRow(row + " nothing selected") << item << Clipboard::Text << 0 << u"hello world"_qs;
        QTest::newRow(row + " nothing selected, picture on the clipboard")
            << item << Clipboard::Picture << 0 << u"hello world"_qs;
    }
}

void TestEditCommands::deleteKeepsTheClipboard()
{
    QFETCH(QString, item);
    QFETCH(Clipboard, clipboard);
    QFETCH(int, selectionEnd);
    QFETCH(QString, text);

    SystemClipboardPlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    editor.replaceAllText(u"hello world"_qs);
    select(editor, 0, selectionEnd);
    fillClipboard(clipboard);
    // The clipboard's formats and text are recorded before the delete so that any change to the
    // clipboard, not only to the editor text, fails the row; a null mimeData counts as an empty
    // format list.
    const QMimeData *before = QGuiApplication::clipboard()->mimeData();
    const QStringList formats = before ? before->formats() : QStringList();
    const QString clipboardText = QGuiApplication::clipboard()->text();

    QVERIFY(triggerMenuItem(window, item));
    QCOMPARE(editor.getAllText(), text);
    const QMimeData *held = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(held ? held->formats() : QStringList(), formats);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardText);
    // An image must still be there only in the Picture rows, so no other row may gain one.
    QCOMPARE(held && held->hasImage(), clipboard == Clipboard::Picture);
    QCOMPARE(shownFigures(window), expectedFigures(window));

    // Undo must give back "hello world" whether or not the delete removed anything.
    QVERIFY(triggerMenuItem(window, u"editMenu.undo"_qs));
    QCOMPARE(editor.getAllText(), u"hello world"_qs);
}

// Each row holds text that must come back unchanged: literal no-break spaces beside an "&nbsp;"
// entity, markup wrapped around PageCodec byte escapes, tabs and blank lines, and CJK or
// surrogate-pair characters.
void TestEditCommands::clipboardCarriesTheRawText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("no-break spaces") << u"a\u00A0&nbsp;\u00A0\u00A0b"_qs;
    QTest::newRow("byte escapes") << u"<p>"_qs + QChar(PageCodec::byteEscape(0x81))
            + QChar(PageCodec::byteEscape(0xFF)) + QChar(PageCodec::byteEscape(0)) + u"x</p>"_qs;
    QTest::newRow("line breaks and tabs") << u"one\n\ttwo\n\nthree\n"_qs;
    // The first character takes two UTF-16 units, so text.size() counts it twice, which is what
    // selecting by length below relies on.
    QTest::newRow("characters outside the basic plane") << u"\U0001F600 中文 \u20AC"_qs;
}

// Shift+Enter breaks the line with a line separator; other programs must read a line break.
void TestEditCommands::shiftEnterBreakLeavesAsALineBreak()
{
    SystemClipboardPlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    editor.replaceAllText(u"ab"_qs);
    QTextCursor caret = editor.textCursor();
    caret.setPosition(1);
    editor.setTextCursor(caret);
    // Shift+Return with the caret at 1 in "ab" puts the break between the two letters.
    QTest::keyClick(&editor, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(editor.plainText(), u"a\nb"_qs);

    editor.selectAllText();
    QVERIFY(triggerMenuItem(window, u"editMenu.copy"_qs));
    QCOMPARE(QGuiApplication::clipboard()->text(), u"a\nb"_qs);
}

// Cut, copy, paste and a drag inside the editor all bring back exactly the text that left.
void TestEditCommands::clipboardCarriesTheRawText()
{
    QFETCH(QString, text);
    SystemClipboardPlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    editor.replaceAllText(text);

    editor.selectAllText();
    QVERIFY(triggerMenuItem(window, u"editMenu.copy"_qs));
    QCOMPARE(QGuiApplication::clipboard()->text(), text); // what other programs read
    editor.moveCursor(QTextCursor::End);
    QVERIFY(triggerMenuItem(window, u"editMenu.paste"_qs));
    // Pasting at the end must exactly double the text, so any change made on the way out or back
    // in shows here.
    QCOMPARE(editor.plainText(), text + text);

    // Selecting 0 to text.size() covers exactly the first copy, because document positions count
    // UTF-16 units as QString does, and each "\n" counts as one position.
    select(editor, 0, int(text.size()));
    QVERIFY(triggerMenuItem(window, u"contextMenu.cut"_qs));
    QCOMPARE(editor.plainText(), text);
    editor.moveCursor(QTextCursor::End);
    QVERIFY(triggerMenuItem(window, u"contextMenu.paste"_qs));
    QCOMPARE(editor.plainText(), text + text);

    // A drop carries what a drag out of the editor carries: the clipboard's data from a copy.
    editor.replaceAllText(text);
    editor.selectAllText();
    QVERIFY(triggerMenuItem(window, u"editMenu.copy"_qs));
    // The editor is emptied after the copy, so only the drop can put the text back.
    editor.replaceAllText(QString());
    const QMimeData *dragged = QGuiApplication::clipboard()->mimeData();
    // As in a real drag, an enter event comes before the drop at the same point, and both events
    // carry the QMimeData the clipboard got from the copy.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, dragged, Qt::LeftButton, {});
    QApplication::sendEvent(editor.viewport(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, dragged, Qt::LeftButton, {});
    QApplication::sendEvent(editor.viewport(), &drop);
    QCOMPARE(editor.plainText(), text);
}

void TestEditCommands::everyCharacterSurvivesCopyAndPaste()
{
    // Every UTF-16 unit but the ones the editor turns into line breaks.
    QString text;
    // Starting at 1 leaves out U+0000, and lone surrogates are kept, so the text is not valid
    // UTF-16 yet must still survive cut and paste unit for unit.
    for (char32_t unit = 1; unit <= 0xFFFF; ++unit) {
        // U+FDD0 and U+FDD1 are left out as well; text offered from another program containing
        // them is expected to come back as U+FFFD.
        if (unit == u'\r' || unit == QChar::LineSeparator || unit == QChar::ParagraphSeparator
            || unit == 0xFDD0 || unit == 0xFDD1)
            continue;
        text += QChar(char16_t(unit));
    }
    SystemClipboardPlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    editor.replaceAllText(text);
    // Checking that setting the text kept every unit means a later failure points at cut or paste.
    QCOMPARE(editor.plainText(), text);
    editor.selectAllText();
    QVERIFY(triggerMenuItem(window, u"editMenu.cut"_qs));
    QCOMPARE(editor.plainText(), QString());
    QVERIFY(triggerMenuItem(window, u"editMenu.paste"_qs));
    // QVERIFY reports only a pass or a fail here, whereas QCOMPARE would print both strings of
    // some 65 000 units.
    QVERIFY(editor.plainText() == text);
}

void TestEditCommands::textFromOtherPrograms_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("no-break space") << u"a\u00A0b"_qs << u"a\u00A0b"_qs;
    // Both CRLF and a lone CR are expected to become one "\n" each.
    QTest::newRow("windows line breaks") << u"a\r\nb\rc"_qs << u"a\nb\nc"_qs;
    QTest::newRow("the widget's own marks become U+FFFD")
        << u"a\uFDD0b\uFDD1c"_qs << u"a\uFFFDb\uFFFDc"_qs;
}

// Another program offers plain text only.
void TestEditCommands::textFromOtherPrograms()
{
    QFETCH(QString, offered);
    QFETCH(QString, pasted);
    SystemClipboardPlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    editor.replaceAllText(QString());
    QGuiApplication::clipboard()->setText(offered);
    QVERIFY(triggerMenuItem(window, u"editMenu.paste"_qs));
    // plainText shows each line break as "\n", which is how the pasted column writes them.
    QCOMPARE(editor.plainText(), pasted);
}

// The two items carry different names, one ending ByLength and one ByRange, but both must select
// the same span.
void TestEditCommands::selectAll_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("edit menu") << u"editMenu.selectAllByLength"_qs;
    QTest::newRow("right-click menu") << u"contextMenu.selectAllByRange"_qs;
}

void TestEditCommands::selectAll()
{
    QFETCH(QString, item);
    FakePlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    // The text has CRLF breaks and two CJK characters; the selection from 7 to 8 must be replaced
    // by a selection of the whole text.
    editor.replaceAllText(u"first\r\n砚舟\r\nlast"_qs);
    select(editor, 7, 8);
    QVERIFY(triggerMenuItem(window, item));
    const QTextCursor cursor = editor.textCursor();
    QCOMPARE(cursor.selectionStart(), 0);
    // 13 is 5 for "first", 1 for the first break, 2 for the CJK pair, 1 for the second break and 4
    // for "last", so each CRLF counts as one.
    QCOMPARE(editor.selectionLength(), 13);
    // toRawText keeps the U+2029 that QTextDocument puts between blocks, so this confirms that
    // each CRLF became exactly one block break.
    QCOMPARE(cursor.selection().toRawText(), u"first\u2029砚舟\u2029last"_qs);
}

// The expected flags follow the inputs: undo needs a typed key, paste needs text on the clipboard
// (a picture does not count), and cut, copy and delete need a selection.
void TestEditCommands::rightClickSetsTheEditMenu_data()
{
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<Clipboard>("clipboard");
    QTest::addColumn<QList<bool>>("flags"); // undo, paste, cut, copy, delete
    QTest::newRow("nothing") << false << false << Clipboard::Nothing
                             << QList<bool>{false, false, false, false, false};
    QTest::newRow("everything") << true << true << Clipboard::Text
                                << QList<bool>{true, true, true, true, true};
    QTest::newRow("selection only") << true << false << Clipboard::Nothing
                                    << QList<bool>{false, false, true, true, true};
    QTest::newRow("something to undo") << false << true << Clipboard::Nothing
                                       << QList<bool>{true, false, false, false, false};
    QTest::newRow("text on the clipboard") << false << false << Clipboard::Text
                                           << QList<bool>{false, true, false, false, false};
    QTest::newRow("picture on the clipboard") << false << false << Clipboard::Picture
                                              << QList<bool>{false, false, false, false, false};
}

void TestEditCommands::rightClickSetsTheEditMenu()
{
    QFETCH(bool, selection);
    QFETCH(bool, typed);
    QFETCH(Clipboard, clipboard);
    QFETCH(QList<bool>, flags);

    SystemClipboardPlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    editor.replaceAllText(u"hello world"_qs);
    if (typed) {
        editor.moveCursor(QTextCursor::End);
        // Typing "!" gives the undo stack an entry; the "nothing" row shows that replaceAllText
        // alone is expected to leave undo disabled.
        QTest::keyClicks(&editor, u"!"_qs);
    }
    if (selection)
        select(editor, 0, 5);
    fillClipboard(clipboard);

    const QPoint pointer = rightClick(window);
    QCOMPARE(enabledFlags(window), flags);
    // The right-click must not drop the selection made before it.
    QCOMPARE(editor.selectionLength(), selection ? 5 : 0);

    QMenu *contextMenu = findContextMenu(window);
    QVERIFY(contextMenu->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), contextMenu);
    // The menu is expected to open three pixels to the right of and below the clicked point.
    QCOMPARE(contextMenu->pos(), pointer + QPoint(3, 3));
    // Every item of the context menu stays enabled, whatever the edit menu's flags show.
    for (const QAction *action : contextMenu->actions())
        QVERIFY(action->isEnabled());
}

// The edit menu's flags are set at each right-click and then held: a selection made afterwards
// leaves them all off until the next right-click turns on cut, copy and delete.
void TestEditCommands::editFlagsKeepUntilTheNextRightClick()
{
    SystemClipboardPlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    editor.replaceAllText(u"hello world"_qs);
    fillClipboard(Clipboard::Nothing);

    rightClick(window);
    findContextMenu(window)->close();
    const QList<bool> allOff{false, false, false, false, false};
    QCOMPARE(enabledFlags(window), allOff);

    // A double-click in the text makes a selection without any right-click.
    QTest::mouseDClick(editor.viewport(), Qt::LeftButton, {}, QPoint(10, 8));
    QVERIFY(editor.selectionLength() > 0);
    QCOMPARE(enabledFlags(window), allOff);

    rightClick(window);
    QCOMPARE(enabledFlags(window), (QList<bool>{false, false, true, true, true}));
}

// Each row pairs a command with a state that gives it nothing to act on: an empty undo stack, a
// clipboard without text, no selection, or an empty document.
void TestEditCommands::harmlessCommands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Clipboard>("clipboard");
    QTest::addColumn<QString>("item");
    QTest::newRow("undo with nothing to undo")
        << u"hello"_qs << Clipboard::Text << u"editMenu.undo"_qs;
    QTest::newRow("paste a picture") << u"hello"_qs << Clipboard::Picture << u"editMenu.paste"_qs;
    QTest::newRow("paste from an empty clipboard")
        << u"hello"_qs << Clipboard::Nothing << u"contextMenu.paste"_qs;
    QTest::newRow("cut with nothing selected")
        << u"hello"_qs << Clipboard::Text << u"contextMenu.cut"_qs;
    QTest::newRow("delete in an empty document")
        << QString() << Clipboard::Text << u"contextMenu.delete"_qs;
    QTest::newRow("select all in an empty document")
        << QString() << Clipboard::Text << u"editMenu.selectAllByLength"_qs;
}

// Commands with nothing to work on leave the text alone, and the status bar stays true.
void TestEditCommands::harmlessCommands()
{
    QFETCH(QString, text);
    QFETCH(Clipboard, clipboard);
    QFETCH(QString, item);

    SystemClipboardPlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    editor.replaceAllText(text);
    fillClipboard(clipboard);
    // The right-click sets the edit menu's flags from this text and clipboard, and the menu is
    // closed before the item is triggered.
    rightClick(window);
    QVERIFY(findContextMenu(window)->isVisible());
    findContextMenu(window)->close();

    QVERIFY(triggerMenuItem(window, item));
    // The text must equal what it was at the start, which is empty for the two empty-document
    // rows.
    QCOMPARE(editor.getAllText(), text);
    QCOMPARE(shownFigures(window), expectedFigures(window));
}

QTEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
