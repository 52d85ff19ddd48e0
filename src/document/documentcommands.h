#pragma once

#include "document/pageencoding.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class MainFileDialog;
class Platform;
class SourceEditor;
struct Snippet;

// The one document: the modified flag, the save question and the file commands.
class DocumentCommands : public QObject
{
    Q_OBJECT

public:
    enum class Page { Html, Asp, Css };

    DocumentCommands(SourceEditor &editor, MainFileDialog &fileDialog, QObject *parent = nullptr);

    // Once set, it stays set until the program ends: saving does not clear it.
    bool documentModified() const { return m_documentModified; }
    void setDocumentModified() { m_documentModified = true; }

    // Asks "文件已经被修改，是否保存？" when the text was modified. True means the caller must stop:
    // the user cancelled, or asked for a save that did not happen.
    bool confirmSaveIfModified();
    void newDocument(Page page);
    void openDocument();
    // Reads the page at path into the editor; on failure says why and keeps the text. The save
    // question is the caller's.
    bool openFile(const QString &path);
    // Asks for a name and writes the text; true when the file was written.
    bool saveDocument();
    // The bytes Save writes for the text in the editor now, in the page's encoding.
    QByteArray pageBytes() const;
    // The encoding the page was read in and is written in: what Open found in the file, GBK for
    // the start page and every new page.
    PageEncoding encoding() const { return m_encoding; }
    // Puts text in the editor as a page of the given encoding that belongs to no file and counts
    // as modified, as a page given back after a crash does.
    void restoreText(const QString &text, PageEncoding encoding);
    // The file the page was last opened from or saved to; empty for a page never opened or saved.
    QString filePath() const { return m_filePath; }

    static const Snippet &pageFor(Page page);

signals:
    // After the editor holds a page of another encoding than the one before.
    void encodingChanged(PageEncoding encoding);
    // The text is now what a file holds or what New put there: it has no unsaved changes.
    void textSettled();

private:
    Platform &platform() const;
    // Replaces the whole text with a page of the given encoding.
    void showPage(const QString &text, PageEncoding encoding);

    SourceEditor &m_editor;
    MainFileDialog &m_fileDialog;
    bool m_documentModified = false;
    QString m_filePath;
    PageEncoding m_encoding = PageEncoding::Gbk;
};
