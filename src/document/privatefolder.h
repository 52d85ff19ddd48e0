#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>

// A folder that only this user may reach, held open: files are made in it through its descriptor,
// never through a link nor over a file that is already there, and only their owner may read them.
class PrivateFolder
{
public:
    PrivateFolder() = default;
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;
    PrivateFolder(PrivateFolder &&other) noexcept;
    PrivateFolder &operator=(PrivateFolder &&other) noexcept;

    // The folder at path, made (only its owner may enter it) with its parents when missing and
    // create is set. A link, a folder that is not this user's own or that others may write is
    // refused with notPrivate set, which tells such a refusal from a failure to reach the folder.
    static Result<PrivateFolder> open(const QString &path, bool create, bool &notPrivate);
    // A new folder that only its owner may enter, named prefix and six random characters, in parent.
    static Result<PrivateFolder> makeFresh(const QString &parent, const QString &prefix);

    bool isOpen() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + u'/' + name; }

    // A new file that only its owner may read, holding the bytes; synced to disk when durable.
    Result<void> writeNewFile(const QString &name, const QByteArray &bytes, bool durable) const;
    // Replaces the file whole: the bytes go to a new file beside it (".name.random~"), synced and
    // renamed over it; a link at the name is replaced, never followed.
    Result<void> replaceFile(const QString &name, const QByteArray &bytes) const;
    void removeFile(const QString &name) const;
    // Makes the names made and removed in the folder so far last through a crash.
    bool sync() const;

private:
    PrivateFolder(int fd, QString path) : m_fd(fd), m_path(std::move(path)) {}

    int m_fd = -1;
    QString m_path;
};
