/*
 * Checks the font command in two ways. One is the pure function withFontChoice, which merges a
 * dialog answer into a stored FontRecord. The other is a MainWindow whose FakePlatform hands out
 * queued dialog answers and records each request. The helpers build a record in the design font, a
 * dialog answer with a fixed face, size and colour, and the record that answer should produce. The
 * window tests run Command::font through the command router and read formats from the document
 * itself. A final save checks that only text reaches the file.
 */
#include "app/mainwindow.h"
#include "commands/fontcommand.h"
#include "editor/sourceeditor.h"
#include "fakeplatform.h"
#include "router/commandnames.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// Lets FontRecord and FontChoice serve as data-table columns that QFETCH reads.
Q_DECLARE_METATYPE(FontRecord)
Q_DECLARE_METATYPE(FontChoice)

namespace {

// effects is a bit set; offset defaults to 0 and must come through withFontChoice unchanged.
FontRecord record(int effects, int offset = 0)
{
    return FontRecord{u"宋体"_qs, 9, offset, effects, FontRecord::automaticColour};
}

FontChoice choice(bool bold, bool italic, bool underline, bool strikeOut)
{
    return FontChoice{u"AR PL UKai CN"_qs, 14, QColor(0x12, 0x34, 0x56), bold, italic, underline,
                      strikeOut};
}

// The colour 0x563412 is the dialog's RGB 0x12, 0x34, 0x56 held with red in the lowest byte.
FontRecord chosen(int effects, int offset = 0)
{
    return FontRecord{u"AR PL UKai CN"_qs, 14, offset, effects, 0x563412};
}

// The format of the character at position, read from the document rather than the selection.
QTextCharFormat formatAt(const SourceEditor &editor, int position)
{
    QTextCursor cursor(editor.document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace

class TestFontCommand : public QObject
{
    Q_OBJECT

private slots:
    void effectBits_data();
    void effectBits();
    void automaticColourStaysAutomatic();
    void appliesToWholeText_data();
    void appliesToWholeText();
    void prefillsFromTextAndRemembersStyles();
    void cancelChangesNothing();
    void saveWritesOnlyText();
};

void TestFontCommand::effectBits_data()
{
    QTest::addColumn<FontRecord>("before");
    QTest::addColumn<FontChoice>("answer");
    QTest::addColumn<FontRecord>("after");

    // The rows show bold as 1, italic as 2 and underline as 4. Only one chosen style is added,
    // bold before italic before underline, and a strike-out choice adds no bit.
    QTest::newRow("bold") << record(0) << choice(true, false, false, false) << chosen(1);
    QTest::newRow("italic") << record(0) << choice(false, true, false, false) << chosen(2);
    QTest::newRow("underline") << record(0) << choice(false, false, true, false) << chosen(4);
    QTest::newRow("bold over italic") << record(0) << choice(true, true, false, false) << chosen(1);
    QTest::newRow("bold over all") << record(0) << choice(true, true, true, true) << chosen(1);
    QTest::newRow("italic over underline")
        << record(0) << choice(false, true, true, false) << chosen(2);
    QTest::newRow("strike-out alone") << record(0) << choice(false, false, false, true) << chosen(0);
    QTest::newRow("bold again stays bold")
        << record(1) << choice(true, false, false, false) << chosen(1);
    // Chosen bits are ORed into the old ones: italic 2 plus bold 1 gives 3, and an answer with
    // nothing ticked removes nothing.
    QTest::newRow("bold added to italic")
        << record(2) << choice(true, false, false, false) << chosen(3);
    QTest::newRow("nothing chosen clears nothing")
        << record(1 | 2 | 4 | 8) << choice(false, false, false, false) << chosen(1 | 2 | 4 | 8);
    // Bit 16 survives: 16 with underline 4 gives 20.
    QTest::newRow("protected kept") << record(16) << choice(false, false, true, false) << chosen(20);
    QTest::newRow("offset kept") << record(0, -3) << choice(true, false, false, false)
                                 << chosen(1, -3);
}

void TestFontCommand::effectBits()
{
    QFETCH(FontRecord, before);
    QFETCH(FontChoice, answer);
    QFETCH(FontRecord, after);
    QCOMPARE(withFontChoice(before, answer), after);
}

void TestFontCommand::automaticColourStaysAutomatic()
{
    FontChoice automatic = choice(false, false, false, false);
    // An invalid QColor in the answer keeps the record's colour automatic.
    automatic.colour = QColor();
    QCOMPARE(withFontChoice(record(0), automatic).colour, FontRecord::automaticColour);
}

void TestFontCommand::appliesToWholeText_data()
{
    QTest::addColumn<int>("effectsBefore");
    QTest::addColumn<FontChoice>("answer");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("strikeOut");

    QTest::newRow("bold and italic chosen") << 0 << choice(true, true, false, false)
                                            << true << false << false;
    QTest::newRow("strike-out alone") << 0 << choice(false, false, false, true)
                                      << false << false << false;
    QTest::newRow("bold on italic text") << int(FontRecord::Italic)
                                         << choice(true, false, false, false)
                                         << true << true << false;
}

void TestFontCommand::appliesToWholeText()
{
    QFETCH(int, effectsBefore);
    QFETCH(FontChoice, answer);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, strikeOut);

    FakePlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    editor.replaceAllText(u"abc\r\ndef"_qs);
    if (effectsBefore) {
        editor.selectAllText();
        editor.setSelectionFormat(record(effectsBefore));
    }
    QTextCursor caret = editor.textCursor();
    caret.setPosition(2);
    editor.setTextCursor(caret);

    platform.fonts.push_back(answer);
    window.commands().run(Command::font);

    // The command selects the whole text whatever the caret. The length is 7, one less than the 8
    // characters of "abc\r\ndef", as the editor holds the line ending as one break, and getAllText
    // still gives back \r\n.
    QCOMPARE(editor.selectionLength(), 7);
    QCOMPARE(editor.getAllText(), u"abc\r\ndef"_qs);
    // Positions 0, 2, 4 and 6 cover both lines. Underline never appears, because no row asks for
    // it ahead of bold or italic.
    for (int position : {0, 2, 4, 6}) {
        const QTextCharFormat format = formatAt(editor, position);
        QCOMPARE(format.fontFamilies().toStringList(), QStringList{u"AR PL UKai CN"_qs});
        QCOMPARE(format.fontPointSize(), 14.0);
        QCOMPARE(format.foreground().color(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(format.fontWeight() == QFont::Bold, bold);
        QCOMPARE(format.fontItalic(), italic);
        QCOMPARE(format.fontUnderline(), false);
        QCOMPARE(format.fontStrikeOut(), strikeOut);
    }
    // Running the command leaves the window's file dialog kind set to Font.
    QCOMPARE(window.mainFileDialog().kind(), MainFileDialog::Kind::Font);
}

void TestFontCommand::prefillsFromTextAndRemembersStyles()
{
    FakePlatform platform;
    MainWindow window(platform);
    window.editor().replaceAllText(u"abc"_qs);

    platform.fonts.push_back(choice(true, false, true, true));
    window.commands().run(Command::font);
    // std::nullopt is a cancelled dialog; the third run has no answer queued.
    platform.fonts.push_back(std::nullopt);
    window.commands().run(Command::font);
    window.commands().run(Command::font);

    // Each run makes one request, cancelled or not.
    QCOMPARE(platform.fontRequests.size(), 3);
    // First use: the text's design font, automatic colour, no style chosen yet.
    QCOMPARE(platform.fontRequests[0], (FontChoice{u"宋体"_qs, 9, QColor(), false, false, false,
                                                   false}));
    // Later uses: face, size and colour from the text; the styles the last OK chose, which a
    // cancel does not change.
    const FontChoice remembered{u"AR PL UKai CN"_qs, 14, QColor(0x12, 0x34, 0x56), true, false,
                                true, true};
    QCOMPARE(platform.fontRequests[1], remembered);
    QCOMPARE(platform.fontRequests[2], remembered);
}

void TestFontCommand::cancelChangesNothing()
{
    FakePlatform platform;
    MainWindow window(platform);
    SourceEditor &editor = window.editor();
    editor.replaceAllText(u"abc\r\ndef"_qs);
    const FontRecord before = editor.getSelectionFormat();

    // No answer is queued, yet one request is still made. The text, the whole-text selection and
    // the format must come out as they went in, with no weight property on the characters.
    window.commands().run(Command::font);

    QCOMPARE(platform.fontRequests.size(), 1);
    QCOMPARE(editor.getAllText(), u"abc\r\ndef"_qs);
    QCOMPARE(editor.selectionLength(), 7);
    QCOMPARE(editor.getSelectionFormat(), before);
    QCOMPARE(formatAt(editor, 0).hasProperty(QTextFormat::FontWeight), false);
}

void TestFontCommand::saveWritesOnlyText()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"page.html"_qs);
    FakePlatform platform;
    MainWindow window(platform);
    window.editor().replaceAllText(u"abc\r\n中文"_qs);

    platform.fonts.push_back(choice(true, false, false, false));
    window.commands().run(Command::font);
    platform.files.push_back(path);
    window.commands().run(Command::save);

    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The file holds the text with its \r\n and four bytes for the Chinese characters, and nothing
    // from the bold font.
    QCOMPARE(saved.readAll(), QByteArray("abc\r\n\xD6\xD0\xCE\xC4"));
}

QTEST_MAIN(TestFontCommand)
#include "tst_fontcommand.moc"
