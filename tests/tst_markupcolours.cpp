/*
 * Checks how the source editor colours markup: which language a file name selects, which colour
 * class each spot of a page gets, and that the palette keeps its contrast on any background. It
 * also checks that colouring stays out of the text itself, follows edits, and copes with large or
 * broken pages. Colours are read back per block through EditorView::shownColours, which lists
 * spans of colour classes. ShownEditor shows an editor and then repeatedly repaints and processes
 * events, because colouring runs while idle and starts from what is on screen. Tests that need
 * far-away lines coloured move the caret there and poll with a timeout.
 */
#include "editor/editorview.h"
#include "editor/markupcolours.h"
#include "editor/sourceeditor.h"
#include "editor/viewpalette.h"

#include <QSignalSpy>
#include <QPlainTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// Registering both enums lets them serve as QTest data columns and be read with QFETCH.
Q_DECLARE_METATYPE(MarkupLanguage)
Q_DECLARE_METATYPE(ColourClass)

namespace {

// An editor on screen, as the window holds it.
struct ShownEditor {
    SourceEditor editor;

    // The language is set before the text goes in, and settle runs once the editor is shown, so
    // the first colouring pass is done before any check.
    explicit ShownEditor(const QString &text, MarkupLanguage language = MarkupLanguage::HtmlWithAsp)
    {
        editor.resize(600, 400);
        editor.setMarkupLanguage(language);
        editor.replaceAllText(text);
        editor.show();
        settle();
    }

    // Paints and lets the idle colouring run to its end.
    void settle()
    {
        // Twenty rounds of painting and event processing let the idle colouring reach the end of a
        // short page, and the final repaint shows the last of it. Longer pages need the polling
        // waits used further down.
        for (int i = 0; i < 20; ++i) {
            editor.viewport()->repaint();
            QCoreApplication::processEvents();
        }
        editor.viewport()->repaint();
    }

    // Returns the class of the span covering the offset in the given block. An offset with no span
    // counts as Plain, so Plain also stands for uncoloured.
    ColourClass colourAt(int line, int offset) const
    {
        for (const ColourSpan &span : EditorView::shownColours(*editor.document(), line)) {
            if (span.start <= offset && offset < span.start + span.length)
                return span.colour;
        }
        return ColourClass::Plain;
    }

    // True if at least one block of the document has a shown span.
    bool anyColourShown() const
    {
        for (int line = 0; line < editor.document()->blockCount(); ++line) {
            if (!EditorView::shownColours(*editor.document(), line).empty())
                return true;
        }
        return false;
    }
};

} // namespace

class TestMarkupColours : public QObject
{
    Q_OBJECT

private slots:
    void languageForFileName_data();
    void languageForFileName();
    void colourClasses_data();
    void colourClasses();
    void contrastWithEveryBackground_data();
    void contrastWithEveryBackground();
    void coloursReachTheScreen();
    void coloursLeaveTheTextAlone();
    void aChosenColourTurnsColoursOff();
    void typingRecoloursTheLinesBelow();
    void aLargePageIsColouredFromWhereItIsShown();
    void anotherDocumentIsColouredFromItsOwnStart();
    void editsWhileColouringKeepTheChainRight();
    void badInputIsColouredAsFarAsItCanBe_data();
    void badInputIsColouredAsFarAsItCanBe();
};

// Only a final .css suffix, in any letter case, picks the style-sheet language. Every other name
// falls back to HTML with ASP, including an empty one and one where .css is followed by another
// suffix.
void TestMarkupColours::languageForFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<MarkupLanguage>("language");
    QTest::newRow("css") << u"/site/main.css"_qs << MarkupLanguage::StyleSheet;
    QTest::newRow("CSS in capitals") << u"MAIN.CSS"_qs << MarkupLanguage::StyleSheet;
    QTest::newRow("asp") << u"/site/default.asp"_qs << MarkupLanguage::HtmlWithAsp;
    QTest::newRow("htm") << u"index.htm"_qs << MarkupLanguage::HtmlWithAsp;
    QTest::newRow("html") << u"index.html"_qs << MarkupLanguage::HtmlWithAsp;
    QTest::newRow("other suffix") << u"notes.txt"_qs << MarkupLanguage::HtmlWithAsp;
    QTest::newRow("css before another suffix") << u"main.css.bak"_qs << MarkupLanguage::HtmlWithAsp;
    QTest::newRow("no name") << QString() << MarkupLanguage::HtmlWithAsp;
}

void TestMarkupColours::languageForFileName()
{
    QFETCH(QString, name);
    QFETCH(MarkupLanguage, language);
    // The scope operator reaches the free function, which the slot's own name would otherwise
    // hide.
    QCOMPARE(::languageForFileName(name), language);
}

// Each row names a page, a block, an offset into that block and the class expected there. In the
// tag row, offset 23 falls inside "&amp;", while offset 30 is the "&" of "&c", which has no
// semicolon and stays Plain. The opening bracket at offset 0 counts as part of the tag name.
void TestMarkupColours::colourClasses_data()
{
    QTest::addColumn<MarkupLanguage>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("offset");
    QTest::addColumn<ColourClass>("expected");

    const auto html = MarkupLanguage::HtmlWithAsp;
    const QString tag = u"<div class=\"x\" id=y>a &amp; b &c</div>"_qs;
    QTest::newRow("tag name") << html << tag << 0 << 2 << ColourClass::TagName;
    QTest::newRow("tag's opening bracket") << html << tag << 0 << 0 << ColourClass::TagName;
    QTest::newRow("attribute name") << html << tag << 0 << 6 << ColourClass::AttributeName;
    QTest::newRow("quoted value") << html << tag << 0 << 12 << ColourClass::AttributeValue;
    QTest::newRow("unquoted value") << html << tag << 0 << 18 << ColourClass::AttributeValue;
    QTest::newRow("text") << html << tag << 0 << 20 << ColourClass::Plain;
    QTest::newRow("entity") << html << tag << 0 << 23 << ColourClass::Entity;
    QTest::newRow("ampersand alone") << html << tag << 0 << 30 << ColourClass::Plain;
    QTest::newRow("end tag") << html << tag << 0 << 34 << ColourClass::TagName;

    QTest::newRow("doctype") << html << u"<!DOCTYPE html>\n<html>"_qs << 0 << 4 << ColourClass::Doctype;
    const QString comment = u"<p>\n<!-- a <b>\nstill -->\n<i>"_qs;
    // Offset 6 of that line is the "<" of "<b>", so markup inside a comment is not read as a tag,
    // and the comment state carries on to the next line.
    QTest::newRow("comment") << html << comment << 1 << 6 << ColourClass::Comment;
    QTest::newRow("comment's next line") << html << comment << 2 << 1 << ColourClass::Comment;
    QTest::newRow("after the comment") << html << comment << 3 << 1 << ColourClass::TagName;
    // A comment holding #include is a class of its own; offset 32 is the x right after the closing
    // -->.
    const QString include = u"<!-- #include file=\"top.asp\" -->x"_qs;
    QTest::newRow("include") << html << include << 0 << 6 << ColourClass::Include;
    QTest::newRow("after the include") << html << include << 0 << 32 << ColourClass::Plain;
    // The tag opened on the first line is still open on the next, so src is an attribute name
    // there.
    QTest::newRow("multi-line tag")
        << html << u"<img\n  src=\"a.gif\">"_qs << 1 << 2 << ColourClass::AttributeName;

    // The @media block is left open, yet the end tag on the following line still leaves the style,
    // and markup colouring resumes.
    const QString style =
        u"<style type=\"text/css\">\np.note { color: red; }\n/* note */ @media print {\n</style>\n<p>"_qs;
    QTest::newRow("selector") << html << style << 1 << 2 << ColourClass::Selector;
    QTest::newRow("property") << html << style << 1 << 10 << ColourClass::Property;
    QTest::newRow("value") << html << style << 1 << 17 << ColourClass::Value;
    QTest::newRow("style comment") << html << style << 2 << 3 << ColourClass::Comment;
    QTest::newRow("at-rule") << html << style << 2 << 12 << ColourClass::AtRule;
    QTest::newRow("style's end tag") << html << style << 3 << 3 << ColourClass::TagName;
    QTest::newRow("markup after the style") << html << style << 4 << 1 << ColourClass::TagName;

    // Offset 10 of the second line is the "<" inside the string 'a<b>', and offset 18 is the space
    // after //. The > in "n > 10" is not a tag end, and the block comment runs on into the next
    // line.
    const QString script =
        u"<script>\nvar s = 'a<b>'; // say\nif (n > 10) { /* x\n y */ }\n</script><p>"_qs;
    QTest::newRow("script keyword") << html << script << 1 << 1 << ColourClass::Keyword;
    QTest::newRow("script name") << html << script << 1 << 4 << ColourClass::Plain;
    QTest::newRow("script string") << html << script << 1 << 10 << ColourClass::String;
    QTest::newRow("script line comment") << html << script << 1 << 18 << ColourClass::Comment;
    QTest::newRow("script number") << html << script << 2 << 9 << ColourClass::Number;
    QTest::newRow("script block comment") << html << script << 3 << 1 << ColourClass::Comment;
    QTest::newRow("script's end tag") << html << script << 4 << 2 << ColourClass::TagName;
    QTest::newRow("markup after the script") << html << script << 4 << 10 << ColourClass::TagName;

    // On the second line, offset 18 is one of the doubled quotes, which stay inside the VBScript
    // string, and offset 25 lies in the comment started by '. REM comments out the rest of its
    // line, and keywords match in any case. A <% inside a quoted attribute value switches to ASP,
    // and offset 30, the quote after %>, is back in the value.
    const QString asp = u"<%@ Language=VBScript %>\n<% DIM x : x = \"a\"\"b\" ' note\n"
                        u"rem all of it\nIf x Then %><p title=\"<%= x %>\">"_qs;
    QTest::newRow("directive delimiter") << html << asp << 0 << 2 << ColourClass::AspDelimiter;
    QTest::newRow("ASP delimiter") << html << asp << 1 << 1 << ColourClass::AspDelimiter;
    QTest::newRow("keyword in capitals") << html << asp << 1 << 4 << ColourClass::Keyword;
    QTest::newRow("VBScript string") << html << asp << 1 << 18 << ColourClass::String;
    QTest::newRow("quote comment") << html << asp << 1 << 25 << ColourClass::Comment;
    QTest::newRow("REM comment") << html << asp << 2 << 6 << ColourClass::Comment;
    QTest::newRow("keyword in mixed case") << html << asp << 3 << 0 << ColourClass::Keyword;
    QTest::newRow("closing delimiter") << html << asp << 3 << 11 << ColourClass::AspDelimiter;
    QTest::newRow("markup after ASP") << html << asp << 3 << 13 << ColourClass::TagName;
    QTest::newRow("ASP in a value") << html << asp << 3 << 22 << ColourClass::AspDelimiter;
    QTest::newRow("value after ASP") << html << asp << 3 << 30 << ColourClass::AttributeValue;

    const auto css = MarkupLanguage::StyleSheet;
    // A style sheet has no tag state, so the "<p>" on its last line reads as a selector.
    const QString sheet = u"@import url(\"a.css\");\nbody, td {\n  margin: 0 auto;\n}\n<p>"_qs;
    QTest::newRow("style sheet at-rule") << css << sheet << 0 << 1 << ColourClass::AtRule;
    QTest::newRow("style sheet string") << css << sheet << 0 << 13 << ColourClass::String;
    QTest::newRow("style sheet selector") << css << sheet << 1 << 7 << ColourClass::Selector;
    QTest::newRow("style sheet property") << css << sheet << 2 << 3 << ColourClass::Property;
    QTest::newRow("style sheet value") << css << sheet << 2 << 12 << ColourClass::Value;
    QTest::newRow("no tags in a style sheet") << css << sheet << 4 << 1 << ColourClass::Selector;
}

void TestMarkupColours::colourClasses()
{
    QFETCH(MarkupLanguage, language);
    QFETCH(QString, page);
    QFETCH(int, line);
    QFETCH(int, offset);
    QFETCH(ColourClass, expected);
    ShownEditor shown(page, language);
    QCOMPARE(shown.colourAt(line, offset), expected);
}

void TestMarkupColours::contrastWithEveryBackground_data()
{
    QTest::addColumn<QColor>("background");
    QTest::newRow("designed pink") << QColor(255, 168, 255);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("mid grey") << QColor(128, 128, 128);
    QTest::newRow("grey where black and white meet") << QColor(118, 118, 118);
    QTest::newRow("dark blue") << QColor(0, 0, 128);
    QTest::newRow("yellow") << QColor(255, 255, 0);
}

// Every class colour picked for a background must reach a contrast ratio of at least 4.5 against
// it. The second half checks that the editor really paints with such colours after its background
// is changed.
void TestMarkupColours::contrastWithEveryBackground()
{
    QFETCH(QColor, background);
    const ViewPalette palette = paletteForBackground(background);
    for (int i = 0; i < colourClassCount; ++i) {
        const double ratio = contrastRatio(palette[std::size_t(i)], background);
        QVERIFY2(ratio >= 4.5, qPrintable(u"class %1: %2"_qs.arg(i).arg(ratio)));
    }

    // The editor takes its colours from the background it is given.
    ShownEditor shown(u"<p class=\"a\">&amp;<!-- c -->"_qs);
    shown.editor.setBackgroundColour(recordFromColour(background));
    shown.settle();
    // Shown spans are matched by start offset to the format ranges of the first block's layout,
    // where the colours are applied, and each such foreground is checked.
    for (const ColourSpan &span : EditorView::shownColours(*shown.editor.document(), 0)) {
        const QTextBlock block = shown.editor.document()->firstBlock();
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (range.start == span.start)
                QVERIFY(contrastRatio(range.format.foreground().color(), background) >= 4.5);
        }
    }
}

// The pixels grabbed from the viewport must include the exact tag colour for the default
// background, both on first show and after typing at each end of the document.
void TestMarkupColours::coloursReachTheScreen()
{
    ShownEditor shown(u"<table><table><table><table><table><table><table>\nplain"_qs);
    const QColor tagColour = paletteForBackground(QColor(255, 168, 255))[std::size_t(ColourClass::TagName)];
    const auto hasColour = [](const QImage &image, const QColor &colour) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(hasColour(shown.editor.viewport()->grab().toImage(), tagColour));
    // Typing into the line keeps it on screen, coloured.
    shown.editor.setFocus();
    // Ctrl+End puts <b> on the last line and Ctrl+Home puts <i> at the very start, so both the
    // first and the last line change.
    QTest::keyClick(&shown.editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&shown.editor, u"<b>"_qs);
    QTest::keyClick(&shown.editor, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(&shown.editor, u"<i>"_qs);
    shown.settle();
    QVERIFY(hasColour(shown.editor.viewport()->grab().toImage(), tagColour));
    // After the insert, the first line must still lay out as a single visual line.
    QCOMPARE(shown.editor.document()->firstBlock().layout()->lineCount(), 1);
}

// An editor that is never shown serves as the baseline. After the shown editor is coloured, its
// text, selection format, modified flag and undo stack must all look untouched, and textChanged
// must never fire.
void TestMarkupColours::coloursLeaveTheTextAlone()
{
    const QString page = u"<%@ Language=VBScript %>\n<p class=\"a\">&nbsp;\u4E2D\n<style>p{}</style>"_qs;
    SourceEditor plain;
    plain.replaceAllText(page);
    const FontRecord plainFormat = plain.getSelectionFormat();

    ShownEditor shown(page);
    QSignalSpy textChanges(&shown.editor, &SourceEditor::textChanged);
    QTextCursor end = shown.editor.textCursor();
    end.movePosition(QTextCursor::End);
    shown.editor.setTextCursor(end);
    shown.settle();
    QVERIFY(shown.anyColourShown());
    QCOMPARE(textChanges.count(), 0);
    QCOMPARE(shown.editor.getAllText(), plain.getAllText());
    QVERIFY(!shown.editor.document()->isModified());
    QVERIFY(!shown.editor.canUndo());
    shown.editor.selectAllText();
    QCOMPARE(shown.editor.getSelectionFormat(), plainFormat);
    // The characters keep the format they had: no colour in the document itself.
    for (QTextBlock b = shown.editor.document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it)
            QCOMPARE(it.fragment().charFormat().foreground().style(), Qt::NoBrush);
    }
}

// Giving the selected text an explicit colour switches all shown colouring off. Setting it back to
// automaticColour brings the classes back.
void TestMarkupColours::aChosenColourTurnsColoursOff()
{
    ShownEditor shown(u"<p class=\"a\">text</p>\n<!-- note -->"_qs);
    QVERIFY(shown.anyColourShown());
    shown.editor.selectAllText();
    FontRecord format = shown.editor.getSelectionFormat();
    format.colour = 0x563412;
    shown.editor.setSelectionFormat(format);
    shown.settle();
    QVERIFY(!shown.anyColourShown());
    QCOMPARE(shown.editor.getSelectionFormat().colour, 0x563412u);

    format.colour = FontRecord::automaticColour;
    shown.editor.setSelectionFormat(format);
    shown.settle();
    QCOMPARE(shown.colourAt(0, 1), ColourClass::TagName);
    QCOMPARE(shown.colourAt(1, 5), ColourClass::Comment);
}

// Typing <!-- at the start turns every following line into comment. Four undos, one per typed
// character, must restore both the text and the tag colours below.
void TestMarkupColours::typingRecoloursTheLinesBelow()
{
    ShownEditor shown(u"<p>\n<b>bold</b>\n<i>"_qs);
    QCOMPARE(shown.colourAt(1, 1), ColourClass::TagName);
    shown.editor.setFocus();
    QTextCursor start = shown.editor.textCursor();
    start.movePosition(QTextCursor::Start);
    shown.editor.setTextCursor(start);
    QTest::keyClicks(&shown.editor, u"<!--"_qs);
    shown.settle();
    QCOMPARE(shown.colourAt(1, 1), ColourClass::Comment);
    QCOMPARE(shown.colourAt(2, 1), ColourClass::Comment);
    shown.editor.sendEditCommand(SourceEditor::EditCommand::Undo);
    shown.editor.sendEditCommand(SourceEditor::EditCommand::Undo);
    shown.editor.sendEditCommand(SourceEditor::EditCommand::Undo);
    shown.editor.sendEditCommand(SourceEditor::EditCommand::Undo);
    shown.settle();
    // getAllText reports lines joined by CR LF.
    QCOMPARE(shown.editor.getAllText(), u"<p>\r\n<b>bold</b>\r\n<i>"_qs);
    QCOMPARE(shown.colourAt(1, 1), ColourClass::TagName);
    QCOMPARE(shown.colourAt(2, 1), ColourClass::TagName);
}

// All 40000 middle lines sit inside a comment, so the last line's tag colour depends on state
// carried through every line above it. After the first paint, only the top is coloured. Moving the
// caret to the end must colour the last line within the 60-second limit.
void TestMarkupColours::aLargePageIsColouredFromWhereItIsShown()
{
    QString page = u"<!--\n"_qs;
    for (int i = 0; i < 40000; ++i)
        page += u"<p class=\"item\">line of text that is long enough to count</p>\n"_qs;
    page += u"-->\n<b>end</b>"_qs;
    SourceEditor editor;
    editor.resize(600, 400);
    editor.replaceAllText(page);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.viewport()->repaint();
    const int lastLine = editor.document()->blockCount() - 1;
    // The top is coloured at once, the end not yet.
    QVERIFY(!EditorView::shownColours(*editor.document(), 1).empty());
    QVERIFY(EditorView::shownColours(*editor.document(), lastLine).empty());

    QTextCursor end = editor.textCursor();
    end.movePosition(QTextCursor::End);
    editor.setTextCursor(end);
    const auto lastLineTag = [&editor, lastLine] {
        editor.viewport()->repaint();
        for (const ColourSpan &span : EditorView::shownColours(*editor.document(), lastLine)) {
            if (span.start == 0)
                return span.colour;
        }
        return ColourClass::Plain;
    };
    QTRY_COMPARE_WITH_TIMEOUT(lastLineTag(), ColourClass::TagName, 60000);
    // Colouring leaves the text as given, apart from LF coming back as CR LF.
    QCOMPARE(editor.getAllText(), QString(page).replace(u"\n"_qs, u"\r\n"_qs));
}

// Colour state must start over with a newly set document, so the open comment of the first page
// must not reach the second.
void TestMarkupColours::anotherDocumentIsColouredFromItsOwnStart()
{
    ShownEditor shown(u"<!-- open\nstill open"_qs);
    QCOMPARE(shown.colourAt(1, 0), ColourClass::Comment);
    QTextDocument other;
    // QPlainTextEdit needs a QPlainTextDocumentLayout on any document it is given.
    other.setDocumentLayout(new QPlainTextDocumentLayout(&other));
    other.setPlainText(u"<p>\n<b>"_qs);
    shown.editor.setDocument(&other);
    shown.settle();
    QCOMPARE(shown.colourAt(1, 1), ColourClass::TagName);
    QTest::keyClick(&shown.editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&shown.editor, u" <!--"_qs);
    shown.settle();
    // Offset 5 of "<b> <!--" is the "!" after the new "<", which now opens a comment.
    QCOMPARE(shown.colourAt(1, 5), ColourClass::Comment);
    // The local document is declared after shown and is destroyed before the editor, so it is
    // detached here.
    shown.editor.setDocument(nullptr);
}

// Two edits land, far apart, before the colouring reaches either of them. The state passed from
// line to line must still come out right at the last line, both while the comment is open and
// after it is closed, and at block 5000.
void TestMarkupColours::editsWhileColouringKeepTheChainRight()
{
    const QString line = u"<p class=\"item\">text</p>\n"_qs;
    ShownEditor shown(line.repeated(20000) + u"<b>"_qs);
    const int last = shown.editor.document()->blockCount() - 1;
    // Edits in two places, far apart, before the colouring has come back to either.
    QTextCursor at(shown.editor.document());
    at.setPosition(shown.editor.document()->findBlockByNumber(15000).position());
    at.insertText(u"<!--"_qs);
    at.setPosition(shown.editor.document()->findBlockByNumber(5000).position());
    // The "<x " at the start of block 5000 leaves a tag open, so the <p that follows it at offset
    // 4 reads as an attribute name.
    at.insertText(u"<x "_qs);
    QTextCursor end = shown.editor.textCursor();
    end.movePosition(QTextCursor::End);
    shown.editor.setTextCursor(end);
    const auto lastLineStart = [&shown, last] {
        shown.editor.viewport()->repaint();
        return shown.colourAt(last, 1);
    };
    QTRY_COMPARE_WITH_TIMEOUT(lastLineStart(), ColourClass::Comment, 60000);
    // Closing the comment again brings the tags back below it.
    at.setPosition(shown.editor.document()->findBlockByNumber(15000).position() + 4);
    at.insertText(u"-->"_qs);
    QTRY_COMPARE_WITH_TIMEOUT(lastLineStart(), ColourClass::TagName, 60000);
    // Moving to the edited line puts it on screen, so it is coloured before it is checked.
    shown.editor.goToLine(5001);
    shown.settle();
    QCOMPARE(shown.colourAt(5000, 4), ColourClass::AttributeName);
}

// Each row gives the class expected at the start of the last line once the page is coloured to its
// end. Open comments and open quoted attribute values carry across lines. An open ASP block keeps
// <b> from being a tag, and a VBScript string does not carry over, so the result is Plain.
// </style> and </script> still end their blocks with a comment or string left open. "<!-" reads as
// a declaration that runs on into the next line.
void TestMarkupColours::badInputIsColouredAsFarAsItCanBe_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<ColourClass>("lastLineStart");
    QTest::newRow("unclosed comment") << u"<p>\n<!-- never closed\n<b>"_qs << ColourClass::Comment;
    QTest::newRow("unclosed ASP block") << u"<p>\n<% x = 1\n<b>"_qs << ColourClass::Plain;
    QTest::newRow("unclosed string in ASP") << u"<% x = \"open\n<b>"_qs << ColourClass::Plain;
    QTest::newRow("unclosed tag") << u"<p class=\"x\n<b>"_qs << ColourClass::AttributeValue;
    QTest::newRow("unclosed style comment") << u"<style>/*\n</style>\n<b>"_qs << ColourClass::TagName;
    QTest::newRow("unclosed script string") << u"<script>'abc\n</script>"_qs << ColourClass::TagName;
    QString escapes = u"<p>"_qs;
    // Unpaired low-surrogate code units and a NUL must neither stop the colouring nor be altered
    // in the text.
    for (char16_t c = 0xDC80; c < 0xDD00; ++c)
        escapes += QChar(c);
    escapes += QChar(0) + u"\n<b>"_qs;
    QTest::newRow("byte escapes") << escapes << ColourClass::TagName;
    // 2 to the power 18 copies of a five-character word make a single line over a million
    // characters long.
    QTest::newRow("one long line") << u"<p>"_qs + u"word "_qs.repeated(1 << 18) + u"\n<b>"_qs
                                   << ColourClass::TagName;
    QString deep;
    for (int i = 0; i < 100000; ++i)
        deep += u"<div>\n"_qs;
    QTest::newRow("deep nesting") << deep + u"<b>"_qs << ColourClass::TagName;
    QTest::newRow("half a comment") << u"<!-\n<b>"_qs << ColourClass::Doctype;
}

void TestMarkupColours::badInputIsColouredAsFarAsItCanBe()
{
    QFETCH(QString, page);
    QFETCH(ColourClass, lastLineStart);
    ShownEditor shown(page);
    const int lastLine = shown.editor.document()->blockCount() - 1;
    QTextCursor end = shown.editor.textCursor();
    end.movePosition(QTextCursor::End);
    shown.editor.setTextCursor(end);
    shown.settle();
    // plainText must return the page exactly as given, LF line ends included.
    QCOMPARE(shown.colourAt(lastLine, 0), lastLineStart);
    QCOMPARE(shown.editor.plainText(), page);
}

QTEST_MAIN(TestMarkupColours)
#include "tst_markupcolours.moc"
