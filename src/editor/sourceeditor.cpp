#include "editor/sourceeditor.h"

#include "editor/editorview.h"
#include "editor/longlines.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr QColor designBackground(255, 168, 255);

// The text widget keeps no point offset of its own; the record's offset rides along unchanged.
constexpr int offsetProperty = QTextFormat::UserProperty + 1;

} // namespace

SourceEditor::SourceEditor(QWidget *parent)
    : EditorViewHost(parent)
    , m_designBackground(designBackground)
{
    LongLines::of(*document());
    setObjectName(u"sourceEditor"_qs);
    setAccessibleName(u"源代码"_qs);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    QFont designFont(u"宋体"_qs);
    designFont.setPointSize(9);
    setFont(designFont);
    document()->setDefaultFont(designFont);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, m_designBackground);
    // The selection is hidden while the editor does not have the focus.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
    m_view = new EditorView(*this);
}

SourceEditor::~SourceEditor()
{
    // The view watches the editor's events; it goes before the widget it watches is half gone.
    delete m_view;
}

void SourceEditor::showDocument(QTextDocument &shown)
{
    LongLines::of(shown);
    // Each of these costs a pass over a laid-out document's lines; none is needed twice.
    if (shown.defaultFont() != document()->defaultFont())
        shown.setDefaultFont(document()->defaultFont());
    m_view->prepareForLineCount(LongLines::of(shown).countOfLines());
    // Marks hold places in the text shown so far.
    clearMarks();
    setDocument(&shown);
    // The view lets go of the old document now, which may be taken apart on another thread.
    m_view->followDocument();
}

QString SourceEditor::withUnixLineBreaks(QString text)
{
    // The widget would show line and paragraph separators as line breaks inside one line; make
    // them the real thing. One look through the text decides whether anything needs doing.
    const auto needsChange = [](QChar c) {
        return c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    };
    if (std::none_of(text.cbegin(), text.cend(), needsChange))
        return text;
    text.replace(u"\r\n"_qs, u"\n"_qs).replace(u'\r', u'\n');
    text.replace(QChar::LineSeparator, u'\n').replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void SourceEditor::replaceAllText(const QString &text)
{
    const QString lines = withUnixLineBreaks(text);
    m_view->prepareForLineCount(lines.count(u'\n') + 1);
    if (!LongLines::hasLongLine(lines)) {
        setPlainText(lines);
        return;
    }
    // The widget's own replace resets the caret, the view and the undo history; the long lines
    // then go in in pieces.
    setPlainText(QString());
    LongLines::setText(*document(), lines);
    setTextCursor(QTextCursor(document()));
    document()->setModified(false);
}

const LongLines &SourceEditor::longLines() const
{
    return LongLines::of(*document());
}

void SourceEditor::insertText(const QString &text)
{
    dropSoftBreakMarkFromTyping();
    if (!LongLines::hasLongLine(text)) {
        insertPlainText(text);
        return;
    }
    QTextCursor cursor = textCursor();
    LongLines::insertText(cursor, text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void SourceEditor::dropSoftBreakMarkFromTyping()
{
    // Text typed after a soft break takes its format; a line break typed later must not be soft.
    if (const QTextCharFormat typed = LongLines::withoutMark(currentCharFormat());
        typed != currentCharFormat())
        setCurrentCharFormat(typed);
}

QString SourceEditor::rawText() const
{
    // toPlainText() would turn non-breaking spaces into blanks; the raw text keeps every character.
    return longLines().joinedText();
}

QString SourceEditor::plainText() const
{
    QString text = rawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

QString SourceEditor::getAllText() const
{
    return plainText().replace(u'\n', u"\r\n"_qs);
}

void SourceEditor::insertAtSelection(const QString &text)
{
    insertText(withUnixLineBreaks(text));
}

void SourceEditor::selectAllText()
{
    selectAll();
}

int SourceEditor::selectionLength() const
{
    return selectionEnd() - selectionStart();
}

bool SourceEditor::canUndo() const
{
    return document()->isUndoAvailable();
}

void SourceEditor::sendEditCommand(EditCommand command)
{
    switch (command) {
    case EditCommand::Undo:
        undo();
        emit caretPlacedAfterUndo();
        break;
    case EditCommand::Cut: cut(); break;
    case EditCommand::Copy: copy(); break;
    case EditCommand::Paste: paste(); break;
    }
}

int SourceEditor::lineCount() const
{
    return longLines().countOfLines();
}

int SourceEditor::caretLineIndex() const
{
    return longLines().lineOfBlock(document()->findBlock(textCursor().selectionStart()).blockNumber());
}

FontRecord SourceEditor::getSelectionFormat() const
{
    // The format of the selection's first character; a cursor reports the one before it.
    QTextCursor first(document());
    first.setPosition(textCursor().selectionStart());
    if (textCursor().hasSelection())
        first.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat format = first.charFormat();
    const QFont font = format.font().resolve(document()->defaultFont());
    FontRecord record;
    record.face = font.family();
    record.size = font.pointSize();
    record.offset = format.intProperty(offsetProperty);
    record.effects = (font.bold() ? FontRecord::Bold : 0) | (font.italic() ? FontRecord::Italic : 0)
        | (font.underline() ? FontRecord::Underline : 0)
        | (font.strikeOut() ? FontRecord::StrikeOut : 0);
    if (format.foreground().style() != Qt::NoBrush)
        record.colour = recordFromColour(format.foreground().color());
    return record;
}

void SourceEditor::setSelectionFormat(const FontRecord &record)
{
    QTextCharFormat format;
    format.setFontFamilies({record.face});
    if (record.size > 0)
        format.setFontPointSize(record.size);
    format.setProperty(offsetProperty, record.offset);
    format.setFontWeight(record.effects & FontRecord::Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(record.effects & FontRecord::Italic);
    format.setFontUnderline(record.effects & FontRecord::Underline);
    format.setFontStrikeOut(record.effects & FontRecord::StrikeOut);
    // An empty brush draws in the palette's text colour: the automatic colour.
    format.setForeground(record.colour == FontRecord::automaticColour
                             ? QBrush()
                             : QBrush(colourFromRecord(record.colour)));
    setChangingFormatOnly(true);
    textCursor().mergeCharFormat(format);
    setChangingFormatOnly(false);
    // A chosen colour is the whole text's colour; the automatic one brings the markup's back.
    m_view->setColoursShown(record.colour == FontRecord::automaticColour);
}

void SourceEditor::setBackgroundColour(std::uint32_t colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colour == FontRecord::automaticColour
                         ? QPalette().color(QPalette::Base)
                         : colourFromRecord(colour));
    setPalette(colours);
}

int SourceEditor::selectionStart() const
{
    return longLines().textPosition(textCursor().selectionStart());
}

int SourceEditor::selectionEnd() const
{
    return longLines().textPosition(textCursor().selectionEnd());
}

QString SourceEditor::selectedText() const
{
    const QTextCursor selection = textCursor();
    return longLines().withoutSoftBreaks(selection.selectedText(), selection.selectionStart());
}

QTextCursor SourceEditor::cursorOver(int start, int length) const
{
    const LongLines &lines = longLines();
    QTextCursor range(document());
    range.setPosition(lines.documentPosition(start));
    if (length > 0)
        range.setPosition(lines.documentPosition(start + length, LongLines::Side::BeforeBreak),
                          QTextCursor::KeepAnchor);
    return range;
}

void SourceEditor::selectRange(int start, int length)
{
    setTextCursor(cursorOver(start, length));
}

int SourceEditor::textLength() const
{
    return longLines().textPosition(document()->characterCount() - 1);
}

void SourceEditor::deleteSelection()
{
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void SourceEditor::replaceRanges(const QList<qsizetype> &starts, qsizetype length,
                                 const QString &replacement)
{
    const QString text = withUnixLineBreaks(replacement);
    QTextCursor edit(document());
    edit.beginEditBlock();
    // From the last range back, so the positions still to come stay where they were.
    for (auto start = starts.crbegin(); start != starts.crend(); ++start) {
        const QTextCursor range = cursorOver(int(*start), int(length));
        edit.setPosition(range.anchor());
        edit.setPosition(range.position(), QTextCursor::KeepAnchor);
        LongLines::insertText(edit, text);
    }
    edit.endEditBlock();
}

void SourceEditor::markRange(int start, int length, const QColor &background, const QColor &foreground)
{
    if (length <= 0) {
        clearMarks();
        return;
    }
    QTextEdit::ExtraSelection mark;
    mark.cursor = cursorOver(start, length);
    mark.format.setBackground(background);
    mark.format.setForeground(foreground);
    setExtraSelections({mark});
}

void SourceEditor::clearMarks()
{
    if (hasMarks())
        setExtraSelections({});
}

bool SourceEditor::hasMarks() const
{
    return !extraSelections().isEmpty();
}

void SourceEditor::keyPressEvent(QKeyEvent *event)
{
    dropSoftBreakMarkFromTyping();
    if (m_view->handleKey(event))
        return;
    const bool undoing = event == QKeySequence::Undo || event == QKeySequence::Redo;
    const bool softBreaks = longLines().hasSoftBreaks();
    if (softBreaks)
        stepOverSoftBreakToDelete(event);
    const int before = textCursor().position();
    QPlainTextEdit::keyPressEvent(event);
    // Either side of a soft break is the same place in the text: a move that only crossed the
    // break goes on.
    const bool sideways = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    for (int position = textCursor().position(); softBreaks && sideways && position != before
         && longLines().textPosition(position) == longLines().textPosition(before);
         position = textCursor().position()) {
        QPlainTextEdit::keyPressEvent(event);
        if (textCursor().position() == position)
            break;
    }
    if (undoing)
        emit caretPlacedAfterUndo();
}

void SourceEditor::stepOverSoftBreakToDelete(QKeyEvent *event)
{
    QTextCursor caret = textCursor();
    if (caret.hasSelection())
        return;
    const bool backwards = event->key() == Qt::Key_Backspace || event == QKeySequence::DeleteStartOfWord;
    const bool forwards = event->key() == Qt::Key_Delete || event == QKeySequence::DeleteEndOfWord;
    int position = caret.position();
    for (;;) {
        const QTextBlock block = document()->findBlock(position);
        if (backwards && position == block.position() && LongLines::continuesLine(block))
            --position;
        else if (forwards && position == block.position() + block.length() - 1
                 && LongLines::continuesLine(block.next()))
            ++position;
        else
            break;
    }
    if (position != caret.position()) {
        caret.setPosition(position);
        setTextCursor(caret);
    }
}

void SourceEditor::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        bool handled = false;
        emit rightButtonReleased(event->globalPosition().toPoint(), handled);
        if (handled) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}

QMimeData *SourceEditor::createMimeDataFromSelection() const
{
    // The widget's own copy would turn no-break spaces into blanks, and plain text alone cannot
    // carry the byte escapes, which are lone surrogates.
    QString text = selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    auto *data = new QMimeData;
    // Other programs read a line separator (Shift+Enter) as a line break, as Save writes it.
    data->setText(withUnixLineBreaks(text));
    data->setData(rawTextFormat, QByteArray(reinterpret_cast<const char *>(text.utf16()),
                                            text.size() * qsizetype(sizeof(char16_t))));
    return data;
}

void SourceEditor::insertFromMimeData(const QMimeData *source)
{
    if (!source)
        return;
    if (source->hasFormat(rawTextFormat)) {
        const QByteArray raw = source->data(rawTextFormat);
        insertText(QString(reinterpret_cast<const QChar *>(raw.constData()),
                           raw.size() / qsizetype(sizeof(char16_t))));
        return;
    }
    if (!source->hasText())
        return;
    // The text widget takes these two noncharacters for marks of its own and would break the
    // line there; from another program they can only be junk, so they show as U+FFFD.
    QString text = withUnixLineBreaks(source->text());
    text.replace(QChar(0xFDD0), QChar::ReplacementCharacter)
        .replace(QChar(0xFDD1), QChar::ReplacementCharacter);
    insertText(text);
}

void SourceEditor::contextMenuEvent(QContextMenuEvent *event)
{
    // The program's own menu comes on the right button's release; the widget's menu never shows.
    event->accept();
}
