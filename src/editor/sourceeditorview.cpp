// The editor's view operations, kept beside the view they drive.
#include "editor/editorview.h"
#include "editor/longlines.h"
#include "editor/sourceeditor.h"

#include <QTextBlock>
#include <QTextCursor>

void SourceEditor::setMarkupLanguage(MarkupLanguage language)
{
    m_view->setLanguage(language);
}

MarkupLanguage SourceEditor::markupLanguage() const
{
    return m_view->language();
}

bool SourceEditor::jumpToMatchingPartner()
{
    return m_view->jumpToPartner();
}

int SourceEditor::caretLine() const
{
    return caretLineIndex() + 1;
}

int SourceEditor::caretColumn() const
{
    // As the caret's line, the start of the selection when there is one; a long line's pieces
    // before the caret's count too.
    const int caret = textCursor().selectionStart();
    const QTextBlock block = document()->findBlock(caret);
    const QString piece = block.text();
    const int end = caret - block.position();
    int column = 1 + longLines().charactersBefore(block);
    // A surrogate pair is one character; a lone surrogate (a byte escape) is one too.
    for (int i = 0; i < end; ++i) {
        if (!(piece[i].isLowSurrogate() && i > 0 && piece[i - 1].isHighSurrogate()))
            ++column;
    }
    return column;
}

void SourceEditor::goToLine(int line)
{
    const QTextBlock block = document()->findBlockByNumber(longLines().firstBlockOfLine(line - 1));
    QTextCursor caret = textCursor();
    caret.setPosition(block.position());
    setTextCursor(caret);
    ensureCursorVisible();
}

int SourceEditor::lineNumberMarginWidth() const
{
    return viewportMargins().left();
}

void SourceEditor::setViewAdditionsEnabled(bool enabled)
{
    m_view->setEnabled(enabled);
}
