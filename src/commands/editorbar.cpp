/*
 * Gives each editor bar the same framed, hidden strip, the same "×" button and the same Escape
 * shortcut; the bar parents the button and connects both to its own closing.
 */
#include "commands/editorbar.h"

#include <QFrame>
#include <QShortcut>
#include <QToolButton>

void setUpEditorBar(QFrame &bar, const QString &objectName, const QString &accessibleName)
{
    bar.setObjectName(objectName);
    bar.setAccessibleName(accessibleName);
    bar.setFrameStyle(QFrame::Box | QFrame::Plain);
    bar.setLineWidth(1);
    bar.setAutoFillBackground(true);
    // A bar starts hidden, and the bar's own open function shows it.
    bar.hide();
}

QToolButton *makeCloseButton(const QString &objectName, const QString &tip)
{
    auto *close = new QToolButton;
    close->setObjectName(objectName);
    close->setText(u"×"_qs);
    close->setToolTip(tip);
    close->setAccessibleName(tip);
    close->setAutoRaise(true);
    // Reached by Tab only, so a click on it leaves the focus where it was.
    close->setFocusPolicy(Qt::TabFocus);
    return close;
}

QShortcut *makeEscapeShortcut(QFrame &bar)
{
    // A child of the bar, so it answers only while the bar shows.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), &bar);
    escape->setContext(Qt::WindowShortcut);
    return escape;
}
