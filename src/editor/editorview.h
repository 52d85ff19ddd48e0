#pragma once

#include "editor/markupcolours.h"
#include "editor/partnermatch.h"
#include "editor/viewpalette.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCharFormat>
#include <QTimer>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;
class QPainter;
class QTextBlock;
class QTextDocument;
class QWidget;

// The text widget as its view sees it: the parts of its drawing the view needs, and the note that
// only formats are changing, which whoever counts or copies the text must let pass.
class EditorViewHost : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;
    using QPlainTextEdit::blockBoundingGeometry;
    using QPlainTextEdit::blockBoundingRect;
    using QPlainTextEdit::contentOffset;
    using QPlainTextEdit::firstVisibleBlock;
    using QPlainTextEdit::setViewportMargins;
    using QPlainTextEdit::viewportMargins;

    bool isChangingFormatOnly() const { return m_changingFormatOnly; }
    void setChangingFormatOnly(bool changing)
    {
        m_changingFormatOnly = changing;
        emit formatChanging(changing);
    }

signals:
    // True before formats change and false after; the text does not change in between.
    void formatChanging(bool changing);

private:
    bool m_changingFormatOnly = false;
};

// What the editor shows beside the bare text: coloured markup, line numbers, the marked partner
// of the tag at the caret, and the keys that keep indentation. None of it touches the text's
// characters or their formats: colours live in each line's layout, the line's state at its end
// in the line's user state.
//
// Colouring is lazy: the lines on screen are coloured when they are painted, from the state at
// their top; the states of the lines before them are worked out first when they are few, and
// otherwise, as for the rest of the page, in short slices while the window is idle.
class EditorView : public QObject
{
public:
    explicit EditorView(EditorViewHost &editor);

    void setLanguage(MarkupLanguage language);
    MarkupLanguage language() const { return m_language; }
    // Off while the text is shown in one chosen colour.
    void setColoursShown(bool shown);
    // Colours, line numbers and partner marks; off only to measure what they cost.
    void setEnabled(bool enabled);

    // Takes up the document the editor shows now, when it is another than before.
    void followDocument();
    bool handleKey(QKeyEvent *event);
    bool jumpToPartner();
    int marginWidth() const;
    // Widens the margin for a text of that many lines before it arrives, so the widget does not
    // lay the new text out twice.
    void prepareForLineCount(qsizetype lines);
    void paintMargin(QPainter &painter, const QRect &area);

    // The colour classes shown in one line, read back from its layout.
    static std::vector<ColourSpan> shownColours(const QTextDocument &document, int blockNumber);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int marginWidthFor(qsizetype lines) const;
    void placeMargin(int width);
    EditorViewHost &m_editor;
    QWidget *m_margin;
    // The document whose lines the states and colours belong to; the editor may be given another.
    QPointer<QTextDocument> m_document;
    QMetaObject::Connection m_contentsChange;
    MarkupLanguage m_language = MarkupLanguage::HtmlWithAsp;
    bool m_enabled = true;
    bool m_coloursShown = true;
    bool m_ownChange = false;
    std::array<QTextCharFormat, colourClassCount> m_formats;
    QColor m_paletteBackground;
    QColor m_markBackground;
    QTimer m_idle;

    // Lines before m_validTo have states worked out from the top of the page. Between it and
    // m_knownTo they were before an edit; once the chain meets a line whose end state is what it
    // was, the rest up to m_knownTo holds again.
    int m_validTo = 0;
    int m_knownTo = 0;
    bool m_chainBroken = false; // the last line worked out ended otherwise than before
    int m_blockCount = 1;
    std::vector<ColourSpan> m_spans;

    std::optional<MatchedPair> m_match; // positions in the document
    int m_shapedBlock = -1; // the caret's line, whose shaped glyphs its layout keeps
    std::vector<std::pair<int, qreal>> m_marginLines; // the numbers shown and where

    bool active() const { return m_enabled && m_coloursShown; }
    void contentsChange(int position, int removed, int added);
    int stateBefore(const QTextBlock &block) const;
    bool advanceOne(QTextBlock &block);
    void advanceTo(int blockNumber);
    void idleSlice();
    void colourVisibleBlocks();
    bool shownLineUncoloured() const;
    void formatBlock(QTextBlock &block);
    void markDirty(int from, int to);
    void clearShownColours();
    void forgetStates();
    void updatePalette();
    void updateMargin();
    std::vector<std::pair<int, qreal>> shownLineTops() const;
    void updateMatch();
    void repaintMarkedLines();
    void keepCaretLineShaped();
    void paintMarks(QPainter &painter);
    bool newLineKeepingIndent();
    bool shiftLines(bool inwards);
};
