/*
 * Drives the main window's reference panel through real mouse events and routed commands, checking
 * which page shows, what a double-click inserts into the editor and where the caret ends up. Each
 * test function gets a newly built, exposed MainWindow from init and loses it in cleanup, so
 * current rows and editor text never carry over from one test to the next. showList switches the
 * panel to a page and flushes events before handing back that page's list. doubleClickEntry
 * scrolls a row into view and double-clicks its centre in viewport coordinates. Most checks
 * compare the editor against textBefore + inserted + textAfter once selectMiddleWord has made a
 * selection.
 */
#include "app/mainwindow.h"
#include "dialogtesting.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "router/commandnames.h"
#include "snippets/referencepanel.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace {

// What a real double-click delivers to a widget: press, release, double-click, release.
void doubleClick(QWidget *widget, QPoint position)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
}

} // namespace

class TestReferencePanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsOnIhtmlPageWithNoCurrentEntry();
    void commandShowsPage_data();
    void commandShowsPage();
    void doubleClickInsertsEntry_data();
    void doubleClickInsertsEntry();
    void entriesFollowOneAnother();
    void doubleClickBelowTheEntries_data();
    void doubleClickBelowTheEntries();
    void noCurrentEntryInsertsNothing();

private:
    QListWidget *showList(ReferencePanel::Page page);
    void doubleClickEntry(QListWidget *list, int row);

    FakePlatform m_platform;
    std::unique_ptr<MainWindow> m_window;
};

void TestReferencePanel::init()
{
    // A new window per test function is what lets startsOnIhtmlPageWithNoCurrentEntry expect row
    // -1 on every list, even after other tests have set rows or inserted text.
    m_window = std::make_unique<MainWindow>(m_platform);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestReferencePanel::cleanup()
{
    m_window.reset();
}

QListWidget *TestReferencePanel::showList(ReferencePanel::Page page)
{
    ReferencePanel &panel = m_window->referencePanel();
    panel.setCurrentIndex(page);
    // Lets the page switch take effect before the list's geometry is read by visualItemRect or
    // itemAt; otherwise the coordinates could belong to a list that has not been laid out.
    QApplication::processEvents();
    return panel.list(page);
}

void TestReferencePanel::doubleClickEntry(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    // Rows such as 137 or 186 lie below the visible part of the list, so without scrolling their
    // rectangle would fall outside the viewport and the click would miss.
    list->scrollToItem(item);
    // Mouse events go to the viewport, and visualItemRect is in viewport coordinates, so the two
    // match.
    doubleClick(list->viewport(), list->visualItemRect(item).center());
}

void TestReferencePanel::startsOnIhtmlPageWithNoCurrentEntry()
{
    ReferencePanel &panel = m_window->referencePanel();
    // Ihtml is page 2, the same index the commandShowsPage rows use.
    QCOMPARE(panel.currentIndex(), int(ReferencePanel::Ihtml));
    QCOMPARE(panel.tabText(panel.currentIndex()), u"ihtml"_qs);
    for (int page = 0; page < ReferencePanel::PageCount; ++page)
        QCOMPARE(panel.list(ReferencePanel::Page(page))->currentRow(), -1);
}

void TestReferencePanel::commandShowsPage_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("listName");
    // Each row gives the command, the page index it must show and the objectName of the list on
    // that page; indexes 0 to 3 follow the Page enum order.
    QTest::newRow("vb") << QString(Command::vbReference) << 0 << u"vbKeywordList"_qs;
    QTest::newRow("html") << QString(Command::htmlReference) << 1 << u"htmlTagList"_qs;
    QTest::newRow("ihtml") << QString(Command::ihtmlReference) << 2 << u"ihtmlTagList"_qs;
    QTest::newRow("asp") << QString(Command::aspReference) << 3 << u"aspVariableList"_qs;
}

void TestReferencePanel::commandShowsPage()
{
    QFETCH(QString, command);
    QFETCH(int, page);
    QFETCH(QString, listName);
    ReferencePanel &panel = m_window->referencePanel();
    // A current row on another list, and the editor text, must both survive the command: it only
    // switches pages.
    panel.list(ReferencePanel::Html)->setCurrentRow(5);
    const QString textBeforeCommand = m_window->editor().getAllText();

    m_window->commands().run(command);

    QCOMPARE(panel.currentIndex(), page);
    QVERIFY(panel.currentWidget()->findChild<QListWidget *>(listName));
    QCOMPARE(panel.list(ReferencePanel::Html)->currentRow(), 5);
    QCOMPARE(m_window->editor().getAllText(), textBeforeCommand);
}

void TestReferencePanel::doubleClickInsertsEntry_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // Numbers are counted from 1, and the test double-clicks row number - 1, so "VbKeywordList
    // 138" clicks row 137 and expects "write".
    QTest::newRow("VbKeywordList 1") << 0 << 1 << u"\")"_qs;
    QTest::newRow("VbKeywordList 6") << 0 << 6 << u"="_qs;
    QTest::newRow("VbKeywordList 138") << 0 << 138 << u"write"_qs;
    QTest::newRow("HtmlTagList 2") << 1 << 2 << u"<a href=\"http://\" target=\"_Blank\" ></a>"_qs;
    QTest::newRow("HtmlTagList 61") << 1 << 61 << u"<a href=\"mailto:name@example.com\">name@example.com</a>"_qs;
    QTest::newRow("HtmlTagList 63") << 1 << 63 << u"<marquee  direction=left  behaviour= slide >text</marquee>"_qs;
    QTest::newRow("HtmlTagList 108") << 1 << 108 << u"<xmp></xmp>"_qs;
    QTest::newRow("IhtmlTagList 1") << 2 << 1 << u"<!ihtml>"_qs;
    QTest::newRow("IhtmlTagList 136") << 2 << 136 << u"<iset>"_qs;
    QTest::newRow("IhtmlTagList 187") << 2 << 187 << u"<iwhile></iwhile>"_qs;
    QTest::newRow("AspVariableList 1") << 3 << 1 << u"HTTP_REFERER"_qs;
    QTest::newRow("AspVariableList 21") << 3 << 21 << u"SERVER_SOFTWARE"_qs;
}

void TestReferencePanel::doubleClickInsertsEntry()
{
    QFETCH(int, list);
    QFETCH(int, number);
    QFETCH(QString, text);
    QListWidget *widget = showList(ReferencePanel::Page(list));
    selectMiddleWord(m_window->editor());

    doubleClickEntry(widget, number - 1);

    SourceEditor &editor = m_window->editor();
    QCOMPARE(editor.getAllText(), textBefore + text + textAfter);
    // None of these texts holds a line break, so the caret is simply the length of everything up
    // to and including the insertion.
    QCOMPARE(editor.textCursor().position(), (textBefore + text).size());
}

void TestReferencePanel::entriesFollowOneAnother()
{
    // From an empty editor each entry goes in at the caret left by the one before: Vb rows 4 and 5
    // add "<%" and "=", and Asp row 0 adds "HTTP_REFERER".
    m_window->editor().replaceAllText(QString());
    QListWidget *vb = showList(ReferencePanel::Vb);
    doubleClickEntry(vb, 4);
    doubleClickEntry(vb, 5);
    QListWidget *asp = showList(ReferencePanel::Asp);
    doubleClickEntry(asp, 0);

    QCOMPARE(m_window->editor().getAllText(), u"<%=HTTP_REFERER"_qs);
}

void TestReferencePanel::doubleClickBelowTheEntries_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("inserted");
    // "vb" and "html" insert their current entry; "ihtml" and "asp" want a double-click on an entry.
    QTest::newRow("vb") << 0 << u"Eof"_qs;
    QTest::newRow("html") << 1 << u"<br>"_qs;
    // Expecting selectedText in the middle means the selection is left as it was and nothing is
    // inserted.
    QTest::newRow("ihtml") << 2 << selectedText;
    QTest::newRow("asp") << 3 << selectedText;
}

void TestReferencePanel::doubleClickBelowTheEntries()
{
    QFETCH(int, list);
    QFETCH(QString, inserted);
    QListWidget *widget = showList(ReferencePanel::Page(list));
    // Vb row 6 gives "Eof" and Html row 18 gives "<br>" in the rows above.
    widget->setCurrentRow(list == ReferencePanel::Html ? 18 : 6);
    // Taller than all its entries, so there is empty space below the last one.
    widget->resize(widget->width(), 5000);
    widget->scrollToTop();
    // Twenty pixels in and five above the bottom of the enlarged viewport; the QVERIFY confirms
    // that no item lies under that point.
    const QPoint belowEntries(20, widget->viewport()->height() - 5);
    QVERIFY(!widget->itemAt(belowEntries));
    selectMiddleWord(m_window->editor());

    doubleClick(widget->viewport(), belowEntries);

    QCOMPARE(m_window->editor().getAllText(), textBefore + inserted + textAfter);
}

void TestReferencePanel::noCurrentEntryInsertsNothing()
{
    QListWidget *vb = showList(ReferencePanel::Vb);
    // Unlike doubleClickBelowTheEntries, no row is set here, so the double-click below the entries
    // has no current entry to fall back on.
    QCOMPARE(vb->currentRow(), -1);
    vb->resize(vb->width(), 5000);
    const QPoint belowEntries(20, vb->viewport()->height() - 5);
    selectMiddleWord(m_window->editor());

    doubleClick(vb->viewport(), belowEntries);

    // The empty text replaces the selection, as any inserted text would.
    QCOMPARE(m_window->editor().getAllText(), textBefore + textAfter);
}

QTEST_MAIN(TestReferencePanel)
#include "tst_referencepanel.moc"
