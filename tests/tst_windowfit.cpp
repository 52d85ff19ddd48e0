/*
 * Checks the main window's geometry against the rules from layoutMainWindow and placeInClient. The
 * window opens at MainWindow::designSize, centred on the primary screen. The status bar spans the
 * full width along the bottom, with its panes at fixed widths in order. The find bar, opened by
 * Ctrl+F or Ctrl+H, sits uncovered above the status bar, shows every visible part whole, and moves
 * up only the editor's bottom edge until Escape restores it. init gives each test a new
 * FakePlatform and window; cleanup answers No to any closing question, then destroys the window
 * before the platform it was built on.
 */
#include "app/layout.h"
#include "app/mainwindow.h"
#include "commands/findbar.h"
#include "commands/statusbar.h"
#include "dialogtesting.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

// The window on the screen: its outer size, the status bar along its bottom edge and the find bar
// inside it, at any size down to 640 x 480. Run once at the usual fonts and once at larger ones.
class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAtTheDesignedOuterSizeCentred();
    void statusBarRunsAlongTheWholeBottomEdge_data();
    void statusBarRunsAlongTheWholeBottomEdge();
    void findBarFitsAndGivesTheEditorBack_data();
    void findBarFitsAndGivesTheEditorBack();

private:
    void resizeOuter(QSize outer);
    // The part of the window's client area that nothing covers, in the window's coordinates.
    QRect uncovered() const;
    QRect inWindow(const QWidget *widget) const;
    QLabel *pane(int index) const
    {
        return m_window->statusPanes().findChild<QLabel *>(u"statusPane%1"_qs.arg(index));
    }

    FakePlatform *m_platform = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

namespace {

// The status pane widths are in pixels, expected at every window size; entry i belongs to
// statusPane{i}. They add up to 480, wider than the 400-pixel row below.
constexpr int designedPaneWidths[StatusBar::paneCount] = {55, 50, 55, 50, 55, 50, 55, 55, 55};

} // namespace

void TestWindowFit::init()
{
    // The platform is on the heap so that it stays alive until cleanup has destroyed the window.
    m_platform = new FakePlatform;
    m_window = showMainWindow(*m_platform);
    QVERIFY(m_window);
}

void TestWindowFit::cleanup()
{
    m_platform->answers = {Answer::No};
    m_window.reset();
    delete m_platform;
}

void TestWindowFit::resizeOuter(QSize outer)
{
    // The frame is the outer size minus the client size. An outer size of 640 x 480 with a 16 x 39
    // frame asks for a client of 624 x 441. QTRY waits because the resize may not take effect at
    // once.
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    m_window->resize(outer - frame);
    QTRY_COMPARE(m_window->frameGeometry().size(), outer);
}

QRect TestWindowFit::inWindow(const QWidget *widget) const
{
    // Maps the widget's origin into window coordinates, so rectangles of widgets at any depth can
    // be compared directly.
    return QRect(widget->mapTo(m_window.get(), QPoint(0, 0)), widget->size());
}

QRect TestWindowFit::uncovered() const
{
    // The central widget's rectangle, clipped to the window's own, is the area the menu bar and
    // status bar leave free.
    return inWindow(m_window->centralWidget()).intersected(m_window->rect());
}

void TestWindowFit::opensAtTheDesignedOuterSizeCentred()
{
    QTRY_COMPARE(m_window->frameGeometry().size(), MainWindow::designSize);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Centres the 702 x 551 design size: a 1920 x 1080 screen gives (609, 264), with the half
    // pixel dropped by integer division.
    const QPoint centred((screen.width() - 702) / 2, (screen.height() - 551) / 2);
    // On a scaled desktop a position is rounded to the screen's pixels.
    QVERIFY((m_window->frameGeometry().topLeft() - centred).manhattanLength() <= 2);
    // At the design size, the editor must sit exactly where the layout rule places it within the
    // central widget's rectangle.
    QCOMPARE(m_window->editor().geometry(),
             placeInClient(layoutMainWindow(MainWindow::designSize),
                           m_window->centralWidget()->rect(), 0).editor);
}

void TestWindowFit::statusBarRunsAlongTheWholeBottomEdge_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::newRow("design size") << QSize(702, 551);
    QTest::newRow("widened") << QSize(1280, 1024);
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("640 x 480") << QSize(640, 480);
    // This size is narrower than the 480 pixels of panes, yet the panes keep their widths.
    QTest::newRow("narrower than the panes") << QSize(400, 300);
}

void TestWindowFit::statusBarRunsAlongTheWholeBottomEdge()
{
    QFETCH(QSize, outer);
    resizeOuter(outer);
    const QRect bar = inWindow(&m_window->statusPanes());
    QCOMPARE(bar.left(), 0);
    QCOMPARE(bar.width(), m_window->width());
    QCOMPARE(bar.bottom(), m_window->rect().bottom());
    QVERIFY(bar.top() > inWindow(m_window->menuBar()).bottom());

    int left = -1;
    for (int i = 0; i < StatusBar::paneCount; ++i) {
        // Each pane keeps its designed width whatever the window size, and each x must be greater
        // than the one before, so the panes stay in left-to-right order.
        QCOMPARE(pane(i)->width(), designedPaneWidths[i]);
        const int x = pane(i)->mapTo(&m_window->statusPanes(), QPoint(0, 0)).x();
        QVERIFY2(x > left, qPrintable(u"pane %1 is out of order"_qs.arg(i)));
        left = x;
    }
    QVERIFY(pane(0)->mapTo(&m_window->statusPanes(), QPoint(0, 0)).x() < 10);
}

void TestWindowFit::findBarFitsAndGivesTheEditorBack_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("design size") << QSize(702, 551) << false;
    QTest::newRow("800 x 600") << QSize(800, 600) << false;
    QTest::newRow("640 x 480") << QSize(640, 480) << false;
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << false;
    // The size in this row is not used; the window is maximised instead.
    QTest::newRow("maximised") << QSize() << true;
}

void TestWindowFit::findBarFitsAndGivesTheEditorBack()
{
    QFETCH(QSize, outer);
    QFETCH(bool, maximised);
    if (maximised) {
        m_window->showMaximized();
        QTRY_VERIFY(m_window->isMaximized());
    } else {
        resizeOuter(outer);
    }
    SourceEditor &editor = m_window->editor();
    FindBar &bar = m_window->findBar();
    const QRect editorBefore = editor.geometry();
    // The rule is computed from the window's actual outer size, so it holds for the maximised row
    // too.
    const MainWindowLayout rule = layoutMainWindow(m_window->frameGeometry().size());
    QCOMPARE(editorBefore, placeInClient(rule, m_window->centralWidget()->rect(), 0).editor);
    QVERIFY(uncovered().contains(inWindow(&editor)));
    QCOMPARE(editorBefore.width(), rule.editorSize.width());

    for (Qt::Key key : {Qt::Key_F, Qt::Key_H}) {
        // Keys go to whichever widget has focus, as a user's would. On the Ctrl+H pass the bar is
        // already open from Ctrl+F.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        QVERIFY(bar.isVisible());
        QCOMPARE(bar.height(), bar.sizeHint().height());
        const QRect shown = uncovered();
        QVERIFY2(shown.contains(inWindow(&bar)),
                 qPrintable(u"the bar at %1,%2 %3x%4 is covered"_qs.arg(inWindow(&bar).x())
                                .arg(inWindow(&bar).y()).arg(bar.width()).arg(bar.height())));
        QVERIFY(inWindow(&bar).bottom() < inWindow(&m_window->statusPanes()).top());
        // Every visible child of the bar must lie wholly inside the bar's rectangle.
        for (const QWidget *part : bar.findChildren<QWidget *>()) {
            if (part->isVisible())
                QVERIFY2(bar.rect().contains(QRect(part->mapTo(&bar, QPoint(0, 0)), part->size())),
                         qPrintable(part->objectName() + u" is cut off"_qs));
        }
        // QRect's bottom is inclusive, so bottom() + 1 is the first row below the editor, and the
        // bar must start there. With the top-left unchanged, only the editor's height shrinks.
        QCOMPARE(editor.geometry().bottom() + 1, bar.geometry().top());
        QCOMPARE(editor.geometry().topLeft(), editorBefore.topLeft());
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(bar.isHidden());
    // Escape hides the bar and must give back exactly the geometry the editor had before.
    QCOMPARE(editor.geometry(), editorBefore);
}

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
