#pragma once

// The product's texts that several tests expect, each written out once here.

#include <QString>
#include <QStringList>

#include <vector>

// The page that start-up and "新建html文件" write.
QString startPageText();

// The pieces the Flash dialog's "确定" inserts for that path.
QStringList flashElementPieces(const QString &path);

// A menu item that inserts a fixed text: the name after "snippet." and the pieces it inserts.
struct ExpectedSnippet {
    const char *name;
    QStringList pieces;

    QString command() const { return u"snippet."_qs + QLatin1StringView(name); }
};

const std::vector<ExpectedSnippet> &expectedMenuSnippets();
