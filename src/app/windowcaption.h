#pragma once

#include <QString>

// The main window's caption: exactly "砚舟网页开发系统" while the page has no file; the file's name
// before it once it has one, with a leading "*" while the page has changes not yet saved. Control
// characters in the name show escaped, so the caption stays one line.
QString windowCaption(const QString &filePath, bool modified);
