/*
 * Runs the editing keys of a shown MainWindow over a FakePlatform, which init builds fresh and
 * cleanup tears down, so every test and data row starts from the same five-line CRLF text with the
 * caret at 2. Commands go through the window's command runner and are checked through the editor,
 * the go-to-line bar's widgets found by object name, and the status panes. The platform's answers
 * and files lists supply the replies to questions and the file name used when saving.
 */
#include "app/mainwindow.h"
#include "commands/gotolinebar.h"
#include "commands/statusbar.h"
#include "document/documentcommands.h"
#include "document/page.h"
#include "editor/markupcolours.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "router/commandnames.h"
#include "testfiles.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// The editing view's keys through the real window: go to line, the partner of a tag, and the
// language that follows the page's file and New's kind.
class TestEditingKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void goToLine_data();
    void goToLine();
    void goToLineBarGivesTheEditorItsPlaceBack();
    void oneBarUnderTheEditorAtATime();
    void ctrlBJumpsToThePartner();
    void languageFollowsThePage();

private:
    // The field is looked up by object name on every call, so it is null until a widget with that
    // name exists in the window.
    QLineEdit *lineField() const { return m_window->findChild<QLineEdit *>(u"lineNumber"_qs); }
    QString paneText(int pane) const { return m_window->statusPanes().paneText(pane); }

    // The window is given a reference to the platform, so cleanup destroys the window first and
    // the platform after it.
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<MainWindow> m_window;
};

void TestEditingKeys::init()
{
    m_platform = std::make_unique<FakePlatform>();
    m_window = std::make_unique<MainWindow>(*m_platform);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->editor().replaceAllText(u"one\r\n  two\r\nthree\r\nfour\r\nfive"_qs);
    // The caret starts at 2, inside "one", with no selection; the refused goToLine rows check that
    // it stays there.
    m_window->editor().selectRange(2, 0);
}

void TestEditingKeys::cleanup()
{
    // Any question the platform is asked while the window closes gets No as its answer.
    m_platform->answers = {Answer::No};
    m_window.reset();
    m_platform.reset();
}

void TestEditingKeys::goToLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("refused");
    QTest::newRow("first line") << u"1"_qs << 1 << false;
    QTest::newRow("a line within") << u"2"_qs << 2 << false;
    QTest::newRow("the last line") << u"5"_qs << 5 << false;
    QTest::newRow("past the end") << u"99999999"_qs << 5 << false;
    QTest::newRow("zero") << u"0"_qs << 1 << true;
    QTest::newRow("not a number") << u"abc"_qs << 1 << true;
    QTest::newRow("empty") << QString() << 1 << true;
}

void TestEditingKeys::goToLine()
{
    QFETCH(QString, typed);
    QFETCH(int, line);
    QFETCH(bool, refused);
    m_window->commands().run(Command::goToLine);
    QLineEdit *field = lineField();
    QVERIFY(field && field->isVisible());
    QCOMPARE(field->text(), u"1"_qs);
    field->selectAll();
    QTest::keyClicks(field, typed);
    // keyClicks with an empty string types nothing and would leave the selected "1" in place, so
    // the field is cleared to test an empty entry.
    if (typed.isEmpty())
        field->clear();
    QTest::keyClick(field, Qt::Key_Return);
    if (refused) {
        // The caret stays where it was and the bar says why.
        QVERIFY(field->isVisible());
        QCOMPARE(m_window->editor().selectionStart(), 2);
        QVERIFY(!m_window->findChild<QLabel *>(u"goToLineNote"_qs)->text().isEmpty());
        return;
    }
    QVERIFY(!field->isVisible());
    QCOMPARE(m_window->editor().caretLine(), line);
    QCOMPARE(m_window->editor().caretColumn(), 1);
    // The panes must follow the move, with pane 3 showing the line and pane 5 showing column 1.
    QCOMPARE(paneText(3), QString::number(line));
    QCOMPARE(paneText(5), u"1"_qs);
}

// While shown, the bar sits below the editor; Escape must hide it and give the editor back exactly
// its earlier geometry.
void TestEditingKeys::goToLineBarGivesTheEditorItsPlaceBack()
{
    const QRect before = m_window->editor().geometry();
    m_window->commands().run(Command::goToLine);
    auto &bar = m_window->goToLineBar();
    QVERIFY(bar.isVisible());
    QVERIFY(m_window->editor().geometry().bottom() < bar.geometry().top());
    QTest::keyClick(lineField(), Qt::Key_Escape);
    QVERIFY(!bar.isVisible());
    QCOMPARE(m_window->editor().geometry(), before);
}

// Opening either bar hides the other one, and find and find-and-replace both show the one find
// bar.
void TestEditingKeys::oneBarUnderTheEditorAtATime()
{
    m_window->commands().run(Command::find);
    m_window->commands().run(Command::goToLine);
    QVERIFY(m_window->goToLineBar().isVisible());
    QVERIFY(!m_window->findChild<QWidget *>(u"findBar"_qs)->isVisible());
    m_window->commands().run(Command::findAndReplace);
    QVERIFY(!m_window->goToLineBar().isVisible());
    QVERIFY(m_window->findChild<QWidget *>(u"findBar"_qs)->isVisible());
}

void TestEditingKeys::ctrlBJumpsToThePartner()
{
    SourceEditor &editor = m_window->editor();
    editor.replaceAllText(u"<div><p>x</p><br></div>"_qs);
    editor.selectRange(2, 0);
    m_window->commands().run(Command::jumpToPartner);
    // The closing "</div>" spans 17 to 22 in this text, so a landing anywhere inside it passes.
    QVERIFY2(editor.selectionStart() >= 17 && editor.selectionStart() <= 22,
             qPrintable(QString::number(editor.selectionStart())));
    m_window->commands().run(Command::jumpToPartner);
    // Jumping again must return into the opening "<div>", which spans 0 to 4.
    QVERIFY(editor.selectionStart() <= 4);
    // Nothing to jump to: the caret stays.
    editor.replaceAllText(u"<div><p>xyz</p><br></div>"_qs);
    // Position 9 falls inside "xyz", in plain text with no tag under the caret.
    editor.selectRange(9, 0);
    m_window->commands().run(Command::jumpToPartner);
    QCOMPARE(editor.selectionStart(), 9);
    QCOMPARE(editor.getAllText(), u"<div><p>xyz</p><br></div>"_qs);
}

void TestEditingKeys::languageFollowsThePage()
{
    QTemporaryDir folder;
    SourceEditor &editor = m_window->editor();
    // A fresh window starts in HTML with ASP.
    QCOMPARE(editor.markupLanguage(), MarkupLanguage::HtmlWithAsp);
    QVERIFY(writeFile(folder.filePath(u"site.css"_qs), "p { color: red }"));
    QVERIFY(m_window->documentCommands().openFile(folder.filePath(u"site.css"_qs)));
    QCOMPARE(editor.markupLanguage(), MarkupLanguage::StyleSheet);
    m_platform->answers = {Answer::No};
    m_window->commands().run(Command::newAsp);
    QCOMPARE(editor.markupLanguage(), MarkupLanguage::HtmlWithAsp);
    m_platform->answers = {Answer::No};
    m_window->commands().run(Command::newCss);
    QCOMPARE(editor.markupLanguage(), MarkupLanguage::StyleSheet);
    // Saved under an HTML name, the page is HTML again.
    m_platform->files = {folder.filePath(u"page.html"_qs)};
    m_window->commands().run(Command::save);
    QCOMPARE(editor.markupLanguage(), MarkupLanguage::HtmlWithAsp);
    // A cancelled New changes nothing.
    m_platform->answers = {Answer::Cancel};
    // The keystroke edits the page before New is cancelled.
    QTest::keyClick(&editor, Qt::Key_X);
    m_window->commands().run(Command::newCss);
    QCOMPARE(editor.markupLanguage(), MarkupLanguage::HtmlWithAsp);
}

QTEST_MAIN(TestEditingKeys)
#include "tst_editingkeys.moc"
