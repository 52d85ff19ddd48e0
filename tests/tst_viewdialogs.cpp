/*
 * Widget tests for the background and about dialogs opened through MainWindow commands, and for
 * FontDialog. Most tests build a MainWindow on a FakePlatform, open a dialog with
 * openDialogByCommand, and drive its named controls through clickOn or setters. They call
 * finishClosing before checking whether a QPointer to the dialog has gone null. design() checks
 * each control's exact geometry and text, and that every dialog is modal, fixed in size, deleted
 * on close and has no minimize or maximize button. The remaining tests check how the background
 * picker colours the editor, that a second open reuses the first dialog, and that
 * FontDialog::choice reflects what its widgets show.
 */
#include "app/mainwindow.h"
#include "dialogs/elementdialog.h"
#include "dialogtesting.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "platform/colourpicker.h"
#include "platform/fontdialog.h"
#include "router/commandnames.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

// Registers FontChoice so it can be used as a QTest data column.
Q_DECLARE_METATYPE(FontChoice)

namespace {

// The tests expect the chosen background to show up in the Base role of the editor's palette, so
// that is what they read.
QColor editorBackground(const MainWindow &window)
{
    return window.editor().palette().color(QPalette::Base);
}

} // namespace

class TestViewDialogs : public QObject
{
    Q_OBJECT

private slots:
    void design_data();
    void design();
    void backgroundOkWithoutPickingMakesBlackAndStaysOpen();
    void backgroundColourStaysAfterCancel();
    void backgroundPickerStartsBlackEachOpening();
    void backgroundPickerOffersNoTransparentChoice();
    void oneInstanceAtATime();
    void aboutOkCloses();
    void fontDialogReportsWhatItShows_data();
    void fontDialogReportsWhatItShows();
    void fontDialogReportsChanges();
};

// Each row names the command that opens a dialog, the dialog's object name and title, one
// control's object name, the text that control should show, and its exact geometry within the
// dialog.
void TestViewDialogs::design_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");

    const QByteArray background = "dialog.background";
    const QByteArray about = "dialog.about";
    // The frame row expects empty text because the group box's title is compared, and that title
    // is empty.
    QTest::newRow("background frame") << background << QByteArray("backgroundDialog")
        << u"背景设置"_qs << QByteArray("backgroundFrame") << QString() << QRect(3, -2, 309, 130);
    QTest::newRow("background label") << background << QByteArray("backgroundDialog")
        << u"背景设置"_qs << QByteArray("backgroundLabel") << u"编辑区背景设置："_qs
        << QRect(21, 42, 96, 56);
    // The picker starts on the black entry, matching backgroundPickerStartsBlackEachOpening.
    QTest::newRow("background picker") << background << QByteArray("backgroundDialog")
        << u"背景设置"_qs << QByteArray("backgroundColour") << u"黑色"_qs
        << QRect(125, 54, 128, 32);
    QTest::newRow("background ok") << background << QByteArray("backgroundDialog")
        << u"背景设置"_qs << QByteArray("backgroundOk") << u"确定"_qs << QRect(190, 133, 50, 25);
    QTest::newRow("background cancel") << background << QByteArray("backgroundDialog")
        << u"背景设置"_qs << QByteArray("backgroundCancel") << u"取消"_qs
        << QRect(256, 135, 50, 25);
    QTest::newRow("about name") << about << QByteArray("aboutDialog") << u"关于..."_qs
        << QByteArray("aboutName") << u"软件名称： 墨桥开发的网页开发系统"_qs
        << QRect(24, 8, 232, 32);
    QTest::newRow("about version") << about << QByteArray("aboutDialog") << u"关于..."_qs
        << QByteArray("aboutVersion") << u"软件版本：1.0"_qs << QRect(24, 40, 248, 32);
    QTest::newRow("about designer") << about << QByteArray("aboutDialog") << u"关于..."_qs
        << QByteArray("aboutDesigner") << u"软件设计： lanyue"_qs << QRect(16, 72, 248, 32);
    QTest::newRow("about features") << about << QByteArray("aboutDialog") << u"关于..."_qs
        << QByteArray("aboutFeatures") << u"功能介绍："_qs << QRect(16, 112, 344, 120);
    QTest::newRow("about description") << about << QByteArray("aboutDialog") << u"关于..."_qs
        << QByteArray("aboutDescription")
        << u"墨桥开发的网页开发系统可以建立普通网页和ASP网页。内容设有html标签，asp等标签，还有css编辑，vb,java等常用插件的直接调用和自己设计，而且还可以把自己找到的网页特效收集在本软件，方便调用，让你在网页编辑时得心应手。"_qs
        << QRect(15, 14, 320, 66);
    QTest::newRow("about thanks") << about << QByteArray("aboutDialog") << u"关于..."_qs
        << QByteArray("aboutThanks")
        << u"当然，软件也还存在许多不足，这里期待着你的提出和建议，以便本软件能更好的帮助你工作，最后感谢你使用本软件！"_qs
        << QRect(16, 78, 312, 40);
    QTest::newRow("about ok") << about << QByteArray("aboutDialog") << u"关于..."_qs
        << QByteArray("aboutOk") << u"确定"_qs << QRect(288, 24, 72, 32);
}

void TestViewDialogs::design()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, dialog);
    QFETCH(QString, caption);
    QFETCH(QByteArray, control);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);

    FakePlatform platform;
    MainWindow window(platform);
    window.show();
    ElementDialog *open = openDialogByCommand(window, command.constData(), dialog.constData());
    QVERIFY(open);
    QCOMPARE(open->windowTitle(), caption);
    QVERIFY(open->isModal());
    QVERIFY(open->testAttribute(Qt::WA_DeleteOnClose));
    // Neither the minimize hint nor the maximize hint may be set.
    QVERIFY(!(open->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(open->minimumSize(), open->maximumSize());

    QWidget *widget = open->control<QWidget>(control.constData());
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    // The text compared depends on the control's type: a label's text, a button's text, a group
    // box's title or the picker's current item. Any other widget leaves shown empty, so its row
    // must expect empty text.
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        shown = frame->title();
    else if (auto *picker = qobject_cast<ColourPicker *>(widget))
        shown = picker->currentText();
    QCOMPARE(shown, text);
}

// Ok applies the colour but does not close the dialog. With no choice made it applies black, and
// it inserts nothing into the editor.
void TestViewDialogs::backgroundOkWithoutPickingMakesBlackAndStaysOpen()
{
    FakePlatform platform;
    MainWindow window(platform);
    window.show();
    const QString textBefore = window.editor().getAllText();
    QPointer<ElementDialog> dialog =
        openDialogByCommand(window, Command::backgroundDialog, "backgroundDialog");
    QVERIFY(dialog);

    clickOn(*dialog, "backgroundOk");
    finishClosing();

    QCOMPARE(editorBackground(window), QColor(Qt::black));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(window.editor().getAllText(), textBefore);
}

void TestViewDialogs::backgroundColourStaysAfterCancel()
{
    FakePlatform platform;
    MainWindow window(platform);
    window.show();
    QPointer<ElementDialog> dialog =
        openDialogByCommand(window, Command::backgroundDialog, "backgroundDialog");
    QVERIFY(dialog);
    auto *picker = dialog->control<ColourPicker>("backgroundColour");
    QVERIFY(picker);
    QVERIFY(picker->isVisible());
    // The picker item is looked up by its shown text, and the test fails if that text is not
    // found.
    const int red = picker->findText(u"红色"_qs);
    QVERIFY(red >= 0);
    picker->setCurrentIndex(red);
    // Changing the selection alone already changes the editor's background, to 255,168,255. Ok
    // then applies 255,0,0.
    QCOMPARE(editorBackground(window), QColor(255, 168, 255));

    clickOn(*dialog, "backgroundOk");
    QCOMPARE(editorBackground(window), QColor(255, 0, 0));
    // A custom colour applied with Ok is kept after Cancel: Cancel closes and deletes the dialog
    // but does not undo applied colours.
    picker->setColour(QColor(0x20, 0x40, 0x60));
    clickOn(*dialog, "backgroundOk");
    clickOn(*dialog, "backgroundCancel");
    finishClosing();

    QVERIFY(!dialog);
    QCOMPARE(editorBackground(window), QColor(0x20, 0x40, 0x60));
}

// A dialog that was closed is deleted, so the next open builds a new one whose picker is back on
// black.
void TestViewDialogs::backgroundPickerStartsBlackEachOpening()
{
    FakePlatform platform;
    MainWindow window(platform);
    window.show();
    ElementDialog *first = openDialogByCommand(window, Command::backgroundDialog, "backgroundDialog");
    QVERIFY(first);
    first->control<ColourPicker>("backgroundColour")->setColour(QColor(Qt::white));
    first->close();
    finishClosing();

    ElementDialog *second = openDialogByCommand(window, Command::backgroundDialog, "backgroundDialog");
    QVERIFY(second);
    QCOMPARE(second->control<ColourPicker>("backgroundColour")->colour(), QColor(Qt::black));
}

// Every picker item that carries data must hold a valid colour with full alpha.
void TestViewDialogs::backgroundPickerOffersNoTransparentChoice()
{
    FakePlatform platform;
    MainWindow window(platform);
    window.show();
    ElementDialog *dialog = openDialogByCommand(window, Command::backgroundDialog, "backgroundDialog");
    QVERIFY(dialog);
    const ColourPicker *picker = dialog->control<ColourPicker>("backgroundColour");
    for (int i = 0; i < picker->count(); ++i) {
        const QVariant colour = picker->itemData(i);
        if (!colour.isValid())
            continue; // "其他颜色..." opens the colour dialog, which has no alpha channel
        QVERIFY2(colour.value<QColor>().isValid(), qPrintable(picker->itemText(i)));
        QCOMPARE(colour.value<QColor>().alpha(), 255);
    }
}

// Opening while the dialog is still open returns the same instance, with its single picker and its
// white colour left untouched.
void TestViewDialogs::oneInstanceAtATime()
{
    FakePlatform platform;
    MainWindow window(platform);
    window.show();
    ElementDialog *first = openDialogByCommand(window, Command::backgroundDialog, "backgroundDialog");
    QVERIFY(first);
    first->control<ColourPicker>("backgroundColour")->setColour(QColor(Qt::white));

    ElementDialog *again = openDialogByCommand(window, Command::backgroundDialog, "backgroundDialog");

    QCOMPARE(again, first);
    QCOMPARE(first->findChildren<ColourPicker *>().size(), 1);
    QCOMPARE(first->control<ColourPicker>("backgroundColour")->colour(), QColor(Qt::white));
}

// Unlike the background dialog's Ok, the about dialog's Ok closes and deletes it, and it leaves
// the editor text unchanged.
void TestViewDialogs::aboutOkCloses()
{
    FakePlatform platform;
    MainWindow window(platform);
    window.show();
    const QString textBefore = window.editor().getAllText();
    QPointer<ElementDialog> dialog =
        openDialogByCommand(window, Command::aboutDialog, "aboutDialog");
    QVERIFY(dialog);

    clickOn(*dialog, "aboutOk");
    finishClosing();

    QVERIFY(!dialog);
    QCOMPARE(window.editor().getAllText(), textBefore);
}

// From the calls below, a FontChoice holds a family, a point size, a colour (invalid for
// automatic) and four flags. Clicking fontItalic sets the second flag and clicking fontStrikeOut
// sets the fourth.
void TestViewDialogs::fontDialogReportsWhatItShows_data()
{
    QTest::addColumn<FontChoice>("shown");
    QTest::newRow("automatic colour, no styles")
        << FontChoice{u"宋体"_qs, 9, QColor(), false, false, false, false};
    QTest::newRow("listed colour, all styles")
        << FontChoice{u"DejaVu Sans"_qs, 14, QColor(255, 0, 0), true, true, true, true};
    QTest::newRow("unlisted colour")
        << FontChoice{u"AR PL UKai CN"_qs, 20, QColor(0x12, 0x34, 0x56), false, true, false, true};
}

void TestViewDialogs::fontDialogReportsWhatItShows()
{
    QFETCH(FontChoice, shown);
    // With no user action, choice() must return exactly the FontChoice the dialog was built from,
    // including a colour that is not in the picker's list.
    FontDialog dialog(shown);
    QCOMPARE(dialog.choice(), shown);
}

void TestViewDialogs::fontDialogReportsChanges()
{
    FontDialog dialog(FontChoice{u"宋体"_qs, 9, QColor(), false, false, false, false});
    dialog.show();
    auto *size = dialog.findChild<QComboBox *>(u"fontSize"_qs);
    size->lineEdit()->clear();
    // The size combo box is editable, and its typed text sets the point size.
    QTest::keyClicks(size->lineEdit(), u"16"_qs);
    QTest::mouseClick(dialog.findChild<QCheckBox *>(u"fontItalic"_qs), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QCheckBox *>(u"fontStrikeOut"_qs), Qt::LeftButton);
    dialog.findChild<ColourPicker *>(u"fontColour"_qs)->setColour(QColor(0, 0, 255));

    QCOMPARE(dialog.choice(),
             (FontChoice{u"宋体"_qs, 16, QColor(0, 0, 255), false, true, false, true}));

    size->lineEdit()->clear();
    // When the size text is cleared, the point size falls back to the starting 9, not to the last
    // typed 16 or to 0.
    QCOMPARE(dialog.choice().pointSize, 9);
}

// Uses a full application, because these tests show widgets.
QTEST_MAIN(TestViewDialogs)
#include "tst_viewdialogs.moc"
