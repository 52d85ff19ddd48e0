/*
 * Opens each element dialog by running its command on a main window shown over a FakePlatform. It
 * checks each dialog's caption, size, modality, labels and items, and what OK, Cancel or the close
 * box leave in the source editor. init gives every test a fresh FakePlatform and window whose
 * editor holds AB with the caret at 1, so an inserted element E shows as A, E, B. typeInto and
 * pick stand in for the user's keys and clicks. Browse buttons take names queued in the fake
 * platform's files list, and each browse adds an entry to its fileRequests.
 */
#include "app/mainwindow.h"
#include "dialogs/elementdialog.h"
#include "dialogtesting.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "producttexts.h"
#include "router/commandnames.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

// The link, media, script, date, style sheet and caption dialogs, driven through the main
// window's commands as a user drives them through the menus and the toolbar.

namespace {

// Pairs of control name and text, flattened: name, text, name, text ...
using Entries = QStringList;

// Builds a QStringList from UTF-16 literals to keep the data rows short. An empty literal becomes
// an empty entry, which the weekday row needs.
QStringList texts(std::initializer_list<const char16_t *> literals)
{
    QStringList list;
    for (const char16_t *literal : literals)
        list << QString::fromUtf16(literal);
    return list;
}

} // namespace

class TestDialogWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openedByCommand_data();
    void openedByCommand();
    void labelsNameTheirFields_data();
    void labelsNameTheirFields();
    void itemsAndInitialContents_data();
    void itemsAndInitialContents();
    void okInsertsElementAtCaret_data();
    void okInsertsElementAtCaret();
    void okReplacesSelection();
    void closingInsertsNothing_data();
    void closingInsertsNothing();
    void hyperlinkPresetsReplaceUrl_data();
    void hyperlinkPresetsReplaceUrl();
    void browseFillsPathField_data();
    void browseFillsPathField();
    void imageBrowseSharesMainFileDialog();
    void badInputInsertedUnchanged_data();
    void badInputInsertedUnchanged();
    void commandTwiceOpensOneDialog();

private:
    // Runs the command on the current window and returns the dialog with that object name; callers
    // QVERIFY the result.
    ElementDialog *open(const QString &command, const QString &dialog)
    {
        return openDialogByCommand(*m_window, command, dialog);
    }
    void typeInto(QWidget *field, const QString &text);
    void pick(ElementDialog *dialog, const QString &control, const QString &item);
    SourceEditor &editor() { return m_window->editor(); }

    // init replaces this before each test, so queued files, answers and recorded requests do not
    // carry over.
    FakePlatform m_platform;
    // Owned here and reset by cleanup. That destroys the window and any dialog parented to it
    // before the next test.
    std::unique_ptr<MainWindow> m_window;
};

void TestDialogWindows::init()
{
    m_platform = FakePlatform();
    m_window = showMainWindow(m_platform);
    QVERIFY(m_window);
    // AB with the caret between A and B. Insertion tests expect A, then the element, then B;
    // closing tests expect AB with the caret still at 1.
    setTextWithCaret(editor(), u"AB"_qs, 1);
}

void TestDialogWindows::cleanup()
{
    m_window.reset();
}

void TestDialogWindows::typeInto(QWidget *field, const QString &text)
{
    // A combo's current text is selected first so the typed text replaces it. In the typed target
    // row, mainFrame replaces _top this way.
    if (auto *combo = qobject_cast<QComboBox *>(field))
        combo->lineEdit()->selectAll();
    // Each newline becomes a Return key between lines, so Dim a\na = 1 arrives as two lines in the
    // script body.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(field, Qt::Key_Return);
        for (QChar c : lines[i]) {
            // keyClicks knows only ASCII; other characters arrive as the text of a key press.
            if (c.unicode() < 0x80)
                QTest::keyClick(field, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// As the user picks: a combo item through the keyboard, a list item with the mouse.
void TestDialogWindows::pick(ElementDialog *dialog, const QString &control, const QString &item)
{
    if (auto *combo = dialog->findChild<QComboBox *>(control)) {
        // Exact, case-sensitive match. If the item is absent, index is -1: the loop then runs to
        // the last item and the QCOMPARE fails.
        const int index = combo->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
        combo->setFocus();
        // Home moves to item 0, then Down steps one item at a time until the index or the last
        // item is reached.
        QTest::keyClick(combo, Qt::Key_Home);
        while (combo->currentIndex() != index && combo->currentIndex() < combo->count() - 1)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), index);
    } else if (auto *list = dialog->findChild<QListWidget *>(control)) {
        const QList<QListWidgetItem *> found = list->findItems(item, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        // The first exact match is clicked; a missing item has already failed the QVERIFY above.
        clickRow(*list, list->row(found.first()));
    } else {
        // A name matching neither a combo nor a list fails the test, with the control name as the
        // message.
        QFAIL(qPrintable(control));
    }
}

void TestDialogWindows::openedByCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::newRow("hyperlink") << QString(Command::hyperlinkDialog) << u"hyperlinkDialog"_qs << u"超连接"_qs << QSize(380, 250);
    QTest::newRow("e-mail") << QString(Command::emailDialog) << u"emailLinkDialog"_qs << u"E-mail连接"_qs << QSize(380, 161);
    QTest::newRow("anchor") << QString(Command::anchorDialog) << u"anchorDialog"_qs << u"命名标记"_qs << QSize(380, 107);
    QTest::newRow("image") << QString(Command::imageDialog) << u"imageDialog"_qs << u"图片设置"_qs << QSize(380, 230);
    QTest::newRow("flash") << QString(Command::flashDialog) << u"flashDialog"_qs << u"flash元素"_qs << QSize(382, 118);
    QTest::newRow("media") << QString(Command::mediaDialog) << u"mediaDialog"_qs << u"插入的mp媒体"_qs << QSize(380, 202);
    QTest::newRow("background music") << QString(Command::backgroundMusicDialog) << u"backgroundMusicDialog"_qs
                                      << u"背景音乐"_qs << QSize(380, 208);
    QTest::newRow("script") << QString(Command::scriptDialog) << u"scriptDialog"_qs << u"脚本设置"_qs << QSize(380, 316);
    QTest::newRow("date") << QString(Command::dateDialog) << u"dateDialog"_qs << u"日期"_qs << QSize(297, 244);
    QTest::newRow("style sheet") << QString(Command::stylesheetLinkDialog) << u"stylesheetLinkDialog"_qs
                                 << u"加入已有的css"_qs << QSize(380, 120);
    QTest::newRow("caption") << QString(Command::captionDialog) << u"captionDialog"_qs << u"标题"_qs << QSize(380, 141);
}

void TestDialogWindows::openedByCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    ElementDialog *opened = open(command, dialog);
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), caption);
    // frameGeometry includes the window frame, so these are outer sizes.
    QCOMPARE(opened->frameGeometry().size(), size);
    // The dialog must be the application's modal window while it is open.
    QCOMPARE(QGuiApplication::modalWindow(), opened->windowHandle());
    QCOMPARE(opened->findChild<QPushButton *>(u"okButton"_qs)->text(), u"确定"_qs);
    QCOMPARE(opened->findChild<QPushButton *>(u"cancelButton"_qs)->text(), u"取消"_qs);
    // Every control lies inside the window.
    for (QWidget *control : opened->findChildren<QWidget *>()) {
        // Only visible widgets whose direct parent is the dialog are checked. A nested widget's
        // geometry is relative to its own parent, and a separate window is not laid out inside the
        // dialog.
        if (control->isWindow() || !control->isVisibleTo(opened) || control->parentWidget() != opened)
            continue;
        QVERIFY2(opened->rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
}

void TestDialogWindows::labelsNameTheirFields_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    // Wraps newRow so each row fits on one line, turning the UTF-16 literals into QStrings.
    auto row = [](const char *name, const char16_t *command, const char16_t *dialog,
                  const char16_t *field, const char16_t *label) {
        QTest::newRow(name) << QString::fromUtf16(command) << QString::fromUtf16(dialog)
                            << QString::fromUtf16(field) << QString::fromUtf16(label);
    };
    row("hyperlink url", u"dialog.hyperlink", u"hyperlinkDialog", u"hyperlinkUrl", u"URL：");
    row("hyperlink title", u"dialog.hyperlink", u"hyperlinkDialog", u"hyperlinkTitle", u"标题：");
    row("hyperlink target", u"dialog.hyperlink", u"hyperlinkDialog", u"hyperlinkTarget", u"目标：");
    // The e-mail labels do not match the roles of their fields.
    row("e-mail address", u"dialog.email", u"emailLinkDialog", u"emailAddress", u"文本：");
    row("e-mail subject", u"dialog.email", u"emailLinkDialog", u"emailSubject", u"E-mail：");
    row("anchor", u"dialog.anchor", u"anchorDialog", u"anchorName", u"标记：");
    row("image path", u"dialog.image", u"imageDialog", u"imagePath", u"图片位置：");
    row("image width", u"dialog.image", u"imageDialog", u"imageWidth", u"宽度：");
    row("image height", u"dialog.image", u"imageDialog", u"imageHeight", u"高度：");
    row("image align", u"dialog.image", u"imageDialog", u"imageAlign", u"文本环绕：");
    row("image border", u"dialog.image", u"imageDialog", u"imageBorder", u"边框：");
    row("image alt", u"dialog.image", u"imageDialog", u"imageAlt", u"ALT：");
    row("image map", u"dialog.image", u"imageDialog", u"imageMapName", u"地图名称：");
    row("flash", u"dialog.flash", u"flashDialog", u"flashPath", u"flash:");
    row("media path", u"dialog.media", u"mediaDialog", u"mediaPath", u"视频文件路径：");
    // The media size labels are the reverse of their roles.
    row("media width", u"dialog.media", u"mediaDialog", u"mediaWidth", u"高度：");
    row("media height", u"dialog.media", u"mediaDialog", u"mediaHeight", u"宽度：");
    row("music path", u"dialog.backgroundMusic", u"backgroundMusicDialog", u"musicPath", u"媒体路径：");
    row("music loop", u"dialog.backgroundMusic", u"backgroundMusicDialog", u"musicLoop", u"播放次数：");
    row("script language", u"dialog.script", u"scriptDialog", u"scriptLanguage", u"语言：");
    row("script body", u"dialog.script", u"scriptDialog", u"scriptBody", u"内容：");
    row("date weekday", u"dialog.date", u"dateDialog", u"dateWeekday", u"星期格式：");
    row("date format", u"dialog.date", u"dateDialog", u"dateFormat", u"日期格式：");
    row("style sheet", u"dialog.stylesheetLink", u"stylesheetLinkDialog", u"stylesheetPath", u"css:");
    row("caption", u"dialog.caption", u"captionDialog", u"captionText", u"标题：");
}

void TestDialogWindows::labelsNameTheirFields()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, label);
    ElementDialog *opened = open(command, dialog);
    QVERIFY(opened);
    auto *control = opened->findChild<QWidget *>(field);
    QVERIFY(control);
    QCOMPARE(control->accessibleName(), label);
    // Each label is found by appending Label to its field's object name, and must have the field
    // as its buddy.
    auto *labelWidget = opened->findChild<QLabel *>(field + u"Label"_qs);
    QVERIFY(labelWidget);
    QCOMPARE(labelWidget->buddy(), control);
}

void TestDialogWindows::itemsAndInitialContents_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("initialValue");
    QTest::newRow("hyperlink target") << QString(Command::hyperlinkDialog) << u"hyperlinkDialog"_qs << u"hyperlinkTarget"_qs
        << texts({u"_top", u"_self", u"_blank", u"_parent"}) << u"_top"_qs;
    QTest::newRow("image align") << QString(Command::imageDialog) << u"imageDialog"_qs << u"imageAlign"_qs
        << texts({u"top", u"middle", u"bottom"}) << QString();
    QTest::newRow("script language") << QString(Command::scriptDialog) << u"scriptDialog"_qs << u"scriptLanguage"_qs
        << texts({u"JavaScript", u"JavaScript1.1", u"JavaScript1.2", u"VBScript"}) << u"JavaScript"_qs;
    // Two empty entries end the weekday list; picking one gives an empty weekday, as the date
    // blank weekday row shows.
    QTest::newRow("date weekday") << QString(Command::dateDialog) << u"dateDialog"_qs << u"dateWeekday"_qs
        << texts({u"星期二", u"星期二,", u"sunday", u"sunday,", u"", u""}) << u"星期二"_qs;
    QTest::newRow("date format") << QString(Command::dateDialog) << u"dateDialog"_qs << u"dateFormat"_qs
        << texts({u"2005-05-31", u"05/31/05", u"5/31/05", u"05.31.05", u"05.31.2005", u"05-31-2005", u"2005/05/31", u"2005年05月31日", u"31/05/05"})
        << QString();
    // The music hint is a label rather than a list, so its row expects no items and an empty
    // value.
    QTest::newRow("music hint") << QString(Command::backgroundMusicDialog) << u"backgroundMusicDialog"_qs
        << u"musicHint"_qs << QStringList{} << QString();
}

void TestDialogWindows::itemsAndInitialContents()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QStringList, items);
    QFETCH(QString, initialValue);
    ElementDialog *opened = open(command, dialog);
    QVERIFY(opened);
    QStringList shown;
    if (auto *combo = opened->findChild<QComboBox *>(control)) {
        // Combos must be editable, because typed rows enter text that is not among the items.
        QVERIFY(combo->isEditable());
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
    } else if (auto *list = opened->findChild<QListWidget *>(control)) {
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
    } else {
        // Neither combo nor list: the hint path checks the hint label's text and its caption
        // label's text. shown stays empty and matches the empty items.
        QCOMPARE(opened->findChild<QLabel *>(u"musicHintLabel"_qs)->text(), u"提示："_qs);
        QCOMPARE(opened->findChild<QLabel *>(control)->text(), u"循环播放请输入 -1"_qs);
    }
    QCOMPARE(shown, items);
    // fieldValue takes a const char* name, so the QString name is converted to Latin-1 first.
    QCOMPARE(opened->fieldValue(control.toLatin1().constData()), initialValue);
}

void TestDialogWindows::okInsertsElementAtCaret_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<Entries>("typed");
    QTest::addColumn<Entries>("picked");
    QTest::addColumn<QString>("element");

    // Untouched, the hyperlink keeps the target combo's initial _top, and a space follows the
    // element.
    QTest::newRow("hyperlink untouched") << QString(Command::hyperlinkDialog) << u"hyperlinkDialog"_qs
        << Entries{} << Entries{}
        << u"<a href=\"\" title=\"\" target=\"_top\"></a> "_qs;
    QTest::newRow("hyperlink filled") << QString(Command::hyperlinkDialog) << u"hyperlinkDialog"_qs
        << Entries{u"hyperlinkUrl"_qs, u"http://yz.example/a.html"_qs, u"hyperlinkTitle"_qs, u"首页"_qs}
        << Entries{u"hyperlinkTarget"_qs, u"_blank"_qs}
        << u"<a href=\"http://yz.example/a.html\" title=\"首页\" target=\"_blank\"></a> "_qs;
    QTest::newRow("hyperlink typed target") << QString(Command::hyperlinkDialog) << u"hyperlinkDialog"_qs
        << Entries{u"hyperlinkTarget"_qs, u"mainFrame"_qs} << Entries{}
        << u"<a href=\"\" title=\"\" target=\"mainFrame\"></a> "_qs;
    // Address and subject go into the mailto URL as typed, without escaping, even when non-ASCII.
    QTest::newRow("e-mail") << QString(Command::emailDialog) << u"emailLinkDialog"_qs
        << Entries{u"emailAddress"_qs, u"yz@example.com"_qs, u"emailSubject"_qs, u"问候"_qs} << Entries{}
        << u"<a href=\"mailto:yz@example.com?subject=问候\"></a>"_qs;
    QTest::newRow("e-mail untouched") << QString(Command::emailDialog) << u"emailLinkDialog"_qs << Entries{}
        << Entries{} << u"<a href=\"mailto:?subject=\"></a>"_qs;
    QTest::newRow("anchor") << QString(Command::anchorDialog) << u"anchorDialog"_qs
        << Entries{u"anchorName"_qs, u"top"_qs} << Entries{} << u"<a name=\"top\"></a>"_qs;
    // Empty fields still produce every attribute. usemap and map name take the map name unquoted,
    // and a fixed rect area follows.
    QTest::newRow("image untouched") << QString(Command::imageDialog) << u"imageDialog"_qs << Entries{} << Entries{}
        << u"<img src=\"\" width=\"\" height=\"\" align=\"\" border=\"\" alt=\"\" usemap=#>\r\n"
           u"<map name=>\r\n<area shape=\"rect\" coords=\"0,0,16,16\" href=\"#\">\r\n</map>"_qs;
    QTest::newRow("image filled") << QString(Command::imageDialog) << u"imageDialog"_qs
        << Entries{u"imagePath"_qs, u"images\\logo.gif"_qs, u"imageWidth"_qs, u"88"_qs,
                   u"imageHeight"_qs, u"31"_qs, u"imageBorder"_qs, u"0"_qs, u"imageAlt"_qs, u"标志"_qs,
                   u"imageMapName"_qs, u"m1"_qs}
        << Entries{u"imageAlign"_qs, u"middle"_qs}
        << u"<img src=\"images\\logo.gif\" width=\"88\" height=\"31\" align=\"middle\" border=\"0\" alt=\"标志\" usemap=#m1>\r\n"
           u"<map name=m1>\r\n<area shape=\"rect\" coords=\"0,0,16,16\" href=\"#\">\r\n</map>"_qs;
    QTest::newRow("image typed align") << QString(Command::imageDialog) << u"imageDialog"_qs
        << Entries{u"imageAlign"_qs, u"Left"_qs} << Entries{}
        << u"<img src=\"\" width=\"\" height=\"\" align=\"Left\" border=\"\" alt=\"\" usemap=#>\r\n"
           u"<map name=>\r\n<area shape=\"rect\" coords=\"0,0,16,16\" href=\"#\">\r\n</map>"_qs;
    // The expected text is the flashElementPieces for the path, joined with nothing between them.
    QTest::newRow("flash") << QString(Command::flashDialog) << u"flashDialog"_qs
        << Entries{u"flashPath"_qs, u"D:\\flash\\a.swf"_qs} << Entries{}
        << flashElementPieces(u"D:\\flash\\a.swf"_qs).join(QString());
    // Width and height are written unquoted.
    QTest::newRow("media sizes") << QString(Command::mediaDialog) << u"mediaDialog"_qs
        << Entries{u"mediaPath"_qs, u"v.wmv"_qs, u"mediaWidth"_qs, u"100"_qs, u"mediaHeight"_qs, u"200"_qs}
        << Entries{} << u"<embed src=\"v.wmv\" width=100 height=200></embed>"_qs;
    QTest::newRow("background music") << QString(Command::backgroundMusicDialog) << u"backgroundMusicDialog"_qs
        << Entries{u"musicPath"_qs, u"a.mid"_qs, u"musicLoop"_qs, u"-1"_qs} << Entries{}
        << u"<bgsound src=\"a.mid\" loop=-1>"_qs;
    QTest::newRow("background music untouched") << QString(Command::backgroundMusicDialog)
        << u"backgroundMusicDialog"_qs << Entries{} << Entries{} << u"<bgsound src=\"\" loop=>"_qs;
    // With the form untouched, JavaScript from the language combo fills both attributes, and an
    // empty body sits between CRLF line breaks.
    QTest::newRow("script untouched") << QString(Command::scriptDialog) << u"scriptDialog"_qs << Entries{}
        << Entries{} << u"<script language=\"JavaScript\" type=\"text/JavaScript\">\r\n"_qs u"\r\n</script>";
    // The LF typed between the lines is written as CRLF: Dim a\na = 1 becomes Dim a\r\na = 1.
    QTest::newRow("VBScript two lines") << QString(Command::scriptDialog) << u"scriptDialog"_qs
        << Entries{u"scriptBody"_qs, u"Dim a\na = 1"_qs} << Entries{u"scriptLanguage"_qs, u"VBScript"_qs}
        << u"<script language=\"VBScript\" type=\"text/VBScript\">\r\n"_qs u"Dim a\r\na = 1\r\n</script>";
    // Typing a language not in the list, here lower-case javascript, expects nothing inserted. The
    // editor stays AB and the caret stays at 1 + 0 = 1.
    QTest::newRow("script unknown language") << QString(Command::scriptDialog) << u"scriptDialog"_qs
        << Entries{u"scriptLanguage"_qs, u"javascript"_qs, u"scriptBody"_qs, u"x"_qs} << Entries{}
        << QString();
    // Untouched, the date gives the initial weekday, a space and an empty format.
    QTest::newRow("date untouched") << QString(Command::dateDialog) << u"dateDialog"_qs << Entries{} << Entries{}
        << u"星期二"_qs u" ";
    QTest::newRow("date sunday,") << QString(Command::dateDialog) << u"dateDialog"_qs << Entries{}
        << Entries{u"dateWeekday"_qs, u"sunday,"_qs, u"dateFormat"_qs, u"05/31/05"_qs}
        << u"sunday, 05/31/05"_qs;
    // A blank weekday still keeps the separating space before the date.
    QTest::newRow("date blank weekday") << QString(Command::dateDialog) << u"dateDialog"_qs << Entries{}
        << Entries{u"dateWeekday"_qs, QString(), u"dateFormat"_qs, u"2005年05月31日"_qs} << u" " u"2005年05月31日"_qs;
    QTest::newRow("style sheet") << QString(Command::stylesheetLinkDialog) << u"stylesheetLinkDialog"_qs
        << Entries{u"stylesheetPath"_qs, u"css\\main.css"_qs} << Entries{}
        << u"<link rel=\"stylesheet\" href=\"css\\main.css\" type=\"text/css\" />"_qs;
    // The caption text is quoted inside the tag, even when it is empty.
    QTest::newRow("caption untouched") << QString(Command::captionDialog) << u"captionDialog"_qs << Entries{}
        << Entries{} << u"<caption>\"\"</caption>"_qs;
    QTest::newRow("caption") << QString(Command::captionDialog) << u"captionDialog"_qs
        << Entries{u"captionText"_qs, u"销售表"_qs} << Entries{} << u"<caption>\"销售表\"</caption>"_qs;
}

void TestDialogWindows::okInsertsElementAtCaret()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(Entries, typed);
    QFETCH(Entries, picked);
    QFETCH(QString, element);
    QPointer<ElementDialog> opened = open(command, dialog);
    QVERIFY(opened);
    // Picks run before typing. The i + 1 < size bound skips a trailing name without a text.
    for (qsizetype i = 0; i + 1 < picked.size(); i += 2)
        pick(opened, picked[i], picked[i + 1]);
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2) {
        QWidget *field = opened->findChild<QWidget *>(typed[i]);
        QVERIFY2(field, qPrintable(typed[i]));
        typeInto(field, typed[i + 1]);
    }
    QTest::mouseClick(opened->findChild<QPushButton *>(u"okButton"_qs), Qt::LeftButton);
    QCOMPARE(editor().getAllText(), u"A"_qs + element + u"B"_qs);
    // The caret must sit just after the element. The expected position is measured on the element
    // passed through withUnixLineBreaks, not on its raw length.
    QCOMPARE(editor().textCursor().position(), 1 + SourceEditor::withUnixLineBreaks(element).size());
    finishClosing();
    // A QPointer becomes null once its object is deleted, so OK must destroy the dialog, not just
    // hide it.
    QVERIFY(opened.isNull());
    QCOMPARE(QGuiApplication::modalWindow(), nullptr);
}

void TestDialogWindows::okReplacesSelection()
{
    // With all of AB selected, the anchor replaces the selection instead of going in at a caret.
    editor().selectAllText();
    ElementDialog *opened = open(Command::anchorDialog, u"anchorDialog"_qs);
    typeInto(opened->findChild<QWidget *>(u"anchorName"_qs), u"n"_qs);
    QTest::mouseClick(opened->findChild<QPushButton *>(u"okButton"_qs), Qt::LeftButton);
    QCOMPARE(editor().getAllText(), u"<a name=\"n\"></a>"_qs);
}

void TestDialogWindows::closingInsertsNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::newRow("hyperlink") << QString(Command::hyperlinkDialog) << u"hyperlinkDialog"_qs << u"hyperlinkTarget"_qs;
    QTest::newRow("e-mail") << QString(Command::emailDialog) << u"emailLinkDialog"_qs << u"emailSubject"_qs;
    QTest::newRow("anchor") << QString(Command::anchorDialog) << u"anchorDialog"_qs << u"anchorName"_qs;
    QTest::newRow("image") << QString(Command::imageDialog) << u"imageDialog"_qs << u"imageAlign"_qs;
    QTest::newRow("flash") << QString(Command::flashDialog) << u"flashDialog"_qs << u"flashPath"_qs;
    QTest::newRow("media") << QString(Command::mediaDialog) << u"mediaDialog"_qs << u"mediaHeight"_qs;
    QTest::newRow("background music") << QString(Command::backgroundMusicDialog) << u"backgroundMusicDialog"_qs
                                      << u"musicLoop"_qs;
    QTest::newRow("script") << QString(Command::scriptDialog) << u"scriptDialog"_qs << u"scriptBody"_qs;
    QTest::newRow("date") << QString(Command::dateDialog) << u"dateDialog"_qs << u"dateWeekday"_qs;
    QTest::newRow("style sheet") << QString(Command::stylesheetLinkDialog) << u"stylesheetLinkDialog"_qs
                                 << u"stylesheetPath"_qs;
    QTest::newRow("caption") << QString(Command::captionDialog) << u"captionDialog"_qs << u"captionText"_qs;
}

void TestDialogWindows::closingInsertsNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    const QByteArray fieldName = field.toLatin1();
    // Each data row runs twice, once closing by Cancel and once by the window's close request,
    // each time with a newly opened dialog.
    for (const char *way : {"cancel", "close box"}) {
        QPointer<ElementDialog> opened = open(command, dialog);
        QVERIFY(opened);
        const QString initial = opened->fieldValue(fieldName.constData());
        typeInto(opened->findChild<QWidget *>(field), u"typed"_qs);
        // The typed text must change the field; otherwise the reopen check below would prove
        // nothing.
        QCOMPARE_NE(opened->fieldValue(fieldName.constData()), initial);
        if (QByteArrayView(way) == "cancel")
            QTest::mouseClick(opened->findChild<QPushButton *>(u"cancelButton"_qs), Qt::LeftButton);
        else
            opened->windowHandle()->close();
        finishClosing();
        QVERIFY2(opened.isNull(), way);
        QCOMPARE(editor().getAllText(), u"AB"_qs);
        // Neither way inserts anything, and the caret stays at 1.
        QCOMPARE(editor().textCursor().position(), 1);

        ElementDialog *again = open(command, dialog);
        QVERIFY(again);
        // A new dialog opens with the initial value again, so typed text is not carried between
        // openings.
        QCOMPARE(again->fieldValue(fieldName.constData()), initial);
        QTest::mouseClick(again->findChild<QPushButton *>(u"cancelButton"_qs), Qt::LeftButton);
        finishClosing();
    }
}

void TestDialogWindows::hyperlinkPresetsReplaceUrl_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("url");
    QTest::newRow("http") << u"hyperlinkHttp"_qs << u"http"_qs << u"http://"_qs;
    QTest::newRow("https") << u"hyperlinkHttps"_qs << u"https"_qs << u"https://"_qs;
    QTest::newRow("ftp") << u"hyperlinkFtp"_qs << u"ftp"_qs << u"ftp://"_qs;
    QTest::newRow("mailto") << u"hyperlinkMailto"_qs << u"mailto"_qs << u"mailto:"_qs;
}

void TestDialogWindows::hyperlinkPresetsReplaceUrl()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, url);
    ElementDialog *opened = open(Command::hyperlinkDialog, u"hyperlinkDialog"_qs);
    typeInto(opened->findChild<QWidget *>(u"hyperlinkUrl"_qs), u"www.example.com"_qs);
    auto *preset = opened->findChild<QPushButton *>(button);
    QCOMPARE(preset->text(), caption);
    QTest::mouseClick(preset, Qt::LeftButton);
    QCOMPARE(opened->fieldValue("hyperlinkUrl"), url);
}

void TestDialogWindows::browseFillsPathField_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("browse");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("filter");
    QTest::newRow("hyperlink") << QString(Command::hyperlinkDialog) << u"hyperlinkDialog"_qs << u"hyperlinkBrowse"_qs
                               << u"hyperlinkUrl"_qs << QString();
    QTest::newRow("flash") << QString(Command::flashDialog) << u"flashDialog"_qs << u"flashBrowse"_qs << u"flashPath"_qs
                           << u"flash文件|*swf|所有文件|*.*"_qs;
    QTest::newRow("media") << QString(Command::mediaDialog) << u"mediaDialog"_qs << u"mediaBrowse"_qs << u"mediaPath"_qs
                           << QString();
    QTest::newRow("background music") << QString(Command::backgroundMusicDialog) << u"backgroundMusicDialog"_qs
                                      << u"musicBrowse"_qs << u"musicPath"_qs << QString();
    QTest::newRow("style sheet") << QString(Command::stylesheetLinkDialog) << u"stylesheetLinkDialog"_qs
                                 << u"stylesheetBrowse"_qs << u"stylesheetPath"_qs << u"css文件|*.css|所有文件|*.*\r\n"_qs;
}

void TestDialogWindows::browseFillsPathField()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(QString, browse);
    QFETCH(QString, field);
    QFETCH(QString, filter);
    ElementDialog *opened = open(command, dialog);
    QVERIFY(opened);
    auto *path = opened->findChild<QLineEdit *>(field);
    auto *button = opened->findChild<QPushButton *>(browse);
    QCOMPARE(button->text(), u"..."_qs);

    typeInto(path, u"typed"_qs);
    QTest::mouseClick(button, Qt::LeftButton);
    // With no file queued, browse empties the path field and discards the typed text.
    QCOMPARE(path->text(), QString());

    m_platform.files.push_back(u"C:\\site\\a b.file"_qs);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(path->text(), u"C:\\site\\a b.file"_qs);
    typeInto(path, u"x"_qs);
    QTest::mouseClick(button, Qt::LeftButton);
    // The third press still ends with the queued path, and that request was given the path as its
    // fileName.
    QCOMPARE(path->text(), u"C:\\site\\a b.file"_qs);

    // Three presses give three requests; the first is an Open request with this dialog's own
    // filter, entry 0 and no name.
    QCOMPARE(m_platform.fileRequests.size(), 3);
    QCOMPARE(m_platform.fileRequests[0].kind, FileDialogKind::Open);
    QCOMPARE(m_platform.fileRequests[0].filter, filter);
    QCOMPARE(m_platform.fileRequests[0].selectedEntry, 0);
    QCOMPARE(m_platform.fileRequests[0].fileName, QString());
    QCOMPARE(m_platform.fileRequests[2].fileName, u"C:\\site\\a b.file"_qs);
    // These browses leave the main file dialog's name empty, unlike the image browse below.
    QCOMPARE(m_window->mainFileDialog().fileName(), QString());
}

void TestDialogWindows::imageBrowseSharesMainFileDialog()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString page = folder.filePath(u"page.html"_qs);
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<p>\r\n");
    file.close();
    // The page is opened through the open command first, with No queued as the platform's answer.
    // That gives the main file dialog the page's path.
    m_platform.answers.push_back(Answer::No);
    m_platform.files.push_back(page);
    m_window->commands().run(Command::open);
    QCOMPARE(editor().getAllText(), u"<p>\r\n"_qs);

    ElementDialog *opened = open(Command::imageDialog, u"imageDialog"_qs);
    auto *browse = opened->findChild<QPushButton *>(u"imageBrowse"_qs);
    QCOMPARE(browse->text(), u"..."_qs);
    typeInto(opened->findChild<QWidget *>(u"imagePath"_qs), u"typed.gif"_qs);
    QTest::mouseClick(browse, Qt::LeftButton);
    // Browse with no file queued yields the page path. The image browse goes through the main file
    // dialog, using its name, its filter and entry 1.
    QCOMPARE(opened->fieldValue("imagePath"), page);
    const FileDialogRequest request = m_platform.fileRequests.constLast();
    QCOMPARE(request.kind, FileDialogKind::Open);
    QCOMPARE(request.filter, QString::fromUtf16(MainFileDialog::filter));
    QCOMPARE(request.selectedEntry, 1);

    m_platform.files.push_back(u"/pictures/logo.gif"_qs);
    QTest::mouseClick(browse, Qt::LeftButton);
    QCOMPARE(opened->fieldValue("imagePath"), u"/pictures/logo.gif"_qs);
    QTest::mouseClick(opened->findChild<QPushButton *>(u"cancelButton"_qs), Qt::LeftButton);
    finishClosing();
    // Cancel closes the image dialog, but the main file dialog keeps the browsed name.
    QCOMPARE(m_window->mainFileDialog().fileName(), u"/pictures/logo.gif"_qs);

    // A later opening finds the same name after a cancelled browse.
    ElementDialog *again = open(Command::imageDialog, u"imageDialog"_qs);
    QTest::mouseClick(again->findChild<QPushButton *>(u"imageBrowse"_qs), Qt::LeftButton);
    QCOMPARE(again->fieldValue("imagePath"), u"/pictures/logo.gif"_qs);
}

void TestDialogWindows::badInputInsertedUnchanged_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // Repeats quotes, markup characters, a backslash, a non-ASCII character and an apostrophe,
    // then cuts the result to exactly 10 000 characters.
    QString long10k;
    while (long10k.size() < 10000)
        long10k += u"\"<&>\\汉'"_qs;
    long10k.truncate(10000);
    QTest::newRow("10 000 characters in a URL") << QString(Command::hyperlinkDialog) << u"hyperlinkDialog"_qs
        << u"hyperlinkUrl"_qs << long10k << u"<a href=\""_qs << u"\" title=\"\" target=\"_top\"></a> "_qs;
    QTest::newRow("10 000 characters as a width") << QString(Command::mediaDialog) << u"mediaDialog"_qs
        << u"mediaWidth"_qs << long10k << u"<embed src=\"\" width="_qs << u" height=></embed>"_qs;
    // The paste does not replace the weekday combo's initial text. The expected element is that
    // text, then the pasted string, then the space.
    QTest::newRow("10 000 characters as a weekday") << QString(Command::dateDialog) << u"dateDialog"_qs
        << u"dateWeekday"_qs << long10k << u"星期二"_qs << u" "_qs;
    // The pasted CRLF is expected unchanged inside the caption.
    QTest::newRow("line break pasted into a caption") << QString(Command::captionDialog) << u"captionDialog"_qs
        << u"captionText"_qs << u"one\r\ntwo"_qs << u"<caption>\""_qs << u"\"</caption>"_qs;
    // Markup and escapes in the script body are written verbatim, not escaped.
    QTest::newRow("markup in a script body") << QString(Command::scriptDialog) << u"scriptDialog"_qs
        << u"scriptBody"_qs << u"</script><b>&amp;\"\r\n\\n"_qs << u"<script language=\"JavaScript\" type=\"text/JavaScript\">\r\n"_qs << u"\r\n</script>"_qs;
}

void TestDialogWindows::badInputInsertedUnchanged()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, before);
    QFETCH(QString, after);
    ElementDialog *opened = open(command, dialog);
    QVERIFY(opened);
    // Ctrl+V from the clipboard puts the whole string in at once instead of key by key, so
    // characters typeInto cannot send also arrive.
    QGuiApplication::clipboard()->setText(pasted);
    QWidget *control = opened->findChild<QWidget *>(field);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(opened->findChild<QPushButton *>(u"okButton"_qs), Qt::LeftButton);
    const QString element = before + pasted + after;
    QCOMPARE(editor().getAllText(), u"A"_qs + element + u"B"_qs);
}

void TestDialogWindows::commandTwiceOpensOneDialog()
{
    // Running the date command while its dialog is open leaves a single dialog child on the
    // window.
    m_window->commands().run(Command::dateDialog);
    m_window->commands().run(Command::dateDialog);
    QCOMPARE(m_window->findChildren<ElementDialog *>().size(), 1);
    ElementDialog *opened = m_window->findChild<ElementDialog *>();
    // OK is clicked directly twice, yet the editor must show one date only.
    opened->findChild<QPushButton *>(u"okButton"_qs)->click();
    opened->findChild<QPushButton *>(u"okButton"_qs)->click();
    QCOMPARE(editor().getAllText(), u"A"_qs u"星期二" u" B");
}

QTEST_MAIN(TestDialogWindows)
#include "tst_dialogwindows.moc"
