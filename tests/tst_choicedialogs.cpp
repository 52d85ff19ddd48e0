/*
 * Drives the label, button and drop-down dialogs through QtTest and checks the markup each one
 * leaves in the source editor. init opens the shared DialogTestWindow before each test and cleanup
 * closes it after. Each test opens its dialog by command through that window. The drop-down tests
 * also open the add-option window from the dialog's add button and feed it through addOption.
 * Options and values build up in two separate lists in the dialog, and OK turns both into one
 * select element. The multiple box decides whether OK closes the dialog or leaves it open for
 * another insert.
 */
#include "app/mainwindow.h"
#include "dialogs/elementdialog.h"
#include "dialogtesting.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "router/commandnames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

class TestChoiceDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void label_data();
    void label();
    void button_data();
    void button();
    void dropDownUntouchedCloses();
    void multipleStaysOpenAndInsertsTwice();
    void twoOptionsThroughTheAddWindow();
    void emptyAddAppendsEmptyEntries();
    void outOfStepDeletion();
    void deleteWithNothingSelected();
    void hundredsOfOptions();
    void inputReachesBothWindowsOnly();

private:
    // The editor of the shared window; tests read its whole text after OK to compare the inserted
    // markup.
    SourceEditor &editor() { return m_dialogWindow.editor(); }
    // Runs the command on the shared window and returns the dialog found under the given object
    // name. Callers QVERIFY the result, so a null return ends the test.
    ElementDialog *openDialog(const char *command, const char *name)
    {
        return openDialogByCommand(m_dialogWindow.window(), command, name);
    }
    // Presses the drop-down dialog's add button and returns the add window under addOptionDialog.
    // A second press brings back the same window, as twoOptionsThroughTheAddWindow checks.
    static ElementDialog *openAddOption(ElementDialog &dialog)
    {
        return openAddWindowByButton(dialog, "dropDownAdd", "addOptionDialog");
    }
    static void addOption(ElementDialog &addWindow, const QString &option, const QString &value);

    // The one window every test reaches the main window and its editor through; init and cleanup
    // open and close it around each test.
    DialogTestWindow m_dialogWindow;
};

void TestChoiceDialogs::init()
{
    // A failed open fails the test before its body runs.
    QVERIFY(m_dialogWindow.open());
}

void TestChoiceDialogs::cleanup()
{
    m_dialogWindow.close();
}

void TestChoiceDialogs::addOption(ElementDialog &addWindow, const QString &option,
                                  const QString &value)
{
    // Both fields are filled before the add press. The add window's fields are empty again after
    // each add, so repeated calls never type onto earlier text.
    QTest::keyClicks(addWindow.control<QLineEdit>("addOptionText"), option);
    QTest::keyClicks(addWindow.control<QLineEdit>("addOptionValue"), value);
    clickOn(addWindow, "addOptionAdd");
}

void TestChoiceDialogs::label_data()
{
    // typed is what the user types into the label field, and text is the whole editor content
    // expected after OK.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("untouched") << QString() << u"<label></label>"_qs;
    // Markup characters pass through unescaped: typing a<b> gives <label>a<b></label>.
    QTest::newRow("typed") << u"a<b>"_qs << u"<label>a<b></label>"_qs;
}

void TestChoiceDialogs::label()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    ElementDialog *dialog = openDialog(Command::labelDialog, "labelDialog");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"标签"_qs);
    QCOMPARE(dialog->control<QLineEdit>("labelText")->accessibleName(), u"标签："_qs);
    // keyClicks with an empty string sends no keys, which gives the untouched row.
    QTest::keyClicks(dialog->control<QLineEdit>("labelText"), typed);
    clickOn(*dialog, "labelOk");
    QCOMPARE(editor().getAllText(), text);
    // OK both inserts and hides the label dialog.
    QVERIFY(!dialog->isVisible());
}

void TestChoiceDialogs::button_data()
{
    QTest::addColumn<int>("pickedType");    // -1: leave the type box as it opens
    QTest::addColumn<QString>("typedType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Left as it opens, the type box shows button and the name is empty, giving empty name and
    // value attributes.
    QTest::newRow("untouched") << -1 << QString() << QString()
                               << u"<input type=\"button\" name=\"\" value=\"\">"_qs;
    QTest::newRow("reset picked") << 2 << QString() << u"r"_qs
                                  << u"<input type=\"reset\" name=\"r\" value=\"\">"_qs;
    // Index 3 is an item with empty text, so the element is written with type="".
    QTest::newRow("blank item picked") << 3 << QString() << u"b"_qs
                                       << u"<input type=\"\" name=\"b\" value=\"\">"_qs;
    // After the blank item is picked, the typed text is written exactly as typed, not completed to
    // a matching item.
    QTest::newRow("typed, close to an item") << 3 << u"Sub"_qs << u"b"_qs
                                             << u"<input type=\"Sub\" name=\"b\" value=\"\">"_qs;
}

void TestChoiceDialogs::button()
{
    QFETCH(int, pickedType);
    QFETCH(QString, typedType);
    QFETCH(QString, name);
    QFETCH(QString, text);
    ElementDialog *dialog = openDialog(Command::buttonDialog, "buttonDialog");
    QVERIFY(dialog);
    auto *type = dialog->control<QComboBox>("buttonType");
    // Four items, opening on button; the data rows pick by index into these.
    QCOMPARE(type->count(), 4);
    QCOMPARE(type->currentText(), u"button"_qs);
    if (pickedType >= 0)
        type->setCurrentIndex(pickedType);
    // The box is editable, so keys go to its line edit. With the blank item at index 3 picked, the
    // result is just the typed text.
    QTest::keyClicks(type->lineEdit(), typedType);
    QTest::keyClicks(dialog->control<QLineEdit>("buttonName"), name);
    clickOn(*dialog, "buttonOk");
    QCOMPARE(editor().getAllText(), text);
    QVERIFY(!dialog->isVisible());
}

void TestChoiceDialogs::dropDownUntouchedCloses()
{
    ElementDialog *dialog = openDialog(Command::dropDownDialog, "dropDownDialog");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"下拉框"_qs);
    QCOMPARE(dialog->control<QListWidget>("dropDownValues")->accessibleName(), u"指定值："_qs);
    clickOn(*dialog, "dropDownOk");
    // With no options, OK still writes a select with size 1, the default name Combo1 and only a
    // CRLF between the tags.
    QCOMPARE(editor().getAllText(), u"<select size=\"1\" name=\"Combo1\">\r\n</select>"_qs);
    QVERIFY(!dialog->isVisible());
}

void TestChoiceDialogs::multipleStaysOpenAndInsertsTwice()
{
    ElementDialog *dialog = openDialog(Command::dropDownDialog, "dropDownDialog");
    QVERIFY(dialog);
    // Ticking multiple makes OK insert while leaving the dialog and its add window open. It also
    // writes size 8 with the multiple attribute.
    QTest::mouseClick(dialog->control<QCheckBox>("dropDownMultiple"), Qt::LeftButton);
    ElementDialog *addWindow = openAddOption(*dialog);
    QVERIFY(addWindow);
    addOption(*addWindow, u"A"_qs, u"1"_qs);
    clickOn(*dialog, "dropDownOk");
    // The visibility checks come after finishClosing, so a dialog on its way out would not pass as
    // open.
    finishClosing();
    QVERIFY(dialog->isVisible());
    QVERIFY(addWindow->isVisible());
    clickOn(*dialog, "dropDownOk");
    const QString select = u"<select size=\"8\" name=\"Combo1\" multiple>\r\n"
                           "<option value=\"A\">\"1\"</option>\r\n</select>"_qs;
    // Two OK presses give the same select twice, one after the other.
    QCOMPARE(editor().getAllText(), select + select);
    // Inserting does not clear the lists; the one option stays for the next insert.
    QCOMPARE(dialog->control<QListWidget>("dropDownOptions")->count(), 1);

    // Unticked, the same dialog closes after inserting.
    QTest::mouseClick(dialog->control<QCheckBox>("dropDownMultiple"), Qt::LeftButton);
    clickOn(*dialog, "dropDownOk");
    QVERIFY(!dialog->isVisible());
    // The add window goes away together with the dialog.
    QVERIFY(!addWindow->isVisible());
}

void TestChoiceDialogs::twoOptionsThroughTheAddWindow()
{
    ElementDialog *dialog = openDialog(Command::dropDownDialog, "dropDownDialog");
    QVERIFY(dialog);
    ElementDialog *addWindow = openAddOption(*dialog);
    QVERIFY(addWindow);
    QCOMPARE(addWindow->windowTitle(), u"添加"_qs);
    auto *options = dialog->control<QListWidget>("dropDownOptions");
    auto *values = dialog->control<QListWidget>("dropDownValues");
    addOption(*addWindow, u"A"_qs, u"1"_qs);
    // After each add, both fields of the add window are empty again.
    QCOMPARE(addWindow->fieldValue("addOptionText"), QString());
    QCOMPARE(addWindow->fieldValue("addOptionValue"), QString());
    addOption(*addWindow, u"B"_qs, u"2"_qs);
    // The last added entry becomes the selection in both lists, so fieldValue reads B and 2.
    QCOMPARE(dialog->fieldValue("dropDownOptions"), u"B"_qs);
    QCOMPARE(dialog->fieldValue("dropDownValues"), u"2"_qs);
    QCOMPARE(options->count(), 2);
    QCOMPARE(values->count(), 2);

    // Pressing "添加" again brings back the same window.
    clickOn(*dialog, "dropDownAdd");
    // Counts add windows parented to the dialog; exactly one means the press reused the open
    // window.
    QCOMPARE(dialog->findChildren<ElementDialog *>(u"addOptionDialog"_qs).size(), 1);

    // Keys append to the prefilled name, so Combo1 becomes Combo1x.
    QTest::keyClicks(dialog->control<QLineEdit>("dropDownName"), u"x"_qs);
    clickOn(*dialog, "dropDownOk");
    // Each row takes the option list entry as the value attribute and the value list entry,
    // quoted, as the text. For example, A and 1 give <option value="A">"1"</option>.
    QCOMPARE(editor().getAllText(), u"<select size=\"1\" name=\"Combo1x\">\r\n"
                                     "<option value=\"A\">\"1\"</option>\r\n"
                                     "<option value=\"B\">\"2\"</option>\r\n"
                                     "</select>"_qs);
}

void TestChoiceDialogs::emptyAddAppendsEmptyEntries()
{
    ElementDialog *dialog = openDialog(Command::dropDownDialog, "dropDownDialog");
    QVERIFY(dialog);
    ElementDialog *addWindow = openAddOption(*dialog);
    QVERIFY(addWindow);
    addOption(*addWindow, u"A"_qs, u"1"_qs);
    // Pressing add with both fields empty still appends an empty entry to each list.
    clickOn(*addWindow, "addOptionAdd");
    auto *options = dialog->control<QListWidget>("dropDownOptions");
    auto *values = dialog->control<QListWidget>("dropDownValues");
    QCOMPARE(options->count(), 2);
    // The new empty entry, row 1, becomes the selection in both lists.
    QCOMPARE(options->selectedItems(), QList<QListWidgetItem *>{options->item(1)});
    QCOMPARE(values->selectedItems(), QList<QListWidgetItem *>{values->item(1)});
    clickOn(*dialog, "dropDownOk");
    // The empty pair is written as value="" with "" as its text.
    QCOMPARE(editor().getAllText(), u"<select size=\"1\" name=\"Combo1\">\r\n"
                                     "<option value=\"A\">\"1\"</option>\r\n"
                                     "<option value=\"\">\"\"</option>\r\n"
                                     "</select>"_qs);
}

void TestChoiceDialogs::outOfStepDeletion()
{
    ElementDialog *dialog = openDialog(Command::dropDownDialog, "dropDownDialog");
    QVERIFY(dialog);
    ElementDialog *addWindow = openAddOption(*dialog);
    QVERIFY(addWindow);
    addOption(*addWindow, u"A"_qs, u"1"_qs);
    addOption(*addWindow, u"B"_qs, u"2"_qs);
    addOption(*addWindow, u"C"_qs, u"3"_qs);
    auto *options = dialog->control<QListWidget>("dropDownOptions");
    auto *values = dialog->control<QListWidget>("dropDownValues");
    // Selecting in one list leaves the other's selection where it was.
    clickRow(*options, 1);
    // Clicking options row 1 selected B, yet the value list keeps its selection on 3, the last one
    // added.
    QCOMPARE(dialog->fieldValue("dropDownValues"), u"3"_qs);
    // Delete removes the selected row of each list on its own: B from the options and 3 from the
    // values. Neither list keeps a selection afterwards.
    clickOn(*dialog, "dropDownDelete");
    QVERIFY(options->selectedItems().isEmpty());
    QVERIFY(values->selectedItems().isEmpty());

    // Only the value list has a selection now.
    clickRow(*values, 0);
    // With only the value list selected, delete removes 1 from the values and nothing from the
    // options. That leaves options A, C and values 2.
    clickOn(*dialog, "dropDownDelete");
    QCOMPARE(options->count(), 2);
    QCOMPARE(values->count(), 1);
    clickOn(*dialog, "dropDownOk");
    // Rows pair by index, and where the value list is shorter the option gets empty text: A pairs
    // with 2, and C with nothing.
    QCOMPARE(editor().getAllText(), u"<select size=\"1\" name=\"Combo1\">\r\n"
                                     "<option value=\"A\">\"2\"</option>\r\n"
                                     "<option value=\"C\">\"\"</option>\r\n"
                                     "</select>"_qs);
}

void TestChoiceDialogs::deleteWithNothingSelected()
{
    ElementDialog *dialog = openDialog(Command::dropDownDialog, "dropDownDialog");
    QVERIFY(dialog);
    // Delete on empty lists does nothing and must not fail.
    clickOn(*dialog, "dropDownDelete");
    ElementDialog *addWindow = openAddOption(*dialog);
    QVERIFY(addWindow);
    addOption(*addWindow, u"A"_qs, u"1"_qs);
    // The first delete removes the just-added A and 1, which are selected; the second finds empty
    // lists.
    clickOn(*dialog, "dropDownDelete");
    clickOn(*dialog, "dropDownDelete");
    QCOMPARE(dialog->control<QListWidget>("dropDownOptions")->count(), 0);
    QCOMPARE(dialog->control<QListWidget>("dropDownValues")->count(), 0);
    clickOn(*dialog, "dropDownOk");
    QCOMPARE(editor().getAllText(), u"<select size=\"1\" name=\"Combo1\">\r\n</select>"_qs);
}

void TestChoiceDialogs::hundredsOfOptions()
{
    ElementDialog *dialog = openDialog(Command::dropDownDialog, "dropDownDialog");
    QVERIFY(dialog);
    ElementDialog *addWindow = openAddOption(*dialog);
    QVERIFY(addWindow);
    // 300 adds through one add window; the lists must hold every one.
    for (int press = 0; press < 300; ++press)
        addOption(*addWindow, u"o"_qs, u"v"_qs);
    QCOMPARE(dialog->control<QListWidget>("dropDownOptions")->count(), 300);
    // The value list's current row follows each add and ends at the last index, 299.
    QCOMPARE(dialog->control<QListWidget>("dropDownValues")->currentRow(), 299);
    clickOn(*dialog, "dropDownOk");
    // Every option has the same text and value, so the expected output is one option line repeated
    // 300 times between the tags.
    QCOMPARE(editor().getAllText(), u"<select size=\"1\" name=\"Combo1\">\r\n"_qs
                                        + u"<option value=\"o\">\"v\"</option>\r\n"_qs.repeated(300)
                                        + u"</select>"_qs);
}

void TestChoiceDialogs::inputReachesBothWindowsOnly()
{
    // The editor holds abc with the caret at the end, position 3, and has focus. Any stray key or
    // click reaching it would show in its text or caret.
    editor().replaceAllText(u"abc"_qs);
    editor().moveCursor(QTextCursor::End);
    editor().setFocus();
    ElementDialog *dialog = openDialog(Command::dropDownDialog, "dropDownDialog");
    QVERIFY(dialog);
    ElementDialog *addWindow = openAddOption(*dialog);
    QVERIFY(addWindow);

    // The add window starts in its option field and takes keys and clicks.
    QTest::keyClick(addWindow->windowHandle(), 'k');
    addWindow->control<QLineEdit>("addOptionValue")->setFocus();
    QTest::keyClick(addWindow->windowHandle(), 'v');
    // The click is sent through the add window rather than straight to the button; it must add the
    // single option k.
    clickThroughWindow(addWindow->control<QPushButton>("addOptionAdd"));
    auto *options = dialog->control<QListWidget>("dropDownOptions");
    QCOMPARE(options->count(), 1);
    QCOMPARE(options->item(0)->text(), u"k"_qs);
    // So does the dialog.
    clickThroughWindow(dialog->control<QCheckBox>("dropDownMultiple"));
    QVERIFY(dialog->isFieldChecked("dropDownMultiple"));
    dialog->control<QLineEdit>("dropDownName")->setFocus();
    // Backspace takes the last character off Combo1, leaving Combo.
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Backspace);
    QCOMPARE(dialog->fieldValue("dropDownName"), u"Combo"_qs);
    // The main window takes neither.
    QTest::keyClick(m_dialogWindow.window().windowHandle(), 'q');
    clickThroughWindow(editor().viewport(), QPoint(2, 2));
    QCOMPARE(editor().getAllText(), u"abc"_qs);
    QCOMPARE(editor().textCursor().position(), 3);

    clickThroughWindow(dialog->control<QPushButton>("dropDownOk"));
    // The element goes in at the kept caret after abc. It has size 8 and multiple from the ticked
    // box and the edited name Combo.
    QCOMPARE(editor().getAllText(), u"abc<select size=\"8\" name=\"Combo\" multiple>\r\n"
                                     "<option value=\"k\">\"v\"</option>\r\n</select>"_qs);
}

QTEST_MAIN(TestChoiceDialogs)
#include "tst_choicedialogs.moc"
