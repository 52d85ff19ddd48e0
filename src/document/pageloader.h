#pragma once

#include "document/pagebytecount.h"
#include "document/pageencoding.h"

#include <QByteArrayView>
#include <QFont>
#include <QObject>
#include <QString>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <vector>

// A page read, decoded and built away from the window, ready for the page to take.
struct LoadedPage {
    std::unique_ptr<QTextDocument> document;
    PageByteCount byteCount;
    PageEncoding encoding;
    QString filePath;
};

// Opens pages on threads of their own, so that the window keeps answering while a large page is
// read, decoded and built: one load at a time, which can be cancelled. A document is filled
// before it has a layout, which costs nothing then, and made ready to be shown there too (see
// editor/documentbuild.h); it is handed to the loader's thread when whole.
class PageLoader : public QObject
{
    Q_OBJECT

public:
    // The encoding to read a file's bytes in, chosen from the bytes.
    using EncodingChoice = std::function<PageEncoding(QByteArrayView)>;

    explicit PageLoader(QObject *parent = nullptr);
    // Cancels every load still running and waits for their threads.
    ~PageLoader() override;

    // Starts reading the page at path, to be shown in font; loaded or failed follows, unless
    // cancel() comes first.
    void start(const QString &path, EncodingChoice choose, const QFont &font);
    bool isLoading() const { return m_current != nullptr; }
    // How far the load under way has come, 0 to 100.
    int progress() const;
    // Forgets the load under way at once; its thread stops at its next step and drops what it
    // built there.
    void cancel();
    // Deletes a document no longer wanted on a thread of its own: taking a large page apart
    // costs about as much as building it.
    void dispose(std::unique_ptr<QTextDocument> document);

signals:
    void loaded(LoadedPage &page);
    // The file could not be read; reason says why in the user's words.
    void failed(const QString &path, const QString &reason);

private:
    struct Job;
    static void run(Job &job);
    void runOnThread(const std::function<void()> &work, QObject *moved,
                     const std::function<void()> &done);
    void finish(const std::shared_ptr<Job> &job);

    std::shared_ptr<Job> m_current;
    // Loads and disposals whose threads have not ended yet, cancelled loads included.
    std::vector<QThread *> m_threads;
};
