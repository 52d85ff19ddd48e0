#pragma once

#include <QByteArray>

// System services that are about the process, not about a page's bytes.

// An exclusive lock on the file name in the folder open as folderFd, taken without waiting. The
// file is opened without following a link, and made (readable by its owner only) when create is
// set. Returns the file's descriptor, which holds the lock until it is closed, or -1 when another
// process holds the lock or the file cannot be opened; errno then tells which. The system lets the
// lock go when the process ends, however it ends.
int lockFileAt(int folderFd, const QByteArray &name, bool create);

// Gives memory that was freed on a worker thread back to the system. Freed blocks stay in that
// thread's arena as resident memory until trimmed, and trimming walks every arena, so it is worth
// it only after a large block.
void giveBackFreedMemory();
