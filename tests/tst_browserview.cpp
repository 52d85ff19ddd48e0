/*
 * Checks the F12 view: the main window writes the current text, with a base element pointing at
 * the page's folder, to a copy in a fresh folder under the temporary directory, then hands the
 * copy's address to the fake platform's browser call. Each test gets a new main window and fake
 * platform, and TMPDIR points at a folder the test case owns, so every copy can be found and read.
 * The base insertion function is also checked directly on byte inputs in several encodings. The
 * tests also check that the page's file, its folder and the modified flag stay untouched.
 */
#include "app/mainwindow.h"
#include "document/page.h"
#include "commands/browserview.h"
#include "dialogtesting.h"
#include "document/documentcommands.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>
#include <sys/time.h>

// The page as it is now, in the desktop's browser: the copy it gets and what is left alone.
class TestBrowserView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void baseInsertedIntoAPage_data();
    void baseInsertedIntoAPage();
    void f12ShowsTheUnsavedPageWithItsLinksResolving();
    void theCopyIsInThePagesOwnEncoding_data();
    void theCopyIsInThePagesOwnEncoding();
    void aPageNeverSavedResolvesAgainstHome();
    void aStyleSheetIsShownAsItIs();
    void eachViewShowsTheTextOfTheMoment();
    void noBrowserIsSaidPlainly();
    void aTemporaryFolderThatCannotBeUsedIsSaidPlainly();
    void copiesOfRunsLongPastAreRemoved();

private:
    void pressF12();

    QTemporaryDir m_temp;
    FakePlatform *m_platform = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

// QDir::tempPath reads TMPDIR on Unix, so setting it before any window exists sends every copy
// into m_temp; the comparison confirms that.
void TestBrowserView::initTestCase()
{
    QVERIFY(m_temp.isValid());
    // The copies go to the system's temporary folder; here it is one the test owns.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QCOMPARE(QDir::tempPath(), m_temp.path());
}

void TestBrowserView::init()
{
    // The platform is made before the window that uses it and deleted after it in cleanup.
    m_platform = new FakePlatform;
    m_window = showMainWindow(*m_platform);
    QVERIFY(m_window);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->editor().setFocus();
}

void TestBrowserView::cleanup()
{
    // Queues No for any question the closing window asks; an empty queue would answer Cancel
    // instead.
    m_platform->answers = {Answer::No};
    m_window.reset();
    delete m_platform;
}

void TestBrowserView::pressF12()
{
    QTest::keyClick(&m_window->editor(), Qt::Key_F12);
}

namespace {

// The text, given in UTF-8, in that encoding.
QByteArray encoded(const QByteArray &utf8, QStringConverter::Encoding encoding)
{
    // Writes no byte order mark; rows prepend one themselves where they need it.
    return QStringEncoder(encoding)(QString::fromUtf8(utf8));
}

} // namespace

// The base element goes after the head start tag when there is one, otherwise after the html start
// tag or a DOCTYPE, otherwise at the very start, but always behind a byte order mark.
void TestBrowserView::baseInsertedIntoAPage_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("shown");
    const QString site = u"/home/user/site/"_qs;
    // The expected base: the folder as a file URL with its trailing slash.
    const QByteArray base = "<base href=\"file:///home/user/site/\">";
    QTest::newRow("after head") << site << QByteArray("<html>\r\n<head>\r\n<title>x</title>")
                                << "<html>\r\n<head>" + base + "\r\n<title>x</title>";
    QTest::newRow("head with attributes in capitals")
        << site << QByteArray("<HTML><HEAD lang=\"zh\"><TITLE>") << "<HTML><HEAD lang=\"zh\">" + base + "<TITLE>";
    QTest::newRow("a header is not the head")
        << site << QByteArray("<html><body><header>x</header>") << "<html>" + base + "<body><header>x</header>";
    QTest::newRow("after the document type")
        << site << QByteArray("<!DOCTYPE html>\r\n<p>x") << "<!DOCTYPE html>" + base + "\r\n<p>x";
    QTest::newRow("a fragment") << site << QByteArray("<p>x</p>") << base + "<p>x</p>";
    QTest::newRow("empty") << site << QByteArray() << base;
    QTest::newRow("after a byte order mark")
        << site << QByteArray("\xEF\xBB\xBF<p>x") << "\xEF\xBB\xBF" + base + "<p>x";
    // Bytes around the insertion point pass through unchanged, whatever they encode.
    QTest::newRow("gbk bytes kept")
        << site << QByteArray("<!-- \xD6\xD0\xCE\xC4 --><head><title>\xCD\xF8\xD2\xB3</title>")
        << "<!-- \xD6\xD0\xCE\xC4 --><head>" + base + "<title>\xCD\xF8\xD2\xB3</title>";
    // In a UTF-16 page the element is written in the page's own two-byte units and byte order.
    QTest::newRow("utf-16 little end first")
        << site << "\xFF\xFE" + encoded("<HEAD>网页", QStringConverter::Utf16LE)
        << "\xFF\xFE" + encoded("<HEAD>" + base + "网页", QStringConverter::Utf16LE);
    QTest::newRow("utf-16 big end first")
        << site << "\xFE\xFF" + encoded("<p>网页", QStringConverter::Utf16BE)
        << "\xFE\xFF" + encoded(base + "<p>网页", QStringConverter::Utf16BE);
    // A base whose href is absolute is left exactly as it is.
    QTest::newRow("own absolute base kept")
        << site << QByteArray("<head><base href=\"http://example.com/\">")
        << QByteArray("<head><base href=\"http://example.com/\">");
    // A relative href is resolved against the folder and rewritten as a lower-case href in double
    // quotes, with the other attributes kept.
    QTest::newRow("own relative base resolved")
        << site << QByteArray("<head><BASE target=_blank HREF='pics/'>")
        << QByteArray("<head><BASE target=_blank href=\"file:///home/user/site/pics/\">");
    QTest::newRow("own unquoted relative base resolved")
        << site << QByteArray("<base href=../up/>") << QByteArray("<base href=\"file:///home/user/up/\">");
    // A base with no href, or only an attribute whose name ends in href, counts as none, so a new
    // base is inserted before it.
    QTest::newRow("own base without an address")
        << site << QByteArray("<head><base target=\"_top\">") << "<head>" + base + "<base target=\"_top\">";
    QTest::newRow("another attribute ending in href")
        << site << QByteArray("<head><base data-href=\"x/\">") << "<head>" + base + "<base data-href=\"x/\">";
    // The folder is percent-encoded as a URL, and its ampersand is escaped as &amp; so that &copy
    // is not read as an entity.
    QTest::newRow("folder with a blank, Chinese and an ampersand")
        << u"/home/user/网 页&copy/"_qs << QByteArray("<head>")
        << QByteArray("<head><base href=\"file:///home/user/%E7%BD%91%20%E9%A1%B5&amp;copy/\">");
}

void TestBrowserView::baseInsertedIntoAPage()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, shown);
    QCOMPARE(withBaseFolder(page, QUrl::fromLocalFile(folder)), shown);
}

void TestBrowserView::f12ShowsTheUnsavedPageWithItsLinksResolving()
{
    QTemporaryDir site;
    const QString pagePath = site.filePath(u"首页.asp"_qs);
    const QByteArray onDisk = "<html>\r\n<head>\r\n<title>\xCD\xF8\xD2\xB3</title>\r\n</head>\r\n"
                              "<body><img src=\"pics/logo.png\"></body>\r\n</html>\r\n";
    QVERIFY(writeFile(pagePath, onDisk));
    QVERIFY(m_window->documentCommands().openFile(pagePath));
    m_window->editor().moveCursor(QTextCursor::End);
    // Typing at the end leaves the page unsaved, so the copy must come from the editor's text
    // rather than from the file.
    QTest::keyClicks(&m_window->editor(), u"<p>new"_qs);
    const bool modified = m_window->documentCommands().documentModified();
    // A listing of the site folder taken before viewing, to show that F12 writes nothing beside
    // the page.
    const QStringList siteBefore = QDir(site.path()).entryList(QDir::AllEntries | QDir::Hidden);

    pressF12();

    QCOMPARE(m_platform->openedInBrowser.size(), 1);
    const QUrl shown = m_platform->openedInBrowser.constFirst();
    QVERIFY(shown.isLocalFile());
    const QString copy = shown.toLocalFile();
    QVERIFY2(copy.startsWith(m_temp.path() + u'/'), qPrintable(copy));
    // The copy keeps the page's base name but ends in .html.
    QCOMPARE(QFileInfo(copy).fileName(), u"首页.html"_qs);
    const QByteArray base = "<base href=\"" + QUrl::fromLocalFile(site.path() + u'/').toEncoded() + "\">";
    // The copy is the edited text with only the base element added; the typed text follows the
    // last CR LF.
    QCOMPARE(readFile(copy), "<html>\r\n<head>" + base + "\r\n<title>\xCD\xF8\xD2\xB3</title>\r\n</head>\r\n"
                             "<body><img src=\"pics/logo.png\"></body>\r\n</html>\r\n<p>new");
    QVERIFY(m_platform->errors.isEmpty());
    QVERIFY(m_platform->questions.isEmpty());
    QVERIFY(m_platform->fileRequests.isEmpty());
    // The file on disk, the folder listing, the modified flag and the page's path all stay as they
    // were.
    QCOMPARE(readFile(pagePath), onDisk);
    QCOMPARE(QDir(site.path()).entryList(QDir::AllEntries | QDir::Hidden), siteBefore);
    QCOMPARE(m_window->documentCommands().documentModified(), modified);
    QCOMPARE(m_window->page().filePath(), QFileInfo(pagePath).absoluteFilePath());
}

void TestBrowserView::theCopyIsInThePagesOwnEncoding_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringConverter::Encoding>("encoding");
    // The copy keeps the page's byte order mark, if there is one, and its encoding.
    QTest::newRow("utf-16") << QByteArray("\xFF\xFE") << QByteArray() << QStringConverter::Utf16LE;
    QTest::newRow("utf-8 with a byte order mark")
        << QByteArray("\xEF\xBB\xBF") << QByteArray() << QStringConverter::Utf8;
    QTest::newRow("utf-8") << QByteArray() << QByteArray() << QStringConverter::Utf8;
}

void TestBrowserView::theCopyIsInThePagesOwnEncoding()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringConverter::Encoding, encoding);
    QTemporaryDir site;
    const QString pagePath = site.filePath(u"page.html"_qs);
    QVERIFY(writeFile(pagePath, before + encoded("<html><head><title>网页</title></head>\r\n", encoding)));
    QVERIFY(m_window->documentCommands().openFile(pagePath));
    pressF12();
    QCOMPARE(m_platform->openedInBrowser.size(), 1);
    const QByteArray base = "<base href=\"" + QUrl::fromLocalFile(site.path() + u'/').toEncoded() + "\">";
    QCOMPARE(readFile(m_platform->openedInBrowser.constFirst().toLocalFile()),
             before + encoded("<html><head>" + base + "<title>网页</title></head>\r\n", encoding));
}

void TestBrowserView::aPageNeverSavedResolvesAgainstHome()
{
    // With no file open, the start page is shown: its copy gets the fixed untitled name and its
    // base is the home folder.
    pressF12();
    QCOMPARE(m_platform->openedInBrowser.size(), 1);
    const QString copy = m_platform->openedInBrowser.constFirst().toLocalFile();
    QCOMPARE(QFileInfo(copy).fileName(), u"未命名.html"_qs);
    const QByteArray shown = readFile(copy);
    const QByteArray base = "<base href=\"" + QUrl::fromLocalFile(QDir::homePath() + u'/').toEncoded() + "\">";
    // The copy equals what withBaseFolder makes of the page's bytes, which ties F12 to the
    // function tested above.
    QCOMPARE(shown, withBaseFolder(m_window->page().bytes(), QUrl::fromLocalFile(QDir::homePath() + u'/')));
    QVERIFY(shown.startsWith("<html>\r\n<head>" + base + "\r\n<meta"));
}

void TestBrowserView::aStyleSheetIsShownAsItIs()
{
    QTemporaryDir site;
    // An upper-case .CSS suffix still counts as a style sheet: the copy's suffix comes out lower
    // case and no base is added.
    const QString sheetPath = site.filePath(u"site.CSS"_qs);
    const QByteArray sheet = "body { background: url(pics/back.png); }\r\n";
    QVERIFY(writeFile(sheetPath, sheet));
    QVERIFY(m_window->documentCommands().openFile(sheetPath));

    pressF12();

    QCOMPARE(m_platform->openedInBrowser.size(), 1);
    const QString copy = m_platform->openedInBrowser.constFirst().toLocalFile();
    QCOMPARE(QFileInfo(copy).fileName(), u"site.css"_qs);
    QCOMPARE(readFile(copy), sheet);
}

// Every view gets a new folder only the user may enter: a folder of an earlier view swapped for a
// link to someone's files never makes a copy land there.
void TestBrowserView::eachViewShowsTheTextOfTheMoment()
{
    pressF12();
    const QString first = m_platform->openedInBrowser.constFirst().toLocalFile();
    const QString firstFolder = QFileInfo(first).path();
    QTemporaryDir victim;
    QVERIFY(writeFile(victim.filePath(u"未命名.html"_qs), "victim's"));
    // The first view's folder is renamed away and replaced by a symlink to another folder that
    // holds a file with the name the next copy would take.
    QVERIFY(QDir().rename(firstFolder, firstFolder + u".gone"_qs));
    QVERIFY(QFile::link(victim.path(), firstFolder));

    m_window->editor().replaceAllText(u"<p>second</p>"_qs);
    pressF12();
    QCOMPARE(m_platform->openedInBrowser.size(), 2);
    const QString second = m_platform->openedInBrowser[1].toLocalFile();
    // The second view must use a new folder, leave the linked folder's file as it was, and carry
    // the new text.
    QVERIFY(QFileInfo(second).path() != firstFolder);
    QVERIFY(readFile(second).endsWith("\"><p>second</p>"));
    QCOMPARE(readFile(victim.filePath(u"未命名.html"_qs)), QByteArray("victim's"));
    struct stat folderStatus {}, copyStatus {};
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(second).path()).constData(), &folderStatus), 0);
    QCOMPARE(::stat(QFile::encodeName(second).constData(), &copyStatus), 0);
    // A folder mode of 0700 and a file mode of 0600 leave the copy to its owner alone.
    QCOMPARE(folderStatus.st_mode & 07777, mode_t(0700));
    QCOMPARE(copyStatus.st_mode & 07777, mode_t(0600));
}

void TestBrowserView::noBrowserIsSaidPlainly()
{
    // When the browser call fails, the copy is still made and its path is given in the single
    // error.
    m_platform->browserOpens = false;
    pressF12();
    QCOMPARE(m_platform->openedInBrowser.size(), 1);
    QCOMPARE(m_platform->errors.size(), 1);
    QCOMPARE(m_platform->errors[0].caption, u"浏览失败"_qs);
    const QString copy = m_platform->openedInBrowser.constFirst().toLocalFile();
    QCOMPARE(m_platform->errors[0].text,
             u"没有找到可以显示网页的浏览器。网页的临时副本在“%1”。"_qs.arg(copy));
}

void TestBrowserView::aTemporaryFolderThatCannotBeUsedIsSaidPlainly()
{
    // TMPDIR points two levels into nowhere, so the view must fail with one error naming it, and
    // must not create it.
    const QString missing = m_temp.filePath(u"missing/deeper"_qs);
    qputenv("TMPDIR", QFile::encodeName(missing));
    pressF12();
    // Restored at once so later tests again write into m_temp.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QVERIFY(m_platform->openedInBrowser.isEmpty());
    QCOMPARE(m_platform->errors.size(), 1);
    QCOMPARE(m_platform->errors[0].caption, u"浏览失败"_qs);
    QCOMPARE(m_platform->errors[0].text, u"无法建立网页的临时副本：临时文件夹“%1”不存在"_qs.arg(missing));
    QVERIFY(!QFileInfo::exists(missing));
}

void TestBrowserView::copiesOfRunsLongPastAreRemoved()
{
    // Three folders: an old one with the prefix of this program's view folders, a recent one with
    // it, and an old one without it.
    const QString old = m_temp.filePath(u"yanzhou-view-old"_qs);
    const QString recent = m_temp.filePath(u"yanzhou-view-recent"_qs);
    const QString unrelated = m_temp.filePath(u"other-old"_qs);
    for (const QString &folder : {old, recent, unrelated}) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + u"/page.html"_qs, "<p>"));
    }
    // The times are set after the files are written, because writing a file updates its folder's
    // modification time.
    const timeval twoDaysAgo{::time(nullptr) - 2 * 24 * 60 * 60, 0};
    const timeval times[2] = {twoDaysAgo, twoDaysAgo};
    for (const QString &folder : {old, unrelated})
        QCOMPARE(::utimes(QFile::encodeName(folder).constData(), times), 0);

    pressF12();

    // After one F12, only the old folder with the view prefix is gone, and the new copy still
    // exists.
    QVERIFY(!QFileInfo::exists(old));
    QVERIFY(QFileInfo::exists(recent + u"/page.html"_qs));
    QVERIFY(QFileInfo::exists(unrelated + u"/page.html"_qs));
    QCOMPARE(m_platform->openedInBrowser.size(), 1);
    QVERIFY(QFileInfo::exists(m_platform->openedInBrowser.constFirst().toLocalFile()));
}

QTEST_MAIN(TestBrowserView)
#include "tst_browserview.moc"
