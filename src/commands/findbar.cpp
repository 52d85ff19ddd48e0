/*
 * A find-and-replace bar under the editor that searches a copy of the page's text, selects and
 * highlights matches in the editor, and counts all matches in the background. The copy is taken
 * from the page only when needed and kept until the page signals a change; find, replace and
 * counting all read it through pageText. Counting runs on a zero-interval timer in slices, so a
 * large page does not block the event loop, and edits restart it after a pause. An event filter
 * turns Enter in the fields into find or replace. placementChanged asks the owner to lay out again
 * when the bar or its replace row shows or hides.
 */
#include "commands/findbar.h"

#include "commands/editorbar.h"
#include "document/page.h"
#include "editor/sourceeditor.h"

#include <algorithm>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// One slice of counting looks at this many characters, and slices follow one another until this
// much time has gone; then the event loop has its turn.
constexpr qsizetype countSliceLength = 256 * 1024;
// For example, a page of a million characters takes four slices; if all four fit in one 20 ms
// turn, the count shows at once.
constexpr int countTurnMilliseconds = 20;
// Typing in the page does not recount after every key.
constexpr int recountDelayMilliseconds = 300;

// Not a default button and not focused by a click, so a click leaves the focus in the field.
QPushButton *addButton(QGridLayout *grid, int row, int column, const char *name,
                       const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1StringView(name));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    grid->addWidget(button, row, column);
    return button;
}

QLineEdit *addField(QGridLayout *grid, int row, const char *name, const QString &caption)
{
    auto *label = new QLabel(caption);
    auto *field = new QLineEdit;
    field->setObjectName(QLatin1StringView(name));
    // The accessible name is the caption without its final character, the colon that follows it.
    field->setAccessibleName(caption.chopped(1));
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

FindBar::FindBar(Page &page, SourceEditor &editor, QWidget *parent)
    : QFrame(parent)
    , m_page(page)
    , m_editor(editor)
{
    setUpEditorBar(*this, u"findBar"_qs, u"查找"_qs);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 3, 4, 3);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    m_findText = addField(grid, 0, "findText", u"查找："_qs);
    QPushButton *previous = addButton(grid, 0, 2, "findPrevious", u"上一个"_qs);
    QPushButton *next = addButton(grid, 0, 3, "findNext", u"下一个"_qs);
    connect(previous, &QPushButton::clicked, this, &FindBar::findPrevious);
    connect(next, &QPushButton::clicked, this, &FindBar::findNext);
    QToolButton *close = makeCloseButton(u"closeFindBar"_qs, u"关闭查找栏"_qs);
    grid->addWidget(close, 0, 4);
    connect(close, &QToolButton::clicked, this, &FindBar::closeBar);

    m_replaceText = addField(grid, 1, "replaceText", u"替换为："_qs);
    QPushButton *replace = addButton(grid, 1, 2, "replaceOne", u"替换"_qs);
    QPushButton *replaceAll = addButton(grid, 1, 3, "replaceAll", u"全部替换"_qs);
    connect(replace, &QPushButton::clicked, this, &FindBar::replaceOne);
    connect(replaceAll, &QPushButton::clicked, this, &FindBar::replaceAll);
    // The replace row's label is found by its grid cell (1, 0), where addField put it; hiding
    // these four widgets hides the whole row.
    m_replaceRow = {grid->itemAtPosition(1, 0)->widget(), m_replaceText, replace, replaceAll};
    for (QWidget *widget : std::as_const(m_replaceRow))
        widget->hide();

    auto *options = new QHBoxLayout;
    m_matchCase = new QCheckBox(u"区分大小写"_qs);
    m_matchCase->setObjectName(u"matchCase"_qs);
    m_wholeWord = new QCheckBox(u"全字匹配"_qs);
    m_wholeWord->setObjectName(u"wholeWord"_qs);
    // A click on an option leaves the focus in the field, where Enter finds again.
    for (QCheckBox *option : {m_matchCase, m_wholeWord})
        option->setFocusPolicy(Qt::TabFocus);
    m_note = new QLabel;
    m_note->setObjectName(u"findNote"_qs);
    m_count = new QLabel;
    m_count->setObjectName(u"matchCount"_qs);
    options->addWidget(m_matchCase);
    options->addWidget(m_wholeWord);
    options->addStretch();
    options->addWidget(m_note);
    options->addSpacing(12);
    options->addWidget(m_count);
    grid->addLayout(options, 2, 0, 1, 5);

    // Tab goes from the text to find to its replacement, then through the buttons and options.
    QWidget *tabOrder[] = {m_findText, m_replaceText, previous, next, replace, replaceAll,
                           m_matchCase, m_wholeWord, close};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The filter turns Enter in either field into a find or a replace; see eventFilter.
    m_findText->installEventFilter(this);
    m_replaceText->installEventFilter(this);
    // Typed, pasted, or set by a screen reader or a dictation tool: every change searches.
    connect(m_findText, &QLineEdit::textChanged, this, &FindBar::findAsTyped);
    for (QCheckBox *option : {m_matchCase, m_wholeWord})
        connect(option, &QCheckBox::toggled, this, &FindBar::findAsTyped);
    // Escape closes the bar wherever the focus is in the window, but only while it shows.
    connect(makeEscapeShortcut(*this), &QShortcut::activated, this, &FindBar::closeBar);

    // A zero interval runs each slice as soon as the event loop is free; it is single-shot because
    // countSomeMore starts it again only while text is left.
    m_countSlices.setInterval(0);
    m_countSlices.setSingleShot(true);
    connect(&m_countSlices, &QTimer::timeout, this, &FindBar::countSomeMore);
    m_recountAfterEdits.setInterval(recountDelayMilliseconds);
    m_recountAfterEdits.setSingleShot(true);
    connect(&m_recountAfterEdits, &QTimer::timeout, this, &FindBar::startCounting);
    // Any edit of the page makes the kept copy stale and may schedule a recount.
    connect(&m_page, &Page::textChanged, this, &FindBar::pageChanged);
}

void FindBar::openFind()
{
    takeSelectionToFind();
    open(false);
}

void FindBar::openFindAndReplace()
{
    takeSelectionToFind();
    open(true);
}

void FindBar::takeSelectionToFind()
{
    const QString selected = m_editor.selectedText();
    // A selection across lines could never be found again: the find field holds one line.
    const auto breaksLine = [](QChar c) {
        return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
    };
    // Only a selection that is not empty and stays on one line replaces the text to find.
    if (!selected.isEmpty() && std::none_of(selected.cbegin(), selected.cend(), breaksLine)) {
        // The selection is its own match: opening the bar shows it, no search is needed.
        const QSignalBlocker quiet(m_findText);
        m_findText->setText(selected);
    }
}

void FindBar::open(bool withReplace)
{
    // The layout changes when the bar was hidden, or when the replace row is about to flip: hidden
    // with withReplace true, or shown with it false.
    const bool placementChanges = isHidden() || m_replaceText->isHidden() == withReplace;
    for (QWidget *widget : std::as_const(m_replaceRow))
        widget->setVisible(withReplace);
    m_note->clear();
    show();
    // With the field's text selected, typing replaces it.
    m_findText->selectAll();
    m_findText->setFocus();
    if (placementChanges)
        emit placementChanged();
    startCounting();
}

void FindBar::closeBar()
{
    if (isHidden())
        return;
    // Stopping both timers ends any count in progress, so no slice runs on a hidden bar.
    m_countSlices.stop();
    m_recountAfterEdits.stop();
    m_countedText.clear();
    // The copy of a large page is not worth keeping while nobody searches.
    m_text.clear();
    m_textCurrent = false;
    clearMatchHighlight();
    hide();
    m_editor.setFocus();
    emit placementChanged();
}

void FindBar::findNext()
{
    // Searching forward from the selection's end skips the current match.
    find(Direction::Forward, m_editor.selectionEnd());
}

void FindBar::findPrevious()
{
    // Searching backward from the selection's start skips the current match.
    find(Direction::Backward, m_editor.selectionStart());
}

void FindBar::findAsTyped()
{
    // The match grows with the word typed, so the search starts where the current one starts.
    find(Direction::Forward, m_editor.selectionStart());
    startCounting();
}

void FindBar::find(Direction direction, qsizetype from)
{
    // A find while the bar is hidden opens it, with the replace row as it last was.
    if (isHidden())
        open(!m_replaceText->isHidden());
    m_note->clear();
    const QString wanted = needle();
    // An empty needle finds nothing and clears the highlight.
    if (wanted.isEmpty()) {
        clearMatchHighlight();
        m_findText->setFocus();
        return;
    }
    const QString &text = pageText();
    const bool forward = direction == Direction::Forward;
    qsizetype found = forward ? findNextMatch(text, wanted, from, options())
                              : findPreviousMatch(text, wanted, from, options());
    // With no match past the position, the search wraps round, forward from 0 or backward from the
    // end, and the note says so.
    if (found < 0) {
        found = forward ? findNextMatch(text, wanted, 0, options())
                        : findPreviousMatch(text, wanted, text.size(), options());
        if (found >= 0)
            m_note->setText(forward ? u"已从头开始查找"_qs : u"已从末尾开始查找"_qs);
    }
    if (found < 0) {
        clearMatchHighlight();
        m_note->setText(u"找不到“%1”"_qs.arg(wanted));
        return;
    }
    showMatch(found, wanted.size());
}

void FindBar::showMatch(qsizetype start, qsizetype length)
{
    m_editor.selectRange(int(start), int(length));
    // The editor hides its selection while the focus is in the bar; the match shows all the same.
    m_editor.markRange(int(start), int(length), palette().color(QPalette::Active, QPalette::Highlight),
                       palette().color(QPalette::Active, QPalette::HighlightedText));
}

void FindBar::clearMatchHighlight()
{
    m_editor.clearMarks();
}

void FindBar::replaceOne()
{
    const qsizetype start = m_editor.selectionStart();
    // Replaces only when the selection is exactly a match of the needle under the current options.
    // Otherwise the click only finds the next match. Either way the search goes on from the
    // selection's end, after any replacement.
    if (m_editor.selectionEnd() - start == needle().size()
        && isMatchAt(pageText(), needle(), start, options()))
        m_editor.insertAtSelection(m_replaceText->text());
    find(Direction::Forward, m_editor.selectionEnd());
}

void FindBar::replaceAll()
{
    const QString wanted = needle();
    if (wanted.isEmpty())
        return;
    // All match starts are found in the unchanged text, then replaced in one call, each one the
    // needle's length long.
    const QList<qsizetype> starts = allMatches(pageText(), wanted, options());
    if (starts.isEmpty()) {
        m_note->setText(u"找不到“%1”"_qs.arg(wanted));
        return;
    }
    m_editor.replaceRanges(starts, wanted.size(), m_replaceText->text());
    m_note->setText(u"已替换 %1 处"_qs.arg(starts.size()));
}

void FindBar::pageChanged()
{
    // The copy is marked stale even while the bar is hidden, so the next search reads the page
    // again.
    m_textCurrent = false;
    if (isHidden())
        return;
    // Highlight positions no longer line up with the edited text.
    clearMatchHighlight();
    // Each edit restarts the 300 ms timer, so the recount starts only once typing pauses.
    if (!needle().isEmpty())
        m_recountAfterEdits.start();
}

void FindBar::startCounting()
{
    m_recountAfterEdits.stop();
    m_countSlices.stop();
    // -1 stands for a count not yet known.
    m_matchCount = -1;
    m_countedNeedle = needle();
    if (m_countedNeedle.isEmpty()) {
        m_countedText.clear();
        m_count->clear();
        return;
    }
    // The count works on its own copy of the text, needle and options. A later edit or option
    // change does not disturb it; it starts a new count instead.
    m_countedText = pageText();
    m_countedOptions = options();
    m_countedUpTo = 0;
    m_countSoFar = 0;
    m_countSlices.start();
}

void FindBar::countSomeMore()
{
    QElapsedTimer turn;
    turn.start();
    const qsizetype length = m_countedText.size();
    // At least one slice runs per turn. Slices go on until the text ends or the turn's 20 ms are
    // spent. Each slice picks up where countMatches says the last one stopped.
    do {
        const qsizetype until = std::min(length, m_countedUpTo + countSliceLength);
        const CountedSlice slice =
            countMatches(m_countedText, m_countedNeedle, m_countedUpTo, until, m_countedOptions);
        m_countSoFar += slice.matches;
        m_countedUpTo = slice.resumeAt;
    } while (m_countedUpTo < length && turn.elapsed() < countTurnMilliseconds);
    if (m_countedUpTo < length) {
        // Only a count that takes more than one turn says so; a quick one just shows its figure.
        m_count->setText(u"正在计数…"_qs);
        m_countSlices.start();
        return;
    }
    // The copy is dropped once the count is done.
    m_countedText.clear();
    m_matchCount = m_countSoFar;
    m_count->setText(u"共 %1 处"_qs.arg(m_matchCount));
}

const QString &FindBar::pageText()
{
    // The page's text is read again only after pageChanged has marked the copy stale.
    if (!m_textCurrent) {
        m_text = m_page.rawText();
        m_textCurrent = true;
    }
    return m_text;
}

QString FindBar::needle() const
{
    return m_findText->text();
}

SearchOptions FindBar::options() const
{
    return {m_matchCase->isChecked(), m_wholeWord->isChecked()};
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    // Any key other than Enter, and any other event, goes on as usual.
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!isEnter(key))
        return QFrame::eventFilter(watched, event);
    // Enter in the replacement field replaces. In the find field, Shift+Enter finds backwards and
    // plain Enter forwards. Returning true keeps the line edit from also handling the key.
    if (watched == m_replaceText)
        replaceOne();
    else if (key->modifiers() & Qt::ShiftModifier)
        findPrevious();
    else
        findNext();
    return true;
}
