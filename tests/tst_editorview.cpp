/*
 * Tests a bare SourceEditor without a main window, together with the free functions matchTag and
 * matchBracket. Many rows write the page with "|" where the caret goes, and tag rows also use "^"
 * for the partner; helpers strip the marks and turn them into positions. Margin, indentation, tab
 * and go-to-line checks drive the editor through keys or its own methods and compare plain text,
 * caret position and geometry. One check grabs the screen to compare the painted pixels of the
 * partner marks.
 */
#include "editor/partnermatch.h"
#include "editor/sourceeditor.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

Q_DECLARE_METATYPE(MatchedPair)

namespace {

// A page with "|" where the caret goes; the marker is taken out.
struct Marked {
    QString text;
    int caret = 0;
};

// The first "|" is removed and its index becomes the caret, so "<p|>" gives the text "<p>" and
// caret 2.
Marked marked(QString page)
{
    const int caret = int(page.indexOf(u'|'));
    page.remove(caret, 1);
    return {page, caret};
}

// Without an anchor only the caret is placed; with one, the selection runs from the anchor to
// position in either direction.
void placeCaret(SourceEditor &editor, int position, int anchor = -1)
{
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(anchor < 0 ? position : anchor);
    if (anchor >= 0)
        cursor.setPosition(position, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

// The tests count every digit of the margin as this wide.
int digitWidth(const SourceEditor &editor)
{
    return QFontMetrics(editor.font()).horizontalAdvance(u'9');
}

} // namespace

class TestEditorView : public QObject
{
    Q_OBJECT

private slots:
    void marginWidth_data();
    void marginWidth();
    void marginOffWhenAdditionsAre();
    void enterKeepsIndentation_data();
    void enterKeepsIndentation();
    void tabShiftsSelectedLines_data();
    void tabShiftsSelectedLines();
    void tagPartners_data();
    void tagPartners();
    void bracketPartners_data();
    void bracketPartners();
    void jumpToThePartner_data();
    void jumpToThePartner();
    void caretLineAndColumn_data();
    void caretLineAndColumn();
    void goToLine_data();
    void goToLine();
    void partnerMarksLeaveNothingBehind();
};

// A margin for N lines is expected to be as wide as N's digits plus padding: 9 lines need 1 digit,
// 10 need 2, and 99 999 need 5.
void TestEditorView::marginWidth_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("digits");
    QTest::newRow("9 lines") << 9 << 1;
    QTest::newRow("10 lines") << 10 << 2;
    QTest::newRow("99 999 lines") << 99999 << 5;
}

void TestEditorView::marginWidth()
{
    QFETCH(int, lines);
    QFETCH(int, digits);
    SourceEditor editor;
    editor.resize(500, 300);
    editor.show();
    const QRect geometry = editor.geometry();
    const int viewportRight = editor.viewport()->geometry().right();
    // lines - 1 copies of "<p>\n" leave an empty last line, giving exactly lines lines; 9 lines
    // come from 8 copies.
    editor.replaceAllText(u"<p>\n"_qs.repeated(lines - 1));
    QCOMPARE(editor.lineCount(), lines);
    // Padding on both sides of the digits, the same for every count of lines.
    const int padding = editor.lineNumberMarginWidth() - digits * digitWidth(editor);
    QCOMPARE(padding, 8);
    // The viewport starts right after the margin while its right edge and the widget's geometry
    // stay put, so the margin takes room from the text area, not from the window.
    QCOMPARE(editor.viewport()->geometry().left() - editor.contentsRect().left(),
             editor.lineNumberMarginWidth());
    QCOMPARE(editor.viewport()->geometry().right(), viewportRight);
    QCOMPARE(editor.geometry(), geometry);
}

void TestEditorView::marginOffWhenAdditionsAre()
{
    SourceEditor editor;
    editor.replaceAllText(u"a\nb"_qs);
    QVERIFY(editor.lineNumberMarginWidth() > 0);
    editor.setViewAdditionsEnabled(false);
    QCOMPARE(editor.lineNumberMarginWidth(), 0);
    editor.setViewAdditionsEnabled(true);
    // The text "a\nb" has two lines, so its margin is one digit plus the padding.
    QCOMPARE(editor.lineNumberMarginWidth(), 8 + digitWidth(editor));
}

// Only the whitespace before the caret at the start of its line is copied after the break: "  |
// <i>" gets "  \n", then two copied spaces, then the remaining "  <i>".
void TestEditorView::enterKeepsIndentation_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expected");
    QTest::newRow("spaces") << u"<ul>\n    <li>one|</li>"_qs << u"<ul>\n    <li>one\n    </li>"_qs;
    QTest::newRow("tabs") << u"\t\t<td>|x"_qs << u"\t\t<td>\n\t\tx"_qs;
    QTest::newRow("spaces and tabs") << u" \t <b>|"_qs << u" \t <b>\n \t "_qs;
    QTest::newRow("no indentation") << u"<p>|text"_qs << u"<p>\ntext"_qs;
    QTest::newRow("caret inside the indentation") << u"  |  <i>"_qs << u"  \n    <i>"_qs;
    QTest::newRow("caret at the line's start") << u"|    <i>"_qs << u"\n    <i>"_qs;
    QTest::newRow("only what begins the line") << u"  a  b|c"_qs << u"  a  b\n  c"_qs;
}

void TestEditorView::enterKeepsIndentation()
{
    QFETCH(QString, page);
    QFETCH(QString, expected);
    const Marked start = marked(page);
    SourceEditor editor;
    editor.show();
    editor.setFocus();
    editor.replaceAllText(start.text);
    placeCaret(editor, start.caret);
    QTest::keyClick(&editor, Qt::Key_Return);
    QCOMPARE(editor.plainText(), expected);
    const QTextCursor caret = editor.textCursor();
    // After the break and the indentation.
    QCOMPARE(caret.position(), start.caret + int(expected.size() - start.text.size()));
    // One undo takes the break and the indentation back together.
    editor.sendEditCommand(SourceEditor::EditCommand::Undo);
    QCOMPARE(editor.plainText(), start.text);
}

void TestEditorView::tabShiftsSelectedLines_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    const QString page = u"<ul>\n  <li>\n\t<li>\n</ul>"_qs;
    QTest::newRow("tab on three lines") << page << 2 << 14 << int(Qt::Key_Tab)
                                        << u"\t<ul>\n\t  <li>\n\t\t<li>\n</ul>"_qs;
    QTest::newRow("a selection ending at a line's start leaves that line")
        << page << 0 << 5 << int(Qt::Key_Tab) << u"\t<ul>\n  <li>\n\t<li>\n</ul>"_qs;
    QTest::newRow("shift+tab takes one level back")
        << page << 6 << 14 << int(Qt::Key_Backtab) << u"<ul>\n<li>\n<li>\n</ul>"_qs;
    // Six leading spaces lose four, and one leading space loses its only one.
    QTest::newRow("shift+tab takes four spaces at most")
        << u"      a\n b"_qs << 0 << 9 << int(Qt::Key_Backtab) << u"  a\nb"_qs;
    QTest::newRow("shift+tab on the caret's line") << page << 8 << 8 << int(Qt::Key_Backtab)
                                                   << u"<ul>\n<li>\n\t<li>\n</ul>"_qs;
    // A selection from 1 to 3 lies within one line, so the tab replaces "ul".
    QTest::newRow("tab within one line types a tab")
        << page << 1 << 3 << int(Qt::Key_Tab) << u"<\t>\n  <li>\n\t<li>\n</ul>"_qs;
}

void TestEditorView::tabShiftsSelectedLines()
{
    QFETCH(QString, page);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, key);
    QFETCH(QString, expected);
    SourceEditor editor;
    editor.show();
    editor.setFocus();
    editor.replaceAllText(page);
    placeCaret(editor, to, from);
    // Backtab rows also send Shift, and one undo must restore the whole page.
    QTest::keyClick(&editor, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(editor.plainText(), expected);
    editor.sendEditCommand(SourceEditor::EditCommand::Undo);
    QCOMPARE(editor.plainText(), page);
}

void TestEditorView::tagPartners_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("partnerAt"); // -1: no partner
    const auto row = [](const char *name, const QString &page, QStringView partnerMark) {
        // "^" marks where the partner's name starts; it is taken out before the caret's "|".
        QString text = page;
        // The "^" is removed first, then the caret's index is taken from the shortened text;
        // marked() later removes the "|", so a partner after the caret moves back one, as in
        // "start tag", where 19 becomes 18.
        const int partner = int(text.indexOf(partnerMark));
        if (partner >= 0)
            text.remove(partner, 1);
        const int caret = int(text.indexOf(u'|'));
        QTest::newRow(name) << text << (partner < 0 ? -1 : partner - (partner > caret ? 1 : 0));
    };
    row("start tag", u"<d|iv class=\"a\">x</^div>"_qs, u"^");
    row("caret before the name", u"<|p>x</^p>"_qs, u"^");
    row("caret after the name", u"<p|>x</^p>"_qs, u"^");
    row("end tag", u"<^div>x</di|v>"_qs, u"^");
    row("nesting counted", u"<di|v><div></div><br><div/></^div></div>"_qs, u"^");
    row("nesting counted backwards", u"<^div><div></div></di|v></div>"_qs, u"^");
    row("case ignored", u"<T|D>x</^td>"_qs, u"^");
    row("comments skipped", u"<|p><!-- </p> -->x</^p>"_qs, u"^");
    row("comments skipped backwards", u"<^p><!-- <p> -->x</|p>"_qs, u"^");
    row("ASP skipped", u"<|p><% x = \"</p>\" %></^p>"_qs, u"^");
    row("quoted greater-than", u"<|a title=\"a>b\">x</^a>"_qs, u"^");
    row("over lines", u"<|ul>\n  <li>\n</^ul>"_qs, u"^");
    // From here on no row contains a "^", so each of them expects no partner.
    row("void element", u"<b|r>x</br>"_qs, u"^");
    row("self-closing tag", u"<|p/><p></p>"_qs, u"^");
    row("unclosed tag", u"<|div><p></p>"_qs, u"^");
    row("end tag without a start", u"x</di|v>"_qs, u"^");
    row("caret in an attribute", u"<div cl|ass=\"a\"></div>"_qs, u"^");
    row("caret in the text", u"<p>te|xt</p>"_qs, u"^");
}

void TestEditorView::tagPartners()
{
    QFETCH(QString, page);
    QFETCH(int, partnerAt);
    const Marked m = marked(page);
    const auto found = matchTag(m.text, m.caret);
    if (partnerAt < 0) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QCOMPARE(found->partner.start, partnerAt);
    // Both ranges must be equally long, and the caret must lie within, or at either end of, the
    // range it started in.
    QCOMPARE(found->partner.length, found->here.length);
    QVERIFY(found->here.start <= m.caret && m.caret <= found->here.start + found->here.length);
}

void TestEditorView::bracketPartners_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("partnerAt");
    // The caret can sit just before an opening bracket or just after a closing one; in
    // "f(a(b)[c])" with the caret at 1, the partner is the last ")" at 9, past the nested pairs.
    QTest::newRow("before an opening one") << u"f|(a(b)[c])"_qs << 9;
    QTest::newRow("after a closing one") << u"{ a { } }|"_qs << 0;
    QTest::newRow("square") << u"|[1, [2]]"_qs << 7;
    QTest::newRow("unbalanced") << u"|(a(b)"_qs << -1;
    QTest::newRow("no bracket") << u"a|b"_qs << -1;
}

void TestEditorView::bracketPartners()
{
    QFETCH(QString, page);
    QFETCH(int, partnerAt);
    const Marked m = marked(page);
    const auto found = matchBracket(m.text, m.caret);
    QCOMPARE(found.has_value(), partnerAt >= 0);
    if (found)
        QCOMPARE(found->partner, (TextRange{partnerAt, 1}));
}

void TestEditorView::jumpToThePartner_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("landsAt"); // -1: the caret stays
    const int html = int(MarkupLanguage::HtmlWithAsp);
    const int css = int(MarkupLanguage::StyleSheet);
    // Landings put the caret before the partner: 1 is the start of "table" in the opening tag, and
    // 23 and 15 are the closing "}" in the script and in the style sheet.
    QTest::newRow("tag") << u"<table>\n<tr><td>a</td></tr>\n</ta|ble>"_qs << html << 1;
    QTest::newRow("bracket in a script")
        << u"<script>\nif (a) |{ b(); }\n</script>"_qs << html << 23;
    QTest::newRow("bracket in a style sheet") << u"p |{ color: red }"_qs << css << 15;
    // In HTML, brackets outside a script are not matched, and in a style sheet tags are not
    // matched.
    QTest::newRow("no brackets in markup") << u"<p>|(a)</p>"_qs << html << -1;
    QTest::newRow("no tags in a style sheet") << u"<d|iv></div>"_qs << css << -1;
}

void TestEditorView::jumpToThePartner()
{
    QFETCH(QString, page);
    QFETCH(int, language);
    QFETCH(int, landsAt);
    const Marked m = marked(page);
    SourceEditor editor;
    editor.setMarkupLanguage(MarkupLanguage(language));
    editor.resize(500, 300);
    editor.show();
    editor.replaceAllText(m.text);
    editor.viewport()->repaint();
    placeCaret(editor, m.caret);
    // The return value says whether a jump happened, and the text must stay unchanged either way.
    QCOMPARE(editor.jumpToMatchingPartner(), landsAt >= 0);
    QCOMPARE(editor.textCursor().position(), landsAt >= 0 ? landsAt : m.caret);
    QCOMPARE(editor.plainText(), m.text);
}

void TestEditorView::caretLineAndColumn_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::newRow("start") << u"|<p>"_qs << 1 << 1;
    // Columns are 1-based and count one per character, so in "\tab|c" the tab is one column and
    // the caret is at 4.
    QTest::newRow("second line") << u"<p>\n\tab|c"_qs << 2 << 4;
    QTest::newRow("Chinese characters are one column each") << u"<p>\u4E2D\u6587|"_qs << 1 << 6;
    QTest::newRow("a character beyond the basic plane is one column")
        << u"\U00020000x|"_qs << 1 << 3;
    QTest::newRow("a byte escape is one column") << QString(QChar(0xDC81)) + u"|"_qs << 1 << 2;
    QTest::newRow("empty last line") << u"a\n|"_qs << 2 << 1;
}

void TestEditorView::caretLineAndColumn()
{
    QFETCH(QString, page);
    QFETCH(int, line);
    QFETCH(int, column);
    const Marked m = marked(page);
    SourceEditor editor;
    editor.replaceAllText(m.text);
    placeCaret(editor, m.caret);
    QCOMPARE(editor.caretLine(), line);
    QCOMPARE(editor.caretColumn(), column);
}

// The page has 1000 lines; targets past the end land on the last line, and zero lands on the
// first.
void TestEditorView::goToLine_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("landsOnLine");
    QTest::newRow("first") << 1 << 1;
    QTest::newRow("middle") << 300 << 300;
    QTest::newRow("last") << 1000 << 1000;
    QTest::newRow("past the end") << 5000 << 1000;
    QTest::newRow("zero") << 0 << 1;
}

void TestEditorView::goToLine()
{
    QFETCH(int, line);
    QFETCH(int, landsOnLine);
    SourceEditor editor;
    editor.resize(500, 300);
    editor.show();
    QString page;
    // 999 lines of "  <p>line N</p>" plus a final "end" make 1000 lines, so most of them start off
    // screen in a 300-pixel-high editor.
    for (int i = 1; i < 1000; ++i)
        page += u"  <p>line %1</p>\n"_qs.arg(i);
    editor.replaceAllText(page + u"end"_qs);
    placeCaret(editor, 40);
    editor.goToLine(line);
    QCOMPARE(editor.caretLine(), landsOnLine);
    // Column 1 puts the caret at the line's very start, before its two spaces of indentation.
    QCOMPARE(editor.caretColumn(), 1);
    QVERIFY(!editor.textCursor().hasSelection());
    // The line is on screen.
    const QRect caret = editor.cursorRect();
    QVERIFY(editor.viewport()->rect().contains(caret.center()));
}

// What the window shows, as it was last painted: only the parts asked for are painted again, so a
// mark that the view forgot to take away would still be there.
QImage shownOnScreen(const QWidget &window)
{
    return window.screen()->grabWindow(window.winId()).toImage();
}

void TestEditorView::partnerMarksLeaveNothingBehind()
{
    // A flash time of 0 keeps the caret from blinking, so two grabs of the same state show the
    // same pixels.
    QApplication::setCursorFlashTime(0);
    const QString page = u"<table>\n<tr><td>x</td></tr>\n</table>\n\n"_qs;
    // The first "tr>" belongs to "<tr>", so one past its index lies inside that tag's name.
    const int tagName = int(page.indexOf(u"tr>")) + 1;
    // The last index falls on the empty line between the two final breaks, where there is no tag
    // to mark.
    const int emptyLine = int(page.size()) - 1;
    // Each call builds a new editor, so the grabs differ only in where the caret has been; an
    // editor that is never exposed gives a null image.
    const auto shownWithCaretAt = [&](const std::vector<int> &places) -> QImage {
        SourceEditor editor;
        editor.resize(500, 300);
        editor.show();
        editor.replaceAllText(page);
        if (!QTest::qWaitForWindowExposed(&editor))
            return {};
        for (const int place : places) {
            placeCaret(editor, place);
            QCoreApplication::processEvents();
        }
        return shownOnScreen(editor);
    };
    const QImage marked = shownWithCaretAt({tagName});
    const QImage unmarked = shownWithCaretAt({emptyLine});
    // Marking the tag must change the pixels, or the last comparison would prove nothing.
    QVERIFY(marked != unmarked);
    // Moving from the tag to the empty line must paint the same pixels as going straight to the
    // empty line.
    QCOMPARE(shownWithCaretAt({tagName, emptyLine}), unmarked);
}

QTEST_MAIN(TestEditorView)
#include "tst_editorview.moc"
