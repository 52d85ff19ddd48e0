#include "document/documentcommands.h"

#include "document/encodingdetection.h"
#include "document/filestamp.h"
#include "document/mainfiledialog.h"
#include "document/page.h"
#include "document/pagecodec.h"
#include "document/pagefile.h"
#include "document/pages.h"
#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Smaller pages are read, decoded and laid out in well under a tenth of a second, so they are
// opened at once, without the cost of a thread and a second document.
constexpr qint64 openedAwayFromTheWindowFrom = 1024 * 1024;

} // namespace

DocumentCommands::DocumentCommands(Page &page, Platform &platform, MainFileDialog &fileDialog,
                                   QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_platform(platform)
    , m_fileDialog(fileDialog)
{
    connect(&page, &Page::textChanged, this, &DocumentCommands::setDocumentModified);
    connect(&m_loader, &PageLoader::loaded, this, &DocumentCommands::takeLoadedPage);
    connect(&m_loader, &PageLoader::failed, this, [this](const QString &path, const QString &reason) {
        m_page.holdText(false);
        emit openEnded(false);
        reportOpenFailure(path, reason);
    });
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
    if (refusedWhileOpening() || confirmSaveIfModified())
        return;
    m_page.startNew(pageFor(kind));
    emit newPageMade(kind);
}

void DocumentCommands::openDocument()
{
    if (refusedWhileOpening() || confirmSaveIfModified())
        return;
    if (!m_fileDialog.showOpenFile())
        return;
    openFile(m_fileDialog.fileName());
}

bool DocumentCommands::openFile(const QString &path)
{
    return openPage(path, detectPageEncoding);
}

bool DocumentCommands::openPage(const QString &path, const PageLoader::EncodingChoice &choose)
{
    if (refusedWhileOpening())
        return false;
    const qint64 size = QFileInfo(path).size();
    // A page over the size limit is refused at once, without a thread.
    if (size >= openedAwayFromTheWindowFrom && size <= largestPageBytes) {
        // The page shown stays as it is until the new one is whole, or the open is cancelled.
        m_page.holdText(true);
        m_openingPath = path;
        m_loader.start(path, choose, m_page.font());
        emit openingStarted();
        return true;
    }
    const Result<QByteArray> read = readPageFile(path);
    if (!read.ok()) {
        reportOpenFailure(path, read.reason());
        return false;
    }
    const PageEncoding encoding = choose(read.value());
    m_page.load(PageCodec::decode(read.value(), encoding), encoding, path);
    // As after the open dialog, the next save dialog offers the page's own name.
    m_fileDialog.setFileName(m_page.filePath());
    return true;
}

void DocumentCommands::takeLoadedPage(LoadedPage &loaded)
{
    m_loader.dispose(m_page.adopt(std::move(loaded)));
    m_fileDialog.setFileName(m_page.filePath());
    // Showing a large page and copying its text for the recovery copy each hold the window for a
    // while; they take a turn each. Nothing can be typed in between, so the text settled is the
    // file's.
    m_settlingOpenedPage = true;
    QMetaObject::invokeMethod(this, &DocumentCommands::settleOpenedPage, Qt::QueuedConnection);
}

void DocumentCommands::settleOpenedPage()
{
    m_settlingOpenedPage = false;
    m_page.settle();
    m_page.holdText(false);
    emit openEnded(true);
}

void DocumentCommands::cancelOpening()
{
    // A page already in is only waiting to be settled: there is nothing left to stop.
    if (!m_loader.isLoading())
        return;
    m_loader.cancel();
    m_page.holdText(false);
    emit openEnded(false);
}

bool DocumentCommands::refusedWhileOpening()
{
    if (!isOpening())
        return false;
    m_platform.reportError(u"正在打开"_qs, u"正在打开文件“%1”，请等它打开，或按 Esc 取消。"_qs
                                               .arg(shownPath(m_openingPath)));
    return true;
}

void DocumentCommands::reportOpenFailure(const QString &path, const QString &reason)
{
    m_platform.reportError(u"打开失败"_qs, u"无法打开文件“%1”：%2"_qs.arg(shownPath(path), reason));
}

bool DocumentCommands::saveDocument()
{
    const bool confirmed = m_fileDialog.showSaveFile();
    const QString path = m_fileDialog.fileName();
    m_fileDialog.clearFileName();
    if (!confirmed || path.isEmpty())
        return false;
    return writePage(path);
}

bool DocumentCommands::saveToPageFile()
{
    const QString path = m_page.filePath();
    if (path.isEmpty())
        return saveDocument();
    if (!confirmOverwriteOfChangedFile(path))
        return false;
    // A file that cannot be written was said so; the text may still go elsewhere.
    return writeWithoutAsking(path) || saveDocument();
}

bool DocumentCommands::writePage(const QString &path)
{
    return confirmOverwriteOfChangedFile(path) && writeWithoutAsking(path);
}

bool DocumentCommands::writeWithoutAsking(const QString &path)
{
    const Result<void> written = writePageFile(path, m_page.bytes());
    if (!written.ok()) {
        m_platform.reportError(u"保存失败"_qs, u"无法保存文件“%1”：%2\n编辑器中的文本没有改变。"_qs
                                                   .arg(shownPath(path), written.reason()));
        return false;
    }
    m_page.markSaved(path);
    return true;
}

bool DocumentCommands::confirmOverwriteOfChangedFile(const QString &path)
{
    const FileStamp &known = m_page.fileStamp();
    if (m_page.filePath().isEmpty() || QFileInfo(path).absoluteFilePath() != m_page.filePath()
        || !known.exists)
        return true;
    const FileStamp now = fileStampOf(path);
    // No other program's text to keep: the write itself says why a folder or a pipe cannot be
    // written.
    if (now == known || (now.exists && !now.regularFile))
        return true;
    if (!now.exists) {
        m_platform.reportError(u"文件已不在"_qs, u"文件“%1”已被删除或移走，现在按编辑器中的文本重新创建它。"_qs
                                                     .arg(shownPath(path)));
        return true;
    }
    const QString question = u"文件“%1”在打开后已被其他程序修改。\n"
                             u"选“是”用编辑器中的文本覆盖它；选“否”放弃编辑器中的修改，重新载入文件；"
                             u"选“取消”什么也不做。"_qs.arg(shownPath(path));
    switch (m_platform.askYesNoCancel(u"文件已被修改"_qs, question)) {
    case Answer::Yes:
        return true;
    case Answer::No:
        openFile(path);
        return false;
    case Answer::Cancel:
        break;
    }
    return false;
}

void DocumentCommands::checkPageFileOnDisk()
{
    const QString path = m_page.filePath();
    // The page being opened takes the place of this one and its file.
    if (isOpening() || path.isEmpty() || !m_page.fileStamp().exists)
        return;
    const FileStamp now = fileStampOf(path);
    if (now == m_page.fileStamp() || now == m_page.seenFileStamp())
        return;
    m_page.noteFileStampSeen(now);
    if (!now.exists) {
        m_platform.reportError(u"文件已不在"_qs, u"文件“%1”已被删除或移走。\n编辑器中的文本没有改变，保存时会重新创建这个文件。"_qs
                                                     .arg(shownPath(path)));
        return;
    }
    if (m_page.isModified()) {
        m_platform.reportError(u"文件已被修改"_qs, u"文件“%1”已被其他程序修改。\n编辑器中的文本没有改变，保存时会先询问是否覆盖。"_qs
                                                       .arg(shownPath(path)));
        return;
    }
    if (m_platform.askYesNo(u"文件已被修改"_qs, u"文件“%1”已被其他程序修改。是否重新载入？"_qs
                                                  .arg(shownPath(path))) == Answer::Yes)
        openFile(path);
}

namespace {

// A UTF-16 page read again keeps the mark its file has, or has none.
PageEncoding encodingToRead(PageEncoding chosen, QByteArrayView bytes)
{
    const auto marked = [bytes](PageEncoding withMark, PageEncoding without) {
        return bytes.startsWith(PageCodec::byteOrderMark(withMark)) ? withMark : without;
    };
    switch (chosen) {
    case PageEncoding::Utf16Le:
    case PageEncoding::Utf16LeNoMark:
        return marked(PageEncoding::Utf16Le, PageEncoding::Utf16LeNoMark);
    case PageEncoding::Utf16Be:
    case PageEncoding::Utf16BeNoMark:
        return marked(PageEncoding::Utf16Be, PageEncoding::Utf16BeNoMark);
    case PageEncoding::Gbk:
    case PageEncoding::Utf8:
    case PageEncoding::Utf8Bom:
        break;
    }
    return chosen;
}

// A UTF-16 page without a mark that turns to the other byte order still has none.
PageEncoding encodingToWrite(PageEncoding chosen, PageEncoding current)
{
    const bool withoutMark =
        current == PageEncoding::Utf16LeNoMark || current == PageEncoding::Utf16BeNoMark;
    if (!withoutMark || !isUtf16(chosen))
        return chosen;
    return isUtf16BigEndian(chosen) ? PageEncoding::Utf16BeNoMark : PageEncoding::Utf16LeNoMark;
}

// The bytes a question names; one more is looked for, to know whether to say there are others.
constexpr qsizetype namedBytes = 5;

QString byteList(const QByteArray &bytes)
{
    QStringList names;
    for (qsizetype i = 0; i < std::min(bytes.size(), namedBytes); ++i)
        names.append(u"0x"_qs + QString::fromLatin1(QByteArray(1, bytes[i]).toHex().toUpper()));
    return names.join(u'、') + (bytes.size() > namedBytes ? u"等"_qs : QString());
}

} // namespace

bool DocumentCommands::reopenInEncoding(PageEncoding encoding)
{
    if (m_page.filePath().isEmpty() || refusedWhileOpening())
        return false;
    if (m_page.isModified()) {
        switch (m_platform.askYesNoCancel(u"询问"_qs, u"文件已经被修改，是否保存？"_qs)) {
        case Answer::Yes:
            if (!saveToPageFile())
                return false;
            break;
        case Answer::No:
            break;
        case Answer::Cancel:
            return false;
        }
    }
    // A save above may have given the page another file.
    return openPage(m_page.filePath(),
                    [encoding](QByteArrayView bytes) { return encodingToRead(encoding, bytes); });
}

bool DocumentCommands::changeEncoding(PageEncoding encoding)
{
    const PageEncoding chosen = encodingToWrite(encoding, m_page.encoding());
    if (chosen == m_page.encoding() || refusedWhileOpening())
        return false;
    const QByteArray notText =
        PageCodec::bytesNotText(m_page.rawText(), m_page.encoding(), chosen, namedBytes + 1);
    if (!notText.isEmpty()) {
        const QString path = m_page.filePath();
        const QString where = path.isEmpty() ? u"网页中"_qs : u"文件“%1”中"_qs.arg(shownPath(path));
        const QString name = pageEncodingName(chosen).toString();
        const QString question =
            u"%1有不是文字的字节（在编辑器中显示为“\uFFFD”）：%2。\n"
            u"改为 %3 后，这些字节仍照原样写入，它们不是 %3 的文字，重新打开时可能显示为别的字。\n"
            u"是否仍然改为 %3？"_qs.arg(where, byteList(notText), name);
        if (m_platform.askYesNo(u"改为此编码"_qs, question) != Answer::Yes)
            return false;
    }
    m_page.changeEncoding(chosen);
    setDocumentModified();
    return true;
}
