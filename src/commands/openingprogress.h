#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class DocumentCommands;
class StatusBar;
class QWidget;

// While a page opens away from the window: once it has taken a moment, how far it has come in the
// status bar's last pane, and Escape anywhere in the window cancels it. The pane shows again what
// it showed before, unless the page that came in changed it.
class OpeningProgress : public QObject
{
    Q_OBJECT

public:
    OpeningProgress(DocumentCommands &document, StatusBar &statusBar, QWidget &window,
                    QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void started();
    void ended();
    void showProgress();

    DocumentCommands &m_document;
    StatusBar &m_statusBar;
    QWidget &m_window;
    QTimer m_delay;
    QTimer m_refresh;
    bool m_shown = false;
    QString m_paneBefore;
    QString m_progressShown;
};
