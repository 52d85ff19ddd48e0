#include "platform/qtplatform.h"

#include "platform/browserlaunch.h"
#include "platform/filefilter.h"
#include "platform/fontdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The active window; at start-up, before the window manager has made any window active, the
// program's main window.
QWidget *ownerWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && qobject_cast<QMainWindow *>(window))
            return window;
    }
    return nullptr;
}

// The desktop entry id the desktop opens a kind of file or address with, empty when none.
QString desktopDefault(const QString &kind)
{
    QProcess query;
    query.start(u"xdg-mime"_qs, {u"query"_qs, u"default"_qs, kind});
    if (!query.waitForFinished(5000))
        return {};
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

// The Exec value of an installed desktop entry, empty when there is none.
QString desktopEntryExec(const QString &id)
{
    const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    QFile entry(path);
    if (path.isEmpty() || !entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inMainGroup = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(u'['))
            inMainGroup = line == u"[Desktop Entry]";
        else if (inMainGroup && line.startsWith(u"Exec="))
            return line.mid(5);
    }
    return {};
}

// The command line of the desktop's program for the file's kind, not this editor, for that file;
// empty when the desktop has none.
QStringList desktopProgramFor(const QString &path)
{
    const QMimeType kind = QMimeDatabase().mimeTypeForFile(path);
    const QStringList names = QStringList{kind.name()} + kind.aliases();
    for (const QString &name : names) {
        const QString handler = desktopDefault(name);
        if (handler.isEmpty() || handler == ownDesktopEntry)
            continue;
        const QStringList command = execCommandLine(desktopEntryExec(handler), QUrl::fromLocalFile(path));
        if (!command.isEmpty())
            return command;
    }
    return {};
}

// The file dialog, except that a save to something that is not a file (a named pipe, a socket, a
// device) is not asked whether to replace it: nothing there can be replaced, and the question's
// default answer, No, would end the save without a word. The path goes back at once, and the save
// says why it cannot write there.
class FileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (acceptMode() == AcceptSave && chosen.size() == 1) {
            const QFileInfo target(chosen.constFirst());
            if (target.exists() && !target.isFile() && !target.isDir()) {
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }
};

BrowserFacts desktopBrowserFacts()
{
    BrowserFacts facts;
    facts.htmlHandler = desktopDefault(u"text/html"_qs);
    if (facts.htmlHandler.isEmpty() || facts.htmlHandler == ownDesktopEntry) {
        const QString httpHandler = desktopDefault(u"x-scheme-handler/http"_qs);
        if (httpHandler != ownDesktopEntry)
            facts.httpHandlerExec = desktopEntryExec(httpHandler);
        facts.browserVariable = qEnvironmentVariable("BROWSER");
        facts.xWwwBrowser = QStandardPaths::findExecutable(u"x-www-browser"_qs);
    }
    return facts;
}

} // namespace

Answer QtPlatform::askYesNoCancel(const QString &caption, const QString &text)
{
    // No owner window: the question is modal to the whole program.
    QMessageBox box(QMessageBox::Question, caption, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

Answer QtPlatform::askYesNo(const QString &caption, const QString &text)
{
    // Asked at start-up too, before any window is active: it belongs over the main window.
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    ownerWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtPlatform::reportError(const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, ownerWindow());
    box.exec();
}

std::optional<QString> QtPlatform::chooseFile(const FileDialogRequest &request)
{
    FileDialog dialog(QApplication::activeWindow());
    const bool saving = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = fileDialogNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(request.selectedEntry, filters.first()));
    }
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<FontChoice> QtPlatform::chooseFont(const FontChoice &initial)
{
    FontDialog dialog(initial, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

QString QtPlatform::clipboardText() const
{
    return QGuiApplication::clipboard()->text();
}

bool QtPlatform::clipboardHasText() const
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

void QtPlatform::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool QtPlatform::openWithDesktop(const QString &path)
{
    // The desktop's opener starts whether or not there is a program for the file, and without
    // one it may hand the file to any program at all; so the desktop is asked for its program,
    // and that program is started.
    QStringList command = desktopProgramFor(path);
    if (command.isEmpty())
        return false;
    const QString program = command.takeFirst();
    return QProcess::startDetached(program, command);
}

bool QtPlatform::openUrlInBrowser(const QUrl &url)
{
    // Asking the desktop to open a page succeeds as soon as its opener starts, whether or not
    // there is a browser for it to start; so the desktop is asked first which program it uses.
    if (!m_browserFacts)
        m_browserFacts = desktopBrowserFacts();
    const BrowserLaunch launch = chooseBrowserLaunch(*m_browserFacts, url);
    switch (launch.kind) {
    case BrowserLaunch::Kind::Desktop: return QDesktopServices::openUrl(url);
    case BrowserLaunch::Kind::Program: return QProcess::startDetached(launch.program, launch.arguments);
    case BrowserLaunch::Kind::None: break;
    }
    return false;
}
