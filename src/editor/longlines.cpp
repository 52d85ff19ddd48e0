#include "editor/longlines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// The mark of a soft break in its separator's character format; the other user properties are the
// font record's offset and the view's colour classes.
constexpr int softBreakProperty = QTextFormat::UserProperty + 3;

// Short lines go in together, in stretches about this long, so progress can be heard between them.
constexpr qsizetype stretchLength = qsizetype(1) << 20;

// Where the next piece of a long line ends: about pieceLength on, after a blank or the end of a
// tag, rule or statement when there is one near, and never inside a surrogate pair or before a
// combining mark, which would show apart from its letter.
qsizetype pieceEnd(QStringView line, qsizetype start)
{
    const qsizetype limit = start + LongLines::pieceLength;
    if (limit >= line.size())
        return line.size();
    const auto splitsCharacter = [&](qsizetype at) {
        return (line[at].isLowSurrogate() && line[at - 1].isHighSurrogate()) || line[at].isMark();
    };
    for (qsizetype at = limit; at > start + LongLines::pieceLength * 3 / 4; --at) {
        const QChar c = line[at - 1];
        if ((c == u' ' || c == u'>' || c == u';' || c == u',' || c == u'}') && !splitsCharacter(at))
            return at;
    }
    qsizetype end = limit;
    while (end > start + LongLines::pieceLength / 2 && splitsCharacter(end))
        --end;
    // A line of nothing but combining marks is cut all the same; a surrogate pair never is.
    return line[end].isLowSurrogate() && line[end - 1].isHighSurrogate() ? end + 1 : end;
}

// Puts text ('\n' line breaks) in at cursor in format; long lines in pieces.
bool insertLines(QTextCursor &cursor, QStringView text, const QTextCharFormat &format,
                 const std::function<bool(double)> &progress)
{
    QTextCharFormat soft = format;
    soft.setProperty(softBreakProperty, true);
    qsizetype stretchStart = 0;
    const auto goOn = [&](qsizetype done) {
        return !progress || progress(double(done) / double(std::max<qsizetype>(text.size(), 1)));
    };
    const auto putStretch = [&](qsizetype end) {
        if (end > stretchStart)
            cursor.insertText(text.sliced(stretchStart, end - stretchStart).toString(), format);
        stretchStart = end;
        return goOn(end);
    };
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        if (lineEnd - lineStart > LongLines::longLine) {
            if (!putStretch(lineStart))
                return false;
            const QStringView line = text.sliced(lineStart, lineEnd - lineStart);
            for (qsizetype start = 0; start < line.size();) {
                const qsizetype end = pieceEnd(line, start);
                if (start > 0)
                    cursor.insertBlock(cursor.blockFormat(), soft);
                cursor.insertText(line.sliced(start, end - start).toString(), format);
                // A line of many megabytes is heard from on the way, as stretches of lines are.
                if (end / stretchLength != start / stretchLength && !goOn(lineStart + end))
                    return false;
                start = end;
            }
            stretchStart = lineEnd;
            if (!putStretch(lineEnd))
                return false;
        } else if (lineEnd - stretchStart >= stretchLength && !putStretch(lineEnd)) {
            return false;
        }
        lineStart = lineEnd + 1;
    }
    return putStretch(text.size());
}

} // namespace

LongLines &LongLines::of(const QTextDocument &document)
{
    if (auto *kept = document.findChild<LongLines *>(QString(), Qt::FindDirectChildrenOnly))
        return *kept;
    return *new LongLines(document);
}

LongLines::LongLines(const QTextDocument &document)
    // A record that belongs to the document, going where the document goes; only read through it.
    : QObject(const_cast<QTextDocument *>(&document))
    , m_document(document)
{
    connect(&document, &QTextDocument::contentsChange, this, &LongLines::noteEdit);
}

bool LongLines::continuesLine(const QTextBlock &block)
{
    return block.position() > 0 && block.charFormat().boolProperty(softBreakProperty);
}

QTextCharFormat LongLines::withoutMark(QTextCharFormat format)
{
    format.clearProperty(softBreakProperty);
    return format;
}

bool LongLines::hasLongLine(QStringView text)
{
    if (text.size() <= longLine)
        return false;
    for (qsizetype lineStart = 0; lineStart <= text.size();) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        if (lineEnd - lineStart > longLine)
            return true;
        lineStart = lineEnd + 1;
    }
    return false;
}

bool LongLines::setText(QTextDocument &document, QStringView text,
                        const std::function<bool(double)> &progress)
{
    of(document);
    const bool undoKept = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.setPlainText(QString());
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    const bool filled = insertLines(cursor, text, withoutMark(cursor.charFormat()), progress);
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undoKept);
    return filled;
}

void LongLines::forEachBlock(QStringView text, const std::function<void(QStringView)> &block)
{
    for (qsizetype lineStart = 0; lineStart <= text.size();) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QStringView line = text.sliced(lineStart, lineEnd - lineStart);
        if (line.size() <= longLine) {
            block(line);
        } else {
            for (qsizetype start = 0; start < line.size();) {
                const qsizetype end = pieceEnd(line, start);
                block(line.sliced(start, end - start));
                start = end;
            }
        }
        lineStart = lineEnd + 1;
    }
}

void LongLines::insertText(QTextCursor &cursor, QStringView text)
{
    // Text typed after a soft break must not carry its mark on to a line break typed later.
    const QTextCharFormat format = withoutMark(cursor.charFormat());
    if (!hasLongLine(text)) {
        cursor.insertText(text.toString(), format);
        return;
    }
    cursor.beginEditBlock();
    insertLines(cursor, text, format, {});
    cursor.endEditBlock();
}

void LongLines::noteEdit(int position, int, int charsAdded)
{
    if (m_counted.number >= 0
        && (m_document.blockCount() != m_blockCount
            || m_document.findBlock(position).blockNumber() < m_counted.number))
        m_counted = {};
    if (m_stale)
        return;
    // An edit inside one block, the number of blocks unchanged, leaves every separator as it was.
    const int end = std::min(position + charsAdded, m_document.characterCount() - 1);
    if (m_document.blockCount() != m_blockCount
        || m_document.findBlock(position) != m_document.findBlock(end))
        m_stale = true;
}

void LongLines::refresh() const
{
    if (!m_stale && m_blockCount == m_document.blockCount())
        return;
    m_stale = false;
    m_blockCount = m_document.blockCount();
    m_softBlocks.clear();
    // Only a format that carries the mark makes a soft break: a document that never had one is
    // not walked.
    std::vector<int> marked;
    const QList<QTextFormat> formats = m_document.allFormats();
    for (int i = 0; i < formats.size(); ++i) {
        if (formats[i].boolProperty(softBreakProperty))
            marked.push_back(i);
    }
    if (marked.empty())
        return;
    int number = 1;
    for (QTextBlock block = m_document.firstBlock().next(); block.isValid();
         block = block.next(), ++number) {
        if (std::ranges::find(marked, block.charFormatIndex()) != marked.end())
            m_softBlocks.push_back(number);
    }
}

int LongLines::charactersBefore(const QTextBlock &block) const
{
    if (!continuesLine(block))
        return 0;
    refresh();
    const int number = block.blockNumber();
    if (m_counted.number == number)
        return m_counted.characters;
    const auto charactersOf = [](const QTextBlock &piece) {
        const QString text = piece.text();
        int characters = int(text.size());
        for (qsizetype i = 1; i < text.size(); ++i) {
            if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
                --characters;
        }
        return characters;
    };
    // Back to the line's start, or to the block counted last when that comes first.
    int characters = 0;
    for (QTextBlock piece = block.previous(); piece.isValid(); piece = piece.previous()) {
        characters += charactersOf(piece);
        if (piece.blockNumber() == m_counted.number) {
            characters += m_counted.characters;
            break;
        }
        if (!continuesLine(piece))
            break;
    }
    m_counted = {number, characters};
    return characters;
}

bool LongLines::hasSoftBreaks() const
{
    refresh();
    return !m_softBlocks.empty();
}

int LongLines::countOfLines() const
{
    refresh();
    return m_blockCount - int(m_softBlocks.size());
}

int LongLines::lineOfBlock(int blockNumber) const
{
    refresh();
    return blockNumber - int(std::ranges::upper_bound(m_softBlocks, blockNumber) - m_softBlocks.begin());
}

int LongLines::firstBlockOfLine(int line) const
{
    refresh();
    line = std::clamp(line, 0, countOfLines() - 1);
    // Lines grow with block numbers, and a line's first block is never soft.
    int low = line;
    int high = m_blockCount - 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (lineOfBlock(middle) >= line)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

int LongLines::breakPosition(int blockNumber) const
{
    return m_document.findBlockByNumber(blockNumber).position() - 1;
}

int LongLines::textPosition(int documentPosition) const
{
    refresh();
    const auto before = std::ranges::partition_point(
        m_softBlocks, [&](int block) { return breakPosition(block) < documentPosition; });
    return documentPosition - int(before - m_softBlocks.begin());
}

int LongLines::documentPosition(int textPosition, Side side) const
{
    refresh();
    // The text position of the i-th soft break is its separator's position less the i breaks
    // before it; these grow with i.
    const auto textPositionOfBreak = [&](std::size_t i) {
        return breakPosition(m_softBlocks[i]) - int(i);
    };
    std::size_t low = 0;
    std::size_t high = m_softBlocks.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (textPositionOfBreak(middle) < textPosition)
            low = middle + 1;
        else
            high = middle;
    }
    int position = textPosition + int(low);
    if (side == Side::AfterBreak) {
        for (std::size_t i = low; i < m_softBlocks.size() && textPositionOfBreak(i) == textPosition; ++i)
            ++position;
    }
    return position;
}

QString LongLines::withoutSoftBreaks(QString raw, int documentStart) const
{
    refresh();
    if (m_softBlocks.empty())
        return raw;
    const int documentEnd = documentStart + int(raw.size());
    auto soft = std::ranges::partition_point(
        m_softBlocks, [&](int block) { return breakPosition(block) < documentStart; });
    qsizetype kept = 0;
    qsizetype from = 0;
    for (; soft != m_softBlocks.end(); ++soft) {
        const int at = breakPosition(*soft);
        if (at >= documentEnd)
            break;
        const qsizetype index = at - documentStart;
        std::move(raw.begin() + from, raw.begin() + index, raw.begin() + kept);
        kept += index - from;
        from = index + 1;
    }
    std::move(raw.begin() + from, raw.end(), raw.begin() + kept);
    kept += raw.size() - from;
    raw.truncate(kept);
    return raw;
}

QString LongLines::joinedText() const
{
    return withoutSoftBreaks(m_document.toRawText());
}
