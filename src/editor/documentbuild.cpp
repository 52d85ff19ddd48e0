#include "editor/documentbuild.h"

#include "editor/sourceeditor.h"

#include <QFont>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// About a tenth of a second's building each, so that a cancel is heard soon and progress moves.
constexpr qsizetype sliceCharacters = 1024 * 1024;

} // namespace

bool fillDocument(QTextDocument &document, const QString &text,
                  const std::function<bool(qsizetype, qsizetype)> &goOn)
{
    // As setPlainText() does it, in slices: a cursor's insertions with the undo history off.
    const QString lines = SourceEditor::withUnixLineBreaks(text);
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    for (qsizetype start = 0; start < lines.size();) {
        const qsizetype lineBreak = start + sliceCharacters < lines.size()
            ? lines.indexOf(u'\n', start + sliceCharacters)
            : -1;
        const qsizetype end = lineBreak < 0 ? lines.size() : lineBreak + 1;
        cursor.insertText(lines.sliced(start, end - start));
        start = end;
        if (!goOn(start, lines.size()))
            return false;
    }
    document.setUndoRedoEnabled(true);
    return true;
}

void prepareForShowing(QTextDocument &document, const QFont &font)
{
    // The font before the layout, so that it costs no pass over the lines.
    document.setDefaultFont(font);
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout();
}
