/*
 * Exercises the markup toolbar and the snippet menu commands on a real MainWindow. Toolbar buttons
 * must sit where toolbarPages places them and look as designed there. Inserting buttons replace
 * the editor's selection with their markup, while dialog buttons only emit commandChosen, after
 * which the router opens a single ElementDialog. recordCommandsChosen collects the emitted
 * commands in m_commandsRun and openDialogs counts the visible dialogs, so a double-click that
 * acted twice shows up as two commands or two dialogs. getAllText gives back the \r\n of
 * multi-line snippets, but caret positions count each break as one character, so expected carets
 * go through caretAfter.
 */
#include "app/mainwindow.h"
#include "dialogs/elementdialog.h"
#include "dialogtesting.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "producttexts.h"
#include "router/commandnames.h"
#include "snippets/markuptoolbar.h"
#include "snippets/snippettables.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

// What a real double-click delivers to a widget: press, release, double-click, release.
void doubleClick(QWidget *widget)
{
    // Sends the same events as a real double-click, so doubleClickActsOnce catches a button that
    // reacts both to the click and to the double-click.
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

// The caret position once the text up to it is in the editor, where a line break is one character.
int caretAfter(const QString &text)
{
    // For example, "<tr>\r\n<td>" is 10 characters long, but the caret after it sits at 9.
    return QString(text).replace(u"\r\n"_qs, u"\n"_qs).size();
}

} // namespace

class TestSnippetInsertion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void toolbarStartsOnCommonPage();
    void buttonsStandAtTheirPlaces();
    void buttonsShowTheirDesign();
    void insertingButtonReplacesSelection_data();
    void insertingButtonReplacesSelection();
    void dialogButtonRunsItsCommand_data();
    void dialogButtonRunsItsCommand();
    void doubleClickActsOnce_data();
    void doubleClickActsOnce();
    void clickLeavesFocusInEditor();
    void menuSnippetReplacesSelection_data();
    void menuSnippetReplacesSelection();
    void snippetsFollowOneAnother();

private:
    QToolButton *showButton(const QString &name, int page);
    int openDialogs() const
    {
        // Only visible dialogs count, so a dialog that exists but is hidden adds nothing.
        const QList<ElementDialog *> dialogs = m_window->findChildren<ElementDialog *>();
        return int(std::count_if(dialogs.cbegin(), dialogs.cend(),
                                 [](const ElementDialog *dialog) { return dialog->isVisible(); }));
    }

    // The commands the toolbar asks the router to run; they run all the same.
    void recordCommandsChosen()
    {
        // The connection ends with the window, which init builds anew for each test function, so
        // each test records only its own clicks.
        connect(&m_window->markupToolbar(), &MarkupToolbar::commandChosen, this,
                [this](const QString &command) { m_commandsRun << command; });
    }

    FakePlatform m_platform;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_commandsRun;
};

void TestSnippetInsertion::init()
{
    m_window = std::make_unique<MainWindow>(m_platform);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // m_commandsRun is a member that outlives each test function, so it must start empty every
    // time.
    m_commandsRun.clear();
}

void TestSnippetInsertion::cleanup()
{
    m_window.reset();
}

QToolButton *TestSnippetInsertion::showButton(const QString &name, int page)
{
    MarkupToolbar &toolbar = m_window->markupToolbar();
    toolbar.setCurrentIndex(page);
    // Lets the page switch lay out and show the buttons before their position or visibility is
    // checked.
    QApplication::processEvents();
    // findChild searches every page, so a button found here can still be hidden;
    // buttonsStandAtTheirPlaces checks isVisible for that reason.
    return toolbar.findChild<QToolButton *>(name);
}

void TestSnippetInsertion::toolbarStartsOnCommonPage()
{
    QCOMPARE(m_window->markupToolbar().currentWidget()->objectName(), u"commonPage"_qs);
}

void TestSnippetInsertion::buttonsStandAtTheirPlaces()
{
    MarkupToolbar &toolbar = m_window->markupToolbar();
    // A page's index in this list is also the index passed to setCurrentIndex.
    const auto pages = toolbarPages();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        for (const ToolbarButton &design : pages[page].buttons) {
            QToolButton *button = showButton(QString::fromLatin1(design.name), int(page));
            QVERIFY2(button, design.name);
            QVERIFY(button->isVisible());
            // In toolbar coordinates each button's top-left corner is design.left across and 27
            // down.
            QCOMPARE(button->mapTo(&toolbar, QPoint(0, 0)), QPoint(design.left, 27));
            QCOMPARE(button->size(), QSize(32, 32));
        }
    }
}

void TestSnippetInsertion::buttonsShowTheirDesign()
{
    for (const ToolbarPage &page : toolbarPages()) {
        for (const ToolbarButton &design : page.buttons) {
            const auto *button = m_window->markupToolbar().findChild<QToolButton *>(
                QLatin1StringView(design.name));
            QVERIFY2(button, design.name);
            QCOMPARE(button->text(), QString::fromUtf16(design.caption));
            QCOMPARE(button->toolTip(), QString::fromUtf16(design.tooltip));
            QCOMPARE(button->accessibleName(), QString::fromUtf16(accessibleText(design)));
            QVERIFY(!button->accessibleName().isEmpty());
            // A button has an icon exactly when its design gives a picture.
            QCOMPARE(button->icon().isNull(), design.picture == nullptr);
            // The font is checked only for designs that name a face; the other buttons keep
            // whatever font they have.
            if (design.captionFont.face) {
                QCOMPARE(button->font().family(), QString::fromUtf16(design.captionFont.face));
                QCOMPARE(button->font().pixelSize(), design.captionFont.pixelHeight);
                QCOMPARE(button->font().bold(), design.captionFont.bold);
                QCOMPARE(button->font().italic(), design.captionFont.italic);
            }
        }
    }
}

void TestSnippetInsertion::insertingButtonReplacesSelection_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("inserted");
    // Each data tag is the button's objectName, which showButton looks up through currentDataTag,
    // and the page is the toolbar page it sits on.
    QTest::newRow("tableButton") << 0 << u"<table border=\"\" align=\"\" width=\"\" height=\"\" cellspacing=\"\" cellpadding=\"\" bgcolor=\"\" bordercolor=\"\">\r\n"
            u"<tr bgcolor=\"\">\r\n"
            u"<td>\"1-1\"</td>\r\n"
            u"</tr>\r\n"
            u"</table>"_qs;
    QTest::newRow("horizontalRuleButton") << 0 << u"<hr>"_qs;
    QTest::newRow("commentButton") << 0 << u"<!--       -->"_qs;
    // boldButton and strongButton insert the same <strong></strong>, as italicButton and
    // emphasisButton both insert <em></em>.
    QTest::newRow("boldButton") << 1 << u"<strong></strong>"_qs;
    QTest::newRow("italicButton") << 1 << u"<em></em>"_qs;
    QTest::newRow("strongButton") << 1 << u"<strong></strong>"_qs;
    QTest::newRow("emphasisButton") << 1 << u"<em></em>"_qs;
    QTest::newRow("paragraphButton") << 1 << u"<p></p>"_qs;
    QTest::newRow("blockquoteButton") << 1 << u"<blockquote></blockquote>"_qs;
    QTest::newRow("preformattedButton") << 1 << u"<pre></pre>"_qs;
    QTest::newRow("heading1Button") << 1 << u"<h1></h1>"_qs;
    QTest::newRow("heading2Button") << 1 << u"<h2></h2>"_qs;
    QTest::newRow("heading3Button") << 1 << u"<h3></h3>"_qs;
    QTest::newRow("unorderedListButton") << 1 << u"<ul></ul>"_qs;
    QTest::newRow("orderedListButton") << 1 << u"<ol></ol>"_qs;
    QTest::newRow("listItemButton") << 1 << u"<li></li>"_qs;
    QTest::newRow("definitionListButton") << 1 << u"<dl></dl>"_qs;
    QTest::newRow("definitionTermButton") << 1 << u"<dt></dt>"_qs;
    QTest::newRow("definitionDescriptionButton") << 1 << u"<dd></dd>"_qs;
    QTest::newRow("radioButton") << 2 << u"<input type=\"radio\" value=\"V1\" checked name=\"R1\">"_qs;
    QTest::newRow("checkboxButton") << 2 << u"<input type=\"checkbox\" value=\"ON\" checked name=\"C1\">"_qs;
    QTest::newRow("trademarkButton") << 3 << u"&#8482;"_qs;
    QTest::newRow("registeredButton") << 3 << u"&reg;"_qs;
    QTest::newRow("copyrightButton") << 3 << u"&copy;"_qs;
    QTest::newRow("pilcrowButton") << 3 << u"&para;"_qs;
    QTest::newRow("poundButton") << 3 << u"&pound;"_qs;
    QTest::newRow("centButton") << 3 << u"&cent;"_qs;
    QTest::newRow("yenButton") << 3 << u"&yen;"_qs;
    QTest::newRow("sectionButton") << 3 << u"&sect;"_qs;
    QTest::newRow("perMilleButton") << 3 << u"&#8240;"_qs;
}

void TestSnippetInsertion::insertingButtonReplacesSelection()
{
    QFETCH(int, page);
    QFETCH(QString, inserted);
    QToolButton *button = showButton(QString::fromLatin1(QTest::currentDataTag()), page);
    QVERIFY(button);
    selectMiddleWord(m_window->editor());

    QTest::mouseClick(button, Qt::LeftButton);

    SourceEditor &editor = m_window->editor();
    QCOMPARE(editor.getAllText(), textBefore + inserted + textAfter);
    QCOMPARE(editor.textCursor().position(), caretAfter(textBefore + inserted));
    // Once the markup is in, the selection has collapsed to a plain caret.
    QCOMPARE(editor.selectionLength(), 0);
}

void TestSnippetInsertion::dialogButtonRunsItsCommand_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("command");
    // flashButton on page 0 and mediaFlashButton on page 4 run the same dialog.flash, and
    // groupBoxButton runs dialog.label.
    QTest::newRow("hyperlinkButton") << 0 << u"dialog.hyperlink"_qs;
    QTest::newRow("emailButton") << 0 << u"dialog.email"_qs;
    QTest::newRow("anchorButton") << 0 << u"dialog.anchor"_qs;
    QTest::newRow("imageButton") << 0 << u"dialog.image"_qs;
    QTest::newRow("flashButton") << 0 << u"dialog.flash"_qs;
    QTest::newRow("scriptButton") << 0 << u"dialog.script"_qs;
    QTest::newRow("dateButton") << 0 << u"dialog.date"_qs;
    QTest::newRow("formButton") << 2 << u"dialog.form"_qs;
    QTest::newRow("pushButton") << 2 << u"dialog.button"_qs;
    QTest::newRow("textFieldButton") << 2 << u"dialog.textField"_qs;
    QTest::newRow("dropDownButton") << 2 << u"dialog.dropDown"_qs;
    QTest::newRow("groupBoxButton") << 2 << u"dialog.label"_qs;
    QTest::newRow("mediaFlashButton") << 4 << u"dialog.flash"_qs;
    QTest::newRow("mediaPlayerButton") << 4 << u"dialog.media"_qs;
    QTest::newRow("backgroundMusicButton") << 4 << u"dialog.backgroundMusic"_qs;
}

void TestSnippetInsertion::dialogButtonRunsItsCommand()
{
    QFETCH(int, page);
    QFETCH(QString, command);
    recordCommandsChosen();
    QToolButton *button = showButton(QString::fromLatin1(QTest::currentDataTag()), page);
    QVERIFY(button);
    const QString textBeforeClick = m_window->editor().getAllText();

    QTest::mouseClick(button, Qt::LeftButton);

    // Exactly one command is emitted, and it is the button's own.
    QCOMPARE(m_commandsRun, QStringList{command});
    // The router ran the command: its dialog is open.
    QCOMPARE(openDialogs(), 1);
    // The click on its own leaves the editor text unchanged.
    QCOMPARE(m_window->editor().getAllText(), textBeforeClick);
}

void TestSnippetInsertion::doubleClickActsOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QStringList>("commands");
    // Inserting buttons are expected to emit no commands at all.
    QTest::newRow("insert") << u"boldButton"_qs << 1 << u"<strong></strong>"_qs << QStringList();
    QTest::newRow("special character") << u"perMilleButton"_qs << 3 << u"&#8240;"_qs << QStringList();
    QTest::newRow("dialog") << u"hyperlinkButton"_qs << 0 << QString()
                            << QStringList{u"dialog.hyperlink"_qs};
}

void TestSnippetInsertion::doubleClickActsOnce()
{
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(QString, inserted);
    QFETCH(QStringList, commands);
    recordCommandsChosen();
    QToolButton *widget = showButton(button, page);
    QVERIFY(widget);
    // From an empty editor one insertion leaves exactly the snippet, while two would show it
    // twice.
    m_window->editor().replaceAllText(QString());

    doubleClick(widget);

    QCOMPARE(m_window->editor().getAllText(), inserted);
    QCOMPARE(m_commandsRun, commands);
    // The number of open dialogs must match the commands emitted: none for the inserting buttons,
    // one for the hyperlink button.
    QCOMPARE(openDialogs(), int(commands.size()));
}

void TestSnippetInsertion::clickLeavesFocusInEditor()
{
    // The window must be active for focusWidget to report the editor at all.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->editor().setFocus();
    QToolButton *button = showButton(u"boldButton"_qs, 1);
    QVERIFY(button);

    QTest::mouseClick(button, Qt::LeftButton);

    // After the click the editor still holds the focus, so typing goes on in the text.
    QCOMPARE(QApplication::focusWidget(), &m_window->editor());
}

void TestSnippetInsertion::menuSnippetReplacesSelection_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("inserted");
    // One row per expected menu snippet, with the expected insertion being its pieces joined
    // without separators.
    for (const ExpectedSnippet &expected : expectedMenuSnippets())
        QTest::newRow(expected.name) << expected.command() << expected.pieces.join(QString());
}

void TestSnippetInsertion::menuSnippetReplacesSelection()
{
    QFETCH(QString, command);
    QFETCH(QString, inserted);
    selectMiddleWord(m_window->editor());

    m_window->commands().run(command);

    SourceEditor &editor = m_window->editor();
    QCOMPARE(editor.getAllText(), textBefore + inserted + textAfter);
    QCOMPARE(editor.textCursor().position(), caretAfter(textBefore + inserted));
}

void TestSnippetInsertion::snippetsFollowOneAnother()
{
    SourceEditor &editor = m_window->editor();
    editor.replaceAllText(QString());
    QToolButton *bold = showButton(u"boldButton"_qs, 1);
    QVERIFY(bold);

    // Each insertion goes in at the caret left by the one before: "<TD></TD>", then
    // "<strong></strong>", then "<TD></TD>" again.
    m_window->commands().run(Command::tableCellSnippet);
    QTest::mouseClick(bold, Qt::LeftButton);
    m_window->commands().run(Command::tableCellSnippet);

    QCOMPARE(editor.getAllText(), u"<TD></TD><strong></strong><TD></TD>"_qs);
}

QTEST_MAIN(TestSnippetInsertion)
#include "tst_snippetinsertion.moc"
