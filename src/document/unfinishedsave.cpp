#include "document/unfinishedsave.h"

#include "document/pagefile.h"
#include "platform/platform.h"
#include "platform/systemservices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QUrl>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView magicLine = "YANZHOU-UNFINISHED-SAVE 1";
constexpr QLatin1StringView unfinishedSuffix{".unfinished"};
constexpr QLatin1StringView keptSuffix{".notsaved"};

QMutex folderMutex;
QString unfinishedFolder;

QByteArray noteOf(const QString &target, qsizetype size)
{
    return magicLine.toByteArray() + "\ntarget " + QUrl::toPercentEncoding(target) + "\nbytes "
        + QByteArray::number(size) + "\n\n";
}

struct Unfinished {
    QString target;
    QByteArray bytes;
};

std::optional<Unfinished> parseUnfinished(const QByteArray &file)
{
    const qsizetype noteEnd = file.indexOf("\n\n");
    if (noteEnd < 0)
        return std::nullopt;
    const QList<QByteArray> lines = file.left(noteEnd).split('\n');
    if (lines.size() != 3 || lines[0] != magicLine || !lines[1].startsWith("target ")
        || !lines[2].startsWith("bytes "))
        return std::nullopt;
    Unfinished unfinished{QUrl::fromPercentEncoding(lines[1].mid(7)), file.mid(noteEnd + 2)};
    // A crash while the bytes were put aside: the file itself was not touched yet.
    if (unfinished.target.isEmpty() || lines[2].mid(6).toLongLong() != unfinished.bytes.size())
        return std::nullopt;
    return unfinished;
}

} // namespace

void keepUnfinishedSavesIn(const QString &folder)
{
    const QMutexLocker locker(&folderMutex);
    unfinishedFolder = folder;
}

UnfinishedSave::~UnfinishedSave()
{
    if (m_lockFd < 0)
        return;
    m_folder.removeFile(m_name);
    ::close(m_lockFd);
}

Result<void> UnfinishedSave::start(const QString &target, const QByteArray &bytes)
{
    QString folderPath;
    {
        const QMutexLocker locker(&folderMutex);
        folderPath = unfinishedFolder;
    }
    if (folderPath.isEmpty())
        return {};
    const auto refused = [&](const QString &reason) {
        return Failure{u"这个文件要在原处改写，但没能先把要写入的内容存到“%1”（程序意外退出时靠它补救）：%2。"
               u"文件没有改动"_qs.arg(QDir::toNativeSeparators(folderPath), reason)};
    };
    bool notPrivate = false;
    Result<PrivateFolder> opened = PrivateFolder::open(folderPath, true, notPrivate);
    if (!opened.ok())
        return refused(opened.reason());
    m_folder = std::move(opened).value();
    m_name = u"%1-%2-%3"_qs.arg(QCoreApplication::applicationPid())
                 .arg(QDateTime::currentMSecsSinceEpoch(), 0, 36)
                 .arg(QRandomGenerator::global()->generate(), 0, 36)
        + unfinishedSuffix;
    // Held while the write goes on, so that another editor starting meanwhile leaves it alone.
    m_lockFd = lockFileAt(m_folder.descriptor(), QFile::encodeName(m_name), true);
    if (m_lockFd < 0)
        return refused(systemErrorReason(errno));
    const QByteArray note = noteOf(target, bytes.size());
    int failed = writeAllAt(m_lockFd, note.constData(), note.size(), 0);
    if (!failed)
        failed = writeAllAt(m_lockFd, bytes.constData(), bytes.size(), note.size());
    if (!failed && ::fdatasync(m_lockFd) != 0)
        failed = errno;
    if (!failed && !m_folder.sync())
        failed = errno;
    if (failed)
        return refused(systemErrorReason(failed));
    return {};
}

namespace {

// Whether the file holds the bytes of the write already.
bool isHeldAlready(const Unfinished &unfinished)
{
    const Result<QByteArray> now = readPageFile(unfinished.target);
    return now.ok() && now.value() == unfinished.bytes;
}

} // namespace

void offerUnfinishedSaves(const PrivateFolder &folder, Platform &platform)
{
    const QFileInfoList notes = QDir(folder.path()).entryInfoList({u"*"_qs + unfinishedSuffix}, QDir::Files,
                                                                  QDir::Time);
    for (const QFileInfo &note : notes) {
        const int lock = lockFileAt(folder.descriptor(), QFile::encodeName(note.fileName()), false);
        if (lock < 0)
            continue; // a write still going on, or gone already
        QFile file(note.filePath());
        const std::optional<Unfinished> unfinished = file.open(QIODevice::ReadOnly)
            ? parseUnfinished(file.readAll()) : std::nullopt;
        file.close();
        if (!unfinished || isHeldAlready(*unfinished)) {
            // Nothing to finish: the file was not touched yet, or it holds the bytes already.
            folder.removeFile(note.fileName());
            ::close(lock);
            continue;
        }
        const QString keptName = note.completeBaseName() + keptSuffix;
        const QString kept = folder.filePath(keptName);
        // The bytes alone, so that the file can be opened as the page; the note goes only then.
        const auto keepAside = [&] {
            if (folder.writeNewFile(keptName, unfinished->bytes, true).ok())
                folder.removeFile(note.fileName());
        };
        const QString target = QDir::toNativeSeparators(unfinished->target);
        const QString question =
            u"上次保存网页“%1”时程序意外退出，这个网页可能已经损坏。\n"
            u"选“是”完成那次保存，把当时要保存的内容写入这个网页；选“否”保留网页现在的样子，"
            u"当时要保存的内容留在“%2”。"_qs.arg(target, QDir::toNativeSeparators(kept));
        if (platform.askYesNo(u"未完成的保存"_qs, question) == Answer::Yes) {
            const Result<void> written = writePageFile(unfinished->target, unfinished->bytes);
            if (written.ok()) {
                folder.removeFile(note.fileName());
            } else {
                keepAside();
                platform.reportError(u"保存失败"_qs, u"无法完成网页“%1”的保存：%2\n当时要保存的内容留在“%3”。"_qs
                                                         .arg(target, written.reason(), QDir::toNativeSeparators(kept)));
            }
        } else {
            keepAside();
        }
        ::close(lock);
    }
}
