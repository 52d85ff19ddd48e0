/*
 * Gives each platform call a reply the test scripted. Every call is first logged in its matching
 * list, so the test can inspect it later, and the reply is then taken from the front of that
 * call's queue. When the test queued nothing, a fixed default is returned instead.
 */
#include "fakeplatform.h"

namespace {

// Pops and returns the front, so replies come out in the order the test pushed them; an empty
// queue yields the fallback and is left unchanged.
template<typename T, typename Fallback>
T takeFront(std::deque<T> &queue, Fallback fallback)
{
    if (queue.empty())
        return fallback;
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

Answer FakePlatform::askYesNoCancel(const QString &caption, const QString &text)
{
    questions.append({caption, text});
    return takeFront(answers, Answer::Cancel);
}

Answer FakePlatform::askYesNo(const QString &caption, const QString &text)
{
    questions.append({caption, text});
    const Answer answer = takeFront(answers, Answer::No);
    return answer == Answer::Cancel ? Answer::No : answer;
}

void FakePlatform::reportError(const QString &caption, const QString &text)
{
    errors.append({caption, text});
}

std::optional<QString> FakePlatform::chooseFile(const FileDialogRequest &request)
{
    fileRequests.append(request);
    return takeFront(files, std::optional<QString>());
}

std::optional<FontChoice> FakePlatform::chooseFont(const FontChoice &initial)
{
    fontRequests.append(initial);
    return takeFront(fonts, std::optional<FontChoice>());
}

bool FakePlatform::openWithDesktop(const QString &path)
{
    openedWithDesktop.append(path);
    return desktopOpens;
}

bool FakePlatform::openUrlInBrowser(const QUrl &url)
{
    openedInBrowser.append(url);
    return browserOpens;
}
