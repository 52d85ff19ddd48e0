/*
 * Drives the find bar of a fully shown main window with simulated key presses, clicks,
 * input-method commits and accessibility calls, then checks the editor's selection, the bar's note
 * and count labels, and the layout. init builds a new FakePlatform and window before each test,
 * and cleanup destroys them, so one test's text, options and typed find text cannot reach the
 * next. Widgets inside the bar are reached by object name through child. A find is checked as soon
 * as the event returns. The match count arrives later, in slices on large pages, so it is polled
 * with QTRY.
 */
#include "app/layout.h"
#include "app/mainwindow.h"
#include "commands/findbar.h"
#include "dialogtesting.h"
#include "document/documentcommands.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "snippets/referencepanel.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The find bar through the real window, driven by the keys and clicks a user gives.
class TestFindBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensUnderTheEditorAndGivesItsHeightBack();
    void keepsItsPlaceWhenTheWindowIsResized();
    void finding_data();
    void finding();
    void typingChineseThroughTheInputMethod();
    void searchesWhenTheTextIsSetInAnyWay_data();
    void searchesWhenTheTextIsSetInAnyWay();
    void optionsNarrowTheSearch();
    void selectionBecomesTheTextToFind_data();
    void selectionBecomesTheTextToFind();
    void selectionOverAShiftEnterBreakStaysOut();
    void counting_data();
    void counting();
    void countFollowsEditsAndTheLastTextTyped();
    void replaceOne();
    void replaceAllIsOneUndoStep_data();
    void replaceAllIsOneUndoStep();
    void closingLeavesNoHighlight();
    void tabGoesFromTheTextToItsReplacement();

private:
    // keyClicks sends one key event per character, so the bar searches after each character just
    // as it does for a user.
    void typeToFind(const QString &typed);
    SourceEditor &editor() const { return m_window->editor(); }
    FindBar &bar() const { return m_window->findBar(); }
    // findChild searches every descendant of the bar by object name and returns null when none
    // matches.
    template<typename T> T *child(const char *name) const
    {
        return bar().findChild<T *>(QLatin1StringView(name));
    }
    // The note label's text is empty when the last find needed no note.
    QString note() const { return child<QLabel>("findNote")->text(); }

    // Owned here and deleted in cleanup, only after the window built on it is gone.
    FakePlatform *m_platform = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

// The editor gets focus here so that the first Ctrl+F or Ctrl+H in each test reaches it as a
// user's key would.
void TestFindBar::init()
{
    m_platform = new FakePlatform;
    m_window = showMainWindow(*m_platform);
    QVERIFY(m_window);
    m_window->activateWindow();
    // The later hasFocus checks only hold once the window is active, so the test waits for that
    // first.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    editor().setFocus();
}

void TestFindBar::cleanup()
{
    // A No is queued as the platform's answer before the window is destroyed, and the window goes
    // before the platform it was shown with.
    m_platform->answers = {Answer::No};
    m_window.reset();
    delete m_platform;
}

void TestFindBar::typeToFind(const QString &typed)
{
    QTest::keyClicks(child<QLineEdit>("findText"), typed);
}

void TestFindBar::opensUnderTheEditorAndGivesItsHeightBack()
{
    // The editor's area before the bar opens is the whole space the editor and the bar must then
    // share.
    const QRect editorArea = editor().geometry();
    const int panelHeight = m_window->referencePanel().height();
    QCOMPARE(editorArea.size(), layoutMainWindow(m_window->frameGeometry().size()).editorSize);
    QVERIFY(bar().isHidden());

    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar().isVisible());
    QVERIFY(child<QLineEdit>("findText")->hasFocus());
    QVERIFY(child<QLineEdit>("replaceText")->isHidden());
    QVERIFY(!child<QCheckBox>("matchCase")->isChecked());
    QVERIFY(!child<QCheckBox>("wholeWord")->isChecked());
    const int findHeight = bar().height();
    QVERIFY(findHeight > 0);
    // The editor gives up height only at its bottom; its top, left and width stay.
    QCOMPARE(editor().geometry(), editorArea.adjusted(0, 0, 0, -findHeight));
    // QRect::bottom is top + height - 1, so a top of editorArea.bottom() - findHeight + 1 puts the
    // bar on exactly the rows the editor gave up, and the reference panel keeps its height.
    QCOMPARE(bar().geometry(), QRect(editorArea.left(), editorArea.bottom() - findHeight + 1,
                                     editorArea.width(), findHeight));
    QCOMPARE(m_window->referencePanel().height(), panelHeight);

    // Ctrl+H from the find field adds the replace row to the open bar, which grows upward: the
    // editor shrinks by the same amount and the bar's bottom stays put.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(child<QLineEdit>("replaceText")->isVisible());
    QVERIFY(bar().height() > findHeight);
    QCOMPARE(editor().height() + bar().height(), editorArea.height());
    QCOMPARE(bar().geometry().bottom(), editorArea.bottom());

    // Escape from the field closes the bar, gives the editor its full area back and returns focus
    // to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(bar().isHidden());
    QCOMPARE(editor().geometry(), editorArea);
    QVERIFY(editor().hasFocus());
}

void TestFindBar::keepsItsPlaceWhenTheWindowIsResized()
{
    QTest::keyClick(&editor(), Qt::Key_H, Qt::ControlModifier);
    // The expected editor area comes from the same layoutMainWindow function, fed the new frame
    // size.
    m_window->resize(m_window->size() + QSize(100, 80));
    const QSize area = layoutMainWindow(m_window->frameGeometry().size()).editorSize;
    // QTRY because the children only get the new size once the resize has been processed.
    QTRY_COMPARE(editor().width(), area.width());
    QCOMPARE(bar().width(), area.width());
    QCOMPARE(editor().height() + bar().height(), area.height());
    QCOMPARE(bar().y(), editor().geometry().bottom() + 1);
    // The reference panel spans the full editor area height; the bar takes its height from the
    // editor alone.
    QCOMPARE(m_window->referencePanel().height(), area.height());
}

void TestFindBar::finding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("shownNote");
    // Matches of "ab" start at 0, 5 and 10; the caret and the expected selection starts below are
    // positions in this page.
    const QString page = u"ab x ab x ab"_qs;
    // Typing searches from the caret, so a caret at 4 gives the match at 5, while a caret at 0
    // finds the match at 0 itself.
    QTest::newRow("typing finds from the caret") << page << 4 << u"ab"_qs << QStringList() << 5 << 2 << QString();
    QTest::newRow("enter finds the next") << page << 0 << u"ab"_qs << QStringList{u"Return"_qs} << 5 << 2 << QString();
    // From 0, three Returns go to 5, then 10, then round to 0, which shows the note for starting
    // again from the top.
    QTest::newRow("past the last one, round to the first")
        << page << 0 << u"ab"_qs << QStringList{u"Return"_qs, u"Return"_qs, u"Return"_qs} << 0 << 2
        << u"已从头开始查找"_qs;
    // Shift+Return from the match at 0 has nothing before it, so it wraps to 10 with the other
    // wrap note.
    QTest::newRow("shift enter goes back round the start")
        << page << 0 << u"ab"_qs << QStringList{u"Shift+Return"_qs} << 10 << 2 << u"已从末尾开始查找"_qs;
    // F3 and Shift+F3 act like Return and Shift+Return: 0, 5, 10, then back to 5.
    QTest::newRow("f3 and shift f3")
        << page << 0 << u"ab"_qs << QStringList{u"F3"_qs, u"F3"_qs, u"Shift+F3"_qs} << 5 << 2 << QString();
    // Shift+Return wraps to 10 and Return then wraps to 0, so the note shown is the one from the
    // last find.
    QTest::newRow("the note goes with the next find")
        << page << 0 << u"ab"_qs << QStringList{u"Shift+Return"_qs, u"Return"_qs} << 0 << 2 << u"已从头开始查找"_qs;
    // "ab" selects 0; once "abd" no longer matches there, the search moves on to 4.
    QTest::newRow("a typed word grows in place") << u"abc abd"_qs << 0 << u"abd"_qs << QStringList() << 4 << 3 << QString();
    // Match case starts off, so "item" finds "Item" at 2.
    QTest::newRow("case does not matter at first") << u"x Item item"_qs << 0 << u"item"_qs << QStringList() << 2 << 4 << QString();
    // With no match, the selection collapses to the caret at 4 with length 0, and the note quotes
    // the typed text.
    QTest::newRow("nothing found keeps the caret")
        << page << 4 << u"zz"_qs << QStringList{u"Return"_qs} << 4 << 0 << u"找不到“zz”"_qs;
    // In "a\nb a b" the text "a", break, "b" at 0 is not a match for "a b", so the only match is
    // at 4; F3 from there wraps back to 4 itself with the wrap note.
    QTest::newRow("a match across lines is not there")
        << u"a\nb a b"_qs << 0 << u"a b"_qs << QStringList{u"F3"_qs} << 4 << 3 << u"已从头开始查找"_qs;
}

void TestFindBar::finding()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QStringList, keys);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, shownNote);
    setTextWithCaret(editor(), text, caret);
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    typeToFind(typed);
    // Keys go to whatever holds focus, which after typing is the find field.
    for (const QString &key : std::as_const(keys))
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(key));
    QCOMPARE(editor().textCursor().selectionStart(), selectionStart);
    QCOMPARE(editor().selectionLength(), selectionLength);
    QCOMPARE(note(), shownNote);
    // No row may change the text.
    QCOMPARE(editor().plainText(), text);
}

void TestFindBar::typingChineseThroughTheInputMethod()
{
    setTextWithCaret(editor(), u"<title>网页开发系统</title>"_qs, 0);
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    // The commit arrives with no key events, so the bar must search on the text changing through
    // the commit string alone.
    QInputMethodEvent composed;
    composed.setCommitString(u"开发"_qs);
    QApplication::sendEvent(child<QLineEdit>("findText"), &composed);
    QCOMPARE(editor().textCursor().selectedText(), u"开发"_qs);
    // "<title>" takes positions 0 to 6 and two characters come before the committed text, so it
    // starts at 9.
    QCOMPARE(editor().textCursor().selectionStart(), 9);
    // The count comes later than the selection, so it is polled.
    QTRY_COMPARE(bar().matchCount(), 1);
}

void TestFindBar::searchesWhenTheTextIsSetInAnyWay_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("set by the program") << 0;
    QTest::newRow("set through the accessibility interface") << 1;
    QTest::newRow("pasted") << 2;
}

void TestFindBar::searchesWhenTheTextIsSetInAnyWay()
{
    QFETCH(int, way);
    setTextWithCaret(editor(), u"<p>one</p>\n<p>two</p>"_qs, 0);
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    QLineEdit *field = child<QLineEdit>("findText");
    // Each way changes the field's text without any key press, so the search has to follow the
    // text itself.
    switch (way) {
    case 0:
        field->setText(u"two"_qs);
        break;
    case 1: {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
        QVERIFY(accessible);
        accessible->setText(QAccessible::Value, u"two"_qs);
        break;
    }
    default:
        QGuiApplication::clipboard()->setText(u"two"_qs);
        field->paste();
        break;
    }
    QCOMPARE(editor().textCursor().selectedText(), u"two"_qs);
    // "<p>one</p>\n<p>" fills positions 0 to 13, so the only "two" starts at 14.
    QCOMPARE(editor().textCursor().selectionStart(), 14);
    QTRY_COMPARE(bar().matchCount(), 1);
}

void TestFindBar::optionsNarrowTheSearch()
{
    // Ignoring case, "item" matches at 0, 6, 13 and 18.
    setTextWithCaret(editor(), u"Items item_x ITEM item"_qs, 0);
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    typeToFind(u"item"_qs);
    QCOMPARE(editor().textCursor().selectionStart(), 0);
    QTRY_COMPARE(bar().matchCount(), 4);

    QTest::mouseClick(child<QCheckBox>("matchCase"), Qt::LeftButton);
    // With match case only 6 and 18 remain; the selection at 0 no longer matches and moves on to
    // 6.
    QCOMPARE(editor().textCursor().selectionStart(), 6);
    QTRY_COMPARE(bar().matchCount(), 2);
    QTest::mouseClick(child<QCheckBox>("wholeWord"), Qt::LeftButton);
    // Whole word drops "item_x", since the underscore continues the word, which leaves 18.
    QCOMPARE(editor().textCursor().selectionStart(), 18);
    QTRY_COMPARE(bar().matchCount(), 1);
    QTest::mouseClick(child<QCheckBox>("matchCase"), Qt::LeftButton);
    // Whole word without match case keeps "ITEM" at 13 and "item" at 18; "Items" stays out.
    QTRY_COMPARE(bar().matchCount(), 2);
    QCOMPARE(child<QLabel>("matchCount")->text(), u"共 2 处"_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return from 18 finds no later match, so it comes round to 13.
    QCOMPARE(editor().textCursor().selectionStart(), 13);

    // The choices stay as the user left them for the next opening.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(child<QCheckBox>("wholeWord")->isChecked());
    QVERIFY(!child<QCheckBox>("matchCase")->isChecked());
}

void TestFindBar::selectionBecomesTheTextToFind_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("findText");
    QTest::newRow("a word") << 8 << 13 << u"title"_qs;
    // 8 to 13 selects "title". 0 to 14 spans the line break, so the field keeps the text typed
    // earlier, as it does for an empty selection.
    QTest::newRow("more than one line stays out") << 0 << 14 << u"earlier"_qs;
    QTest::newRow("no selection keeps the text") << 3 << 3 << u"earlier"_qs;
}

void TestFindBar::selectionBecomesTheTextToFind()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, findText);
    setTextWithCaret(editor(), u"<head>\n<title>x</title>"_qs, 0);
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    typeToFind(u"earlier"_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    QTextCursor selection = editor().textCursor();
    selection.setPosition(start);
    selection.setPosition(end, QTextCursor::KeepAnchor);
    editor().setTextCursor(selection);
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    auto *field = child<QLineEdit>("findText");
    QCOMPARE(field->text(), findText);
    // The field's whole text comes selected, so typing replaces it.
    QCOMPARE(field->selectedText(), findText);
}

void TestFindBar::selectionOverAShiftEnterBreakStaysOut()
{
    setTextWithCaret(editor(), u"ab"_qs, 1);
    // Shift+Return puts a break between a and b; select-all then spans it, and the field, which
    // had nothing typed yet, stays empty.
    QTest::keyClick(&editor(), Qt::Key_Return, Qt::ShiftModifier);
    editor().selectAllText();
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(child<QLineEdit>("findText")->text(), QString());
}

void TestFindBar::counting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("count");
    // An empty text keeps the page the window opens with, where "meta" occurs three times.
    QTest::newRow("start page") << QString() << u"meta"_qs << 3;
    QTest::newRow("none") << QString() << u"zz"_qs << 0;
    // Far more than one slice of counting, with matches on every slice border.
    QTest::newRow("large page") << u"<td>x</td>\n"_qs.repeated(200000) << u"td"_qs << 400000;
}

void TestFindBar::counting()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(int, count);
    if (!text.isEmpty())
        setTextWithCaret(editor(), text, 0);
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    typeToFind(typed);
    // Counting a large page takes many slices, hence the long timeout; the label must show the
    // final number.
    QTRY_COMPARE_WITH_TIMEOUT(bar().matchCount(), count, 30000);
    QCOMPARE(child<QLabel>("matchCount")->text(), u"共 %1 处"_qs.arg(count));
}

void TestFindBar::countFollowsEditsAndTheLastTextTyped()
{
    // 50000 lines, each holding one "<p>".
    setTextWithCaret(editor(), u"<p>one</p>\n"_qs.repeated(50000), 0);
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    // Each key starts the count again; only the text as it ends up counts.
    typeToFind(u"<p>"_qs);
    QTRY_COMPARE_WITH_TIMEOUT(bar().matchCount(), 50000, 30000);

    editor().setFocus();
    editor().moveCursor(QTextCursor::End);
    // Typing in the editor changes the document, so counting runs again and takes in the new "<p>"
    // at the end: 50001.
    QTest::keyClicks(&editor(), u"<p>"_qs);
    QTRY_COMPARE_WITH_TIMEOUT(bar().matchCount(), 50001, 30000);
}

void TestFindBar::replaceOne()
{
    setTextWithCaret(editor(), u"a1 a2 A1"_qs, 0);
    QTest::keyClick(&editor(), Qt::Key_H, Qt::ControlModifier);
    typeToFind(u"a1"_qs);
    QTest::keyClicks(child<QLineEdit>("replaceText"), u"b"_qs);
    auto *replace = child<QPushButton>("replaceOne");

    QTest::mouseClick(replace, Qt::LeftButton);
    // The click replaces the selected "a1" at 0 and finds on: in "b a2 A1" the next match,
    // ignoring case, is "A1" at 5.
    QCOMPARE(editor().plainText(), u"b a2 A1"_qs);
    QCOMPARE(editor().textCursor().selectionStart(), 5);
    QCOMPARE(editor().textCursor().selectedText(), u"A1"_qs);

    // Enter in the replacement field replaces too.
    QTest::keyClick(child<QLineEdit>("replaceText"), Qt::Key_Return);
    // Enter replaces "A1"; with no "a1" left, the note reports that nothing was found.
    QCOMPARE(editor().plainText(), u"b a2 b"_qs);
    QCOMPARE(note(), u"找不到“a1”"_qs);

    // A selection that is not a match is left alone: the button only finds.
    setTextWithCaret(editor(), u"a2 a1"_qs, 0);
    QTextCursor other = editor().textCursor();
    other.setPosition(2, QTextCursor::KeepAnchor);
    editor().setTextCursor(other);
    // Here the click only finds: the text stays and the selection moves to "a1" at 3.
    QTest::mouseClick(replace, Qt::LeftButton);
    QCOMPARE(editor().plainText(), u"a2 a1"_qs);
    QCOMPARE(editor().textCursor().selectionStart(), 3);
    QVERIFY(m_window->documentCommands().documentModified());
}

void TestFindBar::replaceAllIsOneUndoStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<QString>("note");
    // Ignoring case, "b>" occurs four times, once at the end of each tag.
    QTest::newRow("every case") << u"<B>x</b>\n<b>y</B>"_qs << u"b>"_qs << u"strong>"_qs << false
                                << u"<strong>x</strong>\n<strong>y</strong>"_qs << u"已替换 4 处"_qs;
    // Each match is replaced once, so the "a" inside a new "aa" is not replaced again: 2
    // replacements.
    QTest::newRow("replacement holds the text") << u"a b a"_qs << u"a"_qs << u"aa"_qs << false
                                                << u"aa b aa"_qs << u"已替换 2 处"_qs;
    // With whole word, "idx" and "id_2" do not match; only the ids at the two ends change.
    QTest::newRow("whole words only") << u"id idx id_2 id"_qs << u"id"_qs << u"name"_qs << true
                                      << u"name idx id_2 name"_qs << u"已替换 2 处"_qs;
    // An empty replacement deletes each match.
    QTest::newRow("with nothing") << u"a<br>b<br>"_qs << u"<br>"_qs << QString() << false
                                  << u"ab"_qs << u"已替换 2 处"_qs;
    QTest::newRow("nothing to replace") << u"abc"_qs << u"x"_qs << u"y"_qs << false << u"abc"_qs
                                        << u"找不到“x”"_qs;
}

void TestFindBar::replaceAllIsOneUndoStep()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, replacement);
    QFETCH(bool, wholeWord);
    QFETCH(QString, replaced);
    QFETCH(QString, note);
    setTextWithCaret(editor(), text, 0);
    // Clearing the stacks first leaves the replace-all as the only undo step, so one Ctrl+Z must
    // restore the text and leave nothing more to undo.
    editor().document()->clearUndoRedoStacks();
    QTest::keyClick(&editor(), Qt::Key_H, Qt::ControlModifier);
    child<QCheckBox>("wholeWord")->setChecked(wholeWord);
    typeToFind(typed);
    QTest::keyClicks(child<QLineEdit>("replaceText"), replacement);
    QTest::mouseClick(child<QPushButton>("replaceAll"), Qt::LeftButton);
    QCOMPARE(editor().plainText(), replaced);
    QCOMPARE(this->note(), note);

    editor().setFocus();
    QTest::keyClick(&editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor().plainText(), text);
    QVERIFY(!editor().canUndo());
}

void TestFindBar::closingLeavesNoHighlight()
{
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    typeToFind(u"body"_qs);
    // The open bar marks the current match with one extra selection; the start page holds "body".
    QCOMPARE(editor().extraSelections().size(), 1);
    QCOMPARE(editor().extraSelections().constFirst().cursor.selectedText(), u"body"_qs);
    // Escape works from the editor as well.
    editor().setFocus();
    QTest::keyClick(&editor(), Qt::Key_Escape);
    QVERIFY(bar().isHidden());
    QVERIFY(editor().extraSelections().isEmpty());
    // Closing removes the highlight but keeps the editor's own selection on the match.
    QCOMPARE(editor().textCursor().selectedText(), u"body"_qs);
}

void TestFindBar::tabGoesFromTheTextToItsReplacement()
{
    QTest::keyClick(&editor(), Qt::Key_H, Qt::ControlModifier);
    // Tab moves from the find field to the replace field, and Shift+Tab moves back, without
    // leaving the bar.
    QTest::keyClick(child<QLineEdit>("findText"), Qt::Key_Tab);
    QVERIFY(child<QLineEdit>("replaceText")->hasFocus());
    QTest::keyClick(child<QLineEdit>("replaceText"), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(child<QLineEdit>("findText")->hasFocus());
}

QTEST_MAIN(TestFindBar)
#include "tst_findbar.moc"
