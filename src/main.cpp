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
    // A copy left by an editor that did not end normally is offered before the page given at start
    // is opened, so the user can tell the two texts apart.
    window.keepRecoveryCopies(QApplication::arguments());
    return QApplication::exec();
}
