/*
 * Drives the real main window over a FakePlatform to check properties of the whole program. Every
 * menu item, context-menu item and named markup toolbar button must trigger without a "No command
 * is defined" warning. Every named control in the window and in each dialog must expose an
 * accessible name. Two element dialogs must close in either order, the window must close beneath
 * an open dialog, and a right click during a dialog must show no menu. Large or random files must
 * survive open and save byte for byte. The helpers find the visible ElementDialogs among the
 * window's direct children and close them, so each step starts with no dialog open.
 */
#include "app/mainwindow.h"
#include "app/menutree.h"
#include "dialogs/elementdialog.h"
#include "document/documentcommands.h"
#include "editor/sourceeditor.h"
#include "dialogtesting.h"
#include "fakeplatform.h"
#include "router/commandnames.h"
#include "snippets/markuptoolbar.h"
#include "snippets/referencepanel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The program as a whole: every control reachable, every command defined, dialogs closed in any
// order, and large or hostile files, all through the real main window.
class TestWholeProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyMenuItemAndToolbarButtonRunsADefinedCommand();
    void everyControlHasAnAccessibleName_data();
    void everyControlHasAnAccessibleName();
    void dialogsClosedInAnyOrder_data();
    void dialogsClosedInAnyOrder();
    void mainWindowClosedUnderItsDialogs();
    void rightClickWhileADialogIsOpenShowsNoMenu();
    void largeAndRandomFilesSurviveOpenAndSave_data();
    void largeAndRandomFilesSurviveOpenAndSave();

private:
    static QStringList dialogCommands();
    static QList<ElementDialog *> openDialogs(const MainWindow &window);
    static void closeAllDialogs(MainWindow &window);
};

void TestWholeProgram::init()
{
    // init runs before every test function, so each of them fails on a warning that matches this
    // pattern rather than only logging it when an action reaches an undefined command.
    QTest::failOnWarning(QRegularExpression(u"No command is defined"_qs));
}

QStringList TestWholeProgram::dialogCommands()
{
    // Each entry becomes one data row of the accessibility test, so a dialog left out of this list
    // is never checked for names.
    return {u"dialog.hyperlink"_qs, u"dialog.email"_qs, u"dialog.anchor"_qs, u"dialog.image"_qs,
            u"dialog.flash"_qs, u"dialog.media"_qs, u"dialog.backgroundMusic"_qs,
            u"dialog.script"_qs, u"dialog.date"_qs, u"dialog.stylesheetLink"_qs,
            u"dialog.caption"_qs, u"dialog.form"_qs, u"dialog.textField"_qs, u"dialog.label"_qs,
            u"dialog.button"_qs, u"dialog.dropDown"_qs, u"dialog.background"_qs,
            u"dialog.about"_qs};
}

QList<ElementDialog *> TestWholeProgram::openDialogs(const MainWindow &window)
{
    QList<ElementDialog *> open;
    // Only direct children of the window are searched, so a window whose parent is one of the
    // dialogs is not returned; dialogs that still exist but are hidden are skipped.
    for (ElementDialog *dialog : window.findChildren<ElementDialog *>(Qt::FindDirectChildrenOnly)) {
        if (dialog->isVisible())
            open << dialog;
    }
    return open;
}

void TestWholeProgram::closeAllDialogs(MainWindow &window)
{
    // The list is built before any close, so closing a dialog cannot disturb the loop;
    // finishClosing is then called once, after every dialog has been told to close.
    for (ElementDialog *dialog : openDialogs(window))
        dialog->close();
    finishClosing();
}

void TestWholeProgram::everyMenuItemAndToolbarButtonRunsADefinedCommand()
{
    FakePlatform platform;
    MainWindow window(platform);
    window.show();
    QList<QAction *> items;
    // A lambda cannot name itself, so it receives itself as its first argument to recurse into
    // submenus depth first. It keeps only leaf actions that are not separators.
    const auto collect = [&items](auto &&self, const QList<QAction *> &actions) -> void {
        for (QAction *action : actions) {
            if (action->menu())
                self(self, action->menu()->actions());
            else if (!action->isSeparator())
                items << action;
        }
    };
    collect(collect, window.menuBar()->actions());
    collect(collect, findContextMenu(window)->actions());
    // The lower bound fails the test if the walk finds almost nothing, instead of letting the loop
    // below pass without checking anything.
    QVERIFY(items.size() > 60);

    for (QAction *item : std::as_const(items)) {
        if (item->objectName() == u"fileMenu.exit")
            continue; // closing is covered where the save question is
        // Cancel is queued before every trigger, so any save question an item raises is cancelled
        // and the same window and document serve the next item.
        platform.answers = {Answer::Cancel};
        item->trigger();
        // Dialogs are closed after each item, so no item runs while another item's dialog is still
        // open.
        closeAllDialogs(window);
    }

    const QList<QAbstractButton *> buttons = window.markupToolbar().findChildren<QAbstractButton *>();
    QVERIFY(buttons.size() > 40);
    for (QAbstractButton *button : buttons) {
        // Only named buttons are clicked, but open dialogs are closed after every button either
        // way.
        if (!button->objectName().isEmpty())
            button->click();
        closeAllDialogs(window);
    }
}

void TestWholeProgram::everyControlHasAnAccessibleName_data()
{
    QTest::addColumn<QString>("command");
    // The row with an empty command checks the main window itself; every other row opens exactly
    // one dialog and checks only the widgets inside it.
    QTest::newRow("main window") << QString();
    for (const QString &command : dialogCommands())
        QTest::newRow(qPrintable(command)) << command;
}

// A screen reader, and a test tool working through accessibility, finds every control by what it
// shows: a button by its caption or tooltip, a field or list by its label.
void TestWholeProgram::everyControlHasAnAccessibleName()
{
    QFETCH(QString, command);
    FakePlatform platform;
    const auto window = showMainWindow(platform);
    QVERIFY(window);
    QWidget *top = window.get();
    if (!command.isEmpty()) {
        window->commands().run(command);
        const QList<ElementDialog *> open = openDialogs(*window);
        QCOMPARE(open.size(), 1);
        top = open.first();
    }
    QStringList unnamed;
    const QList<QWidget *> widgets = top->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Only these five kinds of widget count as controls; labels and containers need no name.
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget)
            || qobject_cast<QComboBox *>(widget) || qobject_cast<QListWidget *>(widget)
            || qobject_cast<QPlainTextEdit *>(widget);
        // Unnamed widgets are skipped, and so are those with the qt_ prefix that Qt uses for the
        // internal widgets it creates.
        if (!control || widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"))
            continue;
        if (qobject_cast<QLineEdit *>(widget) && qobject_cast<QComboBox *>(widget->parentWidget()))
            continue; // the edit part of a combo box speaks through the combo box
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        // A missing accessible interface and a name of only whitespace both count as unnamed; the
        // failure message lists the object names of all such controls.
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << widget->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", ")));
    closeAllDialogs(*window);
}

void TestWholeProgram::dialogsClosedInAnyOrder_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // firstClosesFirst decides which of the two open dialogs is closed first.
    QTest::addColumn<bool>("firstClosesFirst");
    QTest::newRow("text field, then drop-down; first closes first")
        << QString(Command::textFieldDialog) << QString(Command::dropDownDialog) << true;
    QTest::newRow("text field, then drop-down; second closes first")
        << QString(Command::textFieldDialog) << QString(Command::dropDownDialog) << false;
    QTest::newRow("image, then background") << QString(Command::imageDialog) << QString(Command::backgroundDialog) << false;
    QTest::newRow("about, then hyperlink") << QString(Command::aboutDialog) << QString(Command::hyperlinkDialog) << true;
}

// Two dialogs at once cannot happen by the user's hand, yet nothing may break if they do, nor when
// a dialog goes while its add window is open.
void TestWholeProgram::dialogsClosedInAnyOrder()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, firstClosesFirst);
    FakePlatform platform;
    const auto window = showMainWindow(platform);
    QVERIFY(window);
    // The text is kept so the test can show at the end that opening and closing both dialogs left
    // the document unchanged.
    const QString before = window->editor().getAllText();
    window->commands().run(first);
    ElementDialog *firstDialog = openDialogs(*window).value(0);
    QVERIFY(firstDialog);
    // A dialog that lacks one of these add buttons yields null and that name is skipped, so the
    // same loop suits every row. Where the button exists, clicking it opens the add window, so the
    // later closes happen while it is up.
    for (const char *add : {"textAreaAdd", "dropDownAdd"}) {
        if (auto *button = firstDialog->control<QPushButton>(add))
            button->click();
    }
    window->commands().run(second);
    QCOMPARE(openDialogs(*window).size(), 2);
    // With exactly two dialogs open, the second in child order is taken as the one opened by the
    // second command.
    ElementDialog *secondDialog = openDialogs(*window).value(1);
    if (firstClosesFirst) {
        firstDialog->close();
        // finishClosing between the two closes lets the first close complete before the other
        // dialog is closed, so each order is tested as two separate events.
        finishClosing();
        secondDialog->close();
    } else {
        secondDialog->close();
        finishClosing();
        firstDialog->close();
    }
    finishClosing();
    QVERIFY(openDialogs(*window).isEmpty());
    // findChildren is recursive here, so no ElementDialog may remain anywhere under the window,
    // hidden or not.
    QVERIFY(window->findChildren<ElementDialog *>().isEmpty());
    QCOMPARE(window->editor().getAllText(), before);
    // Typing afterwards shows that the editor still takes keys once both dialogs are gone.
    QTest::keyClicks(&window->editor(), u"x"_qs);
    QVERIFY(window->editor().getAllText().contains(u'x'));
}

void TestWholeProgram::mainWindowClosedUnderItsDialogs()
{
    FakePlatform platform;
    auto window = showMainWindow(platform);
    QVERIFY(window);
    ElementDialog *dialog = openDialogByCommand(*window, Command::dropDownDialog, "dropDownDialog");
    QVERIFY(dialog);
    QVERIFY(openAddWindowByButton(*dialog, "dropDownAdd", "addOptionDialog"));
    // No answers the save question that closing raises, so the close goes ahead with no save
    // dialog.
    platform.answers = {Answer::No};
    QVERIFY(window->close());
    window.reset(); // the dialog and its add window go with the window
}

void TestWholeProgram::rightClickWhileADialogIsOpenShowsNoMenu()
{
    FakePlatform platform;
    const auto window = showMainWindow(platform);
    QVERIFY(window);
    QVERIFY(openDialogByCommand(*window, Command::hyperlinkDialog, "hyperlinkDialog"));
    QWidget *viewport = window->editor().viewport();
    // The click goes to the window's native handle at the editor's centre, mapped into window
    // coordinates. It therefore takes the path of a real click rather than going straight to the
    // editor.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      viewport->mapTo(window.get(), viewport->rect().center()));
    // With no active popup, no context menu was shown while the dialog was open.
    QVERIFY(!QApplication::activePopupWidget());
    closeAllDialogs(*window);
}

void TestWholeProgram::largeAndRandomFilesSurviveOpenAndSave_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray large;
    // The loop appends whole lines until the size reaches at least 50 MiB, so it ends less than
    // one line past that. The extra 100 bytes of reserve cover the overshoot without a
    // reallocation.
    large.reserve(50 * 1024 * 1024 + 100);
    // Non-ASCII bytes and CRLF line endings must both come back unchanged after the save.
    const QByteArray line("<td>\xD6\xD0\xCE\xC4\xCD\xF8\xD2\xB3 cell text of a large table</td>\r\n");
    while (large.size() < 50 * 1024 * 1024)
        large += line;
    QTest::newRow("50 MB page") << large;
    QByteArray random(1024 * 1024, Qt::Uninitialized);
    // The fixed seed makes the random row the same on every run.
    QRandomGenerator generator(11);
    for (char &b : random)
        b = char(generator.bounded(256));
    // Every CR and LF byte becomes '#', so the random file contains no line break at all.
    random.replace('\r', '#').replace('\n', '#');
    QTest::newRow("1 MB of random bytes") << random;
}

void TestWholeProgram::largeAndRandomFilesSurviveOpenAndSave()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString in = folder.filePath(u"in.html"_qs);
    const QString out = folder.filePath(u"out.html"_qs);
    {
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    FakePlatform platform;
    MainWindow window(platform);
    // The paths are used in order: in for the open dialog, then out for the save dialog.
    platform.answers = {Answer::No};
    platform.files = {in, out};
    window.commands().run(Command::open);
    // A large page opens away from the window; the save is of the page once it is in.
    if (window.documentCommands().isOpening()) {
        QSignalSpy ended(&window.documentCommands(), &DocumentCommands::openEnded);
        QVERIFY(ended.wait(300000));
    }
    window.commands().run(Command::save);
    QVERIFY(platform.errors.isEmpty());
    QFile saved(out);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll() == bytes);
}

QTEST_MAIN(TestWholeProgram)
#include "tst_wholeprogram.moc"
