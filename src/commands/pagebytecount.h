#pragma once

#include "document/pageencoding.h"

#include <QObject>

#include <functional>
#include <vector>

class QTextBlock;
class QTextDocument;

// The size of the page in bytes as Save writes it (the page codec's bytes in the page's encoding,
// byte-order mark and CR LF line breaks included), kept line by line from the document's change
// notifications: a keystroke costs the encoding of the lines it touched, not of the whole page.
class PageByteCount : public QObject
{
    Q_OBJECT

public:
    // formatOnly tells, during a change, that only character formats change, not the text.
    // encoding tells the page's encoding; when it differs from the one the lines were counted
    // in, the whole page is counted afresh.
    PageByteCount(QTextDocument &document, std::function<bool()> formatOnly,
                  std::function<PageEncoding()> encoding, QObject *parent = nullptr);

    qsizetype byteCount() const;

private:
    void contentsChange(int position, int charsRemoved, int charsAdded);
    void recountAll() const;
    qsizetype lineBytes(QStringView line) const;
    qsizetype lineBytes(const QTextBlock &block) const;

    QTextDocument &m_document;
    std::function<bool()> m_formatOnly;
    std::function<PageEncoding()> m_encoding;
    // What the counts below were made in, and the encoded bytes of each line, its line break not
    // included: a record of the document's text, brought up to date when the encoding moves.
    mutable PageEncoding m_countedEncoding = PageEncoding::Gbk;
    mutable std::vector<qsizetype> m_lineBytes;
    mutable qsizetype m_textBytes = 0;
};
