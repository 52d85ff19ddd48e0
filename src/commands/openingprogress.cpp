#include "commands/openingprogress.h"

#include "commands/statusbar.h"
#include "document/documentcommands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// A page that is in within this time never shows its progress.
constexpr int quietMilliseconds = 500;
constexpr int refreshMilliseconds = 100;
constexpr int progressPane = StatusBar::paneCount - 1;

} // namespace

OpeningProgress::OpeningProgress(DocumentCommands &document, StatusBar &statusBar, QWidget &window,
                                 QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_statusBar(statusBar)
    , m_window(window)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(quietMilliseconds);
    m_refresh.setInterval(refreshMilliseconds);
    connect(&m_delay, &QTimer::timeout, this, [this] {
        m_paneBefore = m_statusBar.paneText(progressPane);
        m_shown = true;
        showProgress();
        m_refresh.start();
    });
    connect(&m_refresh, &QTimer::timeout, this, &OpeningProgress::showProgress);
    connect(&document, &DocumentCommands::openingStarted, this, &OpeningProgress::started);
    connect(&document, &DocumentCommands::openEnded, this, &OpeningProgress::ended);
}

void OpeningProgress::started()
{
    m_delay.start();
    // Watched for the whole application, so that Escape reaches the cancel wherever the focus is
    // in the window and before any shortcut of its own takes it.
    qApp->installEventFilter(this);
}

void OpeningProgress::ended()
{
    qApp->removeEventFilter(this);
    m_delay.stop();
    m_refresh.stop();
    if (!m_shown)
        return;
    m_shown = false;
    if (m_statusBar.paneText(progressPane) == m_progressShown)
        m_statusBar.setPaneText(progressPane, m_paneBefore);
}

void OpeningProgress::showProgress()
{
    m_progressShown = u"正在打开… %1%"_qs.arg(m_document.openingProgress());
    m_statusBar.setPaneText(progressPane, m_progressShown);
}

bool OpeningProgress::eventFilter(QObject *watched, QEvent *event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!key || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return false;
    // A menu or a dialog of its own takes its Escape as usual.
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != &m_window)
        return false;
    // Taking the override keeps the window's own Escape shortcuts out; the key press cancels.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        m_document.cancelOpening();
    return true;
}
