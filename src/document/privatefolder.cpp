/*
 * Checks a folder through its open descriptor and then makes, replaces and removes files relative
 * to that descriptor. open and makeFresh refuse a link, a folder that belongs to another user or
 * one that others may write, and narrow any remaining group or other bits to 0700. createFile is
 * shared by writeNewFile and replaceFile; replaceFile writes a temporary file and renames it over
 * the target. A PrivateFolder owns its descriptor: it can be moved but not copied.
 */
#include "document/privatefolder.h"

#include "document/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray nativeName(const QString &name)
{
    return QFile::encodeName(name);
}

int openFolder(const QByteArray &path)
{
    // O_NOFOLLOW fails when the last part of the path is a link, O_DIRECTORY fails for anything
    // but a folder, and O_CLOEXEC keeps the descriptor out of child processes.
    return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Why the open folder is no private place, or an empty text when it is one.
QString whyNotPrivate(int fd)
{
    struct stat status;
    // fstat on the descriptor checks the very folder that was opened, not whatever the name points
    // to now.
    if (::fstat(fd, &status) != 0)
        return systemErrorReason(errno);
    if (status.st_uid != ::geteuid())
        return u"它属于另一个用户（用户号 %1）"_qs.arg(status.st_uid);
    // Write access for group or others is refused outright, while read or search bits are only
    // cleared: mode 0755 gives 0755 & 077 = 055, so it is narrowed to 0700.
    if (status.st_mode & (S_IWGRP | S_IWOTH))
        return u"别的用户也可以在其中写入"_qs;
    // Its own folder that others may look into is only closed to them.
    if ((status.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0)
        return systemErrorReason(errno);
    return {};
}

// Whether a new file in the folder was made holding the bytes: not when the name is taken. What
// was made of a failed file goes again.
Result<bool> createFile(int folderFd, const QByteArray &name, const QByteArray &bytes, bool durable)
{
    // O_EXCL fails with EEXIST when the name exists, even as a dangling link; mode 0600 lets only
    // the owner read.
    const int fd = ::openat(folderFd, name.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        // A taken name is not an error, so replaceFile can try another one.
        if (errno == EEXIST)
            return false;
        return Failure{systemErrorReason(errno)};
    }
    int failed = writeAllAt(fd, bytes.constData(), bytes.size(), 0);
    if (!failed && durable && ::fdatasync(fd) != 0)
        failed = errno;
    // The file is closed even after a failure, and the first error is the one reported.
    if (::close(fd) != 0 && !failed)
        failed = errno;
    if (failed) {
        ::unlinkat(folderFd, name.constData(), 0);
        return Failure{systemErrorReason(failed)};
    }
    return true;
}

} // namespace

PrivateFolder::~PrivateFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// The source is left holding -1, so its destructor closes nothing.
PrivateFolder::PrivateFolder(PrivateFolder &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_path(std::move(other.m_path))
{
}

PrivateFolder &PrivateFolder::operator=(PrivateFolder &&other) noexcept
{
    // Without this check, a self-move would close its own descriptor and then keep the closed
    // number.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

Result<PrivateFolder> PrivateFolder::open(const QString &path, bool create, bool &notPrivate)
{
    // Every path leaves this false unless the folder is refused as not private.
    notPrivate = false;
    const QByteArray native = nativeName(path);
    if (create) {
        // mkpath makes the parents with default modes; only the last folder is made 0700. EEXIST
        // is accepted because an existing folder is checked below.
        QDir().mkpath(QFileInfo(path).path());
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return Failure{systemErrorReason(errno)};
    }
    struct stat link;
    // If lstat fails, the open reports the error. O_NOFOLLOW still catches a link swapped in after
    // this check.
    if (::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        notPrivate = true;
        return Failure{u"它是一个符号链接"_qs};
    }
    const int fd = openFolder(native);
    if (fd < 0)
        return Failure{systemErrorReason(errno)};
    // The folder is wrapped before the check, so a refusal return closes the descriptor.
    PrivateFolder folder(fd, path);
    const QString why = whyNotPrivate(fd);
    if (!why.isEmpty()) {
        notPrivate = true;
        return Failure{why};
    }
    return folder;
}

Result<PrivateFolder> PrivateFolder::makeFresh(const QString &parent, const QString &prefix)
{
    QByteArray pattern = nativeName(parent + u'/' + prefix) + "XXXXXX";
    // mkdtemp replaces the trailing XXXXXX in place and makes the folder with mode 0700.
    if (!::mkdtemp(pattern.data()))
        return Failure{systemErrorReason(errno)};
    // Another user may swap the new name for a link before it is opened: that is refused.
    const int fd = openFolder(pattern);
    if (fd < 0)
        return Failure{systemErrorReason(errno)};
    PrivateFolder folder(fd, QFile::decodeName(pattern));
    const QString why = whyNotPrivate(fd);
    if (!why.isEmpty())
        return Failure{why};
    return folder;
}

Result<void> PrivateFolder::writeNewFile(const QString &name, const QByteArray &bytes, bool durable) const
{
    const Result<bool> created = createFile(m_fd, nativeName(name), bytes, durable);
    if (!created.ok())
        return Failure{created.reason()};
    // For writeNewFile a taken name is a failure.
    if (!created.value())
        return Failure{systemErrorReason(EEXIST)};
    return {};
}

Result<void> PrivateFolder::replaceFile(const QString &name, const QByteArray &bytes) const
{
    // A generate() of 0xabc gives "00000abc", so the temporary file is ".name.00000abc~".
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString random = QString::number(QRandomGenerator::global()->generate(), 16)
                                   .rightJustified(8, u'0');
        const QByteArray temporary = nativeName(u".%1.%2~"_qs.arg(name, random));
        // The bytes reach the disk before the rename makes them the file.
        const Result<bool> created = createFile(m_fd, temporary, bytes, true);
        if (!created.ok())
            return Failure{created.reason()};
        if (!created.value())
            continue;
        if (::renameat(m_fd, temporary.constData(), m_fd, nativeName(name).constData()) != 0) {
            // errno is saved because unlinkat may change it.
            const int renameFailed = errno;
            ::unlinkat(m_fd, temporary.constData(), 0);
            return Failure{systemErrorReason(renameFailed)};
        }
        return {};
    }
    // All 100 random names were taken.
    return Failure{systemErrorReason(EEXIST)};
}

void PrivateFolder::removeFile(const QString &name) const
{
    // A default or moved-from folder holds -1, and nothing is removed.
    if (m_fd >= 0)
        ::unlinkat(m_fd, nativeName(name).constData(), 0);
}

bool PrivateFolder::sync() const
{
    // Syncing the folder's descriptor makes its name changes durable; with -1 it fails and returns
    // false.
    return ::fsync(m_fd) == 0;
}
