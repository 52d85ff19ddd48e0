#include "document/pageloader.h"

#include "document/pagecodec.h"
#include "document/pagefile.h"
#include "editor/sourceeditor.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <optional>

namespace {

// About a tenth of a second's building each, so that a cancel is heard soon and the progress moves.
constexpr qsizetype sliceCharacters = 1024 * 1024;

// How far a load is once each step is done, in proportion to what the steps cost.
constexpr int readDone = 2;
constexpr int decodeDone = 8;
constexpr int filledDone = 80;
constexpr int laidOutDone = 90;

} // namespace

bool fillDocument(QTextDocument &document, const QString &text,
                  const std::function<bool(qsizetype, qsizetype)> &goOn)
{
    // As setPlainText() does it, in slices: a cursor's insertions with the undo history off.
    const QString lines = SourceEditor::withUnixLineBreaks(text);
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    for (qsizetype start = 0; start < lines.size();) {
        const qsizetype lineBreak = start + sliceCharacters < lines.size()
            ? lines.indexOf(u'\n', start + sliceCharacters)
            : -1;
        const qsizetype end = lineBreak < 0 ? lines.size() : lineBreak + 1;
        cursor.insertText(lines.sliced(start, end - start));
        start = end;
        if (!goOn(start, lines.size()))
            return false;
    }
    document.setUndoRedoEnabled(true);
    return true;
}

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
    const Result<QByteArray> read = readPageFile(job.path);
    if (!read.ok()) {
        job.failure = read.reason();
        return;
    }
    job.progress = readDone;
    if (job.cancelled)
        return;
    const PageEncoding encoding = job.choose(read.value());
    const QString text = PageCodec::decode(read.value(), encoding);
    job.progress = decodeDone;
    if (job.cancelled)
        return;
    // Made here and used only here until it is whole, as a document away from the window may be.
    auto document = std::make_unique<QTextDocument>();
    const auto goOn = [&job](qsizetype done, qsizetype all) {
        job.progress = int(decodeDone + (filledDone - decodeDone) * done / std::max<qsizetype>(all, 1));
        return !job.cancelled;
    };
    if (!fillDocument(*document, text, goOn))
        return;
    document->setModified(false);
    // The font before the layout, so that it costs no pass over the lines; the editor that takes
    // the document then only clears each line's layout object instead of making it.
    document->setDefaultFont(job.font);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        block.layout();
    job.progress = laidOutDone;
    if (job.cancelled)
        return;
    PageByteCount byteCount(*document, encoding);
    if (job.cancelled)
        return;
    document->moveToThread(job.home);
    job.page.emplace(LoadedPage{std::move(document), std::move(byteCount), encoding, job.path});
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
    runOnThread([job] { run(*job); }, nullptr, [this, job] { finish(job); });
}

QString PageLoader::path() const
{
    return m_current ? m_current->path : QString();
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
    runOnThread([unwanted] { delete unwanted; }, unwanted, {});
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
