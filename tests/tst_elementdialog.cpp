/*
 * Tests the dialog that openElementDialog builds from a DialogDesign table of controls. Each test
 * starts with a fresh owner widget that holds a SourceEditor containing "AB" with the caret at 1.
 * It also builds a MainFileDialog over a FakePlatform, whose queued file names answer the file
 * choosers and whose request list records what each chooser was asked. The open helper supplies an
 * OK handler that counts its calls and returns the pieces "<", the path field and ">", plus
 * m_staysOpen. Tests find controls by object name, drive them with QTest, and check the editor
 * text, the caret, the field values and the recorded file requests.
 */
#include "dialogs/elementdialog.h"
#include "dialogtesting.h"
#include "document/mainfiledialog.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// The preset button's only item; presetReplacesWholeField expects a click to leave exactly this in
// the path field.
constexpr const char16_t *presetItems[] = {u"http://"};
// creationStepSelectsFirstItem expects this combo to open on index 0, so its value starts as the
// first item.
constexpr const char16_t *firstSelectedItems[] = {u"JavaScript", u"VBScript"};
// The empty middle item sits between two real ones; the "picked" row uses index 2 and expects
// "bottom".
constexpr const char16_t *startsEmptyItems[] = {u"top", u"", u"bottom"};
// Clicking row 1 in listValueIsSelectedTextOrEmpty must read back as "two".
constexpr const char16_t *listItems[] = {u"one", u"two"};
// Each entry gives kind, object name, text and geometry, then optional parent, target field and
// items. Here "pathLabel", "browse" and "preset" all target "path", which makes the label its
// buddy and lets both buttons write into it.
constexpr ControlDesign testControls[] = {
    {ControlKind::GroupBox, "frame", u"", {4, 4, 290, 150}},
    {ControlKind::Label, "pathLabel", u"Path:", {8, 8, 40, 22}, "frame", "path"},
    {ControlKind::LineEdit, "path", u"", {50, 8, 180, 22}, "frame"},
    {ControlKind::BrowseButton, "browse", u"...", {236, 8, 40, 22}, "frame", "path"},
    {ControlKind::PresetButton, "preset", u"http", {50, 34, 50, 22}, "frame", "path", presetItems},
    {ControlKind::ComboBox, "firstSelected", u"", {50, 60, 100, 22}, "frame", nullptr, firstSelectedItems},
    {ControlKind::ComboBox, "startsEmpty", u"", {160, 60, 100, 22}, "frame", nullptr, startsEmptyItems},
    {ControlKind::ListBox, "list", u"", {50, 86, 100, 60}, "frame", nullptr, listItems},
    {ControlKind::TextEdit, "body", u"", {160, 86, 120, 60}, "frame"},
    {ControlKind::OkButton, "okButton", u"OK", {150, 160, 60, 26}},
    {ControlKind::CancelButton, "cancelButton", u"Cancel", {220, 160, 60, 26}},
};

// The 300x200 size is the frame size that fixedFrameCentredOnScreen checks. The filter and entry 0
// are what every Open request in browseKeepsLastChosenName must carry.
constexpr DialogDesign testDesign = {
    "testDialog", u"Test", {300, 200},
    testControls,
    "firstSelected",
    {u"css文件|*.css|所有文件|*.*\r\n", 0},
};

// These controls have no parent frame, and the browse button still targets "path".
constexpr ControlDesign borrowingControls[] = {
    {ControlKind::LineEdit, "path", u"", {8, 8, 180, 22}},
    {ControlKind::BrowseButton, "browse", u"...", {196, 8, 40, 22}, nullptr, "path"},
};

// With borrowsMainFileDialog set and no filter given, browse uses the MainFileDialog's filter,
// entry and last file name, as browseBorrowsMainFileDialog checks.
constexpr DialogDesign borrowingDesign = {
    "borrowingDialog", u"Borrowing", {300, 100},
    borrowingControls,
    nullptr,
    {.borrowsMainFileDialog = true},
};

} // namespace

// QTest runs each private slot in turn, calling init before it and cleanup after it, so no test
// sees another's dialog or platform state.
class TestElementDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isModalAndReturnsAtOnce();
    void opensOneInstanceOnly();
    void setUpRunsForFreshInstanceOnly();
    void fixedFrameCentredOnScreen();
    void closingInsertsNothingAndForgetsFields_data();
    void closingInsertsNothingAndForgetsFields();
    void creationStepSelectsFirstItem();
    void comboValueIsTypedOrPickedText_data();
    void comboValueIsTypedOrPickedText();
    void listValueIsSelectedTextOrEmpty();
    void multiLineValueUsesCrLf();
    void labelNamesItsField();
    void presetReplacesWholeField();
    void browseKeepsLastChosenName();
    void browseBorrowsMainFileDialog();
    void okInsertsPiecesAndCloses_data();
    void okInsertsPiecesAndCloses();
    void quickSecondOkInsertsNothing_data();
    void quickSecondOkInsertsNothing();
    void dialogMayStayOpenAfterOk();

private:
    // Defaults to testDesign; only browseBorrowsMainFileDialog passes another design.
    ElementDialog *open(const DialogDesign &design = testDesign);
    // Looks up a dialog child by object name. findChild returns nullptr if the name or type does
    // not match, and callers dereference the result without checking.
    template<typename Control>
    Control *find(ElementDialog *dialog, const char *name)
    {
        return dialog->findChild<Control *>(QLatin1StringView(name));
    }
    SourceEditor &editor() { return *m_editor; }
    // Bundles the per-test objects, so it is only valid between init and cleanup.
    DialogContext context() { return {*m_owner, *m_editor, m_platform, *m_files}; }
    int caret() { return editor().textCursor().position(); }

    // Reassigned in init so queued files and recorded requests never carry over between tests.
    FakePlatform m_platform;
    // The framework needs no main window: a bare owner with an editor in it will do.
    std::unique_ptr<QWidget> m_owner;
    // Owned by m_owner as a Qt child, so it is deleted when m_owner is reset.
    SourceEditor *m_editor = nullptr;
    // Built over m_platform, so its choosers queue and record through the same fake as the element
    // dialog's.
    std::unique_ptr<MainFileDialog> m_files;
    // Counts handler calls; the quick-second-OK tests expect exactly 1.
    int m_okCalls = 0;
    // Returned as the second member of ElementResult; dialogMayStayOpenAfterOk sets it to keep the
    // dialog open after OK.
    bool m_staysOpen = false;
};

// The editor text "AB" with the caret at 1 makes every insertion land between A and B, which the
// expected texts below rely on.
void TestElementDialog::init()
{
    m_platform = FakePlatform();
    m_owner = std::make_unique<QWidget>();
    m_owner->resize(400, 300);
    m_editor = new SourceEditor(m_owner.get());
    m_editor->resize(m_owner->size());
    m_files = std::make_unique<MainFileDialog>(m_platform);
    m_owner->show();
    // Key clicks sent to the owner's window are dropped until the window is exposed, so
    // isModalAndReturnsAtOnce needs this wait.
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    m_editor->setFocus();
    setTextWithCaret(editor(), u"AB"_qs, 1);
    m_okCalls = 0;
    m_staysOpen = false;
}

void TestElementDialog::cleanup()
{
    // Dialogs are children of m_owner (opensOneInstanceOnly counts them there), so resetting it
    // also destroys any open dialog and the next test opens a fresh one.
    m_owner.reset();
    m_files.reset();
}

ElementDialog *TestElementDialog::open(const DialogDesign &design)
{
    // The handler ignores its QString argument. With "p\"&" typed into path, it yields the pieces
    // "<", "p\"&", ">", which the editor then receives.
    return openElementDialog(context(), design, [this](ElementDialog &dialog, const QString &) {
        ++m_okCalls;
        return ElementResult{{u"<"_qs, dialog.fieldValue("path"), u">"_qs}, m_staysOpen};
    });
}

// Key clicks go to the owner's window before, during and after the dialog. From "AB" with the
// caret at 1: 'x' gives "AxB", 'y' is blocked while the dialog is modal, and 'z' lands after x,
// giving "AxzB".
void TestElementDialog::isModalAndReturnsAtOnce()
{
    QWindow *mainWindow = m_owner->windowHandle();
    QTest::keyClick(mainWindow, 'x');
    QCOMPARE(editor().getAllText(), u"AxB"_qs);

    ElementDialog *dialog = open();
    // Reaching this line with the dialog showing means the opening did not wait for it.
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), dialog);
    QTest::keyClick(mainWindow, 'y');
    QCOMPARE(editor().getAllText(), u"AxB"_qs);

    QTest::mouseClick(find<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTest::keyClick(mainWindow, 'z');
    QCOMPARE(editor().getAllText(), u"AxzB"_qs);
}

// A second open returns the same object, restores it from minimized and keeps the typed text; only
// one ElementDialog child exists.
void TestElementDialog::opensOneInstanceOnly()
{
    ElementDialog *first = open();
    find<QLineEdit>(first, "path")->setText(u"kept"_qs);
    first->showMinimized();
    ElementDialog *second = open();
    QCOMPARE(second, first);
    QVERIFY(!(first->windowState() & Qt::WindowMinimized));
    QCOMPARE(m_owner->findChildren<ElementDialog *>().size(), 1);
    QCOMPARE(find<QLineEdit>(first, "path")->text(), u"kept"_qs);
}

// Passes an empty OK handler and a set-up callback. The callback must run once for the first open,
// not for a reopen of the live dialog, and again for the new instance after Cancel.
void TestElementDialog::setUpRunsForFreshInstanceOnly()
{
    QList<ElementDialog *> setUps;
    auto openWithSetUp = [this, &setUps] {
        return openElementDialog(context(), testDesign, {},
                                 [&setUps](ElementDialog &dialog) { setUps.append(&dialog); });
    };
    ElementDialog *first = openWithSetUp();
    QCOMPARE(setUps, QList<ElementDialog *>{first});
    QCOMPARE(openWithSetUp(), first);
    QCOMPARE(setUps.size(), 1);

    QTest::mouseClick(find<QPushButton>(first, "cancelButton"), Qt::LeftButton);
    ElementDialog *fresh = openWithSetUp();
    QCOMPARE(setUps.size(), 2);
    QCOMPARE(setUps.constLast(), fresh);
}

// The frame size is fixed because minimum equals maximum. Centring uses the primary screen, so a
// 1920x1080 screen gives a top-left of (810, 440). Only the close button may appear in the title
// bar.
void TestElementDialog::fixedFrameCentredOnScreen()
{
    ElementDialog *dialog = open();
    QCOMPARE(dialog->windowTitle(), u"Test"_qs);
    QCOMPARE(dialog->frameGeometry().size(), QSize(300, 200));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QCOMPARE(dialog->frameGeometry().topLeft(),
             QPoint((screen.width() - 300) / 2, (screen.height() - 200) / 2));
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

// The three ways to close without OK; all must behave the same.
void TestElementDialog::closingInsertsNothingAndForgetsFields_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("cancel button") << u"cancel"_qs;
    QTest::newRow("close box") << u"closeBox"_qs;
    QTest::newRow("Escape") << u"escape"_qs;
}

void TestElementDialog::closingInsertsNothingAndForgetsFields()
{
    QFETCH(QString, way);
    // The QPointer turns null once the dialog object is destroyed, so the later check shows that
    // closing destroys the dialog rather than hiding it.
    QPointer<ElementDialog> dialog = open();
    QTest::keyClicks(find<QLineEdit>(dialog, "path"), u"typed"_qs);
    QTest::keyClicks(find<QComboBox>(dialog, "startsEmpty"), u"typed"_qs);
    if (way == u"cancel")
        QTest::mouseClick(find<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    else if (way == u"closeBox")
        dialog->windowHandle()->close();
    else
        QTest::keyClick(dialog, Qt::Key_Escape);
    finishClosing();
    QVERIFY(dialog.isNull());
    QCOMPARE(m_okCalls, 0);
    QCOMPARE(editor().getAllText(), u"AB"_qs);
    QCOMPARE(caret(), 1);

    // A new instance after closing shows the design's defaults: path and startsEmpty empty,
    // firstSelected on its first item.
    ElementDialog *again = open();
    QCOMPARE(again->fieldValue("path"), QString());
    QCOMPARE(again->fieldValue("startsEmpty"), QString());
    QCOMPARE(again->fieldValue("firstSelected"), u"JavaScript"_qs);
}

void TestElementDialog::creationStepSelectsFirstItem()
{
    ElementDialog *dialog = open();
    QCOMPARE(find<QComboBox>(dialog, "firstSelected")->currentIndex(), 0);
    QCOMPARE(dialog->fieldValue("firstSelected"), u"JavaScript"_qs);
    QCOMPARE(find<QComboBox>(dialog, "startsEmpty")->currentIndex(), -1);
    QCOMPARE(dialog->fieldValue("startsEmpty"), QString());
}

// pick is passed to setCurrentIndex, so -1 clears the selection. The rows show typed text is never
// completed ("Ja"), never swapped for an item in another case on Enter, and never trimmed (" top
// ").
void TestElementDialog::comboValueIsTypedOrPickedText_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pressEnter");
    QTest::addColumn<QString>("value");
    QTest::newRow("picked") << u"startsEmpty"_qs << 2 << QString() << false << u"bottom"_qs;
    QTest::newRow("picked blank item") << u"firstSelected"_qs << -1 << QString() << false << QString();
    QTest::newRow("prefix of an item") << u"firstSelected"_qs << -1 << u"Ja"_qs << false << u"Ja"_qs;
    QTest::newRow("other case, Enter") << u"firstSelected"_qs << -1 << u"javascript"_qs << true
                                       << u"javascript"_qs;
    QTest::newRow("typed after a pick") << u"startsEmpty"_qs << 0 << u"Frame1"_qs << false
                                        << u"Frame1"_qs;
    QTest::newRow("blanks kept") << u"startsEmpty"_qs << -1 << u" top "_qs << false << u" top "_qs;
}

void TestElementDialog::comboValueIsTypedOrPickedText()
{
    QFETCH(QString, combo);
    QFETCH(int, pick);
    QFETCH(QString, typed);
    QFETCH(bool, pressEnter);
    QFETCH(QString, value);
    ElementDialog *dialog = open();
    auto *box = dialog->findChild<QComboBox *>(combo);
    box->setCurrentIndex(pick);
    if (!typed.isEmpty()) {
        // Selecting all first makes the typed text replace the picked item instead of being added
        // to it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, typed);
    }
    if (pressEnter)
        QTest::keyClick(box, Qt::Key_Return);
    // The QByteArray from toLatin1 lives until the end of the full expression, so constData stays
    // valid for the call.
    QCOMPARE(dialog->fieldValue(combo.toLatin1().constData()), value);
}

void TestElementDialog::listValueIsSelectedTextOrEmpty()
{
    ElementDialog *dialog = open();
    auto *list = find<QListWidget>(dialog, "list");
    list->setFocus();
    // With nothing selected, the list's value is an empty string.
    QCOMPARE(dialog->fieldValue("list"), QString());
    clickRow(*list, 1);
    QCOMPARE(dialog->fieldValue("list"), u"two"_qs);
    list->clearSelection();
    QCOMPARE(dialog->fieldValue("list"), QString());
}

void TestElementDialog::multiLineValueUsesCrLf()
{
    ElementDialog *dialog = open();
    auto *body = find<QPlainTextEdit>(dialog, "body");
    QTest::keyClicks(body, u"a"_qs);
    QTest::keyClick(body, Qt::Key_Return);
    QTest::keyClicks(body, u"b"_qs);
    QTest::keyClick(body, Qt::Key_Return);
    // Each Return becomes CRLF, including the trailing one, so two lines typed give "a\r\nb\r\n".
    QCOMPARE(dialog->fieldValue("body"), u"a\r\nb\r\n"_qs);
}

void TestElementDialog::labelNamesItsField()
{
    ElementDialog *dialog = open();
    auto *path = find<QLineEdit>(dialog, "path");
    // The label's target makes it the line edit's buddy, and the label text becomes the field's
    // accessible name.
    QCOMPARE(find<QLabel>(dialog, "pathLabel")->buddy(), path);
    QCOMPARE(path->accessibleName(), u"Path:"_qs);
}

void TestElementDialog::presetReplacesWholeField()
{
    ElementDialog *dialog = open();
    QTest::keyClicks(find<QLineEdit>(dialog, "path"), u"www.example.com"_qs);
    QTest::mouseClick(find<QPushButton>(dialog, "preset"), Qt::LeftButton);
    QCOMPARE(dialog->fieldValue("path"), u"http://"_qs);
}

void TestElementDialog::browseKeepsLastChosenName()
{
    ElementDialog *dialog = open();
    auto *path = find<QLineEdit>(dialog, "path");
    auto *browse = find<QPushButton>(dialog, "browse");

    // A cancel in a fresh dialog empties the field, whatever was typed.
    QTest::keyClicks(path, u"typed.css"_qs);
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(path->text(), QString());

    // Queues the name the next chooser returns.
    m_platform.files.push_back(u"/site/a.css"_qs);
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(path->text(), u"/site/a.css"_qs);
    QTest::keyClicks(path, u"x"_qs);
    QTest::mouseClick(browse, Qt::LeftButton);
    // The field goes back to the last chosen name, dropping the typed x.
    QCOMPARE(path->text(), u"/site/a.css"_qs);

    // Three browse clicks make three requests, each carrying testDesign's filter and entry 0.
    QCOMPARE(m_platform.fileRequests.size(), 3);
    for (const FileDialogRequest &request : std::as_const(m_platform.fileRequests)) {
        QCOMPARE(request.kind, FileDialogKind::Open);
        QCOMPARE(request.filter, u"css文件|*.css|所有文件|*.*\r\n"_qs);
        QCOMPARE(request.selectedEntry, 0);
    }
    // The first request after a chosen name starts from that name, not from the field text, which
    // then ended in x.
    QCOMPARE(m_platform.fileRequests[1].fileName, QString());
    QCOMPARE(m_platform.fileRequests[2].fileName, u"/site/a.css"_qs);

    // The next opening starts with an empty name again.
    QTest::mouseClick(find<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    // The chosen name belongs to the instance, so the fresh dialog's cancelled browse empties the
    // field again.
    finishClosing();
    ElementDialog *again = open();
    find<QLineEdit>(again, "path")->setText(u"typed"_qs);
    QTest::mouseClick(find<QPushButton>(again, "browse"), Qt::LeftButton);
    QCOMPARE(again->fieldValue("path"), QString());
}

void TestElementDialog::browseBorrowsMainFileDialog()
{
    MainFileDialog &mainFileDialog = *m_files;
    m_platform.files.push_back(u"/pages/index.html"_qs);
    // Gives the main file dialog a last name before the borrowing dialog browses.
    QVERIFY(mainFileDialog.showOpenFile());

    ElementDialog *dialog = open(borrowingDesign);
    QTest::mouseClick(find<QPushButton>(dialog, "browse"), Qt::LeftButton);
    QCOMPARE(dialog->fieldValue("path"), u"/pages/index.html"_qs);
    const FileDialogRequest request = m_platform.fileRequests.constLast();
    QCOMPARE(request.kind, FileDialogKind::Open);
    QCOMPARE(request.filter, QString::fromUtf16(MainFileDialog::filter));
    // Entry 1 and index.html are the main dialog's settings, not anything from borrowingDesign.
    QCOMPARE(request.selectedEntry, 1);
    QCOMPARE(request.fileName, u"/pages/index.html"_qs);

    m_platform.files.push_back(u"/pages/logo.gif"_qs);
    QTest::mouseClick(find<QPushButton>(dialog, "browse"), Qt::LeftButton);
    QCOMPARE(dialog->fieldValue("path"), u"/pages/logo.gif"_qs);
    // A borrowing browse writes its choice back, so the main dialog now holds logo.gif and the
    // OpenFile kind.
    QCOMPARE(mainFileDialog.fileName(), u"/pages/logo.gif"_qs);
    QCOMPARE(mainFileDialog.kind(), MainFileDialog::Kind::OpenFile);
}

void TestElementDialog::okInsertsPiecesAndCloses_data()
{
    QTest::addColumn<bool>("selectB");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    // The quote and ampersand go in as typed. The caret ends after ">": A, <, p, ", &, > puts it
    // at 6.
    QTest::newRow("at the caret") << false << u"A<p\"&>B"_qs << 6;
    QTest::newRow("over the selection") << true << u"A<p\"&>"_qs << 6;
}

void TestElementDialog::okInsertsPiecesAndCloses()
{
    QFETCH(bool, selectB);
    QFETCH(QString, text);
    QFETCH(int, caret);
    if (selectB) {
        QTextCursor cursor = editor().textCursor();
        // The anchor stays at the caret's 1 while the position moves to 2, so only "B" is selected
        // and the pieces replace it.
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        editor().setTextCursor(cursor);
    }
    QPointer<ElementDialog> dialog = open();
    QTest::keyClicks(find<QLineEdit>(dialog, "path"), u"p\"&"_qs);
    QTest::mouseClick(find<QPushButton>(dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(editor().getAllText(), text);
    QCOMPARE(this->caret(), caret);
    finishClosing();
    QVERIFY(dialog.isNull());
}

void TestElementDialog::quickSecondOkInsertsNothing_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("double-click") << true;
    QTest::newRow("two clicks") << false;
}

void TestElementDialog::quickSecondOkInsertsNothing()
{
    QFETCH(bool, doubleClick);
    ElementDialog *dialog = open();
    auto *ok = find<QPushButton>(dialog, "okButton");
    if (doubleClick) {
        // Through the window, as the platform delivers a real double-click.
        QTest::mouseDClick(dialog->windowHandle(), Qt::LeftButton, {},
                           ok->mapTo(dialog, ok->rect().center()));
    } else {
        ok->click();
        ok->click();
    }
    // However the second click arrives, the handler runs once; the path is empty, so "<>" is
    // inserted once.
    QCOMPARE(m_okCalls, 1);
    QCOMPARE(editor().getAllText(), u"A<>B"_qs);
}

void TestElementDialog::dialogMayStayOpenAfterOk()
{
    m_staysOpen = true;
    ElementDialog *dialog = open();
    auto *ok = find<QPushButton>(dialog, "okButton");
    ok->click();
    ok->click();
    // With m_staysOpen set, each click inserts: the second "<>" lands after the first, at caret 3,
    // giving "A<><>B".
    QVERIFY(dialog->isVisible());
    QCOMPARE(editor().getAllText(), u"A<><>B"_qs);
}

// QTEST_MAIN creates the QApplication the widgets need and runs the slots.
QTEST_MAIN(TestElementDialog)
#include "tst_elementdialog.moc"
