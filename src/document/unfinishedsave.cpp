/*
 * Puts the bytes of an in-place write durably aside before the write starts, and reads such a
 * record back. start takes the folder path set by keepUnfinishedSavesIn, creates a uniquely named,
 * locked file there, writes a note followed by the bytes, and syncs both the file and the folder.
 * The destructor removes that file and then releases the lock. parseUnfinishedRecord accepts only
 * a note of exactly three lines whose byte count matches the body.
 */
#include "document/unfinishedsave.h"

#include "document/fileio.h"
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


// Guards unfinishedFolder, which keepUnfinishedSavesIn sets and start reads.
QMutex folderMutex;
QString unfinishedFolder;

QByteArray noteOf(const QString &target, qsizetype size)
{
    // Percent-encoding keeps a newline in the path from splitting the note; for example, target
    // "/a b" with 5 bytes gives "target %2Fa%20b" and "bytes 5" before the blank line.
    return unfinishedMagicLine.toByteArray() + "\ntarget " + QUrl::toPercentEncoding(target) + "\nbytes "
        + QByteArray::number(size) + "\n\n";
}

} // namespace

void keepUnfinishedSavesIn(const QString &folder)
{
    const QMutexLocker locker(&folderMutex);
    unfinishedFolder = folder;
}

UnfinishedSave::~UnfinishedSave()
{
    // A negative descriptor means start made no file, so there is nothing to remove.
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
    // With no folder set, no copy is kept and the write goes ahead in place.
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
    // The process id, the time and a random number, each in base 36, keep names from colliding.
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
    // fdatasync makes the bytes durable and the folder sync makes the file's name durable.
    if (!failed && ::fdatasync(m_lockFd) != 0)
        failed = errno;
    if (!failed && !m_folder.sync())
        failed = errno;
    if (failed)
        return refused(systemErrorReason(failed));
    return {};
}

std::optional<UnfinishedRecord> parseUnfinishedRecord(const QByteArray &file)
{
    // Only the first blank line ends the note, so the bytes may contain blank lines of their own.
    const qsizetype noteEnd = file.indexOf("\n\n");
    if (noteEnd < 0)
        return std::nullopt;
    const QList<QByteArray> lines = file.left(noteEnd).split('\n');
    if (lines.size() != 3 || lines[0] != unfinishedMagicLine || !lines[1].startsWith("target ")
        || !lines[2].startsWith("bytes "))
        return std::nullopt;
    // mid(7) skips "target " and mid(6) skips "bytes ".
    UnfinishedRecord unfinished{QUrl::fromPercentEncoding(lines[1].mid(7)), file.mid(noteEnd + 2)};
    // A crash while the bytes were put aside: the file itself was not touched yet.
    if (unfinished.target.isEmpty() || lines[2].mid(6).toLongLong() != unfinished.bytes.size())
        return std::nullopt;
    return unfinished;
}
