#pragma once

#include "document/pageencoding.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <optional>

class Page;
class Platform;

// What a recovery copy holds: the text exactly as the editor held it and the page's encoding.
struct RecoveredPage {
    QString text;
    PageEncoding encoding = PageEncoding::Gbk;
    // The page's file when the copy was taken; empty for a page that had none.
    QString filePath;
};

// A copy file's bytes: a short ASCII header, then the text as UTF-16 little-endian code units, so
// that byte escapes (lone surrogates) come back exactly. Line and paragraph separators, the text
// widget's line breaks, are written as '\n'.
QByteArray recoveryFileBytes(QStringView text, PageEncoding encoding, const QString &filePath = {});
std::optional<RecoveredPage> parseRecoveryFile(const QByteArray &bytes);

// The folder for recovery copies under the user's state folder ($XDG_STATE_HOME, by default
// ~/.local/state).
QString defaultRecoveryFolder();

// Keeps a recovery copy of the text while it differs from the settled text: what was last opened
// or saved, or what start-up or New put there. The copy is written a moment after typing stops,
// off the GUI thread and atomically, one file per running editor; a lock that the system lets go
// when the process dies tells a live editor's copy from one that was left behind. The copy goes
// when the text is settled again, when the program ends normally, or with discard(). Only the
// user may enter the folder and read the copies; a folder that is another user's or that others
// may write is refused, said once, and no copy is kept for the run.
class RecoveryCopy : public QObject
{
    Q_OBJECT

public:
    // How long typing must pause before the copy is written, and how long typing without a pause
    // may go on before it is written anyway.
    static constexpr int quietMilliseconds = 500;
    static constexpr int longestWaitMilliseconds = 3000;

    RecoveryCopy(Page &page, Platform &platform, const QString &folder, QObject *parent = nullptr);
    ~RecoveryCopy() override;

    // Offers to finish the writes in place that a crash cut short (see UnfinishedSave), whose
    // bytes are kept in the same folder as the copies. Then looks for copies that editors no
    // longer running left behind and offers the newest that can be read once: 是 makes its text the
    // page, as unsaved text, 否 deletes it. The others wait for later starts.
    // True when the user took the text back.
    bool offerLeftCopy();
    // The user threw the text away: the copy goes and no new one is written.
    void discard();
    // Takes the copy of the text now instead of after the pause; the writing happens elsewhere.
    void writeNow();
    // Returns when every write and removal asked for so far is done.
    void waitForWrites();

    QString copyPath() const;

private:
    struct Writer;

    void textChanged();
    void settle();
    QString takeText();
    void reportWriteFailure(const QString &message);

    Page &m_page;
    Platform &m_platform;
    QString m_folder;
    QString m_name;
    QTimer m_quietTimer;
    QElapsedTimer m_waiting;
    bool m_changedSinceTaken = true;
    bool m_discarded = false;
    bool m_switchedOff = false;
    bool m_failureReported = false;
    std::unique_ptr<Writer> m_writer;
    QThreadPool m_pool;
};
