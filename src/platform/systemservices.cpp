/*
 * Two thin wrappers over system calls: a non-blocking exclusive flock on a file opened relative to
 * a folder descriptor, and malloc_trim.
 */
#include "platform/systemservices.h"

#include <cerrno>
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

int lockFileAt(int folderFd, const QByteArray &name, bool create)
{
    const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | (create ? O_CREAT : 0);
    const int fd = ::openat(folderFd, name.constData(), flags, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno before the caller gets to read it.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

void giveBackFreedMemory()
{
    ::malloc_trim(0);
}
