#include "document/pagebytecount.h"

#include "document/pagecodec.h"
#include "editor/longlines.h"

#include <QTextBlock>
#include <QTextDocument>

#include <numeric>

PageByteCount::PageByteCount(const QTextDocument &document, PageEncoding encoding)
    : m_document(&document)
{
    recount(encoding);
}

PageByteCount::PageByteCount(const QTextDocument &document, QStringView text, PageEncoding encoding)
    : m_document(&document)
    , m_encoding(encoding)
{
    LongLines::forEachBlock(text, [this](QStringView block) { m_lineBytes.push_back(lineBytes(block)); });
    m_textBytes = std::accumulate(m_lineBytes.begin(), m_lineBytes.end(), qsizetype(0));
}

qsizetype PageByteCount::byteCount() const
{
    const qsizetype markBytes = PageCodec::byteOrderMark(m_encoding).size();
    const qsizetype lineBreakBytes = PageCodec::encodedLength(u"\n", m_encoding) - markBytes;
    // The pieces of a long line are counted apart and joined with no line break between them.
    return markBytes + m_textBytes + lineBreakBytes * (LongLines::of(*m_document).countOfLines() - 1);
}

qsizetype PageByteCount::lineBytes(QStringView line) const
{
    const qsizetype markBytes = PageCodec::byteOrderMark(m_encoding).size();
    // A line separator inside a block is written as a line break, as the editor's text shows it.
    if (!line.contains(QChar::LineSeparator))
        return PageCodec::encodedLength(line, m_encoding) - markBytes;
    return PageCodec::encodedLength(line.toString().replace(QChar::LineSeparator, u'\n'),
                                    m_encoding)
        - markBytes;
}

qsizetype PageByteCount::lineBytes(const QTextBlock &block) const
{
    return lineBytes(block.text());
}

// One pass over the whole text, cheaper than asking each block for its text.
void PageByteCount::recount(PageEncoding encoding)
{
    m_encoding = encoding;
    const QString text = m_document->toRawText();
    m_lineBytes.clear();
    m_lineBytes.reserve(m_document->blockCount());
    qsizetype lineStart = 0;
    for (;;) {
        const qsizetype lineEnd = text.indexOf(QChar::ParagraphSeparator, lineStart);
        m_lineBytes.push_back(lineBytes(QStringView(text).sliced(
            lineStart, (lineEnd < 0 ? text.size() : lineEnd) - lineStart)));
        if (lineEnd < 0)
            break;
        lineStart = lineEnd + 1;
    }
    m_textBytes = std::accumulate(m_lineBytes.begin(), m_lineBytes.end(), qsizetype(0));
}

// Lines before the one holding position and lines after the one holding the end of the added
// text are unchanged, so the lines between replace the old ones between the same neighbours; the
// count of removed characters is not needed for that.
void PageByteCount::textChanged(int position, int charsAdded)
{
    const auto blockAt = [this](int at) {
        const QTextBlock block = m_document->findBlock(at);
        return block.isValid() ? block : m_document->lastBlock();
    };
    const QTextBlock first = blockAt(position);
    const QTextBlock last = blockAt(position + charsAdded);
    if (first == m_document->firstBlock() && last == m_document->lastBlock()) {
        recount(m_encoding);
        return;
    }
    const int firstIndex = first.blockNumber();
    const int lastIndex = last.blockNumber();
    const int oldLastIndex = lastIndex + int(m_lineBytes.size()) - m_document->blockCount();
    // A notification that does not fit the kept lines must not leave a wrong count behind.
    if (firstIndex < 0 || lastIndex < firstIndex || oldLastIndex < firstIndex
        || oldLastIndex >= int(m_lineBytes.size())) {
        recount(m_encoding);
        return;
    }

    const auto oldFirst = m_lineBytes.begin() + firstIndex;
    const auto oldEnd = m_lineBytes.begin() + oldLastIndex + 1;
    m_textBytes -= std::accumulate(oldFirst, oldEnd, qsizetype(0));
    const int newLines = lastIndex - firstIndex + 1;
    const int oldLines = oldLastIndex - firstIndex + 1;
    if (newLines < oldLines)
        m_lineBytes.erase(oldFirst + newLines, oldEnd);
    else if (newLines > oldLines)
        m_lineBytes.insert(oldEnd, newLines - oldLines, 0);

    auto slot = m_lineBytes.begin() + firstIndex;
    for (QTextBlock block = first;; block = block.next(), ++slot) {
        *slot = lineBytes(block);
        m_textBytes += *slot;
        if (block == last)
            break;
    }
}
