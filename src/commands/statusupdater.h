#pragma once

#include <QObject>
#include <QString>

class Page;
class SourceEditor;
class StatusBar;

// n bytes as kilobytes for the status bar: n / 1024 rounded to two decimals, halves upward, with
// at most 13 significant digits and no trailing zeros, then "k". 1536 gives "1.5k".
QString kilobyteText(qint64 bytes);

// Refreshes the line count and size panes after every change of the page's text, and the caret's
// line and column, both from 1, after every move of the caret. The last pane names the page's
// encoding when it is not GBK.
class StatusUpdater : public QObject
{
    Q_OBJECT

public:
    static constexpr int lineCountPane = 1;
    static constexpr int caretLinePane = 3;
    static constexpr int caretColumnPane = 5;
    static constexpr int sizePane = 7;
    static constexpr int encodingPane = 8;

    StatusUpdater(Page &page, SourceEditor &editor, StatusBar &statusBar, QObject *parent = nullptr);

    void updateStatusBar();
    void showCaretPlace();

private:
    Page &m_page;
    SourceEditor &m_editor;
    StatusBar &m_statusBar;
};
