// Measures what a user waits for: start-up, opening and saving large pages (GBK, and the same text
// as UTF-8), deciding a page's encoding, typing and inserting in a large page, finding and
// replacing in it, what the coloured view costs, and the memory a large page takes. Runs the real
// main window headless.
//
//   yanzhoubench [--quick] [--view | --big]
//
// Prints min / median / max over several runs of each figure, then, for comparison, what the bare
// text widget costs for the same 10 MB page. The modes --open-breakdown PAGE and --profile-probe
// PAGE run one part alone, the second for a profiler; --view measures only the coloured view;
// --big only long lines, how long opening big pages blocks the window, and their start-up and
// memory.

#include "app/commandline.h"
#include "app/fonts.h"
#include "app/mainwindow.h"
#include "commands/findbar.h"
#include "document/documentcommands.h"
#include "document/encodingdetection.h"
#include "document/page.h"
#include "document/pagecodec.h"
#include "document/recoverycopy.h"
#include "document/unfinishedsave.h"
#include "editor/editorview.h"
#include "editor/sourceeditor.h"
#include "platform/platform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

namespace {

// Answers every question the way the measured command needs it.
class BenchPlatform : public Platform
{
public:
    QString nextFile;
    FontChoice nextFont;

    Answer askYesNoCancel(const QString &, const QString &) override { return Answer::No; }
    Answer askYesNo(const QString &, const QString &) override { return Answer::No; }
    void reportError(const QString &caption, const QString &text) override
    {
        std::fprintf(stderr, "error: %s: %s\n", qPrintable(caption), qPrintable(text));
    }
    std::optional<QString> chooseFile(const FileDialogRequest &) override { return nextFile; }
    std::optional<FontChoice> chooseFont(const FontChoice &) override { return nextFont; }
    QString clipboardText() const override { return m_clipboard; }
    bool clipboardHasText() const override { return true; }
    void setClipboardText(const QString &text) override { m_clipboard = text; }
    bool openWithDesktop(const QString &) override { return true; }
    bool openUrlInBrowser(const QUrl &) override { return true; }

private:
    QString m_clipboard;
};

void waitUntilIdle(QWidget &window)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    window.repaint();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Turns the event loop until ready() holds, woken at least every millisecond; false when timeoutMs
// passed first.
template <typename Ready>
bool turnUntil(Ready ready, qint64 timeoutMs = 120000)
{
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(1);
    QElapsedTimer timer;
    timer.start();
    while (!ready()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// An open is done once the page belongs to the opened file, whether the open ended inside the
// command or later, from another thread's work.
bool holdsFile(const Page &page, const QString &path)
{
    return !page.filePath().isEmpty() && QFileInfo(page.filePath()) == QFileInfo(path);
}

// Waits until the window's page is the file at path.
void waitForPage(const MainWindow &window, const QString &path)
{
    if (!turnUntil([&] { return holdsFile(window.page(), path); }))
        std::fprintf(stderr, "error: %s was not open two minutes after the open began\n", qPrintable(path));
}

// A GBK page of about the given size: lines of about 80 characters, about a tenth of them Chinese.
QByteArray generatedPage(qsizetype bytes)
{
    static const QByteArray chinese = QByteArray("\xD6\xD0\xCE\xC4\xCD\xF8\xD2\xB3\xB1\xE0\xBC\xAD");
    QRandomGenerator random(42);
    QByteArray page;
    page.reserve(bytes + 100);
    while (page.size() < bytes) {
        QByteArray line = "<p class=\"item\">";
        while (line.size() < 78) {
            if (random.bounded(10) == 0) {
                const int at = random.bounded(chinese.size() / 2) * 2;
                line += chinese.mid(at, 2);
            } else {
                line += char('a' + random.bounded(26));
            }
        }
        page += line + "</p>\r\n";
    }
    return page;
}

struct Figures {
    QString name;
    std::vector<double> values;
    QString unit = u"ms"_qs;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void print(const Figures &f)
{
    std::vector<double> v = f.values;
    std::sort(v.begin(), v.end());
    const double median = ::median(v);
    std::printf("%-44s min %9.3f  median %9.3f  max %9.3f %s  (%zu runs)\n", qPrintable(f.name),
                v.front(), median, v.back(), qPrintable(f.unit), v.size());
    std::fflush(stdout);
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

qint64 statusKilobytes(const char *field)
{
    QFile status(u"/proc/self/status"_qs);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The real main window, shown headless, with a platform that answers for the user, keeping its
// recovery copies in a folder of its own as the program does.
struct BenchWindow {
    BenchPlatform platform;
    MainWindow window{platform};
    QTemporaryDir stateFolder;

    BenchWindow()
    {
        window.show();
        window.keepRecoveryCopies(stateFolder.filePath(u"recovery"_qs));
        waitUntilIdle(window);
    }

    // The Open command for path, as the user gives it. A page of that file already is made new
    // first, or it would count as open before the open ends.
    void startOpen(const QString &path)
    {
        if (holdsFile(window.page(), path))
            window.documentCommands().newDocument(DocumentCommands::PageKind::Html);
        platform.nextFile = path;
        window.documentCommands().openDocument();
    }

    void open(const QString &path)
    {
        startOpen(path);
        waitForPage(window, path);
        waitUntilIdle(window);
    }

    // Opens path from the start page, as a user's first open does, so the time does not include
    // freeing the page opened before; returns the time from the command to the idle window.
    double openFromStartPage(const QString &path)
    {
        window.documentCommands().newDocument(DocumentCommands::PageKind::Html);
        waitUntilIdle(window);
        QElapsedTimer timer;
        timer.start();
        open(path);
        return elapsedMs(timer);
    }

    void applyFont(int pointSize)
    {
        platform.nextFont = FontChoice{u"宋体"_qs, pointSize, QColor(Qt::darkBlue), true};
        window.commands().run(u"font"_qs);
        waitUntilIdle(window);
    }
};

void placeCaretInTheMiddle(QPlainTextEdit &editor)
{
    editor.setFocus();
    QTextCursor middle = editor.textCursor();
    middle.setPosition(editor.document()->characterCount() / 2);
    editor.setTextCursor(middle);
}

// One typed character, and then what it made dirty painted, as the event loop would paint it.
double typeOneCharacter(QPlainTextEdit &editor, bool paint = true)
{
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&editor, Qt::Key_A);
    if (paint)
        QCoreApplication::processEvents();
    return elapsedMs(timer);
}

double medianKeystroke(QPlainTextEdit &editor, bool paint = true)
{
    std::vector<double> times;
    for (int i = 0; i < 200; ++i)
        times.push_back(typeOneCharacter(editor, paint));
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Child mode: start, show the window, open the page given as main() does, and say when the page
// is on screen and idle.
int runStartupProbe(const QStringList &pageGiven)
{
    BenchPlatform platform;
    MainWindow window(platform);
    window.show();
    openPageGivenAtStart(window.documentCommands(), pageGiven);
    if (pageGiven.size() > 1)
        waitForPage(window, pageGiven.at(1));
    waitUntilIdle(window);
    std::printf("ready\n");
    std::fflush(stdout);
    return 0;
}

// Child mode: the bare text widget given the page as the editor gets it (read, its encoding
// decided and decoded by the page codec), shown, and idle.
int runBareStartupProbe(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    QPlainTextEdit bare;
    bare.setPlainText(PageCodec::decode(bytes, detectPageEncoding(bytes)));
    bare.show();
    waitUntilIdle(bare);
    std::printf("ready\n");
    std::fflush(stdout);
    return 0;
}

// Child mode: open a page of the given size and report the memory the process holds.
int runMemoryProbe(const QString &path)
{
    BenchWindow bench;
    bench.open(path);
    // Idle means the recovery copy's work on the worker thread is done too.
    bench.window.recoveryCopy()->waitForWrites();
    std::printf("%lld %lld\n", statusKilobytes("VmRSS:"), statusKilobytes("VmHWM:"));
    return 0;
}

// Child mode: opens, keystrokes and font commands on a page, for a profiler to look at.
int runProfileProbe(const QString &path)
{
    BenchWindow bench;
    for (int i = 0; i < 3; ++i)
        bench.open(path);
    placeCaretInTheMiddle(bench.window.editor());
    for (int i = 0; i < 2000; ++i)
        typeOneCharacter(bench.window.editor());
    for (int i = 0; i < 3; ++i)
        bench.applyFont(10 + i % 2);
    return 0;
}

// Child mode: where the time of an open goes, next to what the bare text widget costs.
int runOpenBreakdown(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    std::printf("read %.1f ms\n", elapsedMs(timer));
    timer.restart();
    const QString text = PageCodec::decode(bytes);
    std::printf("decode %.1f ms\n", elapsedMs(timer));
    timer.restart();
    PageCodec::encodedLength(text);
    std::printf("count the bytes of the whole text %.1f ms\n", elapsedMs(timer));
    {
        QPlainTextEdit bare;
        bare.show();
        waitUntilIdle(bare);
        timer.restart();
        bare.setPlainText(text);
        waitUntilIdle(bare);
        std::printf("bare QPlainTextEdit::setPlainText to idle %.1f ms\n", elapsedMs(timer));
        placeCaretInTheMiddle(bare);
        std::printf("bare QPlainTextEdit keystroke median %.3f ms\n", medianKeystroke(bare));
        QTextCursor all(bare.document());
        all.select(QTextCursor::Document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        timer.restart();
        all.mergeCharFormat(bold);
        waitUntilIdle(bare);
        std::printf("bare QPlainTextEdit bold over the whole text to idle %.1f ms\n", elapsedMs(timer));
    }
    BenchWindow bench;
    SourceEditor &editor = bench.window.editor();
    timer.restart();
    editor.replaceAllText(text);
    waitUntilIdle(bench.window);
    std::printf("editor replaceAllText to idle %.1f ms\n", elapsedMs(timer));
    placeCaretInTheMiddle(editor);
    std::printf("editor keystroke median %.3f ms, without painting %.3f ms\n",
                medianKeystroke(editor), medianKeystroke(editor, false));
    return 0;
}

void typeIntoField(QLineEdit &field, const QString &text)
{
    field.clear();
    QTest::keyClicks(&field, text);
}

// The longest time the window is kept from the user while the matches are counted: the key that
// starts the count, then every turn of the event loop until the count is shown.
void measureCounting(FindBar &bar, QLineEdit &field, const QString &word, Figures &total,
                     Figures &longestTurn)
{
    typeIntoField(field, word.chopped(1));
    QElapsedTimer timer;
    timer.start();
    QTest::keyClicks(&field, word.right(1));
    double longest = elapsedMs(timer);
    while (bar.matchCount() < 0) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents();
        longest = std::max(longest, elapsedMs(turn));
    }
    total.values.push_back(elapsedMs(timer));
    longestTurn.values.push_back(longest);
}

// Finding, counting and replacing in a 10 MB page through the find bar, as the keys drive it.
void measureFinding(BenchWindow &bench, const QString &page, int runs)
{
    MainWindow &window = bench.window;
    SourceEditor &editor = window.editor();
    FindBar &bar = window.findBar();
    auto *field = window.findChild<QLineEdit *>(u"findText"_qs);
    auto *replacement = window.findChild<QLineEdit *>(u"replaceText"_qs);

    Figures first{u"find a word near the end of a 10 MB page"_qs, {}};
    Figures count{u"count a common word in a 10 MB page"_qs, {}};
    Figures countTurn{u"  longest wait while counting"_qs, {}};
    Figures replace{u"replace all of 10 000 matches in a 10 MB page"_qs, {}};
    for (int i = 0; i < runs; ++i) {
        bench.open(page);
        // A word that appears once, about 99 % of the way down; the page is fresh from the file,
        // so the search starts from no copy of the text.
        QTextCursor nearTheEnd = editor.textCursor();
        nearTheEnd.setPosition(editor.document()->characterCount() * 99 / 100);
        nearTheEnd.insertText(u"needleword"_qs);
        editor.moveCursor(QTextCursor::Start);
        window.commands().run(u"find"_qs);
        field->setText(u"needleword"_qs);
        waitUntilIdle(window);
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(field, Qt::Key_Return);
        waitUntilIdle(window);
        first.values.push_back(elapsedMs(timer));
        if (editor.textCursor().selectedText() != u"needleword")
            std::fprintf(stderr, "error: the word near the end was not found\n");

        // "item" is on every line of the generated page.
        measureCounting(bar, *field, u"item"_qs, count, countTurn);

        // Ten thousand lines start with a tag the generated text never holds.
        QTextCursor lines(editor.document());
        lines.beginEditBlock();
        for (int line = 0; line < 10000; ++line) {
            lines.setPosition(editor.document()->findBlockByNumber(line * 11).position());
            lines.insertText(u"<hr>"_qs);
        }
        lines.endEditBlock();
        window.commands().run(u"findAndReplace"_qs);
        typeIntoField(*field, u"<hr>"_qs);
        typeIntoField(*replacement, u"<hr />"_qs);
        waitUntilIdle(window);
        timer.restart();
        bar.replaceAll();
        waitUntilIdle(window);
        replace.values.push_back(elapsedMs(timer));
        if (!editor.document()->toRawText().contains(u"<hr />"_qs))
            std::fprintf(stderr, "error: replace all replaced nothing\n");
        bar.closeBar();
    }
    print(first);
    print(count);
    print(countTurn);
    print(replace);
}

// The view's additions (colours, line numbers, partner marks) on a 10 MB page: what they add to
// an open, how soon Ctrl+End shows coloured text and how long any one turn of the event loop
// takes meanwhile, and paging down.
void measureView(BenchWindow &bench, const QString &page, int runs)
{
    MainWindow &window = bench.window;
    SourceEditor &editor = window.editor();
    Figures openOn{u"open 10 MB to idle, view additions on"_qs, {}};
    Figures openOff{u"open 10 MB to idle, view additions off"_qs, {}};
    for (int i = 0; i < runs; ++i) {
        for (auto [on, figures] : {std::pair{true, &openOn}, std::pair{false, &openOff}}) {
            editor.setViewAdditionsEnabled(on);
            figures->values.push_back(bench.openFromStartPage(page));
        }
    }
    editor.setViewAdditionsEnabled(true);
    print(openOn);
    print(openOff);
    std::printf("%-44s %.3f\n", "additions on / off, medians",
                median(openOn.values) / median(openOff.values));

    Figures toEnd{u"Ctrl+End in 10 MB until coloured"_qs, {}};
    Figures toEndTurn{u"  longest turn meanwhile"_qs, {}};
    for (int i = 0; i < runs; ++i) {
        bench.open(page);
        editor.setFocus();
        const int lastText = editor.document()->blockCount() - 2;
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
        double longest = elapsedMs(timer);
        while (EditorView::shownColours(*editor.document(), lastText).empty()
               && timer.elapsed() < 10000) {
            QElapsedTimer turn;
            turn.start();
            QCoreApplication::processEvents();
            editor.viewport()->repaint();
            longest = std::max(longest, elapsedMs(turn));
        }
        toEnd.values.push_back(elapsedMs(timer));
        toEndTurn.values.push_back(longest);
    }
    print(toEnd);
    print(toEndTurn);

    for (const bool on : {true, false}) {
        const QString state = on ? u"on"_qs : u"off"_qs;
        editor.setViewAdditionsEnabled(on);
        bench.open(page);
        placeCaretInTheMiddle(editor);
        Figures typing{u"type one character in 10 MB, additions "_qs + state, {}};
        for (int i = 0; i < 200; ++i)
            typing.values.push_back(typeOneCharacter(editor));
        print(typing);

        Figures pageDown{u"page down in 10 MB, painted, additions "_qs + state, {}};
        editor.moveCursor(QTextCursor::Start);
        waitUntilIdle(window);
        for (int i = 0; i < 100; ++i) {
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(&editor, Qt::Key_PageDown);
            editor.viewport()->repaint();
            pageDown.values.push_back(elapsedMs(timer));
        }
        print(pageDown);
    }
    editor.setViewAdditionsEnabled(true);
}

// From starting a child in a probe mode until it says it is ready.
double startupOnce(const QString &program, const QStringList &arguments)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(program, arguments);
    child.waitForReadyRead(120000);
    const double ms = elapsedMs(timer);
    child.waitForFinished(30000);
    return ms;
}

Figures measureStartup(const QString &program, int runs, const QString &page = QString())
{
    Figures f{page.isEmpty() ? u"start-up to idle main window"_qs
                             : u"start-up with a 1 MB page given to idle"_qs, {}};
    QStringList arguments{u"--startup-probe"_qs};
    if (!page.isEmpty())
        arguments << page;
    for (int i = 0; i < runs; ++i)
        f.values.push_back(startupOnce(program, arguments));
    return f;
}

// Start-up with a 10 MB page given on the command line, next to the bare text widget doing the
// same in a fresh process; the two take turns, so a busy machine weighs on both alike.
void measureStartupAgainstBare(const QString &program, const QString &page10, int runs)
{
    Figures window{u"start-up with a 10 MB page given to idle"_qs, {}};
    Figures bare{u"  the bare text widget, the same"_qs, {}};
    for (int i = 0; i < runs; ++i) {
        window.values.push_back(startupOnce(program, {u"--startup-probe"_qs, page10}));
        bare.values.push_back(startupOnce(program, {u"--bare-startup-probe"_qs, page10}));
    }
    print(window);
    print(bare);
    std::printf("%-44s %.3f\n", "start-up 10 MB / bare widget, medians",
                median(window.values) / median(bare.values));
}

// Runs measure() up to repeats times, fewer once the runs together took budgetMs, so that a slow
// figure stays affordable; at least once.
template <typename Measure>
void repeatWithin(Figures &f, int repeats, qint64 budgetMs, Measure measure)
{
    QElapsedTimer spent;
    spent.start();
    while (f.values.empty() || (int(f.values.size()) < repeats && spent.elapsed() < budgetMs))
        f.values.push_back(measure());
}

// One line of minified markup, style and script with some Chinese text, exactly characters long.
QString longLine(qsizetype characters)
{
    static const QString words[] = {u"新闻中心"_qs, u"首页"_qs, u"联系我们"_qs, u"产品介绍"_qs,
                                    u"网站地图"_qs};
    QRandomGenerator random(7);
    QString line;
    line.reserve(characters + 300);
    for (int piece = 0; line.size() < characters; ++piece) {
        const int id = random.bounded(100000);
        const QString &word = words[random.bounded(5)];
        switch (piece % 3) {
        case 0:
            line += u"<div class=\"nav-item\" id=\"n%1\"><a href=\"/news/%1.html\" title=\"%2\">%2</a>"
                    "<span style=\"color:#%3\">%2 %1</span></div>"_qs
                        .arg(id)
                        .arg(word)
                        .arg(random.bounded(0x1000), 3, 16, QChar(u'0'));
            break;
        case 1:
            line += u"<style>.n%1{margin:0 4px;padding:2px;font-size:12px;color:#333}"
                    ".n%1:hover{color:#c00}</style>"_qs.arg(id);
            break;
        default:
            line += u"<script>var n%1=[1,2,3];function f%1(a){return a.length>0?a[0]+%1:\"%2\"}</script>"_qs
                        .arg(id)
                        .arg(word);
            break;
        }
    }
    line.truncate(characters);
    return line;
}

// The keys measured in a long line, each painted as the event loop paints it.
struct LineKey {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const LineKey lineKeys[] = {
    {"type one character", Qt::Key_A, Qt::NoModifier},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
    {"Right arrow", Qt::Key_Right, Qt::NoModifier},
    {"Down arrow", Qt::Key_Down, Qt::NoModifier},
    {"Shift+Right", Qt::Key_Right, Qt::ShiftModifier},
};

// Each key, held down as it were, from the middle of the page's first line, which is a long one;
// a row stops repeating after three seconds, so today's slow long lines stay affordable.
void measureLongLine(BenchWindow &bench, const QString &path, qsizetype characters, const QString &size)
{
    bench.open(path);
    SourceEditor &editor = bench.window.editor();
    // The second line starts right after the long one: it is one line, however the view holds it.
    editor.goToLine(2);
    if (editor.selectionStart() != characters + 1)
        std::fprintf(stderr, "error: the long line of %s is not one line\n", qPrintable(path));
    for (const LineKey &key : lineKeys) {
        editor.setFocus();
        editor.selectRange(int(characters / 2), 0);
        waitUntilIdle(bench.window);
        Figures f{u"%1, line of %2 chars"_qs.arg(QLatin1StringView(key.name), size), {}};
        repeatWithin(f, 200, 3000, [&] {
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(&editor, key.key, key.modifiers);
            QCoreApplication::processEvents();
            return elapsedMs(timer);
        });
        print(f);
    }
}

// The longest time the window's thread goes without turning its event loop, as a timer due every
// millisecond sees it: the largest gap between its timeouts, the first counted from the start.
class BlockWatch
{
public:
    BlockWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { note(); });
        m_clock.start();
        m_timer.start(1);
    }

    double longestMs()
    {
        note();
        return m_longest;
    }

private:
    void note()
    {
        const double now = elapsedMs(m_clock);
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_longest = 0;
};

// Notes when the editor's viewport ends its first paint that shows the page's first line, so a
// page shown before all of it is in counts too.
class FirstScreenWatch : public QObject
{
public:
    FirstScreenWatch(SourceEditor &editor, const QString &firstLine)
        : m_editor(editor), m_firstLine(firstLine)
    {
        m_clock.start();
        editor.viewport()->installEventFilter(this);
    }

    double shownMs() const { return m_shownMs; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_painting || m_shownMs >= 0
            || m_editor.document()->firstBlock().text() != m_firstLine)
            return false;
        // The paint goes on to the editor now, so that the time noted is when it ends.
        m_painting = true;
        QCoreApplication::sendEvent(watched, event);
        m_painting = false;
        m_shownMs = elapsedMs(m_clock);
        return true;
    }

private:
    SourceEditor &m_editor;
    QString m_firstLine;
    QElapsedTimer m_clock;
    double m_shownMs = -1;
    bool m_painting = false;
};

// Opening 10 MB and 50 MB pages from a new page: the longest time the window's thread is blocked
// from the Open command until the page is in and painted, and how soon a 10 MB page's first screen
// is painted.
void measureBigOpens(BenchWindow &bench, const QString &page10, const QString &page50, int runs)
{
    MainWindow &window = bench.window;
    for (auto [page, megabytes] : {std::pair{page10, 10}, std::pair{page50, 50}}) {
        Figures blocked{u"longest block of the window, opening %1 MB"_qs.arg(megabytes), {}};
        const int pageRuns = megabytes == 50 ? std::max(3, runs / 2) : runs;
        for (int i = 0; i < pageRuns; ++i) {
            window.documentCommands().newDocument(DocumentCommands::PageKind::Html);
            waitUntilIdle(window);
            // Only the open is watched, not the start page taking the last page's place.
            BlockWatch watch;
            bench.open(page);
            blocked.values.push_back(watch.longestMs());
        }
        print(blocked);
    }

    QFile file(page10);
    file.open(QIODevice::ReadOnly);
    const QByteArray firstLine = file.readLine();
    const QString firstText = PageCodec::decode(firstLine.left(firstLine.indexOf('\r')));
    Figures firstScreen{u"first screen of a 10 MB page, from Open"_qs, {}};
    for (int i = 0; i < runs; ++i) {
        window.documentCommands().newDocument(DocumentCommands::PageKind::Html);
        waitUntilIdle(window);
        FirstScreenWatch watch(window.editor(), firstText);
        bench.startOpen(page10);
        turnUntil([&] { return watch.shownMs() >= 0 || holdsFile(window.page(), page10); });
        waitUntilIdle(window);
        waitForPage(window, page10);
        waitUntilIdle(window);
        if (watch.shownMs() < 0)
            std::fprintf(stderr, "error: the first screen of the 10 MB page was never painted\n");
        firstScreen.values.push_back(watch.shownMs());
    }
    print(firstScreen);
}

// The rows about long lines and big pages, which --big runs alone.
void measureBigPages(const QString &program, const QTemporaryDir &folder, const QString &page10,
                     const QString &page50, int runs)
{
    BenchWindow bench;
    QString page1m;
    for (auto [characters, size] : {std::pair{qsizetype(100000), u"100 000"_qs},
                                    std::pair{qsizetype(1000000), u"1 000 000"_qs}}) {
        const QString path = folder.filePath(u"line%1.html"_qs.arg(characters));
        {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(PageCodec::encode(longLine(characters) + u"\n<p>end</p>\n"_qs));
        }
        measureLongLine(bench, path, characters, size);
        page1m = path;
    }
    Figures open{u"open a 1 MB one-line page to idle"_qs, {}};
    repeatWithin(open, runs, 10000, [&] {
        bench.window.documentCommands().newDocument(DocumentCommands::PageKind::Html);
        waitUntilIdle(bench.window);
        QElapsedTimer timer;
        timer.start();
        bench.open(page1m);
        return elapsedMs(timer);
    });
    print(open);

    measureBigOpens(bench, page10, page50, runs);
    measureStartupAgainstBare(program, page10, runs);
}

// The memory a process holds after opening the page, also as a multiple of the page's size.
void measureMemory(const QString &program, const QString &page)
{
    Figures rss{u"resident memory after opening 10 MB"_qs, {}, u"MB"_qs};
    Figures times{u"  the same, times the page's size"_qs, {}, u"x"_qs};
    Figures peak{u"peak resident memory, opening 10 MB"_qs, {}, u"MB"_qs};
    const double pageMegabytes = double(QFileInfo(page).size()) / (1024 * 1024);
    for (int i = 0; i < 3; ++i) {
        QProcess child;
        child.start(program, {u"--memory-probe"_qs, page});
        child.waitForFinished(120000);
        const QList<QByteArray> kb = child.readAllStandardOutput().trimmed().split(' ');
        rss.values.push_back(kb.value(0).toDouble() / 1024);
        times.values.push_back(rss.values.back() / pageMegabytes);
        peak.values.push_back(kb.value(1).toDouble() / 1024);
    }
    print(rss);
    print(times);
    print(peak);
}

QString writeGeneratedPage(const QTemporaryDir &folder, int megabytes)
{
    const QString page = folder.filePath(u"page%1.html"_qs.arg(megabytes));
    QFile file(page);
    file.open(QIODevice::WriteOnly);
    file.write(generatedPage(qsizetype(megabytes) * 1024 * 1024));
    return page;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installDesignFontSubstitutions();
    const QStringList args = QCoreApplication::arguments();
    if (const qsizetype at = args.indexOf(u"--startup-probe"_qs); at >= 0)
        return runStartupProbe(args.mid(at));
    if (const qsizetype at = args.indexOf(u"--bare-startup-probe"_qs); at >= 0)
        return runBareStartupProbe(args.value(at + 1));
    if (const qsizetype at = args.indexOf(u"--memory-probe"_qs); at >= 0)
        return runMemoryProbe(args.value(at + 1));
    if (const qsizetype at = args.indexOf(u"--open-breakdown"_qs); at >= 0)
        return runOpenBreakdown(args.value(at + 1));
    if (const qsizetype at = args.indexOf(u"--profile-probe"_qs); at >= 0)
        return runProfileProbe(args.value(at + 1));

    const bool quick = args.contains(u"--quick"_qs);
    const int runs = quick ? 3 : 7;
    const QString program = QCoreApplication::applicationFilePath();
    QTemporaryDir folder;
    if (args.contains(u"--view"_qs)) {
        BenchWindow bench;
        measureView(bench, writeGeneratedPage(folder, 10), runs);
        return 0;
    }
    if (args.contains(u"--big"_qs)) {
        const QString page10 = writeGeneratedPage(folder, 10);
        measureBigPages(program, folder, page10, writeGeneratedPage(folder, 50), runs);
        measureMemory(program, page10);
        return 0;
    }

    print(measureStartup(program, runs * 2));

    BenchWindow bench;
    MainWindow &window = bench.window;

    for (const int megabytes : {1, 10, 50}) {
        const QString page = writeGeneratedPage(folder, megabytes);
        Figures open{u"open %1 MB page to idle"_qs.arg(megabytes), {}};
        Figures save{u"save %1 MB page"_qs.arg(megabytes), {}};
        const int pageRuns = megabytes == 50 ? std::max(3, runs / 2) : runs;
        for (int i = 0; i < pageRuns; ++i) {
            open.values.push_back(bench.openFromStartPage(page));

            bench.platform.nextFile = folder.filePath(u"saved.html"_qs);
            QElapsedTimer timer;
            timer.start();
            window.documentCommands().saveDocument();
            save.values.push_back(elapsedMs(timer));
        }
        print(open);
        print(save);
    }

    {
        // A page with a second hard link is written in place, its bytes first put aside durably
        // in the state folder; the same write without them, as before, for comparison.
        bench.open(folder.filePath(u"page10.html"_qs));
        const QString target = folder.filePath(u"linked.html"_qs);
        QFile::copy(folder.filePath(u"page10.html"_qs), target);
        ::link(QFile::encodeName(target).constData(), QFile::encodeName(folder.filePath(u"link.html"_qs)).constData());
        Figures guarded{u"save a 10 MB page in place"_qs, {}};
        Figures bare{u"the same without its bytes put aside first"_qs, {}};
        for (int i = 0; i < runs; ++i) {
            for (auto [aside, figures] : {std::pair{true, &guarded}, std::pair{false, &bare}}) {
                keepUnfinishedSavesIn(aside ? bench.stateFolder.filePath(u"recovery"_qs) : QString());
                bench.platform.nextFile = target;
                QElapsedTimer timer;
                timer.start();
                window.documentCommands().saveDocument();
                figures->values.push_back(elapsedMs(timer));
            }
        }
        keepUnfinishedSavesIn(bench.stateFolder.filePath(u"recovery"_qs));
        print(guarded);
        print(bare);
        std::printf("%-44s %.3f\n", "in place / without, medians", median(guarded.values) / median(bare.values));
    }

    {
        bench.open(folder.filePath(u"page10.html"_qs));
        SourceEditor &editor = window.editor();
        placeCaretInTheMiddle(editor);
        // The recovery copy is active: every keystroke moves its timer on, and while typing goes
        // on without a pause the copy is still taken every few seconds.
        Figures typing{u"type one character in a 10 MB page"_qs, {}};
        for (int i = 0; i < 200; ++i)
            typing.values.push_back(typeOneCharacter(editor));
        print(typing);

        RecoveryCopy &recovery = *window.recoveryCopy();
        Figures copyBlocks{u"recovery copy of 10 MB: GUI thread blocked"_qs, {}};
        Figures copyDone{u"recovery copy of 10 MB: written to disk"_qs, {}};
        for (int i = 0; i < runs; ++i) {
            typeOneCharacter(editor);
            recovery.waitForWrites();
            QElapsedTimer timer;
            timer.start();
            recovery.writeNow();
            copyBlocks.values.push_back(elapsedMs(timer));
            recovery.waitForWrites();
            copyDone.values.push_back(elapsedMs(timer));
        }
        print(copyBlocks);
        print(copyDone);

        Figures snippet{u"insert the table snippet in a 10 MB page"_qs, {}};
        for (int i = 0; i < 50; ++i) {
            QElapsedTimer timer;
            timer.start();
            window.commands().run(u"snippet.table"_qs);
            QCoreApplication::processEvents();
            snippet.values.push_back(elapsedMs(timer));
        }
        print(snippet);

        // The font command formats the whole text; the dialog answers with a bold face at once.
        Figures font{u"font command on a 10 MB page"_qs, {}};
        for (int i = 0; i < (quick ? 3 : 5); ++i) {
            QElapsedTimer timer;
            timer.start();
            bench.applyFont(10 + i % 2);
            font.values.push_back(elapsedMs(timer));
        }
        print(font);
    }

    {
        // The same text as the 10 MB GBK page, written as UTF-8: the two opens take turns, so a
        // busy machine weighs on both alike.
        const QString gbkPage = folder.filePath(u"page10.html"_qs);
        const QString utf8Page = folder.filePath(u"page10-utf8.html"_qs);
        QFile gbkFile(gbkPage);
        gbkFile.open(QIODevice::ReadOnly);
        const QByteArray gbkBytes = gbkFile.readAll();
        const QByteArray utf8Bytes =
            PageCodec::encode(PageCodec::decode(gbkBytes, PageEncoding::Gbk), PageEncoding::Utf8);
        {
            QFile file(utf8Page);
            file.open(QIODevice::WriteOnly);
            file.write(utf8Bytes);
        }
        Figures openGbk{u"open the 10 MB GBK page to idle"_qs, {}};
        Figures openUtf8{u"open the same text as UTF-8 to idle"_qs, {}};
        for (int i = 0; i < runs; ++i) {
            for (auto [page, figures] : {std::pair{gbkPage, &openGbk}, std::pair{utf8Page, &openUtf8}})
                figures->values.push_back(bench.openFromStartPage(page));
        }
        print(openGbk);
        print(openUtf8);
        std::printf("%-44s %.3f\n", "UTF-8 open / GBK open, medians", median(openUtf8.values) / median(openGbk.values));

        for (auto [bytes, name] : {std::pair{&utf8Bytes, u"decide the encoding of the UTF-8 page"_qs},
                                   std::pair{&gbkBytes, u"decide the encoding of the GBK page"_qs}}) {
            Figures decide{name, {}};
            for (int i = 0; i < 21; ++i) {
                QElapsedTimer timer;
                timer.start();
                const PageEncoding encoding = detectPageEncoding(*bytes);
                decide.values.push_back(elapsedMs(timer));
                if (encoding != (bytes == &utf8Bytes ? PageEncoding::Utf8 : PageEncoding::Gbk))
                    std::fprintf(stderr, "error: %s decided wrongly\n", qPrintable(name));
            }
            print(decide);
        }

        bench.open(utf8Page);
        SourceEditor &editor = window.editor();
        placeCaretInTheMiddle(editor);
        Figures typing{u"type one character in a 10 MB UTF-8 page"_qs, {}};
        for (int i = 0; i < 200; ++i)
            typing.values.push_back(typeOneCharacter(editor));
        print(typing);
    }

    measureFinding(bench, folder.filePath(u"page10.html"_qs), runs);
    {
        // A window of its own: the font command above chose a text colour, which turns the
        // markup's colours off for the rest of that window's run.
        BenchWindow viewBench;
        measureView(viewBench, folder.filePath(u"page10.html"_qs), runs);
    }
    print(measureStartup(program, runs * 2, folder.filePath(u"page1.html"_qs)));
    measureMemory(program, folder.filePath(u"page10.html"_qs));
    measureBigPages(program, folder, folder.filePath(u"page10.html"_qs),
                    folder.filePath(u"page50.html"_qs), runs);

    std::printf("\nThe same 10 MB page in a bare text widget, and the parts of an open, one run:\n");
    QProcess breakdown;
    breakdown.start(program,
                    {u"--open-breakdown"_qs, folder.filePath(u"page10.html"_qs)});
    breakdown.waitForFinished(300000);
    std::printf("%s", breakdown.readAllStandardOutput().constData());
    return 0;
}
