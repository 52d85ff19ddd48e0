#pragma once

#include "document/privatefolder.h"
#include "platform/result.h"

#include <QByteArray>
#include <QString>

class Platform;

// A file written in place is damaged when the program dies half-way. So before such a write the
// bytes go durably into the state folder next to a note of the file they are for, and they are
// removed once the file holds them; the next start offers to finish a write a crash cut short.

// The folder the bytes go to (the recovery copies' folder); empty, the default, writes in place
// without them.
void keepUnfinishedSavesIn(const QString &folder);

// One write in place while it goes on: its bytes and note are removed when it ends, done or not.
class UnfinishedSave
{
public:
    UnfinishedSave() = default;
    ~UnfinishedSave();
    UnfinishedSave(const UnfinishedSave &) = delete;
    UnfinishedSave &operator=(const UnfinishedSave &) = delete;

    // Puts the bytes for target durably aside; when they could not be, the write must not start.
    Result<void> start(const QString &target, const QByteArray &bytes);

private:
    PrivateFolder m_folder;
    QString m_name;
    int m_lockFd = -1;
};

// At start: each write that a crash cut short, in folder, is named to the user, who chooses to
// finish it (the bytes are written to the file) or to keep the file as it is (the bytes stay in
// the folder under another name, which the question gives).
void offerUnfinishedSaves(const PrivateFolder &folder, Platform &platform);
