#include "app/commandline.h"
#include "app/fonts.h"
#include "app/mainwindow.h"
#include "platform/qtplatform.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <csignal>

int main(int argc, char *argv[])
{
    // Under a file size limit a write then fails with a reason the user is told, instead of the
    // limit ending the program with the unsaved text.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(u":/yanzhou.svg"_qs));
    QGuiApplication::setDesktopFileName(u"yanzhou"_qs);
    QTranslator qtStrings;
    if (qtStrings.load(u"qtbase_zh_CN"_qs, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtStrings);
    installDesignFontSubstitutions();

    QtPlatform platform;
    MainWindow window(platform);
    window.show();
    openPageGivenAtStart(window.documentCommands(), QApplication::arguments());
    // After the page given at start, so that page is the settled text the copy is measured against.
    window.keepRecoveryCopies();
    return QApplication::exec();
}
