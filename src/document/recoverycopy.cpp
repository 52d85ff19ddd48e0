#include "document/recoverycopy.h"

#include "document/page.h"
#include "document/pagefile.h"
#include "document/privatefolder.h"
#include "document/unfinishedsave.h"
#include "document/unfinishedsaveoffer.h"
#include "platform/platform.h"
#include "platform/systemservices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView magicLine = "YANZHOU-RECOVERY 1";
constexpr QLatin1StringView pageSuffix{".page"};
constexpr QLatin1StringView lockSuffix{".lock"};
constexpr QLatin1StringView damagedSuffix{".damaged"};

// Tells whether a text is still the settled one. Two 64-bit hashes with different seeds and the
// length: a change that keeps all three is beyond chance, and the whole takes a few milliseconds
// for a 10 MB page where a cryptographic digest would keep a core busy for tens. The encoding is
// part of it: the same text to be saved in another encoding is a change worth a copy.
QByteArray digestOf(const QString &text, PageEncoding encoding)
{
    QByteArray digest;
    for (const size_t seed : {size_t(0x5A17C0DE), size_t(0x1B873593)}) {
        const size_t hash = qHash(QStringView(text), seed);
        digest.append(reinterpret_cast<const char *>(&hash), sizeof hash);
    }
    const qsizetype length = text.size();
    digest.append(reinterpret_cast<const char *>(&length), sizeof length);
    digest.append(char(encoding));
    return digest;
}

// This editor's own lock, the file made when missing. An editor starting at the same moment
// clears locks that have no copy beside them, and may hold or unlink this one between its
// creation and the lock; then the lock is taken again on the file the name now stands for.
int takeOwnLock(const PrivateFolder &folder, const QString &name)
{
    const QByteArray native = QFile::encodeName(name);
    constexpr int attempts = 5;
    for (int attempt = 1;; ++attempt) {
        const int fd = lockFileAt(folder.descriptor(), native, true);
        struct stat held = {}, named = {};
        if (fd >= 0 && ::fstat(fd, &held) == 0
            && ::fstatat(folder.descriptor(), native.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return fd;
        const int error = fd >= 0 ? EAGAIN : errno;
        if (fd >= 0)
            ::close(fd);
        if (attempt == attempts || (error != EAGAIN && error != EWOULDBLOCK)) {
            errno = error;
            return -1;
        }
        ::usleep(1000);
    }
}

QString lockPathFor(const QString &pagePath)
{
    return pagePath.chopped(pageSuffix.size()) + lockSuffix;
}

// A copy whose editor is gone, with its lock held while this editor deals with it.
struct LeftCopy {
    QString pagePath;
    int lockFd = -1;
    QDateTime modified;
};

void removeLeftCopy(const LeftCopy &left)
{
    QFile::remove(left.pagePath);
    QFile::remove(lockPathFor(left.pagePath));
    if (left.lockFd >= 0)
        ::close(left.lockFd);
}

// The worker thread's copies of a large page are freed into an arena of its own.
void giveBackTextMemory(qsizetype textUnits)
{
    constexpr qsizetype largeTextUnits = 1024 * 1024;
    if (textUnits >= largeTextUnits)
        giveBackFreedMemory();
}

// The lock of a copy's editor when that editor is gone, or -1 (errno ENOENT when it left none).
int lockOfLeftCopy(const PrivateFolder &folder, const QString &lockName)
{
    return lockFileAt(folder.descriptor(), QFile::encodeName(lockName), false);
}

QString notPrivateMessage(const QString &folder, const QString &reason)
{
    return u"恢复副本的文件夹“%1”不安全：%2。为了不让别人看到或换掉没有保存的文本，这次运行不写恢复副本；"
           u"程序意外退出时，没有保存的修改会丢失。"_qs.arg(QDir::toNativeSeparators(folder), reason);
}

// Whether the editor named left a copy's files behind: its lock is free or was never made.
bool editorIsGone(const PrivateFolder &folder, const QString &editor)
{
    const int fd = lockOfLeftCopy(folder, editor + lockSuffix);
    if (fd < 0)
        return errno == ENOENT;
    ::close(fd);
    return true;
}

// A write killed half-way leaves its temporary file (".name.page.random~", written beside the
// copy and renamed over it): this user's whose editor is gone go.
void removeLeftTemporaries(const PrivateFolder &folder, const QString &ownName)
{
    const QFileInfoList temporaries = QDir(folder.path()).entryInfoList(
        {u".*"_qs + pageSuffix + u".*~"_qs}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &temporary : temporaries) {
        const QString name = temporary.fileName();
        const QString editor = name.mid(1, name.lastIndexOf(pageSuffix) - 1);
        if (editor != ownName && temporary.ownerId() == ::geteuid() && editorIsGone(folder, editor))
            folder.removeFile(name);
    }
}

// Damaged copies are set aside for whoever wants to look at them; only the latest few are kept.
constexpr qsizetype keptDamagedCopies = 5;

void removeOldDamagedCopies(const PrivateFolder &folder)
{
    const QFileInfoList damaged = QDir(folder.path()).entryInfoList(
        {u"*"_qs + damagedSuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo &old : damaged.mid(keptDamagedCopies))
        folder.removeFile(old.fileName());
}

std::vector<LeftCopy> findLeftCopies(const PrivateFolder &privateFolder, const QString &ownName)
{
    const QString folder = privateFolder.path();
    removeLeftTemporaries(privateFolder, ownName);
    // A lock without a copy is what an editor that died before its first copy leaves.
    const QFileInfoList locks = QDir(folder).entryInfoList({u"*"_qs + lockSuffix}, QDir::Files);
    for (const QFileInfo &lock : locks) {
        const QString page = lock.path() + u'/' + lock.completeBaseName() + pageSuffix;
        if (lock.completeBaseName() == ownName || QFileInfo::exists(page))
            continue;
        if (const int fd = lockOfLeftCopy(privateFolder, lock.fileName()); fd >= 0) {
            privateFolder.removeFile(lock.fileName());
            ::close(fd);
        }
    }
    std::vector<LeftCopy> found;
    const QFileInfoList pages = QDir(folder).entryInfoList({u"*"_qs + pageSuffix}, QDir::Files);
    for (const QFileInfo &page : pages) {
        if (page.completeBaseName() == ownName)
            continue;
        const int fd = lockOfLeftCopy(privateFolder, page.completeBaseName() + lockSuffix);
        // No lock file at all: the editor died before it wrote one or after it removed it.
        if (fd >= 0 || errno == ENOENT)
            found.push_back({page.filePath(), fd, page.lastModified()});
    }
    return found;
}

} // namespace

QByteArray recoveryFileBytes(QStringView text, PageEncoding encoding, const QString &filePath)
{
    QByteArray bytes = magicLine.toByteArray() + '\n';
    bytes += "pid " + QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    bytes += "encoding " + pageEncodingName(encoding).toLatin1() + '\n';
    // The name's own bytes, percent-encoded: any byte a file name may hold stays on one line.
    if (!filePath.isEmpty())
        bytes += "file " + QFile::encodeName(filePath).toPercentEncoding() + '\n';
    bytes += "units " + QByteArray::number(text.size()) + "\n\n";
    const qsizetype headerSize = bytes.size();
    bytes.resize(headerSize + text.size() * 2);
    // One pass, no copy of the text: the widget's own line breaks become '\n' on the way.
    char *out = bytes.data() + headerSize;
    for (const QChar c : text) {
        const char16_t unit = c == QChar::ParagraphSeparator || c == QChar::LineSeparator
            ? u'\n' : c.unicode();
        qToLittleEndian<char16_t>(unit, out);
        out += 2;
    }
    return bytes;
}

std::optional<RecoveredPage> parseRecoveryFile(const QByteArray &bytes)
{
    const qsizetype headerEnd = bytes.indexOf("\n\n");
    if (headerEnd < 0)
        return std::nullopt;
    const QList<QByteArray> lines = bytes.left(headerEnd).split('\n');
    if (lines.value(0) != magicLine)
        return std::nullopt;
    RecoveredPage page;
    qsizetype units = -1;
    bool encodingKnown = false;
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype space = line.indexOf(' ');
        const QByteArray key = line.left(space), value = line.mid(space + 1);
        if (key == "encoding") {
            for (const PageEncodingName &known : pageEncodingNames) {
                if (known.name == QLatin1StringView(value)) {
                    page.encoding = known.encoding;
                    encodingKnown = true;
                }
            }
        } else if (key == "units") {
            units = value.toLongLong();
        } else if (key == "file") {
            page.filePath = QFile::decodeName(QByteArray::fromPercentEncoding(value));
        }
    }
    const qsizetype bodyStart = headerEnd + 2;
    // Compared by division: a damaged count could overflow a multiplication.
    const qsizetype bodyBytes = bytes.size() - bodyStart;
    if (units < 0 || !encodingKnown || bodyBytes % 2 != 0 || bodyBytes / 2 != units)
        return std::nullopt;
    page.text.resize(units);
    qFromLittleEndian<char16_t>(bytes.constData() + bodyStart, units,
                                reinterpret_cast<char16_t *>(page.text.data()));
    return page;
}

QString defaultRecoveryFolder()
{
    // The XDG rules ignore a relative path in the variable.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + u"/.local/state"_qs;
    return state + u"/yanzhou/recovery"_qs;
}

// The part that runs on the worker thread: only it touches the files of this editor's copy.
struct RecoveryCopy::Writer {
    QString folderPath;
    QString pageName;
    QString lockName;
    PrivateFolder folder;      // open from the first write on
    QByteArray settledDigest;
    QByteArray lastDigest;     // of the text last taken, settled or written
    int lockFd = -1;
    bool lastWriteFailed = false;
    bool switchedOff = false;  // the folder is no private place: nothing is written this run

    // The texts come as the widget keeps them (Page::rawText()): the same text always
    // gives the same digest, and nothing needs converting before it is compared.
    void settle(const QString &text, PageEncoding encoding)
    {
        lastDigest = digestOf(text, encoding);
        settleOnLastText();
    }

    // The text has not changed since it was last taken: its digest is known already.
    void settleOnLastText()
    {
        settledDigest = lastDigest;
        folder.removeFile(pageName);
    }

    // Writes the copy, or removes it when the text is the settled one; on failure, what to tell
    // the user.
    Result<void> update(const QString &text, PageEncoding encoding, const QString &filePath)
    {
        Result<void> written = writeCopy(text, encoding, filePath);
        lastWriteFailed = !written.ok();
        return written;
    }

    Result<void> writeCopy(const QString &text, PageEncoding encoding, const QString &filePath)
    {
        lastDigest = digestOf(text, encoding);
        if (lastDigest == settledDigest) {
            folder.removeFile(pageName);
            return {};
        }
        if (switchedOff)
            return {};
        if (!folder.isOpen()) {
            bool notPrivate = false;
            Result<PrivateFolder> opened = PrivateFolder::open(folderPath, true, notPrivate);
            if (notPrivate) {
                switchedOff = true;
                return Failure{notPrivateMessage(folderPath, opened.reason())};
            }
            if (!opened.ok())
                return failure(opened.reason());
            folder = std::move(opened).value();
        }
        if (lockFd < 0) {
            lockFd = takeOwnLock(folder, lockName);
            if (lockFd < 0)
                return failure(systemErrorReason(errno));
        }
        const Result<void> written = folder.replaceFile(pageName, recoveryFileBytes(text, encoding, filePath));
        if (!written.ok())
            return failure(written.reason());
        return {};
    }

    Failure failure(const QString &reason) const
    {
        return {u"无法写入恢复副本“%1”：%2\n程序意外退出时，没有保存的修改会丢失。"_qs
            .arg(QDir::toNativeSeparators(folderPath + u'/' + pageName), reason)};
    }

    void release()
    {
        folder.removeFile(pageName);
        if (lockFd >= 0) {
            folder.removeFile(lockName);
            ::close(lockFd);
            lockFd = -1;
        }
    }
};

RecoveryCopy::RecoveryCopy(Page &page, Platform &platform, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_platform(platform)
    , m_folder(folder)
    , m_name(u"%1-%2"_qs.arg(QCoreApplication::applicationPid())
                 .arg(QDateTime::currentMSecsSinceEpoch(), 0, 36))
    , m_writer(std::make_unique<Writer>())
{
    m_writer->folderPath = folder;
    m_writer->pageName = m_name + pageSuffix;
    m_writer->lockName = m_name + lockSuffix;
    // One thread, so the writes and removals happen in the order they were asked for.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
    keepUnfinishedSavesIn(folder);
    m_quietTimer.setSingleShot(true);
    connect(&m_quietTimer, &QTimer::timeout, this, &RecoveryCopy::writeNow);
    connect(&page, &Page::textChanged, this, &RecoveryCopy::textChanged);
    connect(&page, &Page::settled, this, &RecoveryCopy::settle);
    // A page changed to be saved in another encoding has changes to keep, though its text has not.
    connect(&page, &Page::fileChanged, this, [this] {
        if (m_page.isModified())
            textChanged();
    });
    settle();
}

RecoveryCopy::~RecoveryCopy()
{
    keepUnfinishedSavesIn({});
    m_quietTimer.stop();
    m_pool.waitForDone();
    m_writer->release();
}

QString RecoveryCopy::copyPath() const
{
    return m_folder + u'/' + m_name + pageSuffix;
}

void RecoveryCopy::waitForWrites()
{
    m_pool.waitForDone();
}

void RecoveryCopy::textChanged()
{
    m_changedSinceTaken = true;
    if (m_discarded || m_switchedOff)
        return;
    // Every keystroke only moves the timer on; the copy waits for a pause, but not for ever.
    if (!m_quietTimer.isActive())
        m_waiting.start();
    if (m_waiting.elapsed() < longestWaitMilliseconds)
        m_quietTimer.start(quietMilliseconds);
}

void RecoveryCopy::settle()
{
    m_quietTimer.stop();
    // A save after a pause in typing settles the text the copy was last written from.
    if (!m_changedSinceTaken) {
        m_pool.start([this] { m_writer->settleOnLastText(); });
        return;
    }
    // The copy of the text is taken here; everything else happens on the worker thread.
    m_pool.start([this, raw = takeText(), encoding = m_page.encoding()] {
        m_writer->settle(raw, encoding);
        giveBackTextMemory(raw.size());
    });
}

QString RecoveryCopy::takeText()
{
    m_changedSinceTaken = false;
    return m_page.rawText();
}

void RecoveryCopy::writeNow()
{
    m_quietTimer.stop();
    if (m_discarded || m_switchedOff)
        return;
    m_pool.start([this, raw = takeText(), encoding = m_page.encoding(), file = m_page.filePath()] {
        const Result<void> written = m_writer->update(raw, encoding, file);
        giveBackTextMemory(raw.size());
        if (!written.ok()) {
            QMetaObject::invokeMethod(this, [this, why = written.reason()] { reportWriteFailure(why); },
                                      Qt::QueuedConnection);
        }
    });
}

void RecoveryCopy::discard()
{
    m_discarded = true;
    m_quietTimer.stop();
    m_pool.start([this] { m_writer->folder.removeFile(m_writer->pageName); });
}

void RecoveryCopy::reportWriteFailure(const QString &message)
{
    // Once a run: the same failure at every pause in typing would only be in the way.
    if (m_failureReported)
        return;
    m_failureReported = true;
    m_platform.reportError(u"恢复副本"_qs, message);
}

bool RecoveryCopy::offerLeftCopy()
{
    bool notPrivate = false;
    const Result<PrivateFolder> opened = PrivateFolder::open(m_folder, false, notPrivate);
    if (notPrivate) {
        // Copies there may have been read or planted by someone else: none is offered.
        m_switchedOff = true;
        m_quietTimer.stop();
        m_pool.start([this] { m_writer->switchedOff = true; });
        reportWriteFailure(notPrivateMessage(m_folder, opened.reason()));
        return false;
    }
    if (!opened.ok())
        return false;
    const PrivateFolder &folder = opened.value();
    offerUnfinishedSaves(folder, m_platform);
    std::vector<LeftCopy> left = findLeftCopies(folder, m_name);
    // Newest first: a damaged copy gives way to the newest one that can still be read.
    std::sort(left.begin(), left.end(),
              [](const LeftCopy &a, const LeftCopy &b) { return a.modified > b.modified; });
    std::optional<RecoveredPage> page;
    QStringList damaged;
    auto offered = left.begin();
    for (; offered != left.end(); ++offered) {
        QFile file(offered->pagePath);
        if (!file.open(QIODevice::ReadOnly)) {
            // Unreadable is not damaged: the copy stays where it is for a later start.
            const QString reason = systemErrorReason(errno);
            m_platform.reportError(u"恢复副本"_qs, u"无法读取恢复副本“%1”：%2"_qs
                                                       .arg(QDir::toNativeSeparators(offered->pagePath), reason));
            break;
        }
        page = parseRecoveryFile(file.readAll());
        if (page)
            break;
        // Kept aside under another name, never offered again.
        const QString aside = offered->pagePath.chopped(pageSuffix.size()) + damagedSuffix;
        QFile::rename(offered->pagePath, aside);
        removeLeftCopy(*offered);
        offered->lockFd = -1;
        damaged += u"恢复副本“%1”已经损坏，无法恢复，已改名为“%2”。"_qs
                       .arg(QDir::toNativeSeparators(offered->pagePath), QDir::toNativeSeparators(aside));
    }
    // The others stay for the next start, their locks let go.
    for (auto other = left.begin(); other != left.end(); ++other) {
        if ((!page || other != offered) && other->lockFd >= 0)
            ::close(other->lockFd);
    }
    removeOldDamagedCopies(folder);
    if (!damaged.isEmpty())
        m_platform.reportError(u"恢复副本"_qs, damaged.join(u'\n'));
    if (!page)
        return false;

    // The time stays on one line: no break after its hyphens or at its blank.
    const QString time = offered->modified.toString(u"yyyy-MM-dd HH:mm:ss"_qs)
                             .replace(u'-', u"-\u2060"_qs)
                             .replace(u' ', QChar::Nbsp);
    const QString whose = page->filePath.isEmpty()
        ? u"一个新页面"_qs
        : u"“%1”"_qs.arg(QDir::toNativeSeparators(page->filePath));
    const QString question = u"编辑器上次没有正常关闭，留下了%1没有保存的文本（最后记下于 %2）。\n"
                             u"是否恢复这些文本？选“否”将删除它们。"_qs.arg(whose, time);
    if (m_platform.askYesNo(u"恢复未保存的文本"_qs, question) != Answer::Yes) {
        removeLeftCopy(*offered);
        return false;
    }
    m_page.restore(page->text, page->encoding, page->filePath);
    // This editor's own copy takes over before the old one goes, so a crash in between loses nothing.
    writeNow();
    m_pool.start([this, offered = *offered] {
        if (!m_writer->lastWriteFailed)
            removeLeftCopy(offered);
        else if (offered.lockFd >= 0)
            ::close(offered.lockFd);
    });
    return true;
}
