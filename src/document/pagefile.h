#pragma once

#include "document/fileio.h"
#include "platform/result.h"

#include <QByteArray>
#include <QString>

// Reading and writing a page's bytes. Every failure comes back with the reason in the user's words.

// The largest page Open takes. The editor holds a page at about eight times its size in memory
// (80 MB for a 10 MB page) and opens about 16 MB a second, so a 256 MB page already takes some
// 2 GB and a quarter of a minute; anything larger is refused before it is read.
inline constexpr qint64 largestPageBytes = 256LL * 1024 * 1024;

// Only a regular file is read: a named pipe, a socket or a device is refused at once, as is a
// file larger than largestPageBytes, so Open never waits for a writer nor reads without end.
// The first read or write of a page in a run removes the temporary files that a killed save of
// it left beside it: this user's, named as its temporaries are, and untouched for an hour.
Result<QByteArray> readPageFile(const QString &path);

// Writes the page to path, following symbolic links to the file they name. A new file or a file
// whose owner, group, mode and extended attributes (ACLs too) can all be given to a new file is
// replaced whole or not at all: the bytes go to a temporary file beside it that is renamed into
// place (".name.random~", the name cut short when it would not fit the longest name allowed). A
// file with other hard links, or whose identity a new file could not keep, or in a folder the
// program may not write, is overwritten in place after its old bytes were read, and they are put
// back when the write fails; the new bytes are first put aside durably (see UnfinishedSave), and
// without them the write does not start. A character device (such as /dev/full) is written to
// directly; a named pipe, a socket or a block device is refused at once.
Result<void> writePageFile(const QString &path, const QByteArray &bytes);

