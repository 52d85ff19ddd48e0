/*
 * Formats the page's byte size as kilobytes and keeps the status panes filled by index.
 * StatusUpdater listens to the page and the editor: a text change refreshes size, line count and
 * caret place, a caret move refreshes only line and column, and a file change refreshes encoding
 * and size.
 */
#include "commands/statusupdater.h"

#include "commands/statusbar.h"
#include "document/page.h"
#include "editor/sourceeditor.h"

namespace {

constexpr int maximumSignificantDigits = 13;

} // namespace

QString kilobyteText(qint64 bytes)
{
    // Hundredths of a kilobyte, n * 100 / 1024 rounded half up, computed without overflow.
    const qint64 n = qMax<qint64>(bytes, 0);
    // Splitting n as 256q + r gives 25q plus 25r/256 rounded. For 1000 bytes that is 75 +
    // 11856/512 = 98, so the result is "0.98k".
    qint64 hundredths = n / 256 * 25 + (n % 256 * 50 + 256) / 512;
    QString digits = QString::number(hundredths);
    if (digits.size() > maximumSignificantDigits) {
        qint64 scale = 1;
        for (qsizetype i = maximumSignificantDigits; i < digits.size(); ++i)
            scale *= 10;
        // Rounds half up to 13 significant digits. For 15 digits the scale is 100, so
        // 123456789012345 becomes 123456789012300 and shows as "1234567890123k".
        hundredths = (hundredths / scale + (hundredths % scale * 2 >= scale ? 1 : 0)) * scale;
        digits = QString::number(hundredths);
    }
    // Below one kilobyte the whole part is "0". Hundredths 5 pad to "05", giving "0.05k", and 0
    // gives "0k".
    QString text = digits.size() > 2 ? digits.chopped(2) : u"0"_qs;
    QString decimals = digits.right(2).rightJustified(2, u'0');
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    if (!decimals.isEmpty())
        text += u'.' + decimals;
    return text + u'k';
}

StatusUpdater::StatusUpdater(Page &page, SourceEditor &editor, StatusBar &statusBar, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_editor(editor)
    , m_statusBar(statusBar)
{
    connect(&page, &Page::textChanged, this, &StatusUpdater::updateStatusBar);
    connect(&editor, &SourceEditor::cursorPositionChanged, this, &StatusUpdater::showCaretPlace);
    connect(&editor, &SourceEditor::selectionChanged, this, &StatusUpdater::showCaretPlace);
    connect(&editor, &SourceEditor::caretPlacedAfterUndo, this, &StatusUpdater::showCaretPlace);
    // The byte count depends on the encoding, so the size pane is refreshed together with the
    // encoding pane.
    connect(&page, &Page::fileChanged, this, [this] {
        m_statusBar.setPaneText(encodingPane, encodingPaneText(m_page.encoding()).toString());
        m_statusBar.setPaneText(sizePane, kilobyteText(m_page.byteCount()));
    });
}

void StatusUpdater::updateStatusBar()
{
    m_statusBar.setPaneText(sizePane, kilobyteText(m_page.byteCount()));
    m_statusBar.setPaneText(lineCountPane, QString::number(m_page.lineCount()));
    showCaretPlace();
}

void StatusUpdater::showCaretPlace()
{
    m_statusBar.setPaneText(caretLinePane, QString::number(m_editor.caretLine()));
    m_statusBar.setPaneText(caretColumnPane, QString::number(m_editor.caretColumn()));
}
