#include "editor/documentbuild.h"

#include "editor/longlines.h"
#include "editor/sourceeditor.h"

#include <QFont>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

bool fillDocument(QTextDocument &document, const QString &text,
                  const std::function<bool(qsizetype, qsizetype)> &goOn)
{
    const QString lines = SourceEditor::withUnixLineBreaks(text);
    return LongLines::setText(document, lines, [&](double share) {
        return goOn(qsizetype(share * double(lines.size())), lines.size());
    });
}

void prepareForShowing(QTextDocument &document, const QFont &font)
{
    // The font before the layout, so that it costs no pass over the lines.
    document.setDefaultFont(font);
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout();
}
