/*
 * Fills a FileStamp from one stat() of the path; an empty path or a failed stat gives the default
 * stamp, whose exists is false.
 */
#include "document/filestamp.h"

#include <QFile>

#include <sys/stat.h>

FileStamp fileStampOf(const QString &path)
{
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    FileStamp stamp;
    stamp.exists = true;
    stamp.regularFile = S_ISREG(status.st_mode);
    stamp.size = status.st_size;
    // Seconds and nanoseconds are joined into one count.
    stamp.modifiedNanoseconds =
        std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    return stamp;
}
