/*
 * Opens each of the two element dialogs that own an add window, closes the dialog either by its
 * cancel button or by close(), and checks that the add window goes with it. Both tests take their
 * rows from one shared table, so both run the same four cases. Each case opens its dialog by
 * command in the test window, switches to the second tab where the list needs it, then presses the
 * add button. The tests then check that nothing is inserted, that a late press adds nothing, and
 * that a reopened dialog starts empty.
 */
#include "app/mainwindow.h"
#include "dialogs/elementdialog.h"
#include "dialogtesting.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "router/commandnames.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// The add windows of the text field and drop-down dialogs: how they live and die with their dialog.

namespace {

// Apart from command, every member is an object name that the test helpers look up at run time.
struct AddWindowCase {
    const char *command;
    const char *dialog;
    const char *tabs;           // the tab control whose second page holds the list, if any
    const char *addButton;
    const char *addWindow;
    const char *addField;       // the field that takes the typing
    const char *addOk;
    const char *list;           // the dialog's list that the add window fills
    const char *cancel;         // the dialog's "取消"
};

// The text field dialog keeps its list on a second tab, so tabs is set.
const AddWindowCase textAreaLines{Command::textFieldDialog, "textFieldDialog", "textFieldTabs",
                                  "textAreaAdd", "addTextDialog", "addTextLine", "addTextOk",
                                  "textAreaLines", "textAreaCancel"};
// The drop-down dialog has no tabs, so openAddWindow goes straight to the add button.
const AddWindowCase dropDownOptions{Command::dropDownDialog, "dropDownDialog", nullptr, "dropDownAdd",
                                    "addOptionDialog", "addOptionText", "addOptionAdd",
                                    "dropDownOptions", "dropDownCancel"};

// How the dialog is shut: its own cancel button, or close() as the window's close box would do.
enum class Closing { CancelButton, CloseBox };

} // namespace

// Registered so data rows can carry a pointer to a case and a Closing value.
Q_DECLARE_METATYPE(const AddWindowCase *)
Q_DECLARE_METATYPE(Closing)

class TestAddWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addWindowClosesWithItsDialog_data();
    void addWindowClosesWithItsDialog();
    void addWindowPressedAfterItsDialogClosed_data();
    void addWindowPressedAfterItsDialogClosed();

private:
    static void addCases();
    ElementDialog *openDialog(const AddWindowCase &scenario);
    static ElementDialog *openAddWindow(ElementDialog &dialog, const AddWindowCase &scenario);
    SourceEditor &editor() { return m_dialogWindow.editor(); }

    DialogTestWindow m_dialogWindow;
};

void TestAddWindows::init()
{
    QVERIFY(m_dialogWindow.open());
}

void TestAddWindows::cleanup()
{
    m_dialogWindow.close();
}

// Fills both tests' data tables with the same four rows, each case closed each way; the rows point
// at namespace constants that outlive them.
void TestAddWindows::addCases()
{
    QTest::addColumn<const AddWindowCase *>("scenario");
    QTest::addColumn<Closing>("closing");
    QTest::newRow("text area lines, 取消") << &textAreaLines << Closing::CancelButton;
    QTest::newRow("text area lines, close box") << &textAreaLines << Closing::CloseBox;
    QTest::newRow("drop-down options, 取消") << &dropDownOptions << Closing::CancelButton;
    QTest::newRow("drop-down options, close box") << &dropDownOptions << Closing::CloseBox;
}

ElementDialog *TestAddWindows::openDialog(const AddWindowCase &scenario)
{
    return openDialogByCommand(m_dialogWindow.window(), scenario.command, scenario.dialog);
}

// Index 1 is the second page, where the list and its add button sit.
ElementDialog *TestAddWindows::openAddWindow(ElementDialog &dialog, const AddWindowCase &scenario)
{
    if (scenario.tabs)
        dialog.control<QTabWidget>(scenario.tabs)->setCurrentIndex(1);
    return openAddWindowByButton(dialog, scenario.addButton, scenario.addWindow);
}

void TestAddWindows::addWindowClosesWithItsDialog_data()
{
    addCases();
}

void TestAddWindows::addWindowClosesWithItsDialog()
{
    QFETCH(const AddWindowCase *, scenario);
    QFETCH(Closing, closing);
    ElementDialog *dialog = openDialog(*scenario);
    QVERIFY(dialog);
    // QPointer becomes null once the add window is deleted, which the test checks after
    // finishClosing.
    QPointer<ElementDialog> addWindow = openAddWindow(*dialog, *scenario);
    QVERIFY(addWindow);
    addWindow->activateWindow();
    // Typed text left in the add window lets the later fresh window show that nothing carried
    // over.
    QTest::keyClicks(addWindow->control<QLineEdit>(scenario->addField), u"typed"_qs);
    if (closing == Closing::CancelButton)
        clickOn(*dialog, scenario->cancel);
    else
        dialog->close();
    // The add window is hidden as soon as the dialog closes; its deletion is checked only after
    // finishClosing.
    QVERIFY(!addWindow->isVisible());
    finishClosing();
    QVERIFY(addWindow.isNull());
    // Neither way of closing inserts anything into the page.
    QCOMPARE(editor().getAllText(), QString());

    // The next opening starts with an empty list and no add window, and "添加" opens a fresh one.
    dialog = openDialog(*scenario);
    QVERIFY(dialog);
    QCOMPARE(dialog->control<QListWidget>(scenario->list)->count(), 0);
    QVERIFY(!dialog->findChild<ElementDialog *>(QLatin1StringView(scenario->addWindow)));
    ElementDialog *fresh = openAddWindow(*dialog, *scenario);
    QVERIFY(fresh);
    QCOMPARE(fresh->fieldValue(scenario->addField), QString());
    dialog->close();
    finishClosing();
    // No element dialog of any kind may remain under the window.
    QVERIFY(!m_dialogWindow.window().findChild<ElementDialog *>());
}

void TestAddWindows::addWindowPressedAfterItsDialogClosed_data()
{
    addCases();
}

void TestAddWindows::addWindowPressedAfterItsDialogClosed()
{
    QFETCH(const AddWindowCase *, scenario);
    QFETCH(Closing, closing);
    ElementDialog *dialog = openDialog(*scenario);
    QVERIFY(dialog);
    ElementDialog *addWindow = openAddWindow(*dialog, *scenario);
    QVERIFY(addWindow);
    // Held as QPointer so both can be checked after closing without touching deleted objects.
    QPointer<QPushButton> addOk = addWindow->control<QPushButton>(scenario->addOk);
    QPointer<QListWidget> list = dialog->control<QListWidget>(scenario->list);
    if (closing == Closing::CancelButton)
        clickOn(*dialog, scenario->cancel);
    else
        dialog->close();
    // The press arrives before the closed dialog is gone.
    addOk->click();
    // A late press must add nothing to the list of a dialog that is already closing.
    QCOMPARE(list->count(), 0);
    finishClosing();
    // Once closing finishes, the button has gone with its add window.
    QVERIFY(addOk.isNull());
    QCOMPARE(editor().getAllText(), QString());
}

QTEST_MAIN(TestAddWindows)
#include "tst_addwindows.moc"
