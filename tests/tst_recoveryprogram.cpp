#include "document/recoverycopy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The real program on an X server of its own, typed into as a user types: killed with SIGKILL as
// soon as its recovery copy holds the last keystroke, started again, and the question answered
// with Enter.
class TestRecoveryProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void killedEditorLosesNothing();

private:
    QProcessEnvironment programEnvironment() const;
    QString xdotool(const QStringList &arguments);
    QString visibleWindow(qint64 pid, const QString &title);
    QString waitForWindow(qint64 pid, const QString &title);
    QStringList copies() const;
    std::optional<RecoveredPage> waitForCopyContaining(const QString &text, const QString &notNamed);

    QProcess m_server;
    QString m_display;
    QTemporaryDir m_state;
};

void TestRecoveryProgram::initTestCase()
{
    if (QStandardPaths::findExecutable(u"Xvfb"_qs).isEmpty()
        || QStandardPaths::findExecutable(u"xdotool"_qs).isEmpty())
        QSKIP("needs Xvfb and xdotool (scripts/install-deps installs them)");
    // The server picks a free display and writes its number once it takes connections. Without
    // -noreset it would start afresh whenever its last client goes, refusing the next meanwhile.
    m_server.start(u"Xvfb"_qs, {u"-displayfd"_qs, u"1"_qs, u"-noreset"_qs, u"-screen"_qs, u"0"_qs,
                                u"1024x768x24"_qs, u"-nolisten"_qs, u"tcp"_qs});
    QVERIFY(m_server.waitForReadyRead(30000));
    m_display = u":"_qs + QString::fromLatin1(m_server.readLine().trimmed());
    QVERIFY(m_display.size() > 1);
}

void TestRecoveryProgram::cleanupTestCase()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        m_server.waitForFinished(10000);
    }
}

QProcessEnvironment TestRecoveryProgram::programEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_qs, m_display);
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"xcb"_qs);
    environment.insert(u"XDG_STATE_HOME"_qs, m_state.path());
    return environment;
}

QString TestRecoveryProgram::xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(programEnvironment());
    tool.start(u"xdotool"_qs, arguments);
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The visible window of the process with exactly that title, or nothing. Titles are compared
// here: xdotool's own name search also matches other windows for Chinese titles.
QString TestRecoveryProgram::visibleWindow(qint64 pid, const QString &title)
{
    const QString windows = xdotool({u"search"_qs, u"--onlyvisible"_qs, u"--pid"_qs,
                                     QString::number(pid), u"--name"_qs, u"."_qs});
    for (const QString &window : windows.split(u'\n', Qt::SkipEmptyParts)) {
        if (xdotool({u"getwindowname"_qs, window}) == title)
            return window;
    }
    return {};
}

// Polled: a search that waits in xdotool itself fails when another window vanishes meanwhile.
QString TestRecoveryProgram::waitForWindow(qint64 pid, const QString &title)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        if (const QString found = visibleWindow(pid, title); !found.isEmpty())
            return found;
        QTest::qWait(100);
    }
    return {};
}

QStringList TestRecoveryProgram::copies() const
{
    return QDir(m_state.filePath(u"yanzhou/recovery"_qs)).entryList({u"*.page"_qs}, QDir::Files);
}

std::optional<RecoveredPage> TestRecoveryProgram::waitForCopyContaining(const QString &text,
                                                                        const QString &notNamed)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        for (const QString &name : copies()) {
            QFile file(m_state.filePath(u"yanzhou/recovery/"_qs + name));
            if (name == notNamed || !file.open(QIODevice::ReadOnly))
                continue;
            std::optional<RecoveredPage> page = parseRecoveryFile(file.readAll());
            if (page && page->text.contains(text))
                return page;
        }
        QTest::qWait(100);
    }
    return std::nullopt;
}

void TestRecoveryProgram::killedEditorLosesNothing()
{
    QProcess first;
    first.setProcessEnvironment(programEnvironment());
    first.start(QStringLiteral(YANZHOU_PROGRAM));
    QVERIFY(first.waitForStarted());
    const QString window = waitForWindow(first.processId(), u"砚舟网页开发系统"_qs);
    QVERIFY2(!window.isEmpty(), first.readAllStandardError().constData());
    xdotool({u"windowfocus"_qs, u"--sync"_qs, window});
    const QString typed = u"<p>typed just before the crash</p>"_qs;
    xdotool({u"type"_qs, u"--delay"_qs, u"20"_qs, typed});
    QVERIFY(waitForCopyContaining(typed, {}));
    ::kill(pid_t(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished(10000));

    // What the killed program left on disk.
    const QStringList left = copies();
    QCOMPARE(left.size(), 1);
    const std::optional<RecoveredPage> copy = waitForCopyContaining(typed, {});
    QVERIFY(copy);
    QVERIFY(copy->text.startsWith(u"<html>\n"_qs));
    QVERIFY(copy->text.endsWith(typed));

    QProcess second;
    second.setProcessEnvironment(programEnvironment());
    second.start(QStringLiteral(YANZHOU_PROGRAM));
    QVERIFY(second.waitForStarted());
    QVERIFY2(!waitForWindow(second.processId(), u"恢复未保存的文本"_qs).isEmpty(),
             second.readAllStandardError().constData());
    // Enter answers 是, the default button, once the question has the keyboard focus; until then
    // the key goes nowhere (the main window takes no input while the question is open).
    QElapsedTimer answering;
    answering.start();
    do {
        xdotool({u"key"_qs, u"Return"_qs});
        QTest::qWait(500);
    } while (!visibleWindow(second.processId(), u"恢复未保存的文本"_qs).isEmpty()
             && answering.elapsed() < 30000);

    // The restored text is unsaved in the new editor, so its own copy holds it, and the old goes.
    const std::optional<RecoveredPage> restored = waitForCopyContaining(typed, left.first());
    QVERIFY(restored);
    QCOMPARE(restored->text, copy->text);
    QTRY_VERIFY_WITH_TIMEOUT(!copies().contains(left.first()), 20000);
    QCOMPARE(copies().size(), 1);

    second.kill();
    second.waitForFinished(10000);
}

QTEST_GUILESS_MAIN(TestRecoveryProgram)
#include "tst_recoveryprogram.moc"
