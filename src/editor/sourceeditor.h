#pragma once

#include "editor/fontrecord.h"
#include "editor/markupcolours.h"

#include <QPlainTextEdit>

#include <cstdint>

class EditorView;

// The one control that holds the document. Its boundary speaks CR LF: texts given to it may break
// lines with CR LF, a lone CR or a lone LF, and getAllText() returns CR LF line breaks. Inside,
// lines end in '\n' as the text widget keeps them.
class SourceEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    enum class EditCommand { Undo, Cut, Copy, Paste };

    explicit SourceEditor(QWidget *parent = nullptr);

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
    // True while setSelectionFormat runs: the document then reports changes of format only.
    bool isChangingFormatOnly() const { return m_changingFormatOnly; }

    // The view beside the text: coloured markup, line numbers, the partner of the tag at the caret.
    void setMarkupLanguage(MarkupLanguage language);
    MarkupLanguage markupLanguage() const;
    // Puts the caret on the partner of the tag or bracket at the caret; false when there is none.
    bool jumpToMatchingPartner();
    // The caret's line and column from 1; a character is one column, whatever its width.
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
    friend class EditorView;
    EditorView *m_view = nullptr;
    QColor m_designBackground;
    bool m_changingFormatOnly = false;
};
