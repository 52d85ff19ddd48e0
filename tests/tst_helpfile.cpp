/*
 * Tests how the help guide is found and opened: the CHM file and the page folder beside the
 * program, falling back from a desktop viewer to the browser, and the error shown when both fail.
 * Other tests cover the real platform opening a file under a private XDG environment, and the
 * built CHM, read through chmlib. FakePlatform stands in for the desktop and records the paths it
 * was asked to open and the errors it was given. YANZHOU_HELP_FILE and YANZHOU_HELP_SOURCE are the
 * paths of the compiled guide and of its source pages.
 */
#include "app/mainwindow.h"
#include "commands/helpfile.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "platform/qtplatform.h"
#include "router/commandnames.h"
#include "testfiles.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <chm_lib.h>

#include <memory>

namespace {

// Deleter for ChmArchive, so the archive is closed with chm_close on every exit, including an
// early return from a failed QVERIFY.
struct ChmCloser {
    void operator()(chmFile *file) const { chm_close(file); }
};
using ChmArchive = std::unique_ptr<chmFile, ChmCloser>;

// True when the path, converted to UTF-8, resolves to an object in the archive.
bool holds(chmFile *archive, const QString &path)
{
    chmUnitInfo unit;
    return chm_resolve_object(archive, path.toUtf8().constData(), &unit) == CHM_RESOLVE_SUCCESS;
}

// Returns an empty array when the path does not resolve, so an empty result means a missing object
// or an empty one.
QByteArray readObject(chmFile *archive, const char *path)
{
    chmUnitInfo unit;
    if (chm_resolve_object(archive, path, &unit) != CHM_RESOLVE_SUCCESS)
        return {};
    QByteArray bytes(qsizetype(unit.length), '\0');
    const LONGINT64 read = chm_retrieve_object(
        archive, &unit, reinterpret_cast<unsigned char *>(bytes.data()), 0, unit.length);
    // Trims to the count chm_retrieve_object reports, so a short read gives a shorter array, not
    // trailing zero bytes.
    bytes.truncate(qsizetype(read));
    return bytes;
}

} // namespace

class TestHelpFile : public QObject
{
    Q_OBJECT

private slots:
    void pathIsBesideProgram();
    void guideOpensWhereItCan_data();
    void guideOpensWhereItCan();
    void helpCommandLooksBesideTheProgram();
    void desktopOpensTheFileOnlyWithAProgramForIt_data();
    void desktopOpensTheFileOnlyWithAProgramForIt();
    void builtFileIsChm();
    void contentsListEveryPage();
    void pagesAreBesideTheProgram();
};

void TestHelpFile::pathIsBesideProgram()
{
    // Both sides use forward slashes, so the native separator does not affect the comparison.
    QCOMPARE(QDir::fromNativeSeparators(helpFilePath()),
             QCoreApplication::applicationDirPath() + u"/help.chm"_qs);
}

void TestHelpFile::guideOpensWhereItCan_data()
{
    // Columns: whether the files exist, whether the fake desktop and browser succeed, whether each
    // was asked, and an error template whose %1 and %2 receive the two attempt prefixes.
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("chmViewer");
    QTest::addColumn<bool>("browser");
    QTest::addColumn<bool>("askedDesktop");
    QTest::addColumn<bool>("askedBrowser");
    QTest::addColumn<QString>("error");
    const QString noViewer = u"桌面上没有阅读 CHM 文件的程序（例如 xchm 或 kchmviewer）"_qs;
    const QString noBrowser = u"桌面上没有网页浏览器"_qs;
    const QString missing = u"文件不存在"_qs;
    // A working viewer ends the search: the browser is never asked.
    QTest::newRow("a CHM viewer") << true << true << true << true << false << QString();
    QTest::newRow("a CHM viewer and no browser") << true << true << false << true << false << QString();
    // With only a browser, both are asked and no error is shown.
    QTest::newRow("only a browser") << true << false << true << true << true << QString();
    QTest::newRow("neither") << true << false << false << true << true
                             << u"%1"_qs + noViewer + u"%2"_qs + noBrowser + u"。"_qs;
    // Without the files, neither program is asked and both reasons are the missing-file text.
    QTest::newRow("guide not installed") << false << true << true << false << false
                                         << u"%1"_qs + missing + u"%2"_qs + missing + u"。"_qs;
}

void TestHelpFile::guideOpensWhereItCan()
{
    QFETCH(bool, installed);
    QFETCH(bool, chmViewer);
    QFETCH(bool, browser);
    QFETCH(bool, askedDesktop);
    QFETCH(bool, askedBrowser);
    QFETCH(QString, error);
    QTemporaryDir folder;
    // The expected paths are in native form, as openHelpFile reports them.
    const QString chm = QDir::toNativeSeparators(folder.filePath(u"help.chm"_qs));
    const QString pages = QDir::toNativeSeparators(folder.filePath(u"help/index.html"_qs));
    if (installed) {
        QVERIFY(QDir(folder.path()).mkdir(u"help"_qs));
        QVERIFY(writeFile(chm, "ITSF"));
        QVERIFY(writeFile(pages, "<html></html>"));
    }
    FakePlatform platform;
    platform.desktopOpens = chmViewer;
    platform.browserOpens = browser;

    // The temporary folder stands in for the program's folder.
    openHelpFile(platform, folder.path());

    QCOMPARE(platform.openedWithDesktop, askedDesktop ? QStringList{chm} : QStringList());
    QCOMPARE(platform.openedInBrowser,
             askedBrowser ? QList<QUrl>{QUrl::fromLocalFile(pages)} : QList<QUrl>());
    // No row asks the user a question; each failure is reported as one error.
    QVERIFY(platform.questions.isEmpty());
    if (error.isEmpty()) {
        QVERIFY(platform.errors.isEmpty());
        return;
    }
    QCOMPARE(platform.errors.size(), 1);
    QCOMPARE(platform.errors[0].caption, u"即时帮助"_qs);
    // For example, the "neither" row expands to the file prefix, the no-viewer reason, the pages
    // prefix, the no-browser reason, then the full stop.
    QCOMPARE(platform.errors[0].text,
             error.arg(u"无法打开帮助文件“"_qs + chm + u"”："_qs,
                       u"。\n也无法在浏览器中打开同样内容的网页“"_qs + pages + u"”："_qs));
}

void TestHelpFile::helpCommandLooksBesideTheProgram()
{
    // The tests' own folder holds no guide: the message names the files the command looked for.
    FakePlatform platform;
    MainWindow window(platform);
    const QString textBefore = window.editor().getAllText();

    // The tests' folder holds no guide, so the command must end in one error and leave the
    // editor's text unchanged.
    window.commands().run(Command::help);

    QCOMPARE(platform.errors.size(), 1);
    QVERIFY(platform.errors[0].text.contains(helpFilePath()));
    QVERIFY(platform.errors[0].text.contains(
        helpPagesPath(QCoreApplication::applicationDirPath())));
    QCOMPARE(window.editor().getAllText(), textBefore);
}

void TestHelpFile::desktopOpensTheFileOnlyWithAProgramForIt_data()
{
    QTest::addColumn<bool>("viewerInstalled");
    QTest::newRow("a CHM viewer") << true;
    QTest::newRow("no CHM viewer") << false;
}

// The real platform asks the desktop through xdg-utils, here about a desktop of the test's own: a
// fake viewer that writes down the file it was given.
void TestHelpFile::desktopOpensTheFileOnlyWithAProgramForIt()
{
    QFETCH(bool, viewerInstalled);
    QTemporaryDir desktop;
    const QDir root(desktop.path());
    // XDG data and config homes are set to these folders below.
    QVERIFY(root.mkpath(u"data/applications"_qs) && root.mkpath(u"config"_qs));
    // The file types themselves, and no program but the fake viewer.
    QVERIFY(QFile::link(u"/usr/share/mime"_qs, root.filePath(u"data/mime"_qs)));
    // The script writes to a temporary file and renames it, so the poll below never reads a partly
    // written file.
    const QString opened = root.filePath(u"opened"_qs);
    const QString viewer = root.filePath(u"viewer"_qs);
    QVERIFY(writeFile(viewer, "#!/bin/sh\nprintf %s \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" " +
                                  QFile::encodeName(opened) + "\n"));
    // The script needs execute permission for the desktop to run it.
    QVERIFY(QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Only in this case are a desktop entry for the CHM type and a default mapping to it written.
    if (viewerInstalled) {
        QVERIFY(writeFile(root.filePath(u"data/applications/fakechm.desktop"_qs),
                          "[Desktop Entry]\nType=Application\nName=fake\nExec=" +
                              QFile::encodeName(viewer) +
                              " %f\nMimeType=application/vnd.ms-htmlhelp;\n"));
        QVERIFY(writeFile(root.filePath(u"config/mimeapps.list"_qs),
                          "[Default Applications]\napplication/vnd.ms-htmlhelp=fakechm.desktop\n"));
    }
    const QString chm = root.filePath(u"help.chm"_qs);
    QVERIFY(QFile::copy(QStringLiteral(YANZHOU_HELP_FILE), chm));
    // These variables are saved and cleared so the user's own desktop session and programs cannot
    // take part.
    const QByteArrayList variables{"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME",
                                   "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                                   "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "DISPLAY"};
    QList<QByteArray> before;
    for (const QByteArray &name : variables)
        before << qgetenv(name.constData());
    // Runs on every exit from the test; a variable that was unset, null from qgetenv, is unset
    // again instead of set empty.
    const auto restore = qScopeGuard([&] {
        for (qsizetype i = 0; i < variables.size(); ++i) {
            if (before[i].isNull())
                qunsetenv(variables[i].constData());
            else
                qputenv(variables[i].constData(), before[i]);
        }
    });
    for (const QByteArray &name : variables)
        qunsetenv(name.constData());
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(u"data"_qs)));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root.filePath(u"data"_qs)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(u"config"_qs)));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root.filePath(u"config"_qs)));

    QtPlatform platform;
    // openWithDesktop reports whether a program was found.
    QCOMPARE(platform.openWithDesktop(chm), viewerInstalled);
    if (viewerInstalled)
        QTRY_COMPARE_WITH_TIMEOUT(readFile(opened), QFile::encodeName(chm), 20000);
    else
        QVERIFY(!QFileInfo::exists(opened));
}

void TestHelpFile::builtFileIsChm()
{
    QFile help(QStringLiteral(YANZHOU_HELP_FILE));
    QVERIFY2(help.open(QIODevice::ReadOnly), qPrintable(help.fileName()));
    // A CHM file starts with the four bytes "ITSF".
    QCOMPARE(help.read(4), QByteArray("ITSF"));
}

void TestHelpFile::contentsListEveryPage()
{
    const ChmArchive archive(chm_open(YANZHOU_HELP_FILE));
    QVERIFY(archive);
    const QByteArray contents = readObject(archive.get(), "/toc.hhc");
    QVERIFY(!contents.isEmpty());

    QSet<QString> listed;
    // Collects each page named by a Local parameter in the table of contents; the pages are looked
    // up by plain file name.
    const QRegularExpression local(uR"re(<param\s+name="Local"\s+value="([^"]+)")re"_qs,
                                   QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch &match : local.globalMatch(QString::fromLatin1(contents)))
        listed.insert(match.captured(1));

    const QStringList pages = QDir(QStringLiteral(YANZHOU_HELP_SOURCE))
                                  .entryList({u"*.html"_qs}, QDir::Files);
    QVERIFY(!pages.isEmpty());
    for (const QString &page : pages) {
        QVERIFY2(listed.contains(page), qPrintable(page + u" is not in the contents"_qs));
        QVERIFY2(holds(archive.get(), u"/"_qs + page), qPrintable(page + u" is not compiled in"_qs));
    }
    // The listed set must equal the source pages exactly, so no stale entry is left in the
    // contents either.
    QCOMPARE(listed, QSet<QString>(pages.cbegin(), pages.cend()));
}

void TestHelpFile::pagesAreBesideTheProgram()
{
    const QString besideProgram = QFileInfo(QStringLiteral(YANZHOU_HELP_FILE)).absolutePath();
    // The pages path is the index page in the help folder beside the program, in native
    // separators.
    QCOMPARE(helpPagesPath(besideProgram), QDir::toNativeSeparators(besideProgram + u"/help/index.html"_qs));
    const QDir sources(QStringLiteral(YANZHOU_HELP_SOURCE));
    const QStringList pages = sources.entryList({u"*.html"_qs, u"*.css"_qs}, QDir::Files);
    QVERIFY(pages.contains(u"index.html"_qs));
    // Each source page and stylesheet must be copied byte for byte.
    for (const QString &page : pages)
        QCOMPARE(readFile(besideProgram + u"/help/"_qs + page), readFile(sources.filePath(page)));
}

QTEST_MAIN(TestHelpFile)
#include "tst_helpfile.moc"
