#include "document/pagefile.h"

#include "document/unfinishedsave.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <ctime>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// What kind of thing a path names, when it is not a regular file.
QString notARegularFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return systemErrorReason(EISDIR);
    if (S_ISFIFO(mode))
        return u"这是一个命名管道，不是普通文件，读写它会一直等下去"_qs;
    if (S_ISSOCK(mode))
        return u"这是一个套接字，不是普通文件"_qs;
    if (S_ISBLK(mode))
        return u"这是一个块设备（磁盘），不是普通文件"_qs;
    if (S_ISCHR(mode))
        return u"这是一个设备，不是普通文件"_qs;
    return u"这不是普通文件"_qs;
}

QString tooLarge()
{
    return u"文件太大：编辑器最多能打开 %1 MB 的文件"_qs.arg(largestPageBytes / (1024 * 1024));
}

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// Closes the descriptor it holds when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // The errno of a failed close, or 0: a late write error shows up here on some file systems.
    int close()
    {
        if (m_fd < 0)
            return 0;
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// Reads the whole file from its start, at most limit bytes: more is reported as EFBIG.
int readAll(int fd, QByteArray &bytes, qint64 expectedSize, qint64 limit)
{
    bytes.clear();
    bytes.reserve(qsizetype(std::min(expectedSize, limit)) + 1);
    char chunk[65536];
    qint64 offset = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, chunk, sizeof chunk, offset);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            return 0;
        offset += got;
        if (offset > limit)
            return EFBIG;
        bytes.append(chunk, got);
    }
}

QString joinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The file a path finally names, following symbolic links, so that saving through a link
// writes the file it points to and the link stays a link.
QString followLinks(const QString &path)
{
    QString target = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return target; // a loop: opening it reports ELOOP
}

// What a temporary name adds to the part of the page's name it repeats: ".", ".", eight random
// hexadecimal digits and "~".
constexpr qsizetype temporaryNameExtra = 11;

// The part of the page's name its temporary files repeat: the whole name when the temporary name
// still fits the folder's longest name, else the longest start of it that does.
QString temporaryNameBase(const QString &folder, const QString &fileName)
{
    long longest = ::pathconf(nativePath(folder).constData(), _PC_NAME_MAX);
    if (longest <= 0)
        longest = NAME_MAX;
    QString base = fileName;
    while (!base.isEmpty() && nativePath(base).size() + temporaryNameExtra > longest)
        base.chop(base.size() >= 2 && base.back().isLowSurrogate() ? 2 : 1);
    return base;
}

bool isTemporaryOf(const QString &name, const QString &base)
{
    if (name.size() != base.size() + temporaryNameExtra || !name.startsWith(u'.')
        || !name.endsWith(u'~') || QStringView(name).sliced(1, base.size()) != base
        || name.at(base.size() + 1) != u'.')
        return false;
    const QStringView random = QStringView(name).sliced(base.size() + 2, 8);
    return std::all_of(random.begin(), random.end(), [](QChar c) { return isxdigit(c.unicode()); });
}

// A temporary file untouched this long is no save's still going on: even the largest page is
// written within seconds.
constexpr qint64 leftTemporarySeconds = 60 * 60;

// Each page's folder is looked through once a run.
bool firstLookAt(const QString &target)
{
    static QMutex mutex;
    static QSet<QString> seen;
    const QMutexLocker locker(&mutex);
    if (seen.contains(target))
        return false;
    seen.insert(target);
    return true;
}

// Removes the temporary files a killed save of this page left beside it: this user's, named as
// its temporaries are, and untouched for an hour.
void removeLeftTemporaries(const QString &target)
{
    if (!firstLookAt(target))
        return;
    const QFileInfo page(target);
    const QString base = temporaryNameBase(page.path(), page.fileName());
    const time_t oldest = ::time(nullptr) - leftTemporarySeconds;
    QDirIterator entries(page.path(), QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        if (!isTemporaryOf(entries.fileName(), base))
            continue;
        const QByteArray left = nativePath(entries.filePath());
        struct stat status;
        if (::lstat(left.constData(), &status) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid() && status.st_mtime < oldest)
            ::unlink(left.constData());
    }
}

// A new empty file beside target, created with the given mode (less the umask), its name in
// temporary. As open() does: the descriptor, or -1 with errno set.
int createTemporaryBeside(const QString &target, mode_t mode, QString &temporary)
{
    const QFileInfo info(target);
    const QString base = temporaryNameBase(info.path(), info.fileName());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // One arg() call: a '%1' in the page's own name must not take the random part.
        const QString random = QString::number(QRandomGenerator::global()->generate(), 16)
                                   .rightJustified(8, u'0');
        const QString name = u".%1.%2~"_qs.arg(base, random);
        temporary = joinPath(info.path(), name);
        const int fd = ::open(nativePath(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

QList<QByteArray> attributeNames(const QByteArray &listed)
{
    QList<QByteArray> names = listed.split('\0');
    names.removeAll(QByteArray());
    return names;
}

std::optional<QByteArray> listAttributes(const QByteArray &path, int fd)
{
    for (;;) {
        const ssize_t size = fd >= 0 ? ::flistxattr(fd, nullptr, 0) : ::llistxattr(path, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional(QByteArray()) : std::nullopt;
        QByteArray names(size, '\0');
        const ssize_t got = fd >= 0 ? ::flistxattr(fd, names.data(), names.size())
                                    : ::llistxattr(path, names.data(), names.size());
        if (got >= 0) {
            names.truncate(got);
            return names;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// Gives the new file exactly the extended attributes (ACLs are among them) of the original.
bool copyAttributes(const QByteArray &original, int fd)
{
    const std::optional<QByteArray> wanted = listAttributes(original, -1);
    const std::optional<QByteArray> present = listAttributes({}, fd);
    if (!wanted || !present)
        return false;
    const QList<QByteArray> wantedNames = attributeNames(*wanted);
    // The folder's default ACL, for one, gives a new file attributes the original does not have.
    for (const QByteArray &name : attributeNames(*present)) {
        if (!wantedNames.contains(name) && ::fremovexattr(fd, name.constData()) != 0)
            return false;
    }
    for (const QByteArray &name : wantedNames) {
        const ssize_t size = ::lgetxattr(original.constData(), name.constData(), nullptr, 0);
        if (size < 0)
            return false;
        QByteArray value(size, '\0');
        const ssize_t got = ::lgetxattr(original.constData(), name.constData(), value.data(), value.size());
        if (got < 0)
            return false;
        if (::fsetxattr(fd, name.constData(), value.constData(), size_t(got), 0) != 0)
            return false;
    }
    return true;
}

// Owner and group first: changing them clears the set-id bits that the mode then sets again.
bool keepIdentity(const QByteArray &original, const struct stat &old, int fd)
{
    struct stat fresh;
    if (::fstat(fd, &fresh) != 0)
        return false;
    if ((fresh.st_uid != old.st_uid || fresh.st_gid != old.st_gid)
        && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return copyAttributes(original, fd) && ::fchmod(fd, old.st_mode & 07777) == 0;
}

Failure failure(int error)
{
    return {systemErrorReason(error)};
}

// Whether the file was replaced whole, or must be overwritten in place to keep what a new file
// could not take over from it.
enum class Replacement { Done, InPlaceInstead };

// The new bytes in a temporary file beside target, renamed over it. existing is the old file's
// status, or nothing when target does not exist yet.
Result<Replacement> replaceWhole(const QString &target, const QByteArray &bytes, const struct stat *existing)
{
    QString temporary;
    const int fd = createTemporaryBeside(target, existing ? 0600 : 0666, temporary);
    if (fd < 0) {
        // A folder the program may not write can still hold a file it may write, and a name
        // too long for any temporary name is still the file's own.
        if (existing && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENAMETOOLONG))
            return Replacement::InPlaceInstead;
        return failure(errno);
    }
    Descriptor file(fd);
    const QByteArray temporaryPath = nativePath(temporary);
    const auto giveUp = [&](Result<Replacement> outcome) {
        file.close();
        ::unlink(temporaryPath.constData());
        return outcome;
    };
    if (const int failed = writeAllAt(fd, bytes.constData(), bytes.size(), 0))
        return giveUp(failure(failed));
    if (existing && !keepIdentity(nativePath(target), *existing, fd))
        return giveUp(Replacement::InPlaceInstead);
    if (::fdatasync(fd) != 0)
        return giveUp(failure(errno));
    if (const int failed = file.close())
        return giveUp(failure(failed));
    if (::rename(temporaryPath.constData(), nativePath(target).constData()) != 0) {
        const int failed = errno;
        ::unlink(temporaryPath.constData());
        if (existing)
            return Replacement::InPlaceInstead;
        return failure(failed);
    }
    return Replacement::Done;
}

// Overwrites the file itself, so that its inode, links, owner and attributes stay. The old
// bytes are read first and written back when the new ones do not fit.
Result<void> writeInPlace(const QString &target, const QByteArray &bytes)
{
    Descriptor file(::open(nativePath(target).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.valid())
        return failure(errno);
    struct stat status;
    if (::fstat(file.get(), &status) != 0)
        return failure(errno);
    if (!S_ISREG(status.st_mode))
        return Failure{notARegularFile(status.st_mode)};
    QByteArray old;
    if (const int failed = readAll(file.get(), old, status.st_size, std::numeric_limits<qint64>::max()))
        return Failure{u"无法先读出原来的内容：%1"_qs.arg(systemErrorReason(failed))};
    // A crash from here on leaves the file half written; the next start can finish the write.
    UnfinishedSave unfinished;
    if (const Result<void> started = unfinished.start(target, bytes); !started.ok())
        return Failure{started.reason()};

    int failed = writeAllAt(file.get(), bytes.constData(), bytes.size(), 0);
    if (!failed && ::ftruncate(file.get(), bytes.size()) != 0)
        failed = errno;
    if (!failed && ::fdatasync(file.get()) != 0)
        failed = errno;
    if (!failed)
        failed = file.close();
    if (!failed)
        return {};

    const bool restored = file.valid() && writeAllAt(file.get(), old.constData(), old.size(), 0) == 0
        && ::ftruncate(file.get(), old.size()) == 0 && ::fdatasync(file.get()) == 0;
    return Failure{systemErrorReason(failed)
                   + (restored ? u"。文件原来的内容已经放回"_qs : u"。文件原来的内容也没能放回"_qs)};
}

Result<void> writeDevice(const QString &target, const QByteArray &bytes)
{
    // Never blocks: a device that cannot take the bytes now says so with EAGAIN.
    Descriptor device(::open(nativePath(target).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!device.valid())
        return failure(errno);
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(device.get(), data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return failure(errno);
        }
        data += written;
        left -= written;
    }
    if (const int failed = device.close())
        return failure(failed);
    return {};
}

} // namespace



Result<QByteArray> readPageFile(const QString &path)
{
    if (path.isEmpty())
        return Failure{u"没有文件名"_qs};
    const QByteArray native = nativePath(path);
    // Looked at before opening: opening a device can already do something to it.
    struct stat status;
    if (::stat(native.constData(), &status) != 0)
        return failure(errno);
    if (!S_ISREG(status.st_mode))
        return Failure{notARegularFile(status.st_mode)};
    if (status.st_size > largestPageBytes)
        return Failure{tooLarge()};

    // Non-blocking in case the path became a named pipe after the look.
    Descriptor file(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.valid())
        return failure(errno);
    if (::fstat(file.get(), &status) != 0)
        return failure(errno);
    if (!S_ISREG(status.st_mode))
        return Failure{notARegularFile(status.st_mode)};
    QByteArray bytes;
    // A file that grows while it is read is held to the same limit.
    if (const int failed = readAll(file.get(), bytes, status.st_size, largestPageBytes))
        return Failure{failed == EFBIG ? tooLarge() : systemErrorReason(failed)};
    removeLeftTemporaries(followLinks(path));
    return bytes;
}

Result<void> writePageFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return Failure{u"没有文件名"_qs};
    const QString target = followLinks(path);
    struct stat status;
    if (::stat(nativePath(target).constData(), &status) != 0) {
        if (errno != ENOENT)
            return failure(errno);
        const Result<Replacement> created = replaceWhole(target, bytes, nullptr);
        if (!created.ok())
            return Failure{created.reason()};
        return {};
    }
    if (S_ISCHR(status.st_mode))
        return writeDevice(target, bytes);
    if (!S_ISREG(status.st_mode))
        return Failure{notARegularFile(status.st_mode)};
    // A file the user may not write stays as it is, even where its folder would let a new file
    // take its place.
    if (::faccessat(AT_FDCWD, nativePath(target).constData(), W_OK, AT_EACCESS) != 0)
        return failure(errno);

    removeLeftTemporaries(target);
    if (status.st_nlink == 1) {
        const Result<Replacement> replaced = replaceWhole(target, bytes, &status);
        if (!replaced.ok())
            return Failure{replaced.reason()};
        if (replaced.value() == Replacement::Done)
            return {};
    }
    return writeInPlace(target, bytes);
}
