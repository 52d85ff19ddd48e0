#include "app/mainwindow.h"

#include "app/commandline.h"
#include "app/layout.h"
#include "app/menutree.h"
#include "app/windowcaption.h"
#include "app/windowplacement.h"
#include "commands/browserview.h"
#include "commands/editcommands.h"
#include "commands/encodingbar.h"
#include "commands/findbar.h"
#include "commands/gotolinebar.h"
#include "commands/openingprogress.h"
#include "commands/statusbar.h"
#include "commands/statusupdater.h"
#include "commands/viewcommands.h"
#include "dialogs/elementdialogcommands.h"
#include "document/documentcommands.h"
#include "document/page.h"
#include "document/pages.h"
#include "document/recoverycopy.h"
#include "editor/markupcolours.h"
#include "editor/sourceeditor.h"
#include "router/commandnames.h"
#include "snippets/markuptoolbar.h"
#include "snippets/referencepanel.h"
#include "snippets/snippetcommands.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QTimer>

namespace {

// Keys that work anywhere in the window. They are not shown in the menus, whose items carry no
// shortcuts; each runs the command of the menu item or the find bar it stands for.
struct WindowShortcut {
    QKeyCombination keys;
    const char *command;
};

constexpr WindowShortcut windowShortcuts[] = {
    {Qt::CTRL | Qt::Key_N, Command::newHtml},
    {Qt::CTRL | Qt::Key_O, Command::open},
    {Qt::CTRL | Qt::Key_S, Command::saveToPageFile},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_S, Command::save},
    {Qt::CTRL | Qt::Key_Q, Command::exit},
    {Qt::CTRL | Qt::Key_F, Command::find},
    {Qt::CTRL | Qt::Key_H, Command::findAndReplace},
    {QKeyCombination(Qt::Key_F3), Command::findNext},
    {Qt::SHIFT | Qt::Key_F3, Command::findPrevious},
    {QKeyCombination(Qt::Key_F12), Command::viewInBrowser},
    {Qt::CTRL | Qt::Key_G, Command::goToLine},
    {Qt::CTRL | Qt::Key_L, Command::goToLine},
    {Qt::CTRL | Qt::Key_B, Command::jumpToPartner},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_E, Command::encodingBar},
};

} // namespace

MainWindow::MainWindow(Platform &platform, QWidget *parent)
    : QMainWindow(parent)
    , m_platform(platform)
    , m_mainFileDialog(platform)
{
    setObjectName(u"mainWindow"_qs);
    setWindowTitle(u"砚舟网页开发系统"_qs);

    auto *client = new QWidget(this);
    setCentralWidget(client);
    m_markupToolbar = new MarkupToolbar(client);
    m_markupToolbar->setGeometry(designToolbarGeometry);
    m_referencePanel = new ReferencePanel(client);
    m_referencePanel->setGeometry(designReferencePanelGeometry);
    m_editor = new SourceEditor(client);
    m_editor->setGeometry(designEditorGeometry);
    // Made after the editor's parent, so the page is destroyed after the view that shows it.
    m_page = new Page(this);
    m_page->showIn(*m_editor);
    m_findBar = new FindBar(*m_page, *m_editor, client);
    connect(m_findBar, &FindBar::placementChanged, this, [this] {
        // One bar under the editor at a time.
        if (!m_findBar->isHidden()) {
            m_goToLineBar->closeBar();
            if (m_encodingBar)
                m_encodingBar->closeBar();
        }
        applyLayout();
    });
    m_goToLineBar = new GoToLineBar(*m_editor, client);
    connect(m_goToLineBar, &GoToLineBar::placementChanged, this, &MainWindow::applyLayout);
    m_browserView = std::make_unique<BrowserView>(m_platform);
    m_statusBar = new StatusBar(this);
    setStatusBar(m_statusBar);

    m_document = new DocumentCommands(*m_page, m_platform, m_mainFileDialog, this);
    m_statusUpdater = new StatusUpdater(*m_page, *m_editor, *m_statusBar, this);
    new OpeningProgress(*m_document, *m_statusBar, *this, this);
    followThePagesFile();
    buildMenus(*this, m_commands);
    defineFileCommands();
    defineViewCommands(m_commands, *m_editor, m_mainFileDialog, m_platform);
    defineSnippetCommands(m_commands, *m_editor, *m_referencePanel, *m_markupToolbar);
    defineElementDialogCommands(m_commands, {*this, *m_editor, m_platform, m_mainFileDialog});
    defineEditCommands(m_commands, *m_editor);
    // The right button over the editor pops up the right-click menu instead of the editor's own.
    connect(m_editor, &SourceEditor::rightButtonReleased, this,
            [this](const QPoint &pointer, bool &handled) {
                showContextMenu(*this, editMenuState(*m_editor, m_platform), pointer);
                handled = true;
            });
    defineFindAndViewCommands();
    addEncodingBar();
    addWindowShortcuts();

    placeAtOuterSize(*this, designSize);

    // The start page goes in as if typed, which sets the modified flag; the page itself starts with
    // no changes of the user's own.
    insertSnippet(*m_editor, startPage);
    m_page->settle();
    m_editor->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::defineFileCommands()
{
    using Kind = DocumentCommands::PageKind;
    m_commands.define(Command::newHtml, [this] { m_document->newDocument(Kind::Html); });
    m_commands.define(Command::newAsp, [this] { m_document->newDocument(Kind::Asp); });
    m_commands.define(Command::newCss, [this] { m_document->newDocument(Kind::Css); });
    m_commands.define(Command::open, [this] { m_document->openDocument(); });
    m_commands.define(Command::save, [this] { m_document->saveDocument(); });
    m_commands.define(Command::saveToPageFile, [this] { m_document->saveToPageFile(); });
    m_commands.define(Command::exit, [this] { closeMainWindow(); });
}

void MainWindow::followThePagesFile()
{
    // A page's file names its language; a new page's kind does.
    connect(m_page, &Page::fileChanged, this, [this] {
        if (!m_page->filePath().isEmpty())
            m_editor->setMarkupLanguage(languageForFileName(m_page->filePath()));
    });
    connect(m_document, &DocumentCommands::newPageMade, this, [this](DocumentCommands::PageKind kind) {
        m_editor->setMarkupLanguage(kind == DocumentCommands::PageKind::Css
                                        ? MarkupLanguage::StyleSheet
                                        : MarkupLanguage::HtmlWithAsp);
    });
    const auto showFile = [this] {
        setWindowTitle(windowCaption(m_page->filePath(), m_page->isModified()));
        const QString path = m_page->filePath();
        m_mainFileDialog.setFolder(path.isEmpty() ? QDir::homePath() : QFileInfo(path).absolutePath());
    };
    showFile();
    connect(m_page, &Page::fileChanged, this, showFile);
    connect(m_page, &Page::modifiedChanged, this, showFile);
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Back from another program, which may have changed the page's file; after the event, so a
    // question shown then does not run inside it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, m_document, &DocumentCommands::checkPageFileOnDisk);
}

void MainWindow::defineFindAndViewCommands()
{
    // One bar under the editor at a time.
    m_commands.define(Command::find, [this] {
        m_goToLineBar->closeBar();
        m_findBar->openFind();
    });
    m_commands.define(Command::findAndReplace, [this] {
        m_goToLineBar->closeBar();
        m_findBar->openFindAndReplace();
    });
    m_commands.define(Command::goToLine, [this] {
        m_findBar->closeBar();
        m_encodingBar->closeBar();
        m_goToLineBar->openBar();
    });
    m_commands.define(Command::jumpToPartner, [this] { m_editor->jumpToMatchingPartner(); });
    m_commands.define(Command::findNext, [this] { m_findBar->findNext(); });
    m_commands.define(Command::findPrevious, [this] { m_findBar->findPrevious(); });
    m_commands.define(Command::viewInBrowser, [this] {
        m_browserView->show(m_page->bytes(), m_page->filePath());
    });
}

void MainWindow::addWindowShortcuts()
{
    for (const WindowShortcut &entry : windowShortcuts) {
        auto *shortcut = new QShortcut(QKeySequence(entry.keys), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, command = entry.command] { m_commands.run(command); });
    }
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    applyLayout();
}

void MainWindow::applyLayout()
{
    const MainWindowLayout layout = layoutMainWindow(frameGeometry().size());
    m_markupToolbar->resize(layout.toolbarWidth, m_markupToolbar->height());
    // The bar that shows, if any, takes the find bar's place.
    QWidget *bar = m_findBar;
    for (QWidget *other : {static_cast<QWidget *>(m_goToLineBar), static_cast<QWidget *>(m_encodingBar)}) {
        if (other && !other->isHidden())
            bar = other;
    }
    const int barHeight = bar->isHidden() ? 0 : bar->sizeHint().height();
    const ClientPlacement placed = placeInClient(layout, centralWidget()->rect(), barHeight);
    m_editor->setGeometry(placed.editor);
    bar->setGeometry(placed.findBar);
    m_referencePanel->resize(m_referencePanel->width(), placed.referencePanelHeight);
    m_referencePanel->setListHeight(placed.referenceListHeight);
}

void MainWindow::keepRecoveryCopies(const QStringList &arguments)
{
    keepRecoveryCopies(defaultRecoveryFolder(), arguments);
}

void MainWindow::keepRecoveryCopies(const QString &folder, const QStringList &arguments)
{
    m_recoveryCopy = new RecoveryCopy(*m_page, m_platform, folder, this);
    QTimer::singleShot(0, this, [this, arguments] {
        const bool recovered = m_recoveryCopy->offerLeftCopy();
        if (arguments.size() < 2)
            return;
        if (!recovered) {
            openPageGivenAtStart(*m_document, arguments);
            return;
        }
        // The text taken back is in the window; the page named at start waits on disk, untouched.
        m_platform.reportError(u"恢复未保存的文本"_qs,
                               u"窗口中是恢复的文本，没有打开启动时给出的“%1”；这个文件没有改动，"
                               u"处理完恢复的文本后可以再打开它。"_qs
                                   .arg(QDir::toNativeSeparators(arguments.at(1))));
    });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_document->confirmSaveIfModified()) {
        event->ignore();
        return;
    }
    event->accept();
    // Saved, or thrown away with "否": either way nothing is left to recover.
    if (m_recoveryCopy)
        m_recoveryCopy->discard();
}

void MainWindow::addEncodingBar()
{
    m_encodingBar = new EncodingBar(*m_page, *m_document, *m_editor, centralWidget());
    connect(m_encodingBar, &EncodingBar::placementChanged, this, &MainWindow::applyLayout);
    m_commands.define(Command::encodingBar, [this] {
        m_findBar->closeBar();
        m_goToLineBar->closeBar();
        m_encodingBar->openBar();
    });
    // The pane's text stays as it is: it names the encoding, the bar changes it.
    connect(m_statusBar, &StatusBar::paneDoubleClicked, this, [this](int pane) {
        if (pane == StatusUpdater::encodingPane)
            m_commands.run(Command::encodingBar);
    });
}
