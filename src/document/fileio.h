#pragma once

#include <QString>

// The plainest writes of the file layer and the words for their failures, shared by the page file,
// the private folder and the record of an unfinished save.

// Writes all bytes to the descriptor from offset on; the errno of the first failure, or 0, as the
// system's own writes tell it.
int writeAllAt(int fd, const char *data, qint64 size, qint64 offset);

// Why a system call failed with this errno value, in plain Chinese.
QString systemErrorReason(int error);
