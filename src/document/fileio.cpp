/*
 * Turns errno values into Chinese reasons for the user, and writes a whole buffer at an offset
 * with pwrite; a nonzero result of writeAllAt is an errno that systemErrorReason can put into
 * words.
 */
#include "document/fileio.h"

#include <cerrno>
#include <unistd.h>

namespace {

struct ErrorReason {
    int error;
    const char16_t *reason;
};

constexpr ErrorReason errorReasons[] = {
    {ENOSPC, u"磁盘已满，没有空间写入"},
    {EDQUOT, u"超出了磁盘配额，没有空间写入"},
    {EFBIG, u"文件超出了允许的大小（系统对文件大小有限制）"},
    {EACCES, u"没有权限"},
    {EPERM, u"不允许这样操作"},
    {EROFS, u"文件所在的磁盘是只读的"},
    {ENOENT, u"文件或它所在的文件夹不存在"},
    {ENOTDIR, u"路径中有一段不是文件夹"},
    {EISDIR, u"这是一个文件夹，不是文件"},
    {ENAMETOOLONG, u"文件名太长"},
    {ELOOP, u"符号链接太多，可能绕成了一个圈"},
    {EIO, u"读写磁盘或设备时出错"},
    {EMFILE, u"程序打开的文件太多"},
    {ENFILE, u"系统打开的文件太多"},
    {ENOMEM, u"内存不足"},
    {EBUSY, u"文件或设备正在被占用"},
    {ETXTBSY, u"这是一个正在运行的程序文件"},
    {EAGAIN, u"设备暂时不能读写"},
    {ENXIO, u"设备不存在或没有连接"},
    {ENODEV, u"设备不存在"},
    {EEXIST, u"文件已经存在"},
    {EINVAL, u"文件系统不支持这样读写"},
    {EOVERFLOW, u"文件太大"},
    {ESTALE, u"网络上的文件已经失效"},
    {ENOTSUP, u"文件系统不支持这个操作"},
    {EXDEV, u"不能跨磁盘改名"},
};

} // namespace

QString systemErrorReason(int error)
{
    for (const ErrorReason &known : errorReasons) {
        if (known.error == error)
            return QString::fromUtf16(known.reason);
    }
    // An errno not in the table still gets a sentence carrying its number, so the user always sees
    // something.
    return u"系统报告了错误（错误号 %1）"_qs.arg(error);
}

int writeAllAt(int fd, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(size), offset);
        if (written < 0) {
            // A signal interrupted the call; trying again at the same offset writes the same
            // bytes.
            if (errno == EINTR)
                continue;
            return errno;
        }
        // pwrite may write fewer bytes than asked, so data, size and offset advance together; 10
        // of 25 bytes at offset 100 leaves 15 to write at 110.
        data += written;
        size -= written;
        offset += written;
    }
    return 0;
}
