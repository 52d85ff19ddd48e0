#include "editor/editorview.h"

#include "editor/longlines.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// The colour class rides along in each format so that a test can read it back.
constexpr int colourClassProperty = QTextFormat::UserProperty + 2;

// A line's user state: its end state shifted left, and in the lowest bit whether its layout holds
// the colours for its text as it stands and the state at its top. -1: not worked out.
constexpr int formattedBit = 1;

bool formatted(int userState)
{
    return userState >= 0 && (userState & formattedBit);
}

// What may be worked out at once when the screen needs it, rather than in idle time.
constexpr int charactersWorkedOutAtOnce = 256 * 1024;
constexpr int charactersColouredDuringAnEdit = 2 * 1024 * 1024;
constexpr int linesColouredDuringAnEdit = 100;
constexpr int idleSliceMilliseconds = 8;
// The stretch of text on each side of the caret that a partner is looked for in.
constexpr int partnerSearchCharacters = 64 * 1024;
constexpr int marginPadding = 4;
constexpr QStringView indentSpaces = u"    ";

class LineNumberMargin : public QWidget
{
public:
    LineNumberMargin(EditorView &view, QWidget *parent)
        : QWidget(parent)
        , m_view(view)
    {
        setObjectName(u"lineNumberMargin"_qs);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        m_view.paintMargin(painter, event->rect());
    }

private:
    EditorView &m_view;
};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_';
}

bool isBracket(QChar c)
{
    return QStringView(u"()[]{}").contains(c);
}

// The text around a line, blocks joined by '\n' as the document counts them.
struct TextAround {
    QString text;
    int firstPosition = 0;
};

TextAround textAround(const QTextBlock &block)
{
    QTextBlock first = block;
    qsizetype before = 0;
    while (first.previous().isValid() && before < partnerSearchCharacters) {
        first = first.previous();
        before += first.length();
    }
    QTextBlock last = block;
    qsizetype after = 0;
    while (last.next().isValid() && after < partnerSearchCharacters) {
        last = last.next();
        after += last.length();
    }
    TextAround around;
    around.firstPosition = first.position();
    for (QTextBlock b = first;; b = b.next()) {
        around.text += b.text();
        if (b == last)
            break;
        around.text += u'\n';
    }
    return around;
}

} // namespace

EditorView::EditorView(EditorViewHost &editor)
    : QObject(&editor)
    , m_editor(editor)
    , m_margin(new LineNumberMargin(*this, &editor))
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &EditorView::idleSlice);
    connect(&editor, &QPlainTextEdit::blockCountChanged, this, &EditorView::updateMargin);
    connect(&editor, &QPlainTextEdit::updateRequest, this, [this](const QRect &, int dy) {
        // The numbers are drawn again only when the lines on screen moved.
        std::vector<std::pair<int, qreal>> tops = shownLineTops();
        if (tops == m_marginLines)
            return;
        m_marginLines = std::move(tops);
        if (dy)
            m_margin->scroll(0, dy);
        else
            m_margin->update();
    });
    connect(&editor, &QPlainTextEdit::cursorPositionChanged, this, &EditorView::updateMatch);
    connect(&editor, &QPlainTextEdit::cursorPositionChanged, this, &EditorView::keepCaretLineShaped);
    editor.installEventFilter(this);
    editor.viewport()->installEventFilter(this);
    followDocument();
    updatePalette();
}

void EditorView::followDocument()
{
    QTextDocument *document = m_editor.document();
    if (document == m_document)
        return;
    disconnect(m_contentsChange);
    m_document = document;
    m_contentsChange =
        connect(document, &QTextDocument::contentsChange, this, &EditorView::contentsChange);
    m_blockCount = document->blockCount();
    m_shapedBlock = -1;
    // Only a document shown before holds states and colours to forget: a page just built is not
    // walked line by line while the window waits.
    constexpr const char *shownProperty = "yanzhouShownInView";
    if (document->property(shownProperty).toBool()) {
        forgetStates();
    } else {
        document->setProperty(shownProperty, true);
        m_validTo = m_knownTo = 0;
        m_chainBroken = false;
    }
    updateMargin();
    updateMatch();
}

void EditorView::setLanguage(MarkupLanguage language)
{
    if (language == m_language)
        return;
    m_language = language;
    forgetStates();
    updateMatch();
    m_editor.viewport()->update();
}

void EditorView::setColoursShown(bool shown)
{
    if (shown == m_coloursShown)
        return;
    m_coloursShown = shown;
    if (!shown)
        clearShownColours();
    m_editor.viewport()->update();
}

void EditorView::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (!enabled) {
        clearShownColours();
        m_idle.stop();
    }
    updateMargin();
    updateMatch();
    m_editor.viewport()->update();
}

bool EditorView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor.viewport() && event->type() == QEvent::Paint) {
        followDocument();
        colourVisibleBlocks();
        if (m_match) {
            QPainter painter(m_editor.viewport());
            paintMarks(painter);
        }
    } else if (watched == &m_editor) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FontChange: updateMargin(); break;
        case QEvent::PaletteChange: updatePalette(); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// --- Colours -------------------------------------------------------------------------------

void EditorView::contentsChange(int position, int, int added)
{
    if (m_ownChange || m_editor.isChangingFormatOnly())
        return;
    QTextDocument &document = *m_editor.document();
    const int count = document.blockCount();
    const int delta = count - m_blockCount;
    m_blockCount = count;
    QTextBlock first = document.findBlock(position);
    if (!first.isValid())
        first = document.lastBlock();
    QTextBlock last = document.findBlock(position + added);
    if (!last.isValid())
        last = document.lastBlock();
    const int firstNumber = first.blockNumber();
    const int lastNumber = last.blockNumber();
    if (delta == 0 && first == last && first.userState() >= 0) {
        // Typing within one line: its old end state stays, so that the line below is coloured
        // again only when the line's end state really changes.
        first.setUserState(first.userState() & ~formattedBit);
    } else {
        for (QTextBlock b = first;; b = b.next()) {
            b.setUserState(-1);
            if (b == last)
                break;
        }
    }
    // Lines known past the edit stay known, unless the edit lies among them before the chain
    // has joined them again: the chain must not jump over it.
    const int oldLastNumber = lastNumber - delta;
    if (firstNumber > m_validTo || m_knownTo <= oldLastNumber)
        m_knownTo = std::min(m_knownTo, firstNumber);
    else
        m_knownTo += delta;
    // A chain that had not yet joined the known lines leaves them unsure from where it stopped.
    if (m_chainBroken && firstNumber < m_validTo)
        m_knownTo = std::min(m_knownTo, m_validTo > oldLastNumber ? m_validTo + delta : firstNumber);
    m_validTo = std::min(m_validTo, firstNumber);
    m_knownTo = std::clamp(m_knownTo, m_validTo, count);
    if (!active())
        return;
    // Lines typed in are coloured now, so that the widget lays them out once, colours and all.
    const int span = last.position() + last.length() - first.position();
    if (m_validTo == firstNumber && span <= charactersColouredDuringAnEdit
        && lastNumber - firstNumber < linesColouredDuringAnEdit) {
        advanceTo(lastNumber + 1);
        for (QTextBlock b = first;; b = b.next()) {
            formatBlock(b);
            if (b == last)
                break;
        }
    }
    m_idle.start();
}

int EditorView::stateBefore(const QTextBlock &block) const
{
    const QTextBlock previous = block.previous();
    return previous.isValid() ? previous.userState() >> 1 : initialColourState(m_language);
}

// Works out the end state of the line at m_validTo and moves on. Returns true when the chain
// joined lines still known from before, and m_validTo jumped ahead.
bool EditorView::advanceOne(QTextBlock &block)
{
    const int old = block.userState();
    const int end = colourLine(m_language, block.text(), stateBefore(block), nullptr);
    const bool changed = old < 0 || old >> 1 != end;
    m_chainBroken = changed;
    block.setUserState(end << 1 | (old >= 0 ? old & formattedBit : 0));
    ++m_validTo;
    if (changed) {
        QTextBlock next = block.next();
        if (next.isValid() && next.userState() >= 0)
            next.setUserState(next.userState() & ~formattedBit);
    } else if (m_knownTo > m_validTo) {
        m_validTo = m_knownTo;
        return true;
    }
    m_knownTo = std::max(m_knownTo, m_validTo);
    block = block.next();
    return false;
}

void EditorView::advanceTo(int blockNumber)
{
    QTextBlock block = m_editor.document()->findBlockByNumber(m_validTo);
    while (m_validTo < blockNumber && block.isValid()) {
        if (advanceOne(block))
            block = m_editor.document()->findBlockByNumber(m_validTo);
    }
}

void EditorView::idleSlice()
{
    followDocument();
    if (!active())
        return;
    const int before = m_validTo;
    QElapsedTimer clock;
    clock.start();
    QTextBlock block = m_editor.document()->findBlockByNumber(m_validTo);
    while (block.isValid() && clock.elapsed() < idleSliceMilliseconds) {
        for (int i = 0; i < 32 && block.isValid(); ++i) {
            if (advanceOne(block))
                block = m_editor.document()->findBlockByNumber(m_validTo);
        }
    }
    if (block.isValid())
        m_idle.start();
    // Once the chain has reached the screen, painting colours what it shows; a screen already
    // coloured, as after a key, is not painted again for nothing.
    const int firstShown = m_editor.firstVisibleBlock().blockNumber();
    if (before <= firstShown && firstShown <= m_validTo && shownLineUncoloured())
        m_editor.viewport()->update();
}

bool EditorView::shownLineUncoloured() const
{
    const int height = m_editor.viewport()->height();
    const QPointF offset = m_editor.contentOffset();
    for (QTextBlock block = m_editor.firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (m_editor.blockBoundingGeometry(block).translated(offset).top() > height)
            break;
        if (!formatted(block.userState()))
            return true;
    }
    return false;
}

void EditorView::colourVisibleBlocks()
{
    if (!active())
        return;
    QTextDocument &document = *m_editor.document();
    const QTextBlock first = m_editor.firstVisibleBlock();
    if (!first.isValid())
        return;
    const int height = m_editor.viewport()->height();
    qreal top = m_editor.blockBoundingGeometry(first).translated(m_editor.contentOffset()).top();
    QTextBlock last = first;
    for (QTextBlock b = first; b.isValid() && top <= height; b = b.next()) {
        last = b;
        top += m_editor.blockBoundingRect(b).height();
    }
    if (first.blockNumber() > m_validTo) {
        const QTextBlock known = document.findBlockByNumber(m_validTo);
        if (first.position() - known.position() > charactersWorkedOutAtOnce) {
            m_idle.start();
            return;
        }
    }
    advanceTo(last.blockNumber() + 1);
    // The widget lays out a line whose formats changed when it next measures it, which the
    // painting that follows does.
    for (QTextBlock b = first;; b = b.next()) {
        if (!formatted(b.userState()))
            formatBlock(b);
        if (b == last)
            break;
    }
    if (m_validTo < document.blockCount())
        m_idle.start();
}

void EditorView::formatBlock(QTextBlock &block)
{
    m_spans.clear();
    const QString text = block.text();
    const int end = colourLine(m_language, text, stateBefore(block), &m_spans);
    QList<QTextLayout::FormatRange> ranges;
    ranges.reserve(qsizetype(m_spans.size()) * 2 + 1);
    const auto add = [&](qsizetype start, qsizetype length, ColourClass colour) {
        ranges.append({int(start), int(length), m_formats[std::size_t(colour)]});
    };
    qsizetype at = 0;
    for (const ColourSpan &span : m_spans) {
        if (span.start > at)
            add(at, span.start - at, ColourClass::Plain);
        add(span.start, span.length, span.colour);
        at = span.start + span.length;
    }
    if (at < text.size())
        add(at, text.size() - at, ColourClass::Plain);
    block.layout()->setFormats(ranges);
    block.setUserState(end << 1 | formattedBit);
}

// The widget lays out again what lost its colours at once; nobody else hears of it as a change
// of text.
void EditorView::markDirty(int from, int to)
{
    m_ownChange = true;
    m_editor.setChangingFormatOnly(true);
    {
        const QSignalBlocker quiet(&m_editor);
        m_editor.document()->markContentsDirty(from, to - from);
    }
    m_editor.setChangingFormatOnly(false);
    m_ownChange = false;
}

void EditorView::clearShownColours()
{
    for (QTextBlock b = m_editor.document()->begin(); b.isValid(); b = b.next()) {
        const int state = b.userState();
        if (formatted(state) || (state < 0 && b.layout() && !b.layout()->formats().isEmpty())) {
            b.layout()->clearFormats();
            if (state >= 0)
                b.setUserState(state & ~formattedBit);
            markDirty(b.position(), b.position() + b.length());
        }
    }
}

void EditorView::forgetStates()
{
    clearShownColours();
    for (QTextBlock b = m_editor.document()->begin(); b.isValid(); b = b.next())
        b.setUserState(-1);
    m_validTo = m_knownTo = 0;
    m_chainBroken = false;
}

void EditorView::updatePalette()
{
    const QColor background = m_editor.palette().color(QPalette::Base);
    if (background == m_paletteBackground)
        return;
    m_paletteBackground = background;
    const ViewPalette palette = paletteForBackground(background);
    for (int i = 0; i < colourClassCount; ++i) {
        QTextCharFormat format;
        format.setForeground(palette[std::size_t(i)]);
        format.setProperty(colourClassProperty, i);
        m_formats[std::size_t(i)] = format;
    }
    m_markBackground = relativeLuminance(background) > 0.18 ? background.darker(125)
                                                            : background.lighter(160);
    if (m_markBackground == background)
        m_markBackground = QColor(64, 64, 64);
    clearShownColours();
    m_margin->update();
    m_editor.viewport()->update();
}

std::vector<ColourSpan> EditorView::shownColours(const QTextDocument &document, int blockNumber)
{
    std::vector<ColourSpan> spans;
    const QTextBlock block = document.findBlockByNumber(blockNumber);
    if (!block.isValid() || !block.layout())
        return spans;
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        spans.push_back({range.start, range.length,
                         ColourClass(range.format.intProperty(colourClassProperty))});
    }
    return spans;
}

// --- Line numbers --------------------------------------------------------------------------

int EditorView::marginWidth() const
{
    return marginWidthFor(LongLines::of(*m_editor.document()).countOfLines());
}

int EditorView::marginWidthFor(qsizetype lines) const
{
    int digits = 1;
    for (qsizetype n = lines; n >= 10; n /= 10)
        ++digits;
    return QFontMetrics(m_editor.font()).horizontalAdvance(u'9') * digits + 2 * marginPadding;
}

void EditorView::prepareForLineCount(qsizetype lines)
{
    if (m_enabled)
        placeMargin(marginWidthFor(lines));
}

void EditorView::updateMargin()
{
    placeMargin(m_enabled ? marginWidth() : 0);
}

void EditorView::placeMargin(int width)
{
    if (m_editor.viewportMargins().left() != width)
        m_editor.setViewportMargins(width, 0, 0, 0);
    const QRect area = m_editor.contentsRect();
    m_margin->setGeometry(area.left(), area.top(), width, area.height());
    m_margin->setFont(m_editor.font());
    m_margin->setVisible(m_enabled);
    m_margin->update();
}

std::vector<std::pair<int, qreal>> EditorView::shownLineTops() const
{
    std::vector<std::pair<int, qreal>> tops;
    if (!m_enabled)
        return tops;
    const int height = m_editor.viewport()->height();
    const QPointF offset = m_editor.contentOffset();
    const LongLines &lines = LongLines::of(*m_editor.document());
    for (QTextBlock block = m_editor.firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF box = m_editor.blockBoundingGeometry(block).translated(offset);
        if (box.top() > height)
            break;
        if (!LongLines::continuesLine(block))
            tops.emplace_back(lines.lineOfBlock(block.blockNumber()), box.top());
    }
    return tops;
}

void EditorView::paintMargin(QPainter &painter, const QRect &area)
{
    painter.fillRect(area, m_paletteBackground);
    painter.setPen(m_formats[std::size_t(ColourClass::Comment)].foreground().color());
    painter.setFont(m_editor.font());
    const int lineHeight = QFontMetrics(m_editor.font()).height();
    const int right = m_margin->width() - marginPadding;
    QTextBlock block = m_editor.firstVisibleBlock();
    const QPointF offset = m_editor.contentOffset();
    const LongLines &lines = LongLines::of(*m_editor.document());
    while (block.isValid()) {
        const QRectF box = m_editor.blockBoundingGeometry(block).translated(offset);
        if (box.top() > area.bottom())
            break;
        // The pieces of a long line after its first carry no number of their own.
        if (block.isVisible() && box.bottom() >= area.top() && !LongLines::continuesLine(block)) {
            const qreal lineTop = box.top()
                + (block.layout() && block.layout()->lineCount() > 0 ? block.layout()->lineAt(0).y()
                                                                      : 0);
            painter.drawText(QRectF(0, lineTop, right, lineHeight), Qt::AlignRight | Qt::AlignTop,
                             QString::number(lines.lineOfBlock(block.blockNumber()) + 1));
        }
        block = block.next();
    }
}

// A layout throws its shaped glyphs away once laid out and shapes the text again to paint it.
// The line being typed in is laid out and painted after every key, so its layout keeps them; only
// that line's, so memory does not grow with every line the caret has passed.
void EditorView::keepCaretLineShaped()
{
    const int caretBlock = m_editor.textCursor().blockNumber();
    if (caretBlock == m_shapedBlock)
        return;
    const QTextDocument &document = *m_editor.document();
    if (m_shapedBlock >= 0 && m_shapedBlock < document.blockCount())
        document.findBlockByNumber(m_shapedBlock).layout()->setCacheEnabled(false);
    m_shapedBlock = caretBlock;
    document.findBlockByNumber(caretBlock).layout()->setCacheEnabled(true);
}

// --- The partner of the tag or bracket at the caret ----------------------------------------

void EditorView::updateMatch()
{
    std::optional<MatchedPair> found;
    const QTextCursor caret = m_editor.textCursor();
    if (m_enabled && !caret.hasSelection()) {
        const QTextBlock block = caret.block();
        const QString line = block.text();
        const int column = caret.positionInBlock();
        // A cheap look at the caret's own line first: most carets are in neither.
        qsizetype start = column;
        while (start > 0 && isNameChar(line[start - 1]))
            --start;
        const bool inTagName = m_language == MarkupLanguage::HtmlWithAsp
            && ((start >= 1 && line[start - 1] == u'<')
                || (start >= 2 && line[start - 1] == u'/' && line[start - 2] == u'<'));
        const bool atBracket = (column < line.size() && isBracket(line[column]))
            || (column > 0 && isBracket(line[column - 1]));
        bool bracketsPair = false;
        if (!inTagName && atBracket) {
            const QTextBlock previous = block.previous();
            if (m_language == MarkupLanguage::StyleSheet) {
                bracketsPair = true;
            } else if (!previous.isValid() || previous.userState() >= 0) {
                const int state = colourLine(m_language, QStringView(line).first(column),
                                             stateBefore(block), nullptr);
                bracketsPair = isInStyleOrScript(state);
            }
        }
        if (inTagName || bracketsPair) {
            const TextAround around = textAround(block);
            const qsizetype at = caret.position() - around.firstPosition;
            found = inTagName ? matchTag(around.text, at) : matchBracket(around.text, at);
            if (found) {
                found->here.start += around.firstPosition;
                found->partner.start += around.firstPosition;
            }
        }
    }
    if (found != m_match) {
        // Only the lines that held or hold a mark are painted again, not the whole screen.
        repaintMarkedLines();
        m_match = found;
        repaintMarkedLines();
    }
}

void EditorView::repaintMarkedLines()
{
    if (!m_match)
        return;
    const QTextDocument &document = *m_editor.document();
    const QPointF offset = m_editor.contentOffset();
    for (const TextRange &range : {m_match->here, m_match->partner}) {
        const QTextBlock block = document.findBlock(int(range.start));
        if (block.isValid())
            m_editor.viewport()->update(
                m_editor.blockBoundingGeometry(block).translated(offset).toAlignedRect());
    }
}

bool EditorView::jumpToPartner()
{
    if (!m_match)
        return false;
    QTextCursor caret = m_editor.textCursor();
    caret.setPosition(int(m_match->partner.start));
    m_editor.setTextCursor(caret);
    m_editor.ensureCursorVisible();
    return true;
}

void EditorView::paintMarks(QPainter &painter)
{
    const QPointF offset = m_editor.contentOffset();
    for (const TextRange &range : {m_match->here, m_match->partner}) {
        const QTextBlock block = m_editor.document()->findBlock(int(range.start));
        QTextLayout *layout = block.layout();
        if (!block.isVisible() || !layout || layout->lineCount() == 0)
            continue;
        const QRectF box = m_editor.blockBoundingGeometry(block).translated(offset);
        if (box.bottom() < 0 || box.top() > m_editor.viewport()->height())
            continue;
        const int at = int(range.start) - block.position();
        const QTextLine line = layout->lineForTextPosition(at);
        if (!line.isValid())
            continue;
        const qreal left = line.cursorToX(at);
        const qreal right = line.cursorToX(at + int(range.length));
        painter.fillRect(QRectF(box.left() + layout->position().x() + left,
                                box.top() + layout->position().y() + line.y(), right - left,
                                line.height()),
                         m_markBackground);
    }
}

// --- Keys ----------------------------------------------------------------------------------

bool EditorView::handleKey(QKeyEvent *event)
{
    followDocument();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return modifiers == Qt::NoModifier && newLineKeepingIndent();
    case Qt::Key_Tab: return modifiers == Qt::NoModifier && shiftLines(false);
    case Qt::Key_Backtab: return shiftLines(true);
    default: return false;
    }
}

bool EditorView::newLineKeepingIndent()
{
    QTextCursor cursor = m_editor.textCursor();
    const QTextDocument &document = *m_editor.document();
    const QTextBlock block = document.findBlock(cursor.selectionStart());
    // The indentation is the line's: a long line's later pieces take it from its first.
    QTextBlock lineStart = block;
    while (LongLines::continuesLine(lineStart))
        lineStart = lineStart.previous();
    const QString line = lineStart.text();
    const int column = lineStart == block ? cursor.selectionStart() - block.position() : int(line.size());
    int indent = 0;
    while (indent < column && (line[indent] == u' ' || line[indent] == u'\t'))
        ++indent;
    if (indent == 0)
        return false;
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const QTextCharFormat typed = LongLines::withoutMark(cursor.charFormat());
    cursor.insertBlock(cursor.blockFormat(), typed);
    cursor.insertText(line.left(indent), typed);
    cursor.endEditBlock();
    m_editor.setTextCursor(cursor);
    m_editor.ensureCursorVisible();
    return true;
}

// Tab indents the lines of a selection that spans lines; Shift+Tab takes one level from the
// lines of the selection, or from the caret's line.
bool EditorView::shiftLines(bool inwards)
{
    const QTextCursor selection = m_editor.textCursor();
    QTextDocument &document = *m_editor.document();
    const QTextBlock first = document.findBlock(selection.selectionStart());
    QTextBlock last = document.findBlock(selection.selectionEnd());
    if (!inwards && first == last)
        return false;
    // A selection that ends where a line starts leaves that line alone.
    if (last != first && selection.selectionEnd() == last.position())
        last = last.previous();
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (QTextBlock b = first;; b = b.next()) {
        // Indentation belongs to a line's start, not to where a long line's pieces join.
        if (LongLines::continuesLine(b)) {
            if (b == last)
                break;
            continue;
        }
        edit.setPosition(b.position());
        if (!inwards) {
            edit.insertText(u"\t"_qs);
        } else {
            const QString text = b.text();
            qsizetype width = 0;
            if (text.startsWith(u'\t'))
                width = 1;
            else
                while (width < std::min(text.size(), indentSpaces.size()) && text[width] == u' ')
                    ++width;
            edit.setPosition(b.position() + int(width), QTextCursor::KeepAnchor);
            edit.removeSelectedText();
        }
        if (b == last)
            break;
    }
    edit.endEditBlock();
    if (selection.hasSelection() || first != last) {
        QTextCursor lines(&document);
        lines.setPosition(first.position());
        lines.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        m_editor.setTextCursor(lines);
    }
    return true;
}
