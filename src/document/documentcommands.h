#pragma once

#include "document/pageencoding.h"
#include "document/pageloader.h"

#include <QObject>
#include <QString>

class MainFileDialog;
class Page;
class Platform;
class Snippet;

// The file commands on the one page: the modified flag, the save question, New, Open and Save.
class DocumentCommands : public QObject
{
    Q_OBJECT

public:
    enum class PageKind { Html, Asp, Css };

    DocumentCommands(Page &page, Platform &platform, MainFileDialog &fileDialog,
                     QObject *parent = nullptr);

    // Set by every change of the text; once set, it stays set until the program ends: saving does
    // not clear it.
    bool documentModified() const { return m_documentModified; }
    void setDocumentModified() { m_documentModified = true; }

    // Asks "文件已经被修改，是否保存？" when the text was modified. True means the caller must stop:
    // the user cancelled, or asked for a save that did not happen.
    bool confirmSaveIfModified();
    void newDocument(PageKind kind);
    void openDocument();
    // Reads the page at path; on failure says why and keeps the text. The save question is the
    // caller's. A large page is read away from the window: true then means that it is being
    // opened, and openEnded tells how that went. Every open of a page, its reading in another
    // encoding and its reading again included, goes this way, and none starts while another runs.
    bool openFile(const QString &path);
    bool isOpening() const { return m_loader.isLoading() || m_settlingOpenedPage; }
    // How far the page being opened has come, 0 to 100.
    int openingProgress() const { return m_loader.progress(); }
    // Stops the page being opened; the page shown stays exactly as it was.
    void cancelOpening();
    // Asks for a name and writes the text; true when the file was written.
    bool saveDocument();
    // Writes the text to the page's own file without a dialog; a page without a file, or whose
    // file cannot be written, asks for a name as saveDocument does.
    bool saveToPageFile();
    // Looks whether another program changed or removed the page's file since the page last read
    // or wrote it, and tells the user once: a page without unsaved changes is offered again.
    void checkPageFileOnDisk();
    // Reads the page's file again in encoding, one of GBK, UTF-8, UTF-8 BOM, UTF-16LE and UTF-16BE
    // (a UTF-16 page has the byte-order mark when its file starts with it, so it does not gain one
    // on save), first asking the save question when the page has changes not yet saved; "是" saves
    // to the page's own file. False when the page has no file, the user stopped, or the file could
    // not be read (said so; the text stays). A large page is read as openFile reads it.
    bool reopenInEncoding(PageEncoding encoding);
    // From now on the page is written in encoding (UTF-16 keeps the page's habit of a mark or none).
    // Bytes of the page that are not text are named first, and "否" leaves everything as it was.
    // False when nothing changed.
    bool changeEncoding(PageEncoding encoding);

    static const Snippet &pageFor(PageKind kind);

signals:
    // New made a page of that kind.
    void newPageMade(DocumentCommands::PageKind kind);
    // A large page started opening away from the window.
    void openingStarted();
    // The page started opening is in, or is not: it failed or was cancelled.
    void openEnded(bool opened);

private:
    bool openPage(const QString &path, const PageLoader::EncodingChoice &choose);
    // Says so when a page is being opened: nothing else may replace the page meanwhile.
    bool refusedWhileOpening();
    void reportOpenFailure(const QString &path, const QString &reason);
    void takeLoadedPage(LoadedPage &loaded);
    void settleOpenedPage();
    // Writes the text to path, first asking when another program changed the page's file there.
    bool writePage(const QString &path);
    bool writeWithoutAsking(const QString &path);
    bool confirmOverwriteOfChangedFile(const QString &path);

    Page &m_page;
    Platform &m_platform;
    MainFileDialog &m_fileDialog;
    bool m_documentModified = false;
    // A large page came in; it is settled on the next turn, its text held until then.
    bool m_settlingOpenedPage = false;
    // Named when another command is refused, until the page opened is settled too.
    QString m_openingPath;
    PageLoader m_loader;
};
