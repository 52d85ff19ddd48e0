#include "document/documentcommands.h"

#include "document/encodingdetection.h"
#include "document/mainfiledialog.h"
#include "document/page.h"
#include "document/pagecodec.h"
#include "document/pagefile.h"
#include "document/pages.h"
#include "platform/platform.h"

#include <QDir>

DocumentCommands::DocumentCommands(Page &page, Platform &platform, MainFileDialog &fileDialog,
                                   QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_platform(platform)
    , m_fileDialog(fileDialog)
{
    connect(&page, &Page::textChanged, this, &DocumentCommands::setDocumentModified);
}

const Snippet &DocumentCommands::pageFor(PageKind kind)
{
    switch (kind) {
    case PageKind::Asp: return aspPage;
    case PageKind::Css: return cssPage;
    case PageKind::Html: break;
    }
    return startPage;
}

bool DocumentCommands::confirmSaveIfModified()
{
    if (!m_documentModified)
        return false;
    switch (m_platform.askYesNoCancel(u"询问"_qs, u"文件已经被修改，是否保存？"_qs)) {
    case Answer::Yes:
        // A save the user asked for that did not happen must not let the text be thrown away.
        return !saveDocument();
    case Answer::No:
        return false;
    case Answer::Cancel:
        break;
    }
    return true;
}

void DocumentCommands::newDocument(PageKind kind)
{
    if (confirmSaveIfModified())
        return;
    m_page.startNew(pageFor(kind));
}

void DocumentCommands::openDocument()
{
    if (confirmSaveIfModified())
        return;
    if (!m_fileDialog.showOpenFile())
        return;
    openFile(m_fileDialog.fileName());
}

bool DocumentCommands::openFile(const QString &path)
{
    const ReadOutcome read = readPageFile(path);
    if (!read.bytes) {
        m_platform.reportError(u"打开失败"_qs, u"无法打开文件“%1”：%2"_qs
                                                   .arg(QDir::toNativeSeparators(path), read.error));
        return false;
    }
    const PageEncoding encoding = detectPageEncoding(*read.bytes);
    m_page.load(PageCodec::decode(*read.bytes, encoding), encoding, path);
    return true;
}

bool DocumentCommands::saveDocument()
{
    const bool confirmed = m_fileDialog.showSaveFile();
    const QString path = m_fileDialog.fileName();
    m_fileDialog.clearFileName();
    if (!confirmed || path.isEmpty())
        return false;
    const FileOutcome written = writePageFile(path, m_page.bytes());
    if (!written.ok) {
        m_platform.reportError(u"保存失败"_qs, u"无法保存文件“%1”：%2\n编辑器中的文本没有改变。"_qs
                                                   .arg(QDir::toNativeSeparators(path), written.error));
        return false;
    }
    m_page.markSaved(path);
    return true;
}
