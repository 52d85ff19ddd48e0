/*
 * Helpers that build a shown main window over a fake platform and drive dialogs, lists and buttons
 * with simulated mouse input. A dialog is found by object name with findChild after the command or
 * button that opens it has run. Each helper waits until the window system has exposed a window
 * before returning it.
 */
#include "dialogtesting.h"

#include "fakeplatform.h"
#include "app/mainwindow.h"
#include "dialogs/elementdialog.h"
#include "editor/sourceeditor.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>

std::unique_ptr<MainWindow> showMainWindow(Platform &platform)
{
    auto window = std::make_unique<MainWindow>(platform);
    window->show();
    // On failure the window is destroyed as the unique pointer leaves scope, and nullptr is
    // returned.
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

DialogTestWindow::DialogTestWindow() = default;
DialogTestWindow::~DialogTestWindow() = default;

bool DialogTestWindow::open()
{
    m_platform = std::make_unique<FakePlatform>();
    m_window = showMainWindow(*m_platform);
    if (!m_window)
        return false;
    // Each test starts from an empty document.
    m_window->editor().replaceAllText(QString());
    return true;
}

void DialogTestWindow::close()
{
    // The window was built over the platform, so it must be destroyed before the platform is.
    m_window.reset();
    finishClosing();
    m_platform.reset();
}

SourceEditor &DialogTestWindow::editor()
{
    // Requires a successful open(), since m_window is null otherwise.
    return m_window->editor();
}

void setTextWithCaret(SourceEditor &editor, const QString &text, int caret)
{
    editor.replaceAllText(text);
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(caret);
    editor.setTextCursor(cursor);
}

void selectMiddleWord(SourceEditor &editor)
{
    editor.replaceAllText(textBefore + selectedText + textAfter);
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(textBefore.size());
    // The anchor sits at 7, after "before ", and the KeepAnchor move extends the selection to 10,
    // selecting "XYZ".
    cursor.setPosition(textBefore.size() + selectedText.size(), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

void finishClosing()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ElementDialog *openDialogByCommand(MainWindow &mainWindow, QAnyStringView command,
                                   QAnyStringView name)
{
    // Pending deletions go first, so findChild cannot return a dialog of the same name that was
    // closed earlier but not yet deleted.
    finishClosing();
    mainWindow.commands().run(command.toString());
    auto *dialog = mainWindow.findChild<ElementDialog *>(name.toString());
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

ElementDialog *openAddWindowByButton(ElementDialog &dialog, const char *button, const char *name)
{
    clickOn(dialog, button);
    auto *addWindow = dialog.findChild<ElementDialog *>(QLatin1StringView(name));
    if (addWindow && !QTest::qWaitForWindowExposed(addWindow))
        return nullptr;
    return addWindow;
}

void clickOn(ElementDialog &dialog, const char *button)
{
    QTest::mouseClick(dialog.control<QPushButton>(button), Qt::LeftButton);
}

void clickThroughWindow(QWidget *widget, QPoint position)
{
    // A null point means the centre, so the point (0,0) itself cannot be chosen.
    if (position.isNull())
        position = widget->rect().center();
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(widget->window(), position));
}

void clickRow(QListWidget &list, int row)
{
    QListWidgetItem *item = list.item(row);
    // The item is scrolled into view first, because visualItemRect is in viewport coordinates and
    // a click outside the viewport would miss it.
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}
