#include "commands/browserview.h"

#include "document/pagefile.h"
#include "document/privatefolder.h"
#include "platform/platform.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QUrl>

#include <unistd.h>

namespace {

constexpr QLatin1StringView copiesFolderPrefix("yanzhou-view-");
// A folder of copies untouched this long belongs to a run that is over.
constexpr qint64 copiesKeptSeconds = 24 * 60 * 60;

QString attributeValue(const QUrl &url)
{
    // A file name may hold '&', which an attribute would read as the start of a character name.
    return QString::fromLatin1(url.toEncoded()).replace(u'&', u"&amp;"_qs);
}

// After the first of these tags that the page has, in this order.
qsizetype basePlace(const QString &page)
{
    static const QRegularExpression anchors[] = {
        QRegularExpression(u"<head(?=[\\s>/])[^>]*>"_qs, QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(u"<html(?=[\\s>/])[^>]*>"_qs, QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(u"<!doctype\\b[^>]*>"_qs, QRegularExpression::CaseInsensitiveOption),
    };
    for (const QRegularExpression &anchor : anchors) {
        if (const QRegularExpressionMatch tag = anchor.match(page); tag.hasMatch())
            return tag.capturedEnd();
    }
    // A byte order mark must stay the first thing in the file.
    return page.startsWith(u"\u00EF\u00BB\u00BF"_qs) ? 3 : 0;
}

void removeCopiesOfPastRuns(const QString &temporary, const QString &ownFolder)
{
    const QDateTime oldest = QDateTime::currentDateTime().addSecs(-copiesKeptSeconds);
    const QFileInfoList folders = QDir(temporary).entryInfoList(
        {copiesFolderPrefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &folder : folders) {
        if (folder.ownerId() == ::getuid() && folder.lastModified() < oldest
            && folder.absoluteFilePath() != ownFolder)
            QDir(folder.absoluteFilePath()).removeRecursively();
    }
}

QString withBaseInText(const QString &page, const QUrl &folder)
{
    static const QRegularExpression baseElement(u"<base\\b[^>]*>"_qs,
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression href(uR"re((?<![\w-])href\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"_qs,
                                         QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch &element : baseElement.globalMatch(page)) {
        const QRegularExpressionMatch address = href.match(page, element.capturedStart());
        if (!address.hasMatch() || address.capturedEnd() > element.capturedEnd())
            continue;
        // The first base with an address is the one a browser follows.
        const QUrl own(address.captured(1) + address.captured(2) + address.captured(3));
        if (!own.isRelative())
            return page;
        QString rewritten = page;
        return rewritten.replace(address.capturedStart(), address.capturedLength(),
                                 u"href=\"%1\""_qs.arg(attributeValue(folder.resolved(own))));
    }
    QString withBase = page;
    return withBase.insert(basePlace(page), u"<base href=\"%1\">"_qs.arg(attributeValue(folder)));
}

} // namespace

QByteArray withBaseFolder(const QByteArray &page, const QUrl &folder)
{
    // A UTF-16 page, known by its byte order mark, takes the base in its own two-byte form.
    static const struct {
        QByteArray mark;
        QStringConverter::Encoding encoding;
    } twoByteForms[] = {{"\xFF\xFE", QStringConverter::Utf16LE}, {"\xFE\xFF", QStringConverter::Utf16BE}};
    for (const auto &form : twoByteForms) {
        if (page.startsWith(form.mark)) {
            const QString text = QStringDecoder(form.encoding)(page.sliced(form.mark.size()));
            return form.mark + QStringEncoder(form.encoding)(withBaseInText(text, folder));
        }
    }
    // Any other page is read one character per byte, so that positions in the text are positions
    // in the bytes whatever the encoding: the tags looked for are ASCII, and no double-byte
    // character of GBK holds '<' or '>'.
    return withBaseInText(QString::fromLatin1(page), folder).toLatin1();
}

BrowserView::BrowserView(Platform &platform)
    : m_platform(platform)
{
}

void BrowserView::show(const QByteArray &pageBytes, const QString &pageFile)
{
    const QString folder = pageFile.isEmpty() ? QDir::homePath() : QFileInfo(pageFile).absolutePath();
    const QString name = pageFile.isEmpty() ? u"未命名"_qs : QFileInfo(pageFile).completeBaseName();
    const Result<PrivateFolder> madeFolder = copiesFolder();
    if (!madeFolder.ok()) {
        m_platform.reportError(u"浏览失败"_qs, u"无法建立网页的临时副本：%1"_qs.arg(madeFolder.reason()));
        return;
    }
    const PrivateFolder &copies = madeFolder.value();
    // A style sheet is shown as itself: a base element would be text in it. Every other page, an
    // ASP page too, is shown as HTML.
    const bool styleSheet = QFileInfo(pageFile).suffix().compare(u"css"_qs, Qt::CaseInsensitive) == 0;
    const QString copyName = name + (styleSheet ? u".css"_qs : u".html"_qs);
    const QString copy = copies.filePath(copyName);
    // The browser only reads the copy, so it need not reach the disk before it is shown.
    const Result<void> written = copies.writeNewFile(
        copyName, styleSheet ? pageBytes : withBaseFolder(pageBytes, QUrl::fromLocalFile(folder + u'/')),
        false);
    if (!written.ok()) {
        m_platform.reportError(u"浏览失败"_qs, u"无法写入网页的临时副本“%1”：%2"_qs
                                                  .arg(QDir::toNativeSeparators(copy), written.reason()));
        return;
    }
    if (!m_platform.openUrlInBrowser(QUrl::fromLocalFile(copy))) {
        m_platform.reportError(u"浏览失败"_qs, u"没有找到可以显示网页的浏览器。网页的临时副本在“%1”。"_qs
                                                  .arg(QDir::toNativeSeparators(copy)));
    }
}

Result<PrivateFolder> BrowserView::copiesFolder()
{
    // The system's temporary folder comes back empty when the one named does not exist.
    const QString temporary = QDir::tempPath();
    if (temporary.isEmpty())
        return Failure{u"临时文件夹“%1”不存在"_qs.arg(qEnvironmentVariable("TMPDIR"))};
    // A new folder for every view: a name that was used before may have been taken over since.
    Result<PrivateFolder> created = PrivateFolder::makeFresh(temporary, copiesFolderPrefix);
    if (!created.ok()) {
        return Failure{u"无法在临时文件夹“%1”中建立文件夹：%2"_qs.arg(QDir::toNativeSeparators(temporary),
                                                                     created.reason())};
    }
    if (!m_pastRunsCleared) {
        m_pastRunsCleared = true;
        removeCopiesOfPastRuns(temporary, created.value().path());
    }
    return created;
}
