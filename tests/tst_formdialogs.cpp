/*
 * Drives the form and text-field dialogs of the main window through Qt Test and checks the markup
 * they insert into the source editor. Each test opens a dialog by its command through the shared
 * DialogTestWindow, which init opens and cleanup closes, so every test starts from a fresh window.
 * The text-field dialog has two pages in a tab control. The single-line page inserts an input
 * element. The multi-line page gathers lines in a list, fed by a child add window, and inserts a
 * textarea. The tests cover layout, the inserted text, which windows stay open, and modality: both
 * dialogs take input while the main window takes none.
 */
#include "app/mainwindow.h"
#include "dialogs/elementdialog.h"
#include "dialogtesting.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "router/commandnames.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// Each private slot is run by QTest, with init before it and cleanup after it.
class TestFormDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout();
    void formUntouched();
    void formPickedAndTypedFields();
    void inputPage_data();
    void inputPage();
    void textAreaUntouchedStaysOpen();
    void textAreaThreeLinesDeleteOne();
    void addTextRepeatsAndKeepsItsField();
    void addAgainRaisesTheOpenWindow();
    void deleteWithNothingSelected();
    void hundredsOfLines();
    void inputReachesBothWindowsOnly();

private:
    // The editor of the window under test, where the dialogs insert their text.
    SourceEditor &editor() { return m_dialogWindow.editor(); }
    // Runs the named command on the test window and returns the dialog found under the given
    // object name; tests check the result with QVERIFY before using it.
    ElementDialog *openDialog(const char *command, const char *name)
    {
        return openDialogByCommand(m_dialogWindow.window(), command, name);
    }
    // Opens the add window from the multi-line page of the text-field dialog.
    ElementDialog *openAddText(ElementDialog &dialog);
    static void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Adds exactly the given line, even an empty one, because the field is cleared first; the add
    // window otherwise keeps its text after each OK, as addTextRepeatsAndKeepsItsField shows.
    void addLine(ElementDialog &addWindow, const QString &line);
    static void typeInto(QWindow *window, const QByteArray &keys);

    // Owns the main window that every test works in.
    DialogTestWindow m_dialogWindow;
};

void TestFormDialogs::init()
{
    // A failure here fails the test before its body runs.
    QVERIFY(m_dialogWindow.open());
}

void TestFormDialogs::cleanup()
{
    m_dialogWindow.close();
}

ElementDialog *TestFormDialogs::openAddText(ElementDialog &dialog)
{
    // Index 1 is the second page. Switching to it first means the add button is on the shown page
    // when it is clicked.
    dialog.control<QTabWidget>("textFieldTabs")->setCurrentIndex(1);
    return openAddWindowByButton(dialog, "textAreaAdd", "addTextDialog");
}

void TestFormDialogs::addLine(ElementDialog &addWindow, const QString &line)
{
    auto *field = addWindow.control<QLineEdit>("addTextLine");
    field->clear();
    QTest::keyClicks(field, line);
    clickOn(addWindow, "addTextOk");
}

// Through the window system, so that the modal restriction applies as it does to the user.
void TestFormDialogs::typeInto(QWindow *window, const QByteArray &keys)
{
    // Each byte becomes a separate key press sent to the QWindow, not to a widget, so it goes
    // wherever that window's focus and modality send it.
    for (char key : keys)
        QTest::keyClick(window, key);
}

// Checks the dialog as first shown: titles, tab labels including their padding spaces, the first
// page current, pixel offsets, default names, accessible names, label buddies and radio buttons.
void TestFormDialogs::layout()
{
    ElementDialog *dialog = openDialog(Command::textFieldDialog, "textFieldDialog");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"文本框"_qs);
    auto *tabs = dialog->control<QTabWidget>("textFieldTabs");
    QCOMPARE(tabs->tabText(0), u"         单行文本框      "_qs);
    QCOMPARE(tabs->tabText(1), u"         多行文本框      "_qs);
    QCOMPARE(tabs->currentIndex(), 0);
    // Page controls are placed from the tab control's corner.
    QWidget *frame = dialog->control<QWidget>("inputFrame");
    // The frame sits at (1, 22) from the tab control's corner and the OK button at (196, 207); any
    // change to margins or page offsets moves these.
    QCOMPARE(frame->mapTo(tabs, QPoint()), QPoint(1, 22));
    QCOMPARE(dialog->control<QPushButton>("textAreaOk")->mapTo(tabs, QPoint()), QPoint(196, 207));
    QCOMPARE(dialog->control<QLineEdit>("inputName")->text(), u"text1"_qs);
    QCOMPARE(dialog->control<QLineEdit>("textAreaName")->text(), u"S1"_qs);
    QCOMPARE(dialog->control<QLineEdit>("textAreaWidth")->accessibleName(), u"宽度："_qs);
    // Through this buddy, the label's mnemonic moves focus to the height field.
    QCOMPARE(dialog->control<QLabel>("textAreaHeightLabel")->buddy(),
             dialog->control<QWidget>("textAreaHeight"));
    // Neither type starts chosen; the "neither chosen" row of inputPage shows that OK then inserts
    // nothing.
    QVERIFY(!dialog->isFieldChecked("inputPassword"));
    QVERIFY(!dialog->isFieldChecked("inputPlain"));

    ElementDialog *addWindow = openAddText(*dialog);
    QVERIFY(addWindow);
    QCOMPARE(addWindow->windowTitle(), u"添加文本"_qs);
    QCOMPARE(addWindow->control<QLineEdit>("addTextLine")->accessibleName(), u"加入的文本："_qs);
}

// OK with nothing entered still inserts a form, with an empty method and action and an empty line
// between the tags; the caret lands after it and the dialog goes away.
void TestFormDialogs::formUntouched()
{
    ElementDialog *dialog = openDialog(Command::formDialog, "formDialog");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"表域"_qs);
    // QPointer turns null when the dialog is destroyed, which tells deletion apart from mere
    // hiding.
    QPointer<ElementDialog> watch(dialog);
    clickOn(*dialog, "formOk");
    QCOMPARE(editor().getAllText(), u"<Form method=\"\" action=\"\">\r\n\r\n</Form>"_qs);
    // The caret position equals the length of the plain text, so it is at the very end.
    QCOMPARE(editor().textCursor().position(), editor().toPlainText().size());
    finishClosing();
    QVERIFY(watch.isNull());
}

void TestFormDialogs::formPickedAndTypedFields()
{
    // With the caret at 1, between the brackets, the form is inserted inside them.
    setTextWithCaret(editor(), u"[]"_qs, 1);

    ElementDialog *dialog = openDialog(Command::formDialog, "formDialog");
    QVERIFY(dialog);
    auto *method = dialog->control<QComboBox>("formMethod");
    // The method combo starts on an empty entry; index 1 gives "GET", as the expected text shows.
    QCOMPARE(method->currentText(), QString());
    method->setCurrentIndex(1);
    QTest::keyClicks(dialog->control<QLineEdit>("formAction"), u"do.asp"_qs);
    clickOn(*dialog, "formOk");
    QCOMPARE(editor().getAllText(), u"[<Form method=\"GET\" action=\"do.asp\">\r\n\r\n</Form>]"_qs);

    // Reopening shows the action field empty again, so values are not carried over from the
    // previous use.
    dialog = openDialog(Command::formDialog, "formDialog");
    QVERIFY(dialog);
    QCOMPARE(dialog->fieldValue("formAction"), QString());
    // Clearing the editor lets the next comparison see only the second form.
    editor().replaceAllText(QString());
    // The combo is editable: typed text goes in as typed, lower case kept, not matched to a listed
    // method.
    QTest::keyClicks(dialog->control<QComboBox>("formMethod")->lineEdit(), u"post"_qs);
    clickOn(*dialog, "formOk");
    QCOMPARE(editor().getAllText(), u"<Form method=\"post\" action=\"\">\r\n\r\n</Form>"_qs);
}

void TestFormDialogs::inputPage_data()
{
    // Each row gives the object name of the radio button to click (empty for none), the value
    // typed, and the expected editor text.
    QTest::addColumn<QByteArray>("radio");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // With no type chosen, nothing is inserted even though a value was typed.
    QTest::newRow("neither chosen") << QByteArray() << u"abc"_qs << QString();
    QTest::newRow("plain") << QByteArray("inputPlain") << QString()
                           << u"<input name=\"text1\" size=\"20\" value=\"\">"_qs;
    // The quote in the value is inserted unescaped, and the type attribute comes after the value.
    QTest::newRow("password") << QByteArray("inputPassword") << u"x\"y"_qs
                              << u"<input name=\"text1\" size=\"20\" value=\"x\"y\" type=\"password\">"_qs;
}

void TestFormDialogs::inputPage()
{
    QFETCH(QByteArray, radio);
    QFETCH(QString, value);
    QFETCH(QString, text);
    ElementDialog *dialog = openDialog(Command::textFieldDialog, "textFieldDialog");
    QVERIFY(dialog);
    QPointer<ElementDialog> watch(dialog);
    // The other page's fields play no part.
    dialog->control<QLineEdit>("textAreaName")->setText(u"other"_qs);
    QTest::keyClicks(dialog->control<QLineEdit>("inputValue"), value);
    if (!radio.isEmpty())
        click(dialog->control<QRadioButton>(radio.constData()));
    clickOn(*dialog, "inputOk");
    QCOMPARE(editor().getAllText(), text);
    // Either outcome passes: the dialog deleted, or still alive but hidden.
    QVERIFY(watch.isNull() || !watch->isVisible());
}

void TestFormDialogs::textAreaUntouchedStaysOpen()
{
    ElementDialog *dialog = openDialog(Command::textFieldDialog, "textFieldDialog");
    QVERIFY(dialog);
    // Entries on the input page do not appear in the output below, so OK on the textarea page
    // reads only its own page.
    QTest::keyClicks(dialog->control<QLineEdit>("inputName"), u"zz"_qs);
    click(dialog->control<QRadioButton>("inputPlain"));
    dialog->control<QTabWidget>("textFieldTabs")->setCurrentIndex(1);
    clickOn(*dialog, "textAreaOk");
    // Defaults are 10 rows, name S1 and 40 columns; an empty line list leaves just one CRLF
    // between the tags.
    const QString area = u"<textarea rows=\"10\" name=\"S1\" cols=\"40\">\r\n</textarea>"_qs;
    QCOMPARE(editor().getAllText(), area);
    finishClosing();
    // The dialog stays open after textarea OK, so a second OK inserts the same textarea again;
    // only Cancel closes it.
    QVERIFY(dialog->isVisible());
    clickOn(*dialog, "textAreaOk");
    QCOMPARE(editor().getAllText(), area + area);
    clickOn(*dialog, "textAreaCancel");
    finishClosing();
    // No ElementDialog child remains on the main window once Cancel has finished.
    QVERIFY(!m_dialogWindow.window().findChild<ElementDialog *>());
}

void TestFormDialogs::textAreaThreeLinesDeleteOne()
{
    ElementDialog *dialog = openDialog(Command::textFieldDialog, "textFieldDialog");
    QVERIFY(dialog);
    ElementDialog *addWindow = openAddText(*dialog);
    QVERIFY(addWindow);
    addLine(*addWindow, u"one"_qs);
    // An empty line is kept as a list item of its own, which makes the count 3.
    addLine(*addWindow, QString());
    addLine(*addWindow, u"three"_qs);
    auto *lines = dialog->control<QListWidget>("textAreaLines");
    QCOMPARE(lines->count(), 3);

    click(lines->viewport());   // outside the items: no effect on the selection
    clickRow(*lines, 0);
    // For a list, fieldValue gives the text of the selected item.
    QCOMPARE(dialog->fieldValue("textAreaLines"), u"one"_qs);
    // Deleting removes "one" and leaves nothing selected, so the second Delete removes nothing and
    // the count drops only to 2.
    clickOn(*dialog, "textAreaDelete");
    QVERIFY(lines->selectedItems().isEmpty());
    clickOn(*dialog, "textAreaDelete");   // nothing selected any more
    QCOMPARE(lines->count(), 2);

    // The key presses append to the existing "10", so rows becomes "105".
    QTest::keyClicks(dialog->control<QLineEdit>("textAreaHeight"), u"5"_qs);
    clickOn(*dialog, "textAreaOk");
    // Each remaining line, the empty one and then "three", is followed by CRLF inside the
    // textarea.
    QCOMPARE(editor().getAllText(),
             u"<textarea rows=\"105\" name=\"S1\" cols=\"40\">\r\n\r\nthree\r\n</textarea>"_qs);
}

// Each add-window OK appends one item and selects only the new one, and the add field is not
// cleared between presses.
void TestFormDialogs::addTextRepeatsAndKeepsItsField()
{
    ElementDialog *dialog = openDialog(Command::textFieldDialog, "textFieldDialog");
    QVERIFY(dialog);
    ElementDialog *addWindow = openAddText(*dialog);
    QVERIFY(addWindow);
    QTest::keyClicks(addWindow->control<QLineEdit>("addTextLine"), u"same"_qs);
    auto *lines = dialog->control<QListWidget>("textAreaLines");
    for (int row = 0; row < 3; ++row) {
        clickOn(*addWindow, "addTextOk");
        QCOMPARE(lines->count(), row + 1);
        QCOMPARE(lines->selectedItems(), QList<QListWidgetItem *>{lines->item(row)});
    }
    QCOMPARE(addWindow->fieldValue("addTextLine"), u"same"_qs);
    QCOMPARE(lines->item(0)->text(), u"same"_qs);
    QCOMPARE(lines->item(2)->text(), u"same"_qs);
    // Cancel hides the add window but leaves the text-field dialog open.
    clickOn(*addWindow, "addTextCancel");
    QVERIFY(dialog->isVisible());
    QVERIFY(!addWindow->isVisible());
}

void TestFormDialogs::addAgainRaisesTheOpenWindow()
{
    ElementDialog *dialog = openDialog(Command::textFieldDialog, "textFieldDialog");
    QVERIFY(dialog);
    ElementDialog *addWindow = openAddText(*dialog);
    QVERIFY(addWindow);
    QTest::keyClicks(addWindow->control<QLineEdit>("addTextLine"), u"kept"_qs);
    // The add window is minimized first, so pressing add again has to restore it.
    addWindow->showMinimized();
    for (int press = 0; press < 3; ++press)
        clickOn(*dialog, "textAreaAdd");
    const auto windows = dialog->findChildren<ElementDialog *>(u"addTextDialog"_qs);
    // However many times add is pressed, one add window exists, restored and still holding its
    // text.
    QCOMPARE(windows.size(), 1);
    QVERIFY(!addWindow->isMinimized());
    QCOMPARE(addWindow->fieldValue("addTextLine"), u"kept"_qs);

    // Once closed, "添加" opens a fresh one.
    clickOn(*addWindow, "addTextCancel");
    finishClosing();
    ElementDialog *fresh = openAddText(*dialog);
    QVERIFY(fresh);
    QCOMPARE(fresh->fieldValue("addTextLine"), QString());
    // A single child after reopening shows the closed add window does not linger beside the new
    // one.
    QCOMPARE(dialog->findChildren<ElementDialog *>(u"addTextDialog"_qs).size(), 1);
}

void TestFormDialogs::deleteWithNothingSelected()
{
    ElementDialog *dialog = openDialog(Command::textFieldDialog, "textFieldDialog");
    QVERIFY(dialog);
    dialog->control<QTabWidget>("textFieldTabs")->setCurrentIndex(1);
    // Delete on an empty list is a no-op.
    clickOn(*dialog, "textAreaDelete");
    ElementDialog *addWindow = openAddText(*dialog);
    QVERIFY(addWindow);
    addLine(*addWindow, u"a"_qs);
    addLine(*addWindow, u"b"_qs);
    auto *lines = dialog->control<QListWidget>("textAreaLines");
    // Each add selects the new line, so the selection is cleared by hand before Delete.
    lines->clearSelection();
    clickOn(*dialog, "textAreaDelete");
    QCOMPARE(lines->count(), 2);
    clickOn(*dialog, "textAreaOk");
    // Both lines survive the Delete and are inserted in order.
    QCOMPARE(editor().getAllText(),
             u"<textarea rows=\"10\" name=\"S1\" cols=\"40\">\r\na\r\nb\r\n</textarea>"_qs);
}

void TestFormDialogs::hundredsOfLines()
{
    ElementDialog *dialog = openDialog(Command::textFieldDialog, "textFieldDialog");
    QVERIFY(dialog);
    ElementDialog *addWindow = openAddText(*dialog);
    QVERIFY(addWindow);
    QTest::keyClicks(addWindow->control<QLineEdit>("addTextLine"), u"x"_qs);
    // Four hundred OK presses with the same text give 400 items, and the last one added, row 399,
    // is current.
    for (int press = 0; press < 400; ++press)
        clickOn(*addWindow, "addTextOk");
    auto *lines = dialog->control<QListWidget>("textAreaLines");
    QCOMPARE(lines->count(), 400);
    QCOMPARE(lines->currentRow(), 399);
    clickOn(*dialog, "textAreaOk");
    // One CRLF after the opening tag, then "x" plus CRLF 400 times, then the closing tag.
    QCOMPARE(editor().getAllText(), u"<textarea rows=\"10\" name=\"S1\" cols=\"40\">\r\n"_qs
                                        + u"x\r\n"_qs.repeated(400) + u"</textarea>"_qs);
}

void TestFormDialogs::inputReachesBothWindowsOnly()
{
    // The editor holds "abc" with the caret at 3 and focus, so any key or click reaching the main
    // window would change the text or the caret.
    editor().replaceAllText(u"abc"_qs);
    editor().moveCursor(QTextCursor::End);
    editor().setFocus();
    QWindow *mainWindowHandle = m_dialogWindow.window().windowHandle();

    ElementDialog *dialog = openDialog(Command::textFieldDialog, "textFieldDialog");
    QVERIFY(dialog);
    ElementDialog *addWindow = openAddText(*dialog);
    QVERIFY(addWindow);

    // The add window takes keys and clicks.
    typeInto(addWindow->windowHandle(), "ab");
    QCOMPARE(addWindow->fieldValue("addTextLine"), u"ab"_qs);
    // Two OK clicks add "ab" twice, which gives the two list items checked below.
    clickThroughWindow(addWindow->control<QPushButton>("addTextOk"));
    clickThroughWindow(addWindow->control<QPushButton>("addTextOk"));
    // So does the dialog, while the add window is still open.
    auto *lines = dialog->control<QListWidget>("textAreaLines");
    QCOMPARE(lines->count(), 2);
    // A click at the centre of the first item's rectangle makes it current.
    clickThroughWindow(lines->viewport(), lines->visualItemRect(lines->item(0)).center());
    QCOMPARE(lines->currentRow(), 0);
    clickThroughWindow(dialog->control<QPushButton>("textAreaDelete"));
    QCOMPARE(lines->count(), 1);
    auto *width = dialog->control<QLineEdit>("textAreaWidth");
    width->setFocus();
    // Selecting all lets the typed "7" replace the default 40.
    width->selectAll();
    typeInto(dialog->windowHandle(), "7");
    QCOMPARE(width->text(), u"7"_qs);
    QVERIFY(addWindow->isVisible());
    // The main window takes neither.
    typeInto(mainWindowHandle, "q");
    // A click at (2, 2) would move the caret to 0 if it arrived; the caret stays at 3.
    clickThroughWindow(editor().viewport(), QPoint(2, 2));
    QCOMPARE(editor().getAllText(), u"abc"_qs);
    QCOMPARE(editor().textCursor().position(), 3);

    clickThroughWindow(dialog->control<QPushButton>("textAreaOk"));
    // The result has cols 7 and only the one "ab" line left after the delete.
    QCOMPARE(editor().getAllText(),
             u"abc<textarea rows=\"10\" name=\"S1\" cols=\"7\">\r\nab\r\n</textarea>"_qs);
    clickThroughWindow(dialog->control<QPushButton>("textAreaCancel"));
    finishClosing();
    QVERIFY(!m_dialogWindow.window().findChild<ElementDialog *>());
    // With the dialogs gone the main window takes input again.
    typeInto(mainWindowHandle, "q");
    QVERIFY(editor().getAllText().endsWith(u"</textarea>q"_qs));
    clickThroughWindow(editor().viewport(), QPoint(2, 2));
    // Now the click at (2, 2) does move the caret to 0.
    QCOMPARE(editor().textCursor().position(), 0);
}

QTEST_MAIN(TestFormDialogs)
#include "tst_formdialogs.moc"
