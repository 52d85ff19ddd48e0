#pragma once

#include "document/privatefolder.h"
#include "platform/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <optional>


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

// A record in the folder: a note naming the file and the bytes' count, then the bytes. Its name
// ends in unfinishedSuffix while the write goes on, and in keptSuffix once the user kept the file.
inline constexpr QByteArrayView unfinishedMagicLine = "YANZHOU-UNFINISHED-SAVE 1";
inline constexpr QLatin1StringView unfinishedSuffix{".unfinished"};
inline constexpr QLatin1StringView keptSuffix{".notsaved"};

struct UnfinishedRecord {
    QString target;
    QByteArray bytes;
};

// Nothing when the record is not whole: the file itself was not touched yet.
std::optional<UnfinishedRecord> parseUnfinishedRecord(const QByteArray &file);
