#pragma once

#include <QString>

class CommandRouter;
class QAction;
class QMainWindow;
class QMenu;
class QPoint;
class QWidget;
struct EditMenuState;

// One row of the menu tree. Level 0 is a menu on the bar, 1 an entry of its drop-down, 2 an entry
// of a sub-menu. An entry followed by deeper entries is a sub-menu; a caption "-" is a separator.
struct MenuEntry {
    enum Visibility { Shown, Hidden };

    const char16_t *caption;
    int level;
    // For a menu or sub-menu its objectName; for an item the command it runs.
    const char *name;
    // Tells apart the items of one menu that run the same command.
    const char *alias = nullptr;
    Visibility visibility = Shown;
};

// Fills the window's menu bar from the menu tree and builds the hidden right-click menu. Each item
// runs its command through the command router; its objectName is the menu's objectName, a
// dot and the command (or alias): "editMenu.undo", "contextMenu.cut".
void buildMenus(QMainWindow &window, const CommandRouter &commands);

// Sets the edit menu's enabled flags and pops up the right-click menu just below and right of the
// pointer. The right-click menu itself always offers everything.
void showContextMenu(QWidget &window, const EditMenuState &state, const QPoint &pointer);

QMenu *findContextMenu(const QWidget &window);
QAction *findMenuAction(const QWidget &window, const QString &objectName);
