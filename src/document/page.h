#pragma once

#include "document/filestamp.h"
#include "document/pagebytecount.h"
#include "document/pageencoding.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextDocument>

#include <memory>

class SourceEditor;
class Snippet;
struct LoadedPage;

// The one page: its text, the file it belongs to, the encoding it is read and written in, whether
// the user changed it since it was last opened, made new or saved, and its size in bytes as Save
// writes it. The editor shows it; everything that needs the text or its changes asks the page.
class Page : public QObject
{
    Q_OBJECT

public:
    explicit Page(QObject *parent = nullptr);

    // Makes editor the view of this page: it shows the page's text and takes the page's caret.
    void showIn(SourceEditor &editor);

    // The whole text as the text widget keeps it, paragraph separators for line breaks: the
    // cheapest copy there is.
    QString rawText() const;
    // The whole text with '\n' line breaks, as the page codec takes it.
    QString plainText() const;
    int lineCount() const;
    // The bytes Save writes for the text now, in the page's encoding.
    QByteArray bytes() const;
    qsizetype byteCount() const { return m_byteCount.byteCount(); }

    // The file the page was last opened from or saved to; empty for a page that has none.
    QString filePath() const { return m_filePath; }
    PageEncoding encoding() const { return m_encoding; }
    // From now on the text is written in encoding: its size is counted anew, and the page has
    // changes not yet saved, since its file's bytes are no longer what Save would write.
    void changeEncoding(PageEncoding encoding);
    // The page's file as it was when the page last read or wrote it.
    const FileStamp &fileStamp() const { return m_fileStamp; }
    // Another program's change the user has been told of, so that it is told once.
    void noteFileStampSeen(const FileStamp &stamp) { m_seenStamp = stamp; }
    const FileStamp &seenFileStamp() const { return m_seenStamp; }
    // The user's changes since the page was last opened, made new or saved; undoing back to that
    // text takes them away again.
    bool isModified() const;

    // The page becomes text read from the file at path (or, without a path, a page of no file),
    // with no unsaved changes.
    void load(const QString &text, PageEncoding encoding, const QString &filePath);
    // The font the text is shown in.
    QFont font() const { return m_document->defaultFont(); }
    // The page becomes a page built away from the window (see PageLoader): its document, with its
    // plain-text layout, takes the place of the page's own, with no unsaved changes and no undo
    // history, as load() leaves it; settle() then says the page is settled, which costs its
    // hearers a copy of the whole text, so the caller may leave it for a turn of its own.
    // The document the page held so far is given back, for the caller to dispose of.
    std::unique_ptr<QTextDocument> adopt(LoadedPage &&loaded);
    // While another page is being opened the text stays as it is: the editor takes no typing.
    void holdText(bool held);
    // The page becomes a new page of no file made of the snippet, typed in at the caret as the
    // user would, with no unsaved changes.
    void startNew(const Snippet &snippet);
    // The text now on screen becomes what the page's file holds: the start page once it is in.
    void settle();
    // The text was written to path: the page now belongs to that file and has no unsaved changes.
    void markSaved(const QString &filePath);
    // The page becomes text of the file at filePath (or of no file) with changes not yet saved, as
    // text given back after a crash does.
    void restore(const QString &text, PageEncoding encoding, const QString &filePath = {});

signals:
    // The text changed; a change of format alone never raises it.
    void textChanged();
    // The page's file or its encoding changed.
    void fileChanged();
    void modifiedChanged(bool modified);
    // The text is now what its file holds, or what New or start-up put there.
    void settled();

private:
    void replaceText(const QString &text, PageEncoding encoding);
    struct FileState {
        QString filePath;
        PageEncoding encoding;
        bool operator==(const FileState &) const = default;
    };
    FileState fileState() const { return {m_filePath, m_encoding}; }
    void announceFileChange(const FileState &before);
    void announceModified();

    // While the page replaces or settles its text, the modified state may flicker; it is announced
    // once, as it ends up.
    struct Replacing {
        explicit Replacing(Page &page) : page(page) { page.m_replacing = true; }
        ~Replacing()
        {
            page.m_replacing = false;
            page.announceModified();
        }
        Page &page;
    };
    void watchDocument();
    void contentsChange(int position, int charsRemoved, int charsAdded);
    void contentsChanged();
    void announceTextChange();

    // Swapped whole when a page opened away from the window comes in.
    std::unique_ptr<QTextDocument> m_document;
    PageByteCount m_byteCount;
    QPointer<SourceEditor> m_view;
    QString m_filePath;
    FileStamp m_fileStamp;
    FileStamp m_seenStamp;
    PageEncoding m_encoding = PageEncoding::Gbk;
    bool m_formatChanging = false;
    bool m_replacing = false;
    bool m_announcedModified = false;
    bool m_textChangePending = false;
};
