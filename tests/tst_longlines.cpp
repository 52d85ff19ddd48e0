/*
 * Each test builds a fresh PageFixture in init and drops it in cleanup. Pages are opened by
 * writing bytes to a temporary file and running the document commands, then the editor, the Page
 * model and the saved or recovered bytes are compared. LongLines, attached to the editor's
 * document, converts between positions in the page's text and positions in the document, where the
 * pieces are separate blocks. Edits are made with real key clicks and editor commands, and many
 * tests also check that the page's byte count still matches its bytes after the edit.
 */
#include "commands/textsearch.h"
#include "document/documentcommands.h"
#include "document/mainfiledialog.h"
#include "document/page.h"
#include "document/pagecodec.h"
#include "document/recoverycopy.h"
#include "editor/longlines.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "pagefixture.h"
#include "testfiles.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

// Pages whose lines run far past a screen: the editor holds such a line in pieces, and nobody who
// reads the text, counts its lines and columns, finds, replaces, copies, undoes or saves may see
// where the pieces join.
class TestLongLines : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagesComeBackByteForByte_data();
    void pagesComeBackByteForByte();
    void caretLineAndColumnCountAlongTheWholeLine();
    void editingKeysAtAJoinActOnTheText_data();
    void editingKeysAtAJoinActOnTheText();
    void findReplaceAndCopyAcrossAJoin();
    void pastedLongLineIsHeldInPieces();
    void tabIndentsLinesNotPieces();
    void theRecoveryCopyHoldsTheWholeLine();

private:
    QString path(const QString &name) const { return m_f->path(name); }
    void open(const QByteArray &bytes);
    // The LongLines object attached to the editor's document.
    const LongLines &longLines() const { return LongLines::of(*m_f->editor.document()); }
    // The text position of the first join of two pieces.
    int firstJoin() const;
    // The page's text after one typed key.
    QString textAfterKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Recreated for every test, so no page or editor state carries over.
    std::unique_ptr<PageFixture> m_f;
};

namespace {

// One line of minified markup, style and script, about length characters, a Chinese word now and
// then.
QString minifiedLine(qsizetype length)
{
    static const QString parts[] = {u"<div class=\"nav\"><a href=\"/a.asp?id=1\">首页</a></div>"_qs,
                                    u".nav a{color:#333;margin:0 4px}"_qs,
                                    u"function f(x){return x*2;}var s=\"网页\";"_qs,
                                    u"<td width=\"50%\" align=center>"_qs};
    QString line;
    line.reserve(length + 64);
    // Parts are appended in turn until there are at least length characters, then cut back to
    // exactly length, so the line may end in the middle of a part. No part reaches 64 characters,
    // so the reserve covers the overshoot.
    for (int i = 0; line.size() < length; ++i)
        line += parts[i % 4];
    line.truncate(length);
    return line;
}

} // namespace

void TestLongLines::init()
{
    m_f = std::make_unique<PageFixture>();
}

void TestLongLines::cleanup()
{
    m_f.reset();
}

void TestLongLines::open(const QByteArray &bytes)
{
    QVERIFY(writeFile(path(u"in.html"_qs), bytes));
    // The page is opened through the same command the user runs.
    QVERIFY(m_f->commands.openFile(path(u"in.html"_qs)));
    // A page of a megabyte or more is built on a thread of its own.
    QTRY_VERIFY_WITH_TIMEOUT(!m_f->commands.isOpening(), 60'000);
    // The path is stored in absolute form.
    QCOMPARE(m_f->page.filePath(), QFileInfo(path(u"in.html"_qs)).absoluteFilePath());
}

int TestLongLines::firstJoin() const
{
    // The first block that continues the line before it starts at the first join; -1 means the
    // page was never split.
    for (QTextBlock block = m_f->editor.document()->begin(); block.isValid(); block = block.next()) {
        if (LongLines::continuesLine(block))
            return longLines().textPosition(block.position());
    }
    return -1;
}

QString TestLongLines::textAfterKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&m_f->editor, key, modifiers);
    return m_f->page.rawText();
}

void TestLongLines::pagesComeBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lines");

    const QString minified = minifiedLine(100'000);
    // Every row must be split into pieces; lines is the expected line count.
    QTest::newRow("100 000 characters, GBK")
        << PageCodec::encode(minified, PageEncoding::Gbk) << 1;
    QTest::newRow("1 000 000 characters, UTF-8")
        << PageCodec::encode(minifiedLine(1'000'000), PageEncoding::Utf8) << 1;
    // The codec writes CR LF line breaks.
    QTest::newRow("CR LF around the long line")
        << PageCodec::encode(u"<html>\n"_qs + minified + u"\n</html>\n"_qs, PageEncoding::Gbk) << 4;
    QByteArray escapes = PageCodec::encode(minified, PageEncoding::Gbk);
    // Every 997th byte, from byte 0, becomes 0x80, so escapes fall throughout the long line.
    for (qsizetype at = 0; at < escapes.size(); at += 997)
        escapes[at] = char(0x80);
    QTest::newRow("byte escapes in the line") << escapes << 1;
    QTest::newRow("NUL bytes") << QByteArray(100'000, '\0') << 1;
    QTest::newRow("combining marks")
        << PageCodec::encode(u"e"_qs + QString(QChar(0x0301)).repeated(100'000), PageEncoding::Utf8) << 1;
    QTest::newRow("100 000 Chinese characters")
        << PageCodec::encode(u"网页编辑器"_qs.repeated(20'000), PageEncoding::Gbk) << 1;
    QTest::newRow("characters outside the BMP")
        << PageCodec::encode(u"a😀"_qs.repeated(40'000), PageEncoding::Utf8) << 1;
}

void TestLongLines::pagesComeBackByteForByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lines);
    open(bytes);

    QVERIFY(longLines().hasSoftBreaks());
    QCOMPARE(m_f->editor.lineCount(), lines);
    QCOMPARE(m_f->page.lineCount(), lines);
    const QString text = PageCodec::decode(bytes, m_f->page.encoding());
    // The page's plain text breaks lines with a single LF while the decoded bytes use CR LF.
    QCOMPARE(m_f->page.plainText(), QString(text).replace(u"\r\n"_qs, u"\n"_qs));
    // The editor's length equals the text's length, so the joins add no characters.
    QCOMPARE(m_f->editor.textLength(), m_f->page.plainText().size());
    QCOMPARE(m_f->page.bytes(), bytes);
    QCOMPARE(m_f->page.byteCount(), bytes.size());

    // Queues the path the fake platform returns when the save asks for one.
    m_f->platform.files.push_back(path(u"saved.html"_qs));
    QVERIFY(m_f->commands.saveDocument());
    QCOMPARE(readFile(path(u"saved.html"_qs)), bytes);

    // A character typed in the middle is counted once, in the right place.
    const int middle = m_f->editor.textLength() / 2;
    m_f->editor.selectRange(middle, 0);
    QTest::keyClick(&m_f->editor, Qt::Key_X);
    QCOMPARE(m_f->page.plainText(), QString(text).replace(u"\r\n"_qs, u"\n"_qs).insert(middle, u'x'));
    QCOMPARE(m_f->page.byteCount(), m_f->page.bytes().size());
}

void TestLongLines::caretLineAndColumnCountAlongTheWholeLine()
{
    open((u"<p>\r\n"_qs + minifiedLine(10'000) + u"\r\nend"_qs).toUtf8());
    QCOMPARE(m_f->editor.lineCount(), 3);
    m_f->editor.selectRange(4 + 7000, 0);
    QCOMPARE(m_f->editor.caretLine(), 2);
    QCOMPARE(m_f->editor.caretColumn(), 7001);
    QCOMPARE(m_f->editor.selectionStart(), 4 + 7000);

    m_f->editor.goToLine(3);
    QCOMPARE(m_f->editor.caretLine(), 3);
    QCOMPARE(m_f->editor.caretColumn(), 1);
    QCOMPARE(m_f->editor.selectionStart(), 4 + 10'000 + 1);
    m_f->editor.goToLine(2);
    QCOMPARE(m_f->editor.selectionStart(), 4);
}

void TestLongLines::editingKeysAtAJoinActOnTheText_data()
{
    QTest::addColumn<Qt::Key>("key");
    // Where the caret is: after the join, or at the end of the piece before it, the same place.
    QTest::addColumn<LongLines::Side>("side");
    // What the key does to the text, from the join on.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("lines");

    using enum LongLines::Side;
    // The page's raw text shows a line break as the paragraph separator.
    const QString lineBreak(QChar::ParagraphSeparator);
    QTest::newRow("Backspace after") << Qt::Key_Backspace << AfterBreak << -1 << 1 << QString() << 1;
    QTest::newRow("Backspace before") << Qt::Key_Backspace << BeforeBreak << -1 << 1 << QString() << 1;
    QTest::newRow("Delete after") << Qt::Key_Delete << AfterBreak << 0 << 1 << QString() << 1;
    QTest::newRow("Delete before") << Qt::Key_Delete << BeforeBreak << 0 << 1 << QString() << 1;
    QTest::newRow("typing") << Qt::Key_Z << AfterBreak << 0 << 0 << u"z"_qs << 1;
    QTest::newRow("Enter after") << Qt::Key_Return << AfterBreak << 0 << 0 << lineBreak << 2;
    QTest::newRow("Enter before") << Qt::Key_Return << BeforeBreak << 0 << 0 << lineBreak << 2;
}

void TestLongLines::editingKeysAtAJoinActOnTheText()
{
    QFETCH(Qt::Key, key);
    QFETCH(LongLines::Side, side);
    QFETCH(int, from);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    QFETCH(int, lines);

    open(minifiedLine(10'000).toUtf8());
    const QString before = m_f->page.rawText();
    const int join = firstJoin();
    QVERIFY(join > 0);
    QTextCursor caret = m_f->editor.textCursor();
    // Both sides of the join give the same text position, checked next.
    caret.setPosition(longLines().documentPosition(join, side));
    m_f->editor.setTextCursor(caret);
    QCOMPARE(m_f->editor.selectionStart(), join);

    // The edit must equal a plain replace on the raw text, at the join plus from.
    QCOMPARE(textAfterKey(key), QString(before).replace(join + from, removed, inserted));
    QCOMPARE(m_f->editor.lineCount(), lines);
    QCOMPARE(m_f->page.byteCount(), m_f->page.bytes().size());

    // One undo restores the text, the single line and the unmodified state.
    m_f->editor.sendEditCommand(SourceEditor::EditCommand::Undo);
    QCOMPARE(m_f->page.rawText(), before);
    QCOMPARE(m_f->editor.lineCount(), 1);
    QVERIFY(!m_f->page.isModified());
}

void TestLongLines::findReplaceAndCopyAcrossAJoin()
{
    open(minifiedLine(10'000).toUtf8());
    const int join = firstJoin();
    const QString text = m_f->page.rawText();
    // Six characters, three on each side of the join.
    const QString needle = text.mid(join - 3, 6);

    // The caret moves over the join one character at a time, either way.
    m_f->editor.selectRange(join - 1, 0);
    QTest::keyClick(&m_f->editor, Qt::Key_Right);
    QCOMPARE(m_f->editor.selectionStart(), join);
    QTest::keyClick(&m_f->editor, Qt::Key_Right);
    QCOMPARE(m_f->editor.selectionStart(), join + 1);
    QTest::keyClick(&m_f->editor, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&m_f->editor, Qt::Key_Left, Qt::ShiftModifier);
    // Two Shift+Left presses select the two characters on either side of the join.
    QCOMPARE(m_f->editor.selectedText(), text.mid(join - 1, 2));

    const qsizetype found = findNextMatch(text, needle, join - 3, {true, false});
    QCOMPARE(found, join - 3);
    m_f->editor.selectRange(int(found), int(needle.size()));
    QCOMPARE(m_f->editor.selectedText(), needle);
    // Column join − 2 is the 1-based column of position join − 3 on this first line.
    QCOMPARE(m_f->editor.caretColumn(), join - 2);
    m_f->editor.sendEditCommand(SourceEditor::EditCommand::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), needle);

    const QList<qsizetype> all = allMatches(text, needle, {true, false});
    // Every match is replaced, and a single undo below restores the whole text.
    m_f->editor.replaceRanges(all, needle.size(), u"[换]"_qs);
    QString replaced = text;
    replaced.replace(needle, u"[换]"_qs);
    QCOMPARE(m_f->page.rawText(), replaced);
    QCOMPARE(m_f->page.byteCount(), m_f->page.bytes().size());
    m_f->editor.sendEditCommand(SourceEditor::EditCommand::Undo);
    QCOMPARE(m_f->page.rawText(), text);
}

void TestLongLines::pastedLongLineIsHeldInPieces()
{
    const QString line = minifiedLine(50'000);
    // The pasted text uses LF breaks and replaces everything, so the editor ends with three lines.
    QGuiApplication::clipboard()->setText(u"<p>\n"_qs + line + u"\n</p>"_qs);
    m_f->editor.selectAllText();
    m_f->editor.sendEditCommand(SourceEditor::EditCommand::Paste);
    QVERIFY(longLines().hasSoftBreaks());
    QCOMPARE(m_f->page.plainText(), u"<p>\n"_qs + line + u"\n</p>"_qs);
    QCOMPARE(m_f->editor.lineCount(), 3);
    QCOMPARE(m_f->page.byteCount(), m_f->page.bytes().size());
    m_f->editor.sendEditCommand(SourceEditor::EditCommand::Undo);
    // Undo takes the long line out again.
    QVERIFY(!m_f->page.plainText().contains(line));
}

void TestLongLines::tabIndentsLinesNotPieces()
{
    const QString line = minifiedLine(10'000);
    open((u"<p>\r\n"_qs + line).toUtf8());
    m_f->editor.selectAllText();
    // Tab with both lines selected adds one tab at the start of each real line and none at the
    // joins; Backtab removes them.
    QTest::keyClick(&m_f->editor, Qt::Key_Tab);
    QCOMPARE(m_f->page.plainText(), u"\t<p>\n\t"_qs + line);
    QTest::keyClick(&m_f->editor, Qt::Key_Backtab);
    QCOMPARE(m_f->page.plainText(), u"<p>\n"_qs + line);
}

void TestLongLines::theRecoveryCopyHoldsTheWholeLine()
{
    RecoveryCopy recovery(m_f->page, m_f->platform, path(u"recovery"_qs));
    QByteArray bytes = PageCodec::encode(minifiedLine(100'000), PageEncoding::Gbk);
    bytes[5000] = char(0x80); // a byte escape in the line
    open(bytes + "\r\n</p>");
    // Position 50 000 falls inside the long line, where the "x" is typed.
    m_f->editor.selectRange(50'000, 0);
    QTest::keyClick(&m_f->editor, Qt::Key_X);
    recovery.writeNow();
    recovery.waitForWrites();
    QFile copy(recovery.copyPath());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    const std::optional<RecoveredPage> recovered = parseRecoveryFile(copy.readAll());
    QVERIFY(recovered);
    QCOMPARE(recovered->text, m_f->page.plainText());
    // The one LF is the real break before "</p>"; no join shows up as a break.
    QCOMPARE(recovered->text.count(u'\n'), 1);
    // Encoding the recovered text again gives the page's bytes, the escape included.
    QCOMPARE(PageCodec::encode(recovered->text, recovered->encoding), m_f->page.bytes());
}

QTEST_MAIN(TestLongLines)
#include "tst_longlines.moc"
