#pragma once

#include <QString>

#include <cstdint>

// What a page remembers of its file when it last read or wrote it, to notice another program's
// change: the file's size, modification time and inode. A file that is not there has no stamp.
struct FileStamp {
    bool exists = false;
    bool regularFile = false;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileStamp &) const = default;
};

// One stat() of the file the path names, following links.
FileStamp fileStampOf(const QString &path);
