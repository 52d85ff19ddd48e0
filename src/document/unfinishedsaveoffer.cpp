#include "document/unfinishedsaveoffer.h"

#include "document/pagefile.h"
#include "document/privatefolder.h"
#include "document/unfinishedsave.h"
#include "platform/platform.h"
#include "platform/systemservices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// Whether the file holds the bytes of the write already.
bool isHeldAlready(const UnfinishedRecord &unfinished)
{
    const Result<QByteArray> now = readPageFile(unfinished.target);
    return now.ok() && now.value() == unfinished.bytes;
}

} // namespace

void offerUnfinishedSaves(const PrivateFolder &folder, Platform &platform)
{
    const QFileInfoList notes = QDir(folder.path()).entryInfoList({u"*"_qs + unfinishedSuffix}, QDir::Files,
                                                                  QDir::Time);
    for (const QFileInfo &note : notes) {
        const int lock = lockFileAt(folder.descriptor(), QFile::encodeName(note.fileName()), false);
        if (lock < 0)
            continue; // a write still going on, or gone already
        QFile file(note.filePath());
        const std::optional<UnfinishedRecord> unfinished = file.open(QIODevice::ReadOnly)
            ? parseUnfinishedRecord(file.readAll()) : std::nullopt;
        file.close();
        if (!unfinished || isHeldAlready(*unfinished)) {
            // Nothing to finish: the file was not touched yet, or it holds the bytes already.
            folder.removeFile(note.fileName());
            ::close(lock);
            continue;
        }
        const QString keptName = note.completeBaseName() + keptSuffix;
        const QString kept = folder.filePath(keptName);
        // The bytes alone, so that the file can be opened as the page; the note goes only then.
        const auto keepAside = [&] {
            if (folder.writeNewFile(keptName, unfinished->bytes, true).ok())
                folder.removeFile(note.fileName());
        };
        const QString target = QDir::toNativeSeparators(unfinished->target);
        const QString question =
            u"上次保存网页“%1”时程序意外退出，这个网页可能已经损坏。\n"
            u"选“是”完成那次保存，把当时要保存的内容写入这个网页；选“否”保留网页现在的样子，"
            u"当时要保存的内容留在“%2”。"_qs.arg(target, QDir::toNativeSeparators(kept));
        if (platform.askYesNo(u"未完成的保存"_qs, question) == Answer::Yes) {
            const Result<void> written = writePageFile(unfinished->target, unfinished->bytes);
            if (written.ok()) {
                folder.removeFile(note.fileName());
            } else {
                keepAside();
                platform.reportError(u"保存失败"_qs, u"无法完成网页“%1”的保存：%2\n当时要保存的内容留在“%3”。"_qs
                                                         .arg(target, written.reason(), QDir::toNativeSeparators(kept)));
            }
        } else {
            keepAside();
        }
        ::close(lock);
    }
}
