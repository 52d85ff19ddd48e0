#pragma once

#include "document/pageencoding.h"

#include <QtGlobal>

#include <vector>

class QStringView;
class QTextBlock;
class QTextDocument;

// The size of the page in bytes as Save writes it (the page codec's bytes in the page's encoding,
// byte-order mark and CR LF line breaks included), kept line by line from the page's text changes:
// a keystroke costs the encoding of the lines it touched, not of the whole page.
class PageByteCount
{
public:
    explicit PageByteCount(const QTextDocument &document,
                           PageEncoding encoding = PageEncoding::Gbk);
    // The count for document once it is filled with text ('\n' line breaks), counted from the
    // text alone: it may be made while the document is being filled.
    PageByteCount(const QTextDocument &document, QStringView text, PageEncoding encoding);

    qsizetype byteCount() const;
    // The text changed from position on, charsAdded characters being new.
    void textChanged(int position, int charsAdded);
    // Counts the whole page afresh in encoding.
    void recount(PageEncoding encoding);

private:
    qsizetype lineBytes(QStringView line) const;
    qsizetype lineBytes(const QTextBlock &block) const;

    // A pointer, so that a count made for a document built away from the window can be handed to
    // the page that takes the document.
    const QTextDocument *m_document;
    PageEncoding m_encoding = PageEncoding::Gbk;
    // The encoded bytes of each block (a long line's pieces apart), its line break not included: a
    // record of the document's text.
    std::vector<qsizetype> m_lineBytes;
    qsizetype m_textBytes = 0;
};
