/*
 * Compares each file command's shortcut with its menu item. Both run on separate new windows with
 * the same saved page and answers, and their outcomes must match; the key run is also checked
 * against the expected question count, file dialog kinds and whether the window stays open.
 * Further tests show that window keys still act while the find field has focus, and that no menu
 * action carries a shortcut or key text after a tab. FakePlatform records questions, file dialog
 * requests and browser views, and takes answers and file names from lists set before each command.
 */
#include "app/mainwindow.h"
#include "app/menutree.h"
#include "dialogtesting.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "testfiles.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

// The file commands' keys work anywhere in the window and do what their menu items do.
class TestWindowShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void keyDoesWhatTheMenuItemDoes_data();
    void keyDoesWhatTheMenuItemDoes();
    void keysWorkFromTheFindBar_data();
    void keysWorkFromTheFindBar();
    void menusShowNoKeys();
};

namespace {

// What a user can see after a command: the text, every question and dialog, any file written.
struct Outcome {
    QString text;
    QStringList questions;
    QList<FileDialogKind> fileDialogs;
    // The bytes readFile returns for the run's target path after the command.
    QByteArray written;
    bool windowOpen = true;

    // The defaulted comparison (C++20) compares all five fields.
    bool operator==(const Outcome &) const = default;
};

} // namespace

void TestWindowShortcuts::keyDoesWhatTheMenuItemDoes_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QList<FileDialogKind>>("fileDialogs");
    QTest::addColumn<bool>("windowOpen");
    // Used by the rows whose command shows no file dialog.
    const QList<FileDialogKind> none;
    QTest::newRow("ctrl+n, answered no") << QKeySequence(u"Ctrl+N"_qs) << u"fileMenu.newHtml"_qs
                                         << QList<Answer>{Answer::No} << 1 << none << true;
    QTest::newRow("ctrl+n, cancelled") << QKeySequence(u"Ctrl+N"_qs) << u"fileMenu.newHtml"_qs
                                       << QList<Answer>{Answer::Cancel} << 1 << none << true;
    // The typed text leaves the document modified, so Open first asks the save question; No
    // answers it, and then the Open file dialog appears.
    QTest::newRow("ctrl+o") << QKeySequence(u"Ctrl+O"_qs) << u"fileMenu.open"_qs
                            << QList<Answer>{Answer::No} << 1
                            << QList<FileDialogKind>{FileDialogKind::Open} << true;
    QTest::newRow("ctrl+s") << QKeySequence(u"Ctrl+S"_qs) << u"fileMenu.save"_qs << QList<Answer>()
                            << 0 << QList<FileDialogKind>{FileDialogKind::Save} << true;
    QTest::newRow("ctrl+shift+s") << QKeySequence(u"Ctrl+Shift+S"_qs) << u"fileMenu.saveAs"_qs
                                  << QList<Answer>() << 0
                                  << QList<FileDialogKind>{FileDialogKind::Save} << true;
    QTest::newRow("ctrl+q, answered no") << QKeySequence(u"Ctrl+Q"_qs) << u"fileMenu.exit"_qs
                                         << QList<Answer>{Answer::No} << 1 << none << false;
    // Yes saves before exiting, so a Save dialog appears and the window then closes.
    QTest::newRow("ctrl+q, answered yes and saved")
        << QKeySequence(u"Ctrl+Q"_qs) << u"fileMenu.exit"_qs << QList<Answer>{Answer::Yes} << 1
        << QList<FileDialogKind>{FileDialogKind::Save} << false;
}

void TestWindowShortcuts::keyDoesWhatTheMenuItemDoes()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, menuItem);
    QFETCH(QList<Answer>, answers);
    QFETCH(int, questions);
    QFETCH(QList<FileDialogKind>, fileDialogs);
    QFETCH(bool, windowOpen);

    QTemporaryDir folder;
    const QString opened = folder.filePath(u"opened.html"_qs);
    {
        QFile page(opened);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<p>\xD6\xD0\xCE\xC4</p>\r\n");
    }
    // The same command twice, once through the key and once through the menu, each on a window
    // of its own with the same answers ready.
    QList<Outcome> outcomes;
    for (const bool byKey : {true, false}) {
        const QString written = folder.filePath(byKey ? u"key.html"_qs : u"menu.html"_qs);
        FakePlatform platform;
        // Each window gets its own copy of the answers, so both runs start from the same list.
        platform.answers.assign(answers.begin(), answers.end());
        platform.files = {opened};
        std::unique_ptr<MainWindow> window = showMainWindow(platform);
        QVERIFY(window);
        window->activateWindow();
        // The shortcuts act only once the window is active, so the test waits for that before
        // typing.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->editor().setFocus();
        QTest::keyClicks(&window->editor(), u"typed"_qs);
        // For a command whose first dialog is Save, the chosen file becomes this run's own target.
        // Open keeps the prepared page, so nothing is written.
        if (fileDialogs.value(0) == FileDialogKind::Save)
            platform.files = {written};
        if (byKey) {
            QTest::keySequence(&window->editor(), keys);
        } else {
            QAction *action = findMenuAction(*window, menuItem);
            QVERIFY2(action, qPrintable(menuItem));
            action->trigger();
        }
        // The outcome is read right after the command. A window closed by Exit is no longer
        // visible, which is how windowOpen turns false.
        Outcome outcome{window->editor().getAllText(), {}, {}, readFile(written), window->isVisible()};
        for (const FakePlatform::Question &question : std::as_const(platform.questions))
            outcome.questions << question.text;
        for (const FileDialogRequest &request : std::as_const(platform.fileRequests))
            outcome.fileDialogs << request.kind;
        outcomes << outcome;
        // No is queued so that destroying the window at the end of the loop body answers any
        // closing question without saving.
        platform.answers = {Answer::No};
    }
    // The key run is checked against the row's expectations, then against the menu run field by
    // field, so a failure names the part that differs.
    QCOMPARE(outcomes[0].questions.size(), questions);
    QCOMPARE(outcomes[0].fileDialogs, fileDialogs);
    QCOMPARE(outcomes[0].windowOpen, windowOpen);
    // Only a save leaves a file behind.
    QCOMPARE(outcomes[0].written == "<unreadable>", fileDialogs.value(0) != FileDialogKind::Save);
    QCOMPARE(outcomes[0].text, outcomes[1].text);
    QCOMPARE(outcomes[0].questions, outcomes[1].questions);
    QCOMPARE(outcomes[0].fileDialogs, outcomes[1].fileDialogs);
    QCOMPARE(outcomes[0].written, outcomes[1].written);
    QCOMPARE(outcomes[0].windowOpen, outcomes[1].windowOpen);
}

// The find field is a line edit with keys of its own; the window's keys must still reach the window.
void TestWindowShortcuts::keysWorkFromTheFindBar_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<int>("fileDialogs");
    QTest::addColumn<bool>("replaceShown");
    QTest::addColumn<int>("browserViews");
    QTest::newRow("Ctrl+S") << (Qt::CTRL | Qt::Key_S) << 1 << false << 0;
    QTest::newRow("Ctrl+Shift+S") << (Qt::CTRL | Qt::SHIFT | Qt::Key_S) << 1 << false << 0;
    QTest::newRow("Ctrl+O") << (Qt::CTRL | Qt::Key_O) << 1 << false << 0;
    // Ctrl+H shows the replace field; F12 opens one browser view and no file dialog.
    QTest::newRow("Ctrl+H") << (Qt::CTRL | Qt::Key_H) << 0 << true << 0;
    QTest::newRow("F12") << QKeyCombination(Qt::Key_F12) << 0 << false << 1;
}

void TestWindowShortcuts::keysWorkFromTheFindBar()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(int, fileDialogs);
    QFETCH(bool, replaceShown);
    QFETCH(int, browserViews);
    FakePlatform platform;
    std::unique_ptr<MainWindow> window = showMainWindow(platform);
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->editor().setFocus();
    // Ctrl+F opens the find bar and moves focus into its find field, which the next check
    // requires.
    QTest::keyClick(&window->editor(), Qt::Key_F, Qt::ControlModifier);
    auto *field = window->findChild<QLineEdit *>(u"findText"_qs);
    QVERIFY(field && field->hasFocus());
    // The single file choice holds no file, so a file dialog that opens returns nothing and
    // nothing is opened or written.
    platform.files = {std::nullopt};
    platform.answers = {Answer::No}; // Open asks the save question first
    // The key is sent to the find field itself, not to the window.
    QTest::keyClick(field, keys.key(), keys.keyboardModifiers());
    QCOMPARE(platform.fileRequests.size(), fileDialogs);
    QCOMPARE(window->findChild<QLineEdit *>(u"replaceText"_qs)->isVisible(), replaceShown);
    QCOMPARE(platform.openedInBrowser.size(), browserViews);
    platform.answers = {Answer::No};
}

void TestWindowShortcuts::menusShowNoKeys()
{
    FakePlatform platform;
    MainWindow window(platform);
    // findChildren is recursive, so every QMenu under the window is checked, submenus included,
    // without showing the window.
    const QList<QMenu *> menus = window.findChildren<QMenu *>();
    QVERIFY(!menus.isEmpty());
    for (const QMenu *menu : menus) {
        for (const QAction *action : menu->actions()) {
            // Qt shows text after a tab in an action's text as its key, so both a shortcut and a
            // tab would put a key in the menu.
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
            QVERIFY2(!action->text().contains(u'\t'), qPrintable(action->text()));
        }
    }
    platform.answers = {Answer::No};
}

QTEST_MAIN(TestWindowShortcuts)
#include "tst_windowshortcuts.moc"
