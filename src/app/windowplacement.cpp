/*
 * Opens a window at an outer size centred on the primary screen, then corrects it once the window
 * manager reports the frame. placeAtOuterSize gives the window the whole size and centres it at
 * once. A FrameFitter, a child of the window, then watches its show, move, resize and state
 * events. The first time the frame has a size, the fitter shrinks the window by it and centres it
 * again. The fitter removes itself once it has fitted the window, or once the window is no longer
 * normal at the size it was given.
 */
#include "app/windowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Without a primary screen the window stays where it is. Otherwise the corner goes to half the
// leftover space: a 1920×1080 screen and an 800×600 outer size put it at (560, 240).
void centre(QWidget &window, QSize outerSize)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize screenSize = screen->size();
        // A window's position is its frame's top-left corner.
        window.move((screenSize.width() - outerSize.width()) / 2,
                    (screenSize.height() - outerSize.height()) / 2);
    }
}

// Watches the window until its frame is known, then takes the frame off the window's size.
class FrameFitter : public QObject
{
public:
    FrameFitter(QWidget &window, QSize outerSize)
        : QObject(&window)
        , m_window(window)
        , m_outerSize(outerSize)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (watched == &m_window)
                fitOnceFramed();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fitOnceFramed()
    {
        const Qt::WindowStates notNormal =
            Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        // A minimised, maximised or full-screen state, or a size other than the one given, means
        // someone else has changed the window, so that is kept and watching stops.
        if ((m_window.windowState() & notNormal) || m_window.size() != m_outerSize) {
            finish();
            return;
        }
        const QSize frame = m_window.frameGeometry().size() - m_window.size();
        // A null difference means the frame is not known yet, so the fitter keeps watching.
        if (frame.isNull())
            return;
        // finish comes before the resize, so the resize's own event is not filtered back into this
        // method.
        finish();
        m_window.resize(m_outerSize - frame);
        centre(m_window, m_outerSize);
    }

    void finish()
    {
        m_window.removeEventFilter(this);
        // Deleted later, not at once, because this runs inside the fitter's own eventFilter call.
        deleteLater();
    }

    QWidget &m_window;
    QSize m_outerSize;
};

} // namespace

void placeAtOuterSize(QWidget &window, QSize outerSize)
{
    window.resize(outerSize);
    centre(window, outerSize);
    // The window, as parent, owns the fitter until it deletes itself.
    new FrameFitter(window, outerSize);
}
