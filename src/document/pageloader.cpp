#include "document/pageloader.h"

#include "document/pagecodec.h"
#include "document/pagefile.h"
#include "editor/documentbuild.h"
#include "editor/longlines.h"
#include "editor/sourceeditor.h"
#include "platform/systemservices.h"

#include <QThread>

#include <atomic>
#include <optional>
#include <thread>

namespace {

// How far a load is once each step is done, in proportion to what the steps cost.
constexpr int readDone = 2;
constexpr int decodeDone = 8;
constexpr int filledDone = 80;
constexpr int laidOutDone = 90;

} // namespace

struct PageLoader::Job {
    QString path;
    EncodingChoice choose;
    QFont font;
    // The thread the built document goes to.
    QThread *home = nullptr;
    std::atomic<bool> cancelled = false;
    std::atomic<int> progress = 0;
    std::optional<LoadedPage> page;
    QString failure;
};

PageLoader::PageLoader(QObject *parent)
    : QObject(parent)
{
}

PageLoader::~PageLoader()
{
    cancel();
    for (QThread *thread : m_threads) {
        thread->wait();
        delete thread;
    }
}

// Each step looks whether the load was cancelled before it starts; what was built so far goes
// with this thread's stack.
void PageLoader::run(Job &job)
{
    // The file's bytes and then the decoded text are let go as soon as the next step has them:
    // each is as large as the page or twice that.
    PageEncoding encoding;
    QString text;
    {
        const Result<QByteArray> read = readPageFile(job.path);
        if (!read.ok()) {
            job.failure = read.reason();
            return;
        }
        job.progress = readDone;
        if (job.cancelled)
            return;
        encoding = job.choose(read.value());
        text = PageCodec::decode(read.value(), encoding);
    }
    job.progress = decodeDone;
    if (job.cancelled)
        return;
    // Made here and used only here until it is whole, as a document away from the window may be.
    auto document = std::make_unique<QTextDocument>();
    const auto goOn = [&job](double share) {
        job.progress = decodeDone + int((filledDone - decodeDone) * share);
        return !job.cancelled;
    };
    // The size in bytes is counted from the text on a second thread while the text goes in.
    text = SourceEditor::withUnixLineBreaks(std::move(text));
    std::optional<PageByteCount> byteCount;
    std::thread counting([&] { byteCount.emplace(*document, text, encoding); });
    const bool filled = LongLines::setText(*document, text, goOn);
    counting.join();
    if (!filled)
        return;
    text = QString();
    document->setModified(false);
    prepareForShowing(*document, job.font);
    job.progress = laidOutDone;
    if (job.cancelled)
        return;
    document->moveToThread(job.home);
    job.page.emplace(LoadedPage{std::move(document), std::move(*byteCount), encoding, job.path});
    job.progress = 100;
}

void PageLoader::start(const QString &path, EncodingChoice choose, const QFont &font)
{
    cancel();
    auto job = std::make_shared<Job>();
    job->path = path;
    job->choose = std::move(choose);
    job->font = font;
    job->home = thread();
    m_current = job;
    runOnThread(
        [job] {
            run(*job);
            // The bytes, the decoded text and any page built in vain were freed into this
            // thread's arena; the system gets them back.
            giveBackFreedMemory();
        },
        nullptr, [this, job] { finish(job); });
}

int PageLoader::progress() const
{
    return m_current ? m_current->progress.load() : 0;
}

void PageLoader::cancel()
{
    if (!m_current)
        return;
    m_current->cancelled = true;
    m_current.reset();
}

void PageLoader::dispose(std::unique_ptr<QTextDocument> document)
{
    QTextDocument *unwanted = document.release();
    runOnThread(
        [unwanted] {
            delete unwanted;
            giveBackFreedMemory();
        },
        unwanted, {});
}

void PageLoader::runOnThread(const std::function<void()> &work, QObject *moved,
                             const std::function<void()> &done)
{
    QThread *thread = QThread::create(work);
    m_threads.push_back(thread);
    if (moved)
        moved->moveToThread(thread);
    connect(thread, &QThread::finished, this, [this, thread, done] {
        thread->wait();
        std::erase(m_threads, thread);
        thread->deleteLater();
        if (done)
            done();
    });
    thread->start();
}

void PageLoader::finish(const std::shared_ptr<Job> &job)
{
    // A cancelled load, or one that another took the place of, ends unheard.
    if (job != m_current)
        return;
    m_current.reset();
    if (job->page)
        emit loaded(*job->page);
    else
        emit failed(job->path, job->failure);
}
