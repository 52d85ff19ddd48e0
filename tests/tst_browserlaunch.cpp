/*
 * Checks how a browser launch is chosen from four desktop facts passed in as strings: the handler
 * for pages, the exec line for addresses, the BROWSER variable and the x-www-browser path. It also
 * checks how the field codes of a desktop entry's exec line are replaced by the address or
 * dropped.
 */
#include "platform/browserlaunch.h"

#include <QTest>

// Which program shows a page in the browser, from what the desktop tells.
class TestBrowserLaunch : public QObject
{
    Q_OBJECT

private slots:
    void choosesTheBrowser_data();
    void choosesTheBrowser();
    void execLineTakesTheAddress_data();
    void execLineTakesTheAddress();
};

using Kind = BrowserLaunch::Kind;

// Rows follow precedence: a page handler other than this editor wins as a Desktop launch, then the
// address handler's exec line, then the first colon-separated entry of BROWSER, then
// x-www-browser, and with none of these the kind is None.
void TestBrowserLaunch::choosesTheBrowser_data()
{
    QTest::addColumn<QString>("htmlHandler");
    QTest::addColumn<QString>("httpExec");
    QTest::addColumn<QString>("browserVariable");
    QTest::addColumn<QString>("xWwwBrowser");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("command");

    // The expected address of /tmp/v/a b.html, with the blank encoded as %20.
    const QString page = u"file:///tmp/v/a%20b.html"_qs;
    QTest::newRow("the desktop's program for pages")
        << u"firefox-esr.desktop"_qs << u"chromium %U"_qs << u"lynx"_qs << u"/usr/bin/x-www-browser"_qs
        << int(Kind::Desktop) << QStringList();
    QTest::newRow("this editor for pages: the program for addresses")
        << u"yanzhou.desktop"_qs << u"/usr/bin/chromium --new-window %U"_qs << QString() << QString()
        << int(Kind::Program) << QStringList{u"/usr/bin/chromium"_qs, u"--new-window"_qs, page};
    QTest::newRow("no program for pages: the program for addresses")
        << QString() << u"firefox-esr %u"_qs << QString() << QString()
        << int(Kind::Program) << QStringList{u"firefox-esr"_qs, page};
    QTest::newRow("then $BROWSER, its first entry")
        << u"yanzhou.desktop"_qs << QString() << u"w3m -T text/html:lynx"_qs << u"/usr/bin/x-www-browser"_qs
        << int(Kind::Program) << QStringList{u"w3m"_qs, u"-T"_qs, u"text/html"_qs, page};
    // %s in BROWSER is replaced in place, so the address lands between the program and -g.
    QTest::newRow("$BROWSER with a place for the address")
        << QString() << QString() << u"links %s -g"_qs << QString()
        << int(Kind::Program) << QStringList{u"links"_qs, page, u"-g"_qs};
    QTest::newRow("then x-www-browser")
        << QString() << QString() << QString() << u"/usr/bin/x-www-browser"_qs
        << int(Kind::Program) << QStringList{u"/usr/bin/x-www-browser"_qs, page};
    QTest::newRow("no browser at all")
        << u"yanzhou.desktop"_qs << QString() << QString() << QString()
        << int(Kind::None) << QStringList();
}

void TestBrowserLaunch::choosesTheBrowser()
{
    QFETCH(QString, htmlHandler);
    QFETCH(QString, httpExec);
    QFETCH(QString, browserVariable);
    QFETCH(QString, xWwwBrowser);
    QFETCH(int, kind);
    QFETCH(QStringList, command);

    const BrowserLaunch launch = chooseBrowserLaunch(
        {htmlHandler, httpExec, browserVariable, xWwwBrowser},
        QUrl::fromLocalFile(u"/tmp/v/a b.html"_qs));
    QCOMPARE(int(launch.kind), kind);
    QStringList shown = launch.arguments;
    // In the Desktop row the expected list is empty: no program and no arguments.
    if (!launch.program.isEmpty())
        shown.prepend(launch.program);
    QCOMPARE(shown, command);
}

void TestBrowserLaunch::execLineTakesTheAddress_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("command");

    QTest::newRow("%u") << u"browser %u"_qs << QStringList{u"browser"_qs, u"file:///tmp/a.html"_qs};
    QTest::newRow("%F is a path") << u"browser %F"_qs << QStringList{u"browser"_qs, u"/tmp/a.html"_qs};
    // A quoted word with blanks stays one argument, %% becomes a single %, %i and %c vanish, and
    // %U becomes the file address.
    QTest::newRow("other codes dropped, %% kept")
        << u"\"/opt/my browser/run\" --x=%%1 %i %c %U"_qs
        << QStringList{u"/opt/my browser/run"_qs, u"--x=%1"_qs, u"file:///tmp/a.html"_qs};
    // An empty exec line gives no command at all.
    QTest::newRow("empty") << QString() << QStringList();
}

void TestBrowserLaunch::execLineTakesTheAddress()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, command);
    QCOMPARE(execCommandLine(exec, QUrl::fromLocalFile(u"/tmp/a.html"_qs)), command);
}

QTEST_APPLESS_MAIN(TestBrowserLaunch)
#include "tst_browserlaunch.moc"
