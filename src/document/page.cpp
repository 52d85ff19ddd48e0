#include "document/page.h"

#include "document/pagecodec.h"
#include "document/pageloader.h"
#include "editor/longlines.h"
#include "editor/snippet.h"
#include "editor/sourceeditor.h"

#include <QFileInfo>
#include <QPlainTextDocumentLayout>

#include <utility>

Page::Page(QObject *parent)
    : QObject(parent)
    , m_document(std::make_unique<QTextDocument>())
    , m_byteCount(*m_document)
{
    m_document->setDocumentLayout(new QPlainTextDocumentLayout(m_document.get()));
    watchDocument();
}

void Page::watchDocument()
{
    // The record of long lines follows each edit before anyone who reads the text hears of it.
    LongLines::of(*m_document);
    // The byte count follows each change before anyone hears that the text changed.
    connect(m_document.get(), &QTextDocument::contentsChange, this, &Page::contentsChange);
    connect(m_document.get(), &QTextDocument::contentsChanged, this, &Page::contentsChanged);
    connect(m_document.get(), &QTextDocument::modificationChanged, this, [this] {
        if (!m_replacing)
            announceModified();
    });
}

void Page::showIn(SourceEditor &editor)
{
    m_view = &editor;
    editor.showDocument(*m_document);
    connect(&editor, &SourceEditor::formatChanging, this,
            [this](bool changing) { m_formatChanging = changing; });
    // The view places its caret after the document reports a change; whoever hears of the change
    // hears of it once the caret is in its place.
    connect(&editor, &SourceEditor::textChanged, this, &Page::announceTextChange);
}

QString Page::rawText() const
{
    // toPlainText() would turn non-breaking spaces into blanks; the raw text keeps every character.
    return LongLines::of(*m_document).joinedText();
}

QString Page::plainText() const
{
    QString text = rawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

int Page::lineCount() const
{
    return LongLines::of(*m_document).countOfLines();
}

QByteArray Page::bytes() const
{
    return PageCodec::encode(plainText(), m_encoding);
}

bool Page::isModified() const
{
    return m_document->isModified();
}

void Page::load(const QString &text, PageEncoding encoding, const QString &filePath)
{
    const Replacing replacing(*this);
    const FileState before = fileState();
    replaceText(text, encoding);
    m_document->setModified(false);
    m_filePath = filePath.isEmpty() ? QString() : QFileInfo(filePath).absoluteFilePath();
    announceFileChange(before);
    emit settled();
}

std::unique_ptr<QTextDocument> Page::adopt(LoadedPage &&loaded)
{
    const Replacing replacing(*this);
    const FileState before = fileState();
    std::unique_ptr<QTextDocument> old = std::exchange(m_document, std::move(loaded.document));
    disconnect(old.get(), nullptr, this, nullptr);
    watchDocument();
    m_byteCount = std::move(loaded.byteCount);
    m_encoding = loaded.encoding;
    if (m_view)
        m_view->showDocument(*m_document);
    // As a load through the editor: the text changed, then the page belongs to its file.
    emit textChanged();
    m_filePath = QFileInfo(loaded.filePath).absoluteFilePath();
    announceFileChange(before);
    return old;
}

void Page::holdText(bool held)
{
    if (m_view)
        m_view->setReadOnly(held);
}

void Page::startNew(const Snippet &snippet)
{
    const Replacing replacing(*this);
    const FileState before = fileState();
    replaceText(QString(), PageEncoding::Gbk);
    if (m_view) {
        insertSnippet(*m_view, snippet);
    } else {
        QString text;
        for (const char16_t *piece : snippet.pieces())
            text += QString::fromUtf16(piece);
        replaceText(text, PageEncoding::Gbk);
    }
    m_document->setModified(false);
    m_filePath.clear();
    announceFileChange(before);
    emit settled();
}

void Page::settle()
{
    const Replacing replacing(*this);
    m_document->setModified(false);
    emit settled();
}

void Page::markSaved(const QString &filePath)
{
    const Replacing replacing(*this);
    const FileState before = fileState();
    m_document->setModified(false);
    m_filePath = QFileInfo(filePath).absoluteFilePath();
    announceFileChange(before);
    emit settled();
}

void Page::restore(const QString &text, PageEncoding encoding, const QString &filePath)
{
    const Replacing replacing(*this);
    const FileState before = fileState();
    replaceText(text, encoding);
    m_filePath = filePath.isEmpty() ? QString() : QFileInfo(filePath).absoluteFilePath();
    m_document->setModified(true);
    announceFileChange(before);
}

void Page::replaceText(const QString &text, PageEncoding encoding)
{
    // Set before the text changes, so the size counted for the new text is in its encoding.
    if (encoding != m_encoding) {
        m_encoding = encoding;
        m_byteCount.recount(encoding);
    }
    if (m_view)
        m_view->replaceAllText(text);
    else
        LongLines::setText(*m_document, SourceEditor::withUnixLineBreaks(text));
}

void Page::announceModified()
{
    const bool modified = m_document->isModified();
    if (modified == m_announcedModified)
        return;
    m_announcedModified = modified;
    emit modifiedChanged(modified);
}

void Page::announceFileChange(const FileState &before)
{
    m_fileStamp = fileStampOf(m_filePath);
    m_seenStamp = m_fileStamp;
    if (before != fileState())
        emit fileChanged();
}

void Page::contentsChange(int position, int, int charsAdded)
{
    // Formatting the whole page must not cost encoding the whole page, nor count as an edit.
    if (m_formatChanging)
        return;
    m_byteCount.textChanged(position, charsAdded);
    m_textChangePending = true;
}

void Page::contentsChanged()
{
    if (!m_view)
        announceTextChange();
}

void Page::announceTextChange()
{
    if (!m_textChangePending)
        return;
    m_textChangePending = false;
    emit textChanged();
}

void Page::changeEncoding(PageEncoding encoding)
{
    if (encoding == m_encoding)
        return;
    const Replacing replacing(*this);
    m_encoding = encoding;
    m_byteCount.recount(encoding);
    // The file is as it was, so its stamp stays: only the announcement of the change is wanted.
    m_document->setModified(true);
    emit fileChanged();
}
