#pragma once

#include <QString>

class QFrame;
class QShortcut;
class QToolButton;

// What the bars under the editor (find, go to line, encoding) share: a framed strip that is
// hidden until opened, a "×" that closes it, and Escape closing it anywhere in the window while
// it shows. Each bar connects the button and the shortcut to its own closing.
void setUpEditorBar(QFrame &bar, const QString &objectName, const QString &accessibleName);
QToolButton *makeCloseButton(const QString &objectName, const QString &tip);
QShortcut *makeEscapeShortcut(QFrame &bar);
