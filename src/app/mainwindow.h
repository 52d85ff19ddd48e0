#pragma once

#include "document/mainfiledialog.h"
#include "router/commandrouter.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class BrowserView;
class DocumentCommands;
class EncodingBar;
class FindBar;
class GoToLineBar;
class MarkupToolbar;
class Page;
class Platform;
class RecoveryCopy;
class ReferencePanel;
class SourceEditor;
class StatusBar;
class StatusUpdater;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr QSize designSize{702, 551};

    explicit MainWindow(Platform &platform, QWidget *parent = nullptr);
    ~MainWindow() override;

    CommandRouter &commands() { return m_commands; }
    MainFileDialog &mainFileDialog() { return m_mainFileDialog; }
    Page &page() const { return *m_page; }
    DocumentCommands &documentCommands() const { return *m_document; }
    SourceEditor &editor() const { return *m_editor; }
    MarkupToolbar &markupToolbar() const { return *m_markupToolbar; }
    ReferencePanel &referencePanel() const { return *m_referencePanel; }
    StatusBar &statusPanes() const { return *m_statusBar; }
    StatusUpdater &statusUpdater() const { return *m_statusUpdater; }
    FindBar &findBar() const { return *m_findBar; }
    GoToLineBar &goToLineBar() const { return *m_goToLineBar; }
    EncodingBar &encodingBar() const { return *m_encodingBar; }

    // The platform's close request and "退出" both end here, so the save question is always asked.
    void closeMainWindow() { close(); }

    // From now on keeps a recovery copy of unsaved text in folder (by default the one in the
    // user's state folder), and once the window is on screen offers the text an editor that did
    // not end normally left there.
    void keepRecoveryCopies(const QStringList &arguments = {});
    // A page named in arguments (the program's, the program itself first) is opened once a copy
    // left behind was offered, unless the user took that text back.
    void keepRecoveryCopies(const QString &folder, const QStringList &arguments = {});
    RecoveryCopy *recoveryCopy() const { return m_recoveryCopy; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyLayout();
    void defineFileCommands();
    // The caption and the file dialog's folder follow the page's file and modified state.
    void followThePagesFile();
    void defineFindAndViewCommands();
    void addWindowShortcuts();
    void addEncodingBar();

    Platform &m_platform;
    CommandRouter m_commands;
    MainFileDialog m_mainFileDialog;
    MarkupToolbar *m_markupToolbar = nullptr;
    ReferencePanel *m_referencePanel = nullptr;
    SourceEditor *m_editor = nullptr;
    Page *m_page = nullptr;
    StatusBar *m_statusBar = nullptr;
    DocumentCommands *m_document = nullptr;
    StatusUpdater *m_statusUpdater = nullptr;
    FindBar *m_findBar = nullptr;
    GoToLineBar *m_goToLineBar = nullptr;
    std::unique_ptr<BrowserView> m_browserView;
    RecoveryCopy *m_recoveryCopy = nullptr;
    EncodingBar *m_encodingBar = nullptr;
};
