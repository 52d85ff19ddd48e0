#include "editor/documentbuild.h"

#include <QFont>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

void prepareForShowing(QTextDocument &document, const QFont &font)
{
    // The font before the layout, so that it costs no pass over the lines.
    document.setDefaultFont(font);
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout();
}
