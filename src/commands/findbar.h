#pragma once

#include "commands/textsearch.h"

#include <QFrame>
#include <QString>
#include <QTimer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;
class Page;
class SourceEditor;

// The find and replace bar under the editor. It is hidden until opened; whoever places it lays the
// window out again on placementChanged, since the bar's height comes out of the editor's.
class FindBar : public QFrame
{
    Q_OBJECT

public:
    FindBar(Page &page, SourceEditor &editor, QWidget *parent = nullptr);

    // Both take a selection within one line as the text to find.
    void openFind();
    void openFindAndReplace();
    void closeBar();
    // From the end of the selection forward, or from its start back, round the end of the page
    // when nothing is left on the way.
    void findNext();
    void findPrevious();
    // Replaces the selection when it is a match, then finds the next one.
    void replaceOne();
    // Every match, as one undo step.
    void replaceAll();

    // The number of matches in the page, or -1 while they are being counted or nothing is asked.
    qsizetype matchCount() const { return m_matchCount; }

signals:
    void placementChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Direction { Forward, Backward };

    void takeSelectionToFind();
    void open(bool withReplace);
    void find(Direction direction, qsizetype from);
    void showMatch(qsizetype start, qsizetype length);
    void clearMatchHighlight();
    void findAsTyped();
    void pageChanged();
    void startCounting();
    void countSomeMore();
    const QString &pageText();
    QString needle() const;
    SearchOptions options() const;

    Page &m_page;
    SourceEditor &m_editor;
    QLineEdit *m_findText = nullptr;
    QLineEdit *m_replaceText = nullptr;
    QList<QWidget *> m_replaceRow;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_wholeWord = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_count = nullptr;

    // A copy of the page's text, taken when a search needs it after a change.
    QString m_text;
    bool m_textCurrent = false;

    // Counting runs in slices through the event loop, on its own copy of the text.
    QTimer m_countSlices;
    QTimer m_recountAfterEdits;
    QString m_countedText;
    QString m_countedNeedle;
    SearchOptions m_countedOptions;
    qsizetype m_countedUpTo = 0;
    qsizetype m_countSoFar = 0;
    qsizetype m_matchCount = -1;
};
