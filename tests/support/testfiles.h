#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes, or "<unreadable>" so that a comparison shows what went wrong.
QByteArray readFile(const QString &path);
// Writes the bytes as the file's whole contents; false when they could not all be written.
[[nodiscard]] bool writeFile(const QString &path, const QByteArray &bytes);
