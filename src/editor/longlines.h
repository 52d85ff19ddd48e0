#pragma once

#include <QObject>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

class QTextBlock;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;

// A line far longer than a screen (a minified style sheet or script) is held as several blocks of
// the text widget joined by soft breaks: the widget lays out and paints a block at a time, so a
// keystroke in a line of a million characters costs what it costs in a line of a thousand. A soft
// break is a block separator that is not in the page's text; every reader of the text joins the
// pieces back, and positions, lines and columns are counted as if the line were one block.
//
// A separator is soft when its character format carries a mark. The mark belongs to the separator
// itself, so it goes and comes back with it through every edit, undo and redo, whichever blocks
// an edit joins.
//
// One LongLines belongs to each document (a child object, made by of()); it keeps the numbers of
// the blocks that begin with a soft break, found again after an edit that adds or removes blocks.
class LongLines : public QObject
{
    Q_OBJECT

public:
    // Lines longer than this are held in pieces of about pieceLength characters.
    static constexpr qsizetype longLine = 4096;
    static constexpr qsizetype pieceLength = 512;

    // The record of document's soft breaks; made on first use, so a document's first user (the
    // one that fills it or the page that owns it) asks for it before anything else follows edits.
    static LongLines &of(const QTextDocument &document);

    // Whether block continues the line of the block before it.
    static bool continuesLine(const QTextBlock &block);
    // The format of characters inserted after format, without the soft break's mark.
    static QTextCharFormat withoutMark(QTextCharFormat format);

    // Whether text ('\n' line breaks) has a line longer than longLine.
    static bool hasLongLine(QStringView text);
    // Fills document with text ('\n' line breaks), long lines in pieces, as one change that undo
    // does not keep. progress, when given, hears the share of the text put in so far (0 to 1), and
    // stops the filling by returning false; the document is then partly filled.
    static bool setText(QTextDocument &document, QStringView text,
                        const std::function<bool(double)> &progress = {});
    // Calls block with the text of each block that setText() makes of text, in order.
    static void forEachBlock(QStringView text, const std::function<void(QStringView)> &block);
    // Inserts text ('\n' line breaks) at cursor as the user's insertion would, in the format of the
    // text before it; a stretch longer than longLine goes in pieces.
    static void insertText(QTextCursor &cursor, QStringView text);

    bool hasSoftBreaks() const;
    int countOfLines() const;
    // The line (from 0) that the block with blockNumber belongs to.
    int lineOfBlock(int blockNumber) const;
    // The number of the block a line (from 0) starts in; past the end is the last line.
    int firstBlockOfLine(int line) const;

    // The characters of block's line before block (a surrogate pair is one character), so that
    // a column counts along the whole line.
    int charactersBefore(const QTextBlock &block) const;

    // Positions in the page's text and in the document differ by the soft breaks between them.
    int textPosition(int documentPosition) const;
    // A text position where a soft break is has two places in the document; the caret goes after
    // the break, the end of a range before it.
    enum class Side { BeforeBreak, AfterBreak };
    int documentPosition(int textPosition, Side side = Side::AfterBreak) const;

    // raw is the document's raw text from documentStart on (paragraph separators for line breaks);
    // the same with the soft breaks taken out.
    QString withoutSoftBreaks(QString raw, int documentStart = 0) const;
    // The whole text, paragraph separators for line breaks, soft breaks taken out.
    QString joinedText() const;

private:
    explicit LongLines(const QTextDocument &document);
    void noteEdit(int position, int charsRemoved, int charsAdded);
    // Brings the record up to date after an edit that added or removed blocks.
    void refresh() const;
    // The position of the separator before the block with blockNumber.
    int breakPosition(int blockNumber) const;

    const QTextDocument &m_document;
    mutable std::vector<int> m_softBlocks;
    mutable int m_blockCount = -1;
    mutable bool m_stale = true;
    // The last block charactersBefore() counted for, kept until an edit before its end: a caret
    // moving or typing in a long line's last pieces does not count the whole line each time.
    struct CountedBlock {
        int number = -1;
        int characters = 0;
    };
    mutable CountedBlock m_counted;
};
