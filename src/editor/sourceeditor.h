#pragma once

#include "editor/editorview.h"
#include "editor/fontrecord.h"
#include "editor/markupcolours.h"

#include <cstdint>

class LongLines;

// The view of the page: the one control that shows the page's text and holds its caret. Its
// boundary speaks CR LF: texts given to it may break lines with CR LF, a lone CR or a lone LF, and
// getAllText() returns CR LF line breaks. Inside, lines end in '\n' as the text widget keeps them.
// Features that need the caret or the selection ask it here, in character positions of the text.
class SourceEditor : public EditorViewHost
{
    Q_OBJECT

public:
    enum class EditCommand { Undo, Cut, Copy, Paste };

    explicit SourceEditor(QWidget *parent = nullptr);
    ~SourceEditor() override;

    // Shows document, which belongs to the page, instead of the text the editor held so far.
    void showDocument(QTextDocument &document);

    void replaceAllText(const QString &text);
    QString getAllText() const;
    // The whole text with '\n' line breaks, as the page codec takes it.
    QString plainText() const;
    // The whole text as the widget keeps it, paragraph separators for line breaks: the cheapest
    // copy of the text there is.
    QString rawText() const;
    void insertAtSelection(const QString &text);
    void selectAllText();
    int selectionLength() const;
    bool canUndo() const;
    void sendEditCommand(EditCommand command);
    int lineCount() const;
    int caretLineIndex() const;
    FontRecord getSelectionFormat() const;
    void setSelectionFormat(const FontRecord &format);
    void setBackgroundColour(std::uint32_t colour);

    // The selection as positions in the text; start == end when nothing is selected.
    int selectionStart() const;
    int selectionEnd() const;
    QString selectedText() const;
    // Selects length characters from start and shows them.
    void selectRange(int start, int length);
    // Removes the selection, as a step undo takes back; the clipboard is not touched, so whatever
    // another program put there stays.
    void deleteSelection();
    // The number of characters in the text, line breaks counted as one.
    int textLength() const;
    // Puts replacement in place of length characters at each of starts (in ascending order), as
    // one undo step.
    void replaceRanges(const QList<qsizetype> &starts, qsizetype length, const QString &replacement);
    // A background that shows the range even while the editor does not have the focus; an empty
    // range takes the mark away.
    void markRange(int start, int length, const QColor &background, const QColor &foreground);
    void clearMarks();
    bool hasMarks() const;

    // The view beside the text: coloured markup, line numbers, the partner of the tag at the caret.
    void setMarkupLanguage(MarkupLanguage language);
    MarkupLanguage markupLanguage() const;
    // Puts the caret on the partner of the tag or bracket at the caret; false when there is none.
    bool jumpToMatchingPartner();
    // The caret's line and column from 1 (the selection's start when there is one); a character is
    // one column, whatever its width.
    int caretLine() const;
    int caretColumn() const;
    // The caret to the start of the line, shown; past the end is the last line.
    void goToLine(int line);
    int lineNumberMarginWidth() const;
    // Switches the view's additions off; for measuring what they cost.
    void setViewAdditionsEnabled(bool enabled);

    // Any CR LF, lone CR or lone LF becomes '\n'.
    static QString withUnixLineBreaks(QString text);

    // The clipboard and drag format that carries the text exactly as the editor holds it, byte
    // escapes included, beside the plain text other programs read.
    static constexpr QLatin1StringView rawTextFormat{"application/x-yanzhou-raw-text"};

signals:
    // Emitted before the editor sees the release; a handler sets handled to stop its default action.
    void rightButtonReleased(const QPoint &globalPosition, bool &handled);
    // Undo and redo change the text first and place the caret afterwards; this comes once the
    // caret is in its place.
    void caretPlacedAfterUndo();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    const LongLines &longLines() const;
    // A cursor over length characters of the text from start.
    QTextCursor cursorOver(int start, int length) const;
    // Inserts text ('\n' line breaks) at the selection as typing would, one undo step.
    void insertText(const QString &text);
    void dropSoftBreakMarkFromTyping();
    // A deleting key at a soft break would take out only the break: the caret goes past it first.
    void stepOverSoftBreakToDelete(QKeyEvent *event);

    EditorView *m_view = nullptr;
    QColor m_designBackground;
};
