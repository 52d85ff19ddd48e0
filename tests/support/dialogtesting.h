#pragma once

// Driving element dialogs from a test as the user drives them.

#include <QAnyStringView>
#include <QPoint>
#include <QString>

#include <memory>

class ElementDialog;
class FakePlatform;
class MainWindow;
class Platform;
class QListWidget;
class QWidget;
class SourceEditor;

// A fresh main window over that platform, shown; nullptr when the window system does not expose it.
std::unique_ptr<MainWindow> showMainWindow(Platform &platform);

// A shown main window over a fresh fake platform, for the dialog tests' init() and cleanup().
class DialogTestWindow
{
public:
    DialogTestWindow();
    ~DialogTestWindow();

    // False when the window system does not expose the window.
    bool open();
    // The window goes first, then whatever it left to delete, and the platform last.
    void close();

    FakePlatform &platform() { return *m_platform; }
    MainWindow &window() { return *m_window; }
    SourceEditor &editor();

private:
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<MainWindow> m_window;
};
void setTextWithCaret(SourceEditor &editor, const QString &text, int caret);

// The editor holds textBefore + selectedText + textAfter with the middle word selected, as the user
// selects a word to replace it.
inline const QString textBefore = u"before "_qs;
inline const QString selectedText = u"XYZ"_qs;
inline const QString textAfter = u" after"_qs;
void selectMiddleWord(SourceEditor &editor);

// Lets closed dialogs finish their deletion, as the event loop would.
void finishClosing();

// Runs the command and returns the dialog of that name it opened, once it is on the screen;
// nullptr when none is.
ElementDialog *openDialogByCommand(MainWindow &mainWindow, QAnyStringView command,
                                   QAnyStringView name);

// Presses the button of the dialog that opens the add window of that name, and returns that
// window once it is on the screen; nullptr when none is.
ElementDialog *openAddWindowByButton(ElementDialog &dialog, const char *button, const char *name);

void clickOn(ElementDialog &dialog, const char *button);

// A click at the widget's centre, or at position within it, delivered through the window system,
// so that the modal restriction applies as it does to the user.
void clickThroughWindow(QWidget *widget, QPoint position = {});

// Selects the item in that row with the mouse.
void clickRow(QListWidget &list, int row);
