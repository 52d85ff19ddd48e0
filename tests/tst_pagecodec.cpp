/*
 * Tests PageCodec's encode and decode in the seven page encodings, detectPageEncoding's choice of
 * encoding for a file, and encodedLength and bytesNotText. The rule kept throughout is that decode
 * never loses a byte: bytes that are not text in the encoding become escape characters, and encode
 * writes each escape back as its single byte, so decoding and encoding again gives the input with
 * CRLF as the only line break. Table rows check single cases; other tests cross every encoding
 * with samples, random bytes or every character, and go through the real text widget. Each _data
 * slot builds a table that the slot of the same name runs row by row.
 */
#include "document/encodingdetection.h"
#include "document/pagecodec.h"
#include "editor/sourceeditor.h"
#include "pagebytes.h"

#include <QRandomGenerator>
#include <QTest>

class TestPageCodec : public QObject
{
    Q_OBJECT

private slots:
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void bytesSurviveOpenAndSave_data();
    void bytesSurviveOpenAndSave();
    void randomBytesSurviveOpenAndSave_data();
    void randomBytesSurviveOpenAndSave();
    void textSurvivesSaveAndOpen_data();
    void textSurvivesSaveAndOpen();
    void everyCharacterSurvivesTheEditor_data();
    void everyCharacterSurvivesTheEditor();
    void escapesStandForTheirBytes();
    void halvesOfCharactersReadBackAsEscapes_data();
    void halvesOfCharactersReadBackAsEscapes();
    void openTypeAndSave_data();
    void openTypeAndSave();
    void encodedLengthMatchesEncoding_data();
    void encodedLengthMatchesEncoding();
    void detectEncoding_data();
    void detectEncoding();
    void shortChinesePagesAreRarelyMisread_data();
    void shortChinesePagesAreRarelyMisread();
    void bytesNotTextInAnotherEncoding_data();
    void bytesNotTextInAnotherEncoding();

private:
    // Adds a single encoding column with one row per encoding, named by pageEncodingName.
    static void addEncodingRows();
};

namespace {

// The seven encodings that the cross-product tests loop over.
constexpr PageEncoding allEncodings[] = {PageEncoding::Gbk,           PageEncoding::Utf8,
                                         PageEncoding::Utf8Bom,       PageEncoding::Utf16Le,
                                         PageEncoding::Utf16Be,       PageEncoding::Utf16LeNoMark,
                                         PageEncoding::Utf16BeNoMark};

// Builds bytes from numbers, so NUL and high bytes need no string literal, which would end at a
// NUL.
QByteArray bytes(std::initializer_list<unsigned char> values)
{
    QByteArray result;
    for (unsigned char value : values)
        result += char(value);
    return result;
}

// Each byte becomes the escape character decode gives for a byte that is not text, to write
// expected text for such bytes.
QString escapes(const QByteArray &bytes)
{
    QString text;
    for (char b : bytes)
        text += QChar(PageCodec::byteEscape(static_cast<unsigned char>(b)));
    return text;
}

// Names the first byte where two long byte strings part.
bool sameBytes(const QByteArray &actual, const QByteArray &expected)
{
    if (actual == expected)
        return true;
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    qWarning("bytes part at offset %lld: %s instead of %s", qlonglong(at),
             actual.mid(at, 8).toHex(' ').constData(), expected.mid(at, 8).toHex(' ').constData());
    return false;
}

} // namespace

void TestPageCodec::addEncodingRows()
{
    QTest::addColumn<PageEncoding>("encoding");
    for (const PageEncoding encoding : allEncodings)
        QTest::newRow(pageEncodingName(encoding).toLatin1().constData()) << encoding;
}

void TestPageCodec::encode_data()
{
    QTest::addColumn<PageEncoding>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    const PageEncoding gbk = PageEncoding::Gbk;
    QTest::newRow("empty") << gbk << QString() << QByteArray();
    // Encoding writes every kind of break (LF, CRLF and a lone CR) as CRLF, and adds no break at
    // the end.
    QTest::newRow("lf becomes crlf") << gbk << u"a\nb"_qs << QByteArray("a\r\nb");
    QTest::newRow("crlf stays") << gbk << u"a\r\nb"_qs << QByteArray("a\r\nb");
    QTest::newRow("lone cr") << gbk << u"a\rb"_qs << QByteArray("a\r\nb");
    QTest::newRow("no final break") << gbk << u"<p>"_qs << QByteArray("<p>");
    QTest::newRow("chinese takes two bytes") << gbk << u"中文"_qs << QByteArray("\xD6\xD0\xCE\xC4");
    QTest::newRow("euro sign is code page 936's single byte") << gbk << u"€"_qs << QByteArray("\x80");
    // Characters GBK lacks are written as GB18030 four-byte sequences rather than dropped.
    QTest::newRow("outside gbk: emoji as gb18030") << gbk << u"😀"_qs << QByteArray("\x94\x39\xFC\x36");
    QTest::newRow("outside gbk: bmp as gb18030") << gbk << u"\u00A0"_qs << QByteArray("\x81\x30\x84\x32");
    QTest::newRow("cjk extension b") << gbk << u"\U00020000"_qs << QByteArray("\x95\x32\x82\x36");
    QTest::newRow("last code point") << gbk << u"\U0010FFFF"_qs << QByteArray("\xE3\x32\x9A\x35");
    // A surrogate without its partner is written as the single byte 7F in GBK, whether it is the
    // high or the low half.
    QTest::newRow("half a character") << gbk << u"a"_qs + QChar(0xD83D) + u"b"_qs << QByteArray("a\x7F" "b");
    QTest::newRow("low half a character") << gbk << QChar(0xDE00) + u"\u4E2D"_qs << QByteArray("\x7F\xD6\xD0");

    const PageEncoding utf8 = PageEncoding::Utf8;
    QTest::newRow("utf-8 empty") << utf8 << QString() << QByteArray();
    QTest::newRow("utf-8 chinese takes three bytes") << utf8 << u"中文"_qs
                                                     << QByteArray("\xE4\xB8\xAD\xE6\x96\x87");
    QTest::newRow("utf-8 crlf") << utf8 << u"a\nb\r\nc\r"_qs << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("utf-8 two bytes") << utf8 << u"é\u07FF"_qs << QByteArray("\xC3\xA9\xDF\xBF");
    QTest::newRow("utf-8 emoji takes four bytes") << utf8 << u"😀"_qs << QByteArray("\xF0\x9F\x98\x80");
    QTest::newRow("utf-8 last code point") << utf8 << u"\U0010FFFF"_qs << QByteArray("\xF4\x8F\xBF\xBF");
    // In UTF-8 each escape is written as the byte it stands for, not as the escape character's own
    // encoding.
    QTest::newRow("utf-8 escape is its byte") << utf8 << escapes("\xFF\x80") << QByteArray("\xFF\x80");
    // A lone surrogate is written as its three-byte UTF-8 form here, which decoding later reads
    // back as escapes.
    QTest::newRow("utf-8 half a character") << utf8 << u"a"_qs + QChar(0xD83D) << QByteArray("a\xED\xA0\xBD");
    QTest::newRow("utf-8 low half a character") << utf8 << QChar(0xDE00) + u"a"_qs << QByteArray("\xED\xB8\x80" "a");

    // The mark is written even for empty text, so the result is never empty in this encoding.
    QTest::newRow("utf-8 bom empty") << PageEncoding::Utf8Bom << QString() << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("utf-8 bom text") << PageEncoding::Utf8Bom << u"网页\n"_qs
                                    << QByteArray("\xEF\xBB\xBF\xE7\xBD\x91\xE9\xA1\xB5\r\n");

    const PageEncoding le = PageEncoding::Utf16Le;
    const PageEncoding be = PageEncoding::Utf16Be;
    QTest::newRow("utf-16le empty") << le << QString() << QByteArray("\xFF\xFE");
    QTest::newRow("utf-16le crlf units") << le << u"a\nb"_qs << bytes({0xFF, 0xFE, 'a', 0, 0x0D, 0, 0x0A, 0, 'b', 0});
    QTest::newRow("utf-16le chinese") << le << u"中"_qs << bytes({0xFF, 0xFE, 0x2D, 0x4E});
    QTest::newRow("utf-16le surrogate pair") << le << u"😀"_qs << bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE});
    // An escape writes one byte even in UTF-16, which can leave the output at an odd length.
    QTest::newRow("utf-16le escape is one byte") << le << u"a"_qs + escapes("\x7F") << bytes({0xFF, 0xFE, 'a', 0, 0x7F});
    QTest::newRow("utf-16be empty") << be << QString() << QByteArray("\xFE\xFF");
    QTest::newRow("utf-16be crlf units") << be << u"a\r\nb"_qs << bytes({0xFE, 0xFF, 0, 'a', 0, 0x0D, 0, 0x0A, 0, 'b'});
    QTest::newRow("utf-16be chinese") << be << u"中"_qs << bytes({0xFE, 0xFF, 0x4E, 0x2D});
    QTest::newRow("utf-16be surrogate pair") << be << u"😀"_qs << bytes({0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00});
    QTest::newRow("utf-16be half a character") << be << QChar(0xD83D) + u"a"_qs << bytes({0xFE, 0xFF, 0xD8, 0x3D, 0, 'a'});
    QTest::newRow("utf-16le without a mark") << PageEncoding::Utf16LeNoMark << u"a\n中"_qs
                                             << bytes({'a', 0, 0x0D, 0, 0x0A, 0, 0x2D, 0x4E});
    QTest::newRow("utf-16be without a mark") << PageEncoding::Utf16BeNoMark << u"a\n中"_qs
                                             << bytes({0, 'a', 0, 0x0D, 0, 0x0A, 0x4E, 0x2D});
    // Without a mark, empty text encodes to no bytes.
    QTest::newRow("utf-16le without a mark, empty") << PageEncoding::Utf16LeNoMark << QString() << QByteArray();
}

void TestPageCodec::encode()
{
    QFETCH(PageEncoding, encoding);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(PageCodec::encode(text, encoding), bytes);
}

void TestPageCodec::decode_data()
{
    QTest::addColumn<PageEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const PageEncoding gbk = PageEncoding::Gbk;
    QTest::newRow("crlf") << gbk << QByteArray("a\r\nb\r\n") << u"a\nb\n"_qs;
    QTest::newRow("lf") << gbk << QByteArray("a\nb") << u"a\nb"_qs;
    QTest::newRow("lone cr") << gbk << QByteArray("a\rb") << u"a\nb"_qs;
    // "\n\r" counts as LF followed by a lone CR, so "4\n\r5" reads as two breaks.
    QTest::newRow("mixed") << gbk << QByteArray("1\r\n2\n3\r4\n\r5") << u"1\n2\n3\n4\n\n5"_qs;
    QTest::newRow("gbk") << gbk << QByteArray("\xC4\xE3\xBA\xC3") << u"你好"_qs;
    // Here and in the next row the bytes decode to characters that must stay bytes, so each byte
    // outside ASCII becomes an escape and the ASCII bytes between them stay text.
    QTest::newRow("gbk: the widget's frame marks stay bytes") << gbk << QByteArray("\x84\x30\xFA\x32\x84\x30\xFA\x33")
        << escapes("\x84") + u"0"_qs + escapes("\xFA") + u"2"_qs + escapes("\x84") + u"0"_qs
            + escapes("\xFA") + u"3"_qs;
    QTest::newRow("gbk: line and paragraph separators stay bytes") << gbk << QByteArray("\x81\x36\xA6\x35 \x81\x36\xA6\x36")
        << escapes("\x81") + u"6"_qs + escapes("\xA6") + u"5 "_qs + escapes("\x81") + u"6"_qs
            + escapes("\xA6") + u"6"_qs;

    const PageEncoding utf8 = PageEncoding::Utf8;
    QTest::newRow("utf-8 chinese") << utf8 << QByteArray("\xE7\xBD\x91\xE9\xA1\xB5") << u"网页"_qs;
    QTest::newRow("utf-8 line breaks") << utf8 << QByteArray("1\r\n2\n3\r4") << u"1\n2\n3\n4"_qs;
    QTest::newRow("utf-8 emoji") << utf8 << QByteArray("\xF0\x9F\x98\x80") << u"😀"_qs;
    // NUL and ESC are read as escapes while a tab stays text.
    QTest::newRow("utf-8 nul and controls") << utf8 << QByteArray("a\0\x1B\tb", 5)
                                            << u"a"_qs + escapes(QByteArray("\0\x1B", 2)) + u"\tb"_qs;
    QTest::newRow("utf-8 stray latin-1 byte") << utf8 << QByteArray("caf\xE9!") << u"caf"_qs + escapes("\xE9") + u"!"_qs;
    // Each invalid form, a cut sequence, an overlong form, an encoded surrogate or a value above
    // U+10FFFF, is read byte for byte as escapes.
    QTest::newRow("utf-8 sequence cut short") << utf8 << QByteArray("\xE4\xB8") << escapes("\xE4\xB8");
    QTest::newRow("utf-8 overlong") << utf8 << QByteArray("\xC1\xAA\xE0\x80\xAF") << escapes("\xC1\xAA\xE0\x80\xAF");
    QTest::newRow("utf-8 encoded surrogate") << utf8 << QByteArray("\xED\xB0\x80") << escapes("\xED\xB0\x80");
    QTest::newRow("utf-8 beyond unicode") << utf8 << QByteArray("\xF4\x90\x80\x80") << escapes("\xF4\x90\x80\x80");
    QTest::newRow("utf-8 line separators stay bytes") << utf8 << QByteArray("\xE2\x80\xA8\xE2\x80\xA9")
                                                      << escapes("\xE2\x80\xA8\xE2\x80\xA9");
    QTest::newRow("utf-8 frame marks stay bytes") << utf8 << QByteArray("\xEF\xB7\x90\xEF\xB7\x91")
                                                  << escapes("\xEF\xB7\x90\xEF\xB7\x91");
    // Plain UTF-8 keeps a leading mark as a U+FEFF character; only Utf8Bom drops it.
    QTest::newRow("utf-8 without bom keeps a bom as text") << utf8 << QByteArray("\xEF\xBB\xBFx") << u"\uFEFFx"_qs;

    QTest::newRow("utf-8 bom is skipped") << PageEncoding::Utf8Bom << QByteArray("\xEF\xBB\xBF<p>") << u"<p>"_qs;
    QTest::newRow("utf-8 bom alone") << PageEncoding::Utf8Bom << QByteArray("\xEF\xBB\xBF") << QString();

    const PageEncoding le = PageEncoding::Utf16Le;
    const PageEncoding be = PageEncoding::Utf16Be;
    QTest::newRow("utf-16le text") << le << bytes({0xFF, 0xFE, 0x51, 0x7F, 0x75, 0x98}) << u"网页"_qs;
    QTest::newRow("utf-16le line breaks") << le << bytes({0xFF, 0xFE, '1', 0, 0x0D, 0, 0x0A, 0, '2', 0, 0x0D, 0, '3', 0, 0x0A, 0})
                                          << u"1\n2\n3\n"_qs;
    QTest::newRow("utf-16le bom alone") << le << bytes({0xFF, 0xFE}) << QString();
    // An odd last byte cannot be a unit and reads as one escape.
    QTest::newRow("utf-16le odd byte at the end") << le << bytes({0xFF, 0xFE, 'a', 0, 'b'}) << u"a"_qs + escapes("b");
    // A surrogate unit without its partner reads as two escapes, one per byte.
    QTest::newRow("utf-16le lone low surrogate") << le << bytes({0xFF, 0xFE, 0x00, 0xDC, 'a', 0})
                                                 << escapes(bytes({0x00, 0xDC})) + u"a"_qs;
    QTest::newRow("utf-16le lone high surrogate at the end") << le << bytes({0xFF, 0xFE, 0x3D, 0xD8})
                                                             << escapes(bytes({0x3D, 0xD8}));
    QTest::newRow("utf-16le pair") << le << bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE}) << u"😀"_qs;
    QTest::newRow("utf-16le nul unit") << le << bytes({0xFF, 0xFE, 0, 0}) << escapes(bytes({0, 0}));
    QTest::newRow("utf-16le frame mark") << le << bytes({0xFF, 0xFE, 0xD0, 0xFD}) << escapes(bytes({0xD0, 0xFD}));
    QTest::newRow("utf-16be text") << be << bytes({0xFE, 0xFF, 0x7F, 0x51, 0x98, 0x75}) << u"网页"_qs;
    QTest::newRow("utf-16be crlf") << be << bytes({0xFE, 0xFF, 0, 'a', 0, 0x0D, 0, 0x0A}) << u"a\n"_qs;
    QTest::newRow("utf-16be line separator") << be << bytes({0xFE, 0xFF, 0x20, 0x28}) << escapes(bytes({0x20, 0x28}));
    // Only the first mark is skipped; a second one is text, here U+FFFE.
    QTest::newRow("utf-16be little-endian mark is text") << be << bytes({0xFE, 0xFF, 0xFF, 0xFE}) << u"\uFFFE"_qs;
    QTest::newRow("utf-16le without a mark") << PageEncoding::Utf16LeNoMark << bytes({'a', 0, 0x0D, 0, 0x0A, 0, 0x2D, 0x4E})
                                             << u"a\n中"_qs;
    QTest::newRow("utf-16le without a mark: 0D and 0A inside units are no breaks")
        << PageEncoding::Utf16LeNoMark << bytes({0x0A, 0x0D, 0x0D, 0x0A, 0x0D, 0, 0x0A, 0}) << u"\u0D0A\u0A0D\n"_qs;
    QTest::newRow("utf-16be without a mark") << PageEncoding::Utf16BeNoMark << bytes({0, 'a', 0, 0x0A, 0x4E, 0x2D})
                                             << u"a\n中"_qs;
    QTest::newRow("utf-16be without a mark reads FE FF as text")
        << PageEncoding::Utf16BeNoMark << bytes({0xFE, 0xFF, 0, 'a'}) << u"\uFEFFa"_qs;
}

void TestPageCodec::decode()
{
    QFETCH(PageEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(PageCodec::decode(bytes, encoding), text);
}

void TestPageCodec::bytesSurviveOpenAndSave_data()
{
    QTest::addColumn<PageEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    const QList<std::pair<const char *, QByteArray>> samples = {
        {"utf-8 page", QByteArray("<p>\xE4\xB8\xAD\xE6\x96\x87</p>\r\n")},
        {"latin-1", QByteArray("caf\xE9 na\xEFve")},
        {"nul bytes", QByteArray("a\0b\0\0", 5)},
        {"control bytes", QByteArray("\x01\x1B[0m\x7F\x0C")},
        {"lone lead byte at end", QByteArray("abc\x81")},
        {"lead byte before ascii", QByteArray("\x81\x20x")},
        {"truncated four bytes", QByteArray("\x81\x30\x81")},
        {"0x80 and 0xff", QByteArray("\x80\xFF")},
        {"gb18030 euro", QByteArray("\xA2\xE3")},
        {"four bytes beyond unicode", QByteArray("\xE4\x30\x81\x30\xFE\x39\xFE\x39")},
        {"line separator sequence", QByteArray("\x81\x36\xA5\x31")},
        {"frame marks in gb18030", QByteArray("\x84\x30\xFA\x32\x84\x30\xFA\x33")},
        {"bom", QByteArray("\xEF\xBB\xBFhi")},
        {"utf-8 line and paragraph separators", QByteArray("\xE2\x80\xA8\xE2\x80\xA9")},
        {"utf-8 frame marks", QByteArray("\xEF\xB7\x90\xEF\xB7\x91")},
        {"utf-8 then gbk", QByteArray("\xE7\xBD\x91\xE9\xA1\xB5\xCD\xF8\xD2\xB3")},
        {"utf-16 line breaks", bytes({'a', 0, 0x0D, 0, 0x0A, 0, 0x0D, 0, 0, 0x0A, 0x0A, 0})},
        {"utf-16 surrogates", bytes({0x3D, 0xD8, 0x00, 0xDE, 0x00, 0xDC, 0x3D, 0xD8, 0xD8, 0x3D})},
        {"utf-16 separators and marks", bytes({0x28, 0x20, 0x20, 0x29, 0xD0, 0xFD, 0xFD, 0xD1})},
        {"odd length", QByteArray("abc")},
    };
    // Each of the 20 samples is prefixed with byteOrderMark for each of the seven encodings: 140
    // rows.
    for (const PageEncoding encoding : allEncodings) {
        for (const auto &[name, sample] : samples) {
            QTest::addRow("%s: %s", pageEncodingName(encoding).toLatin1().constData(), name)
                << encoding << PageCodec::byteOrderMark(encoding).toByteArray() + sample;
        }
    }
}

void TestPageCodec::bytesSurviveOpenAndSave()
{
    QFETCH(PageEncoding, encoding);
    QFETCH(QByteArray, bytes);
    // The only change allowed is the one withCrLfLineBreaks makes to the input in that encoding.
    QCOMPARE(PageCodec::encode(PageCodec::decode(bytes, encoding), encoding),
             withCrLfLineBreaks(bytes, encoding));
}

void TestPageCodec::randomBytesSurviveOpenAndSave_data()
{
    addEncodingRows();
}

void TestPageCodec::randomBytesSurviveOpenAndSave()
{
    QFETCH(PageEncoding, encoding);
    // A fixed seed makes every run draw the same bytes, so a failure can be repeated.
    QRandomGenerator random(20261211);
    // 3000 rounds of 1 to 63 bytes each, since the upper bound of bounded is excluded.
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = PageCodec::byteOrderMark(encoding).toByteArray();
        // Favour the bytes that start and continue multi-byte sequences, surrogates and breaks.
        for (int length = random.bounded(1, 64); length > 0; --length) {
            // Cases 0 to 5 give ASCII digits, bytes 81 to FE, bytes 80 to BF, bytes C0 to F5,
            // bytes D8 to DF, and CR, LF or NUL; only case 6 draws from all 256 values.
            switch (random.bounded(7)) {
            case 0: bytes += char(random.bounded(0x30, 0x3A)); break;
            case 1: bytes += char(random.bounded(0x81, 0xFF)); break;
            case 2: bytes += char(random.bounded(0x80, 0xC0)); break;
            case 3: bytes += char(random.bounded(0xC0, 0xF6)); break;
            case 4: bytes += char(random.bounded(0xD8, 0xE0)); break;
            case 5: bytes += "\r\n\0"[random.bounded(3)]; break;
            default: bytes += char(random.bounded(0, 256)); break;
            }
        }
        const QByteArray saved = PageCodec::encode(PageCodec::decode(bytes, encoding), encoding);
        if (saved != withCrLfLineBreaks(bytes, encoding))
            QFAIL(qPrintable(u"bytes changed: "_qs + QString::fromLatin1(bytes.toHex(' '))));
    }
}

void TestPageCodec::textSurvivesSaveAndOpen_data()
{
    QTest::addColumn<PageEncoding>("encoding");
    QTest::addColumn<QString>("text");
    const QList<std::pair<const char *, QString>> texts = {
        {"ascii", u"<html>\n</html>"_qs},
        {"chinese and full-width", u"文件已经被修改，是否保存？"_qs},
        {"euro", u"€ 5"_qs},
        {"emoji and extension b", u"😀\U00020000\U0010FFFF"_qs},
        {"private use", u"\uE000\uE765\uF8FF\uF8F5"_qs},
        {"936 and gb18030 disagree", u"\u1E3F\uE7C7\u01F9\uE7C8"_qs},
        {"nbsp and tab", u"a\u00A0\tb"_qs},
        {"bom character first", u"\uFEFF<p>"_qs},
        {"noncharacters", u"\uFFFE\uFFFF\uFDEF"_qs},
    };
    for (const PageEncoding encoding : allEncodings) {
        for (const auto &[name, text] : texts) {
            QTest::addRow("%s: %s", pageEncodingName(encoding).toLatin1().constData(), name)
                << encoding << text;
        }
    }
}

void TestPageCodec::textSurvivesSaveAndOpen()
{
    QFETCH(PageEncoding, encoding);
    QFETCH(QString, text);
    // Characters, unlike bytes, must come back unchanged, including noncharacters, private-use
    // characters and a leading U+FEFF.
    QCOMPARE(PageCodec::decode(PageCodec::encode(text, encoding), encoding), text);
}

void TestPageCodec::everyCharacterSurvivesTheEditor_data()
{
    addEncodingRows();
}

// Every character of the BMP, and a sample of the planes beyond, written in the encoding, read
// back, put through the real text widget and written again: the bytes must not change, so the
// reader may hand the widget nothing it would alter.
void TestPageCodec::everyCharacterSurvivesTheEditor()
{
    QFETCH(PageEncoding, encoding);
    QString text;
    // Every code point below U+10000 is taken and every 251st above it, about 4,200 more;
    // surrogates are skipped and a LF follows each code point whose value ends in 63 modulo 64.
    for (char32_t c = 0; c < 0x110000; c += c < 0x10000 ? 1 : 251) {
        if (c < 0xD800 || c > 0xDFFF)
            text += QString::fromUcs4(&c, 1);
        if (c % 64 == 63)
            text += u'\n';
    }
    const QByteArray bytes = PageCodec::encode(text, encoding);
    SourceEditor editor;
    // The decoded text goes through SourceEditor and is read back with plainText before it is
    // encoded again.
    editor.replaceAllText(PageCodec::decode(bytes, encoding));
    // sameBytes names the first differing offset, since the compared arrays are large.
    QVERIFY(sameBytes(PageCodec::encode(editor.plainText(), encoding), bytes));
}

void TestPageCodec::escapesStandForTheirBytes()
{
    // With no encoding given, a lead byte at the end is not text and reads as one escape after the
    // "a".
    const QString text = PageCodec::decode(QByteArray("a\x81", 2));
    QCOMPARE(text.size(), 2);
    QVERIFY(PageCodec::isByteEscape(text[1].unicode()));
    // escapedByte recovers the byte from the escape character.
    QCOMPARE(PageCodec::escapedByte(text[1].unicode()), 0x81);
}

void TestPageCodec::halvesOfCharactersReadBackAsEscapes_data()
{
    addEncodingRows();
}

// A surrogate without its partner is no character: what is written for it reads back as byte
// escapes, and the characters around it read back as themselves.
void TestPageCodec::halvesOfCharactersReadBackAsEscapes()
{
    QFETCH(PageEncoding, encoding);
    // Five lone surrogates: D83D and DE00 are apart, DFFF comes before D840, which is the wrong
    // order for a pair, and DBFF is followed by a LF.
    const QString text = QChar(0xD83D) + u"a"_qs + QChar(0xDE00) + u"中"_qs + QChar(0xDBFF) + u"\n"_qs
        + QChar(0xDFFF) + QChar(0xD840);
    const QString read = PageCodec::decode(PageCodec::encode(text, encoding), encoding);
    QString characters;
    for (const QChar c : read) {
        if (PageCodec::isByteEscape(c.unicode()))
            continue;
        QVERIFY(!c.isSurrogate());
        characters += c;
    }
    QCOMPARE(characters, u"a中\n"_qs);
    // The five surrogates must give at least five escapes, so read holds the three characters and
    // more than four escapes.
    QVERIFY(read.size() > characters.size() + 4);
}

void TestPageCodec::openTypeAndSave_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("saved");
    const QString eightLines = u"<html>\r\n<head>\r\n<title>网页</title>\r\n</head>\r\n<body>\r\n<p>开始</p>\r\n</body>\r\n</html>\r\n"_qs;
    // For each mark-less UTF-16 encoding, a page of eight lines must be found, read with its eight
    // breaks, and saved unchanged or with the typed text after it.
    for (const PageEncoding encoding : {PageEncoding::Utf16LeNoMark, PageEncoding::Utf16BeNoMark}) {
        const QByteArray page = PageCodec::encode(eightLines, encoding);
        QTest::addRow("%s, eight lines", pageEncodingName(encoding).toLatin1().constData())
            << page << 8 << QString() << page;
        QTest::addRow("%s, eight lines, typed", pageEncodingName(encoding).toLatin1().constData())
            << page << 8 << u"中文"_qs << PageCodec::encode(eightLines + u"中文"_qs, encoding);
    }
    // The units are "<", "p", ">", LF, a unit holding a 0A byte, and LF: two breaks, and saving
    // writes both as CRLF while the middle unit stays as it was.
    QTest::newRow("utf-16le without a mark, lone line feeds")
        << bytes({'<', 0, 'p', 0, '>', 0, 0x0A, 0, 0x0A, 0x4E, 0x0A, 0})
        << 2 << QString() << bytes({'<', 0, 'p', 0, '>', 0, 0x0D, 0, 0x0A, 0, 0x0A, 0x4E, 0x0D, 0, 0x0A, 0});
    const QByteArray shortGbk("\xC2\xBD\xD0\xA1\xB7\xEF\xB4\xAB"); // 陆小凤传
    // A short GBK page without a break: no LF, and the typed text is saved after it in GBK.
    QTest::newRow("short gbk page, typed") << shortGbk << 0 << u"中文"_qs << shortGbk + "\xD6\xD0\xCE\xC4";
}

// Open decides the encoding and reads the page; typing at the end and saving writes the page's
// bytes back with the typed text in the same encoding.
void TestPageCodec::openTypeAndSave()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lines);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    const PageEncoding encoding = detectPageEncoding(bytes);
    const QString text = PageCodec::decode(bytes, encoding);
    QCOMPARE(text.count(u'\n'), lines);
    QVERIFY(sameBytes(PageCodec::encode(text + typed, encoding), saved));
}

void TestPageCodec::encodedLengthMatchesEncoding_data()
{
    addEncodingRows();
}

void TestPageCodec::encodedLengthMatchesEncoding()
{
    QFETCH(PageEncoding, encoding);
    // Text with breaks of all three kinds, characters of 1 to 4 bytes, escapes and a lone
    // surrogate.
    const QString text = u"<p>中文€😀\n\r\n\r"_qs + escapes(QByteArray("\x81\x00", 2)) + u"\u00A0"_qs
        + QChar(0xD800);
    // encodedLength must match encode's size for each encoding, without encoding.
    QCOMPARE(PageCodec::encodedLength(text, encoding), PageCodec::encode(text, encoding).size());
    // For empty text the length is the size of the mark alone.
    QCOMPARE(PageCodec::encodedLength(QString(), encoding), PageCodec::byteOrderMark(encoding).size());
}

void TestPageCodec::detectEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PageEncoding>("encoding");
    const PageEncoding gbk = PageEncoding::Gbk;
    const PageEncoding utf8 = PageEncoding::Utf8;
    const QByteArray utf8Chinese("<p>\xE7\xBD\x91\xE9\xA1\xB5\xE7\xBC\x96\xE8\xBE\x91</p>"); // 网页编辑
    const QByteArray gbkChinese("<p>\xCD\xF8\xD2\xB3\xB1\xE0\xBC\xAD</p>");                // 网页编辑
    // With no evidence, detection falls back to GBK.
    QTest::newRow("empty file") << QByteArray() << gbk;
    QTest::newRow("ascii") << QByteArray("<html></html>") << gbk;
    QTest::newRow("start page") << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">") << gbk;

    // A byte order mark decides the encoding whatever follows, even when nothing or a half unit
    // follows.
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF<p>") << PageEncoding::Utf8Bom;
    QTest::newRow("utf-8 bom before gbk bytes") << QByteArray("\xEF\xBB\xBF\xCD\xF8") << PageEncoding::Utf8Bom;
    QTest::newRow("utf-8 bom alone") << QByteArray("\xEF\xBB\xBF") << PageEncoding::Utf8Bom;
    QTest::newRow("utf-16le bom") << bytes({0xFF, 0xFE, '<', 0}) << PageEncoding::Utf16Le;
    QTest::newRow("utf-16le bom alone") << bytes({0xFF, 0xFE}) << PageEncoding::Utf16Le;
    QTest::newRow("utf-16be bom") << bytes({0xFE, 0xFF, 0, '<'}) << PageEncoding::Utf16Be;
    QTest::newRow("utf-16be bom, odd length") << bytes({0xFE, 0xFF, 0}) << PageEncoding::Utf16Be;

    QTest::newRow("utf-8 chinese") << utf8Chinese << utf8;
    QTest::newRow("utf-8 one character") << QByteArray("\xE4\xB8\xAD") << utf8;
    QTest::newRow("utf-8 latin with a letter no common character has") << QByteArray("Gr\xC3\xB6\xC3\x9F" "e") << utf8;
    QTest::newRow("utf-8 russian") << QByteArray("\xD0\xBF\xD1\x80\xD0\xB8") << utf8;
    QTest::newRow("utf-8 arabic") << QByteArray("\xD8\xB9") << utf8;
    QTest::newRow("utf-8 emoji") << QByteArray("\xF0\x9F\x98\x80") << utf8;
    // A few invalid bytes after much valid UTF-8 do not turn the verdict to GBK.
    QTest::newRow("utf-8 with a stray latin-1 byte") << utf8Chinese + "caf\xE9" << utf8;
    QTest::newRow("utf-8 cut short at the end") << utf8Chinese + "\xE4\xB8" << utf8;
    QTest::newRow("utf-8 with nul bytes") << utf8Chinese + QByteArray("\0\0", 2) << utf8;
    QTest::newRow("gbk chinese") << gbkChinese << gbk;
    QTest::newRow("gbk two characters") << QByteArray("\xC4\xE3\xBA\xC3") << gbk;
    QTest::newRow("liantong") << QByteArray("\xC1\xAA\xCD\xA8") << gbk;
    QTest::newRow("liantong in a page") << QByteArray("<p>\xC1\xAA\xCD\xA8</p>\r\n") << gbk;
    // Chinese in UTF-8 takes three bytes a character: pairs that are common characters are GBK.
    QTest::newRow("gbk that is valid utf-8 by chance") << QByteArray("\xC2\xBD") << gbk;
    QTest::newRow("short gbk page") << QByteArray("\xC2\xBD\xD0\xA1\xB7\xEF\xB4\xAB") << gbk; // 陆小凤传
    QTest::newRow("short gbk page in markup") << QByteArray("<title>\xC2\xBD\xD0\xA1\xB7\xEF\xB4\xAB</title>") << gbk;
    // These bytes are valid UTF-8, yet they also read as common GBK characters, and GBK wins.
    QTest::newRow("utf-8 latin that reads as common characters") << QByteArray("caf\xC3\xA9") << gbk;
    QTest::newRow("gbk that is valid utf-8 by chance, declared gbk")
        << QByteArray("<meta charset=gbk>\xC2\xBD") << gbk;
    // A GB2312 declaration decides a short UTF-8 sample for GBK, yet the longer UTF-8 text of the
    // next row still reads as UTF-8.
    QTest::newRow("short utf-8 declared gb2312") << QByteArray("<meta charset=gb2312>\xE7\xBD\x91") << gbk;
    QTest::newRow("utf-8 declared gb2312") << "<meta charset=\"gb2312\">" + utf8Chinese << utf8;
    QTest::newRow("gbk pairs valid as utf-8, declared gb2312")
        << QByteArray("<meta charset=gb2312>\xC2\xBD\xC2\xBD\xC2\xBD\xC2\xBD") << gbk;
    QTest::newRow("gbk pairs valid as utf-8, undeclared")
        << QByteArray("<p>\xC2\xBD\xC2\xBD\xC2\xBD\xC2\xBD") << gbk;
    // A declaration of UTF-8 does not hold against bytes that are not valid UTF-8.
    QTest::newRow("gbk declared utf-8") << "<meta charset=\"utf-8\">" + gbkChinese << gbk;
    QTest::newRow("liantong declared utf-8") << QByteArray("<meta charset=utf-8>\xC1\xAA\xCD\xA8") << utf8;
    // Twice as much GBK as UTF-8 gives GBK.
    QTest::newRow("utf-8 then gbk") << utf8Chinese + gbkChinese + gbkChinese << gbk;
    // Long pages are weighed only until the rest could no longer change the verdict.
    QTest::newRow("long gbk, then more utf-8") << gbkChinese.repeated(6000) + utf8Chinese.repeated(40000) << utf8;
    // 6000 GBK pieces against 1000 UTF-8 pieces stay GBK; against 40000 the UTF-8 turns it.
    QTest::newRow("long gbk, then some utf-8") << gbkChinese.repeated(6000) + utf8Chinese.repeated(1000) << gbk;
    QTest::newRow("long utf-8, then some gbk") << utf8Chinese.repeated(40000) + gbkChinese.repeated(6000) << utf8;
    // Declared GBK, UTF-8 text with GBK text after it: the same answer at any size.
    const QByteArray declaredGb2312("<meta charset=\"gb2312\">\r\n");
    // utf8Chinese is 19 bytes, so 30 KB is 1616 copies of it and 2 MB is 110376.
    for (const auto &[name, size] : {std::pair{"30 KB", 30 * 1024}, std::pair{"2 MB", 2 * 1024 * 1024}}) {
        const QByteArray utf8Part = utf8Chinese.repeated(size / utf8Chinese.size());
        QTest::addRow("declared gb2312, %s of utf-8, then gbk", name)
            << declaredGb2312 + utf8Part + gbkChinese << gbk;
        // The UTF-8 after the GBK piece does not turn the declared verdict back to UTF-8.
        QTest::addRow("declared gb2312, %s of utf-8, then gbk, then utf-8", name)
            << declaredGb2312 + utf8Part + gbkChinese + utf8Part << gbk;
        QTest::addRow("declared gb2312, %s of utf-8", name) << declaredGb2312 + utf8Part << utf8;
    }
    // Bytes that fit no encoding fall back to GBK.
    QTest::newRow("binary junk") << bytes({0x00, 0x9C, 0xFF, 0x13, 0x88, 0xB0, 0xA1, 0x07, 0xFE, 0x80, 0x81}) << gbk;

    // UTF-16 without a mark: NUL bytes in the high byte of its units.
    const QString utf16Page = u"<html>\r\n<p>开网页</p>\r\n</html>\r\n"_qs;
    // encode writes CRLF, so these samples have NUL high bytes in the units of their breaks and
    // markup.
    const QByteArray utf16le = PageCodec::encode(utf16Page, PageEncoding::Utf16LeNoMark);
    const QByteArray utf16be = PageCodec::encode(utf16Page, PageEncoding::Utf16BeNoMark);
    QTest::newRow("utf-16le without a mark") << utf16le << PageEncoding::Utf16LeNoMark;
    QTest::newRow("utf-16be without a mark") << utf16be << PageEncoding::Utf16BeNoMark;
    QTest::newRow("utf-16le without a mark, one character") << bytes({'a', 0}) << PageEncoding::Utf16LeNoMark;
    QTest::newRow("utf-16be without a mark, odd byte at the end") << utf16be + 'x' << PageEncoding::Utf16BeNoMark;
    QTest::newRow("utf-16le without a mark, chinese lines")
        << PageCodec::encode(u"网页编辑网页编辑网页编辑\n"_qs.repeated(20), PageEncoding::Utf16LeNoMark)
        << PageEncoding::Utf16LeNoMark;
    QTest::newRow("utf-16be without a mark, long chinese lines")
        << PageCodec::encode(u"网页编辑"_qs.repeated(15) + u"\n"_qs + u"网页编辑"_qs.repeated(15), PageEncoding::Utf16BeNoMark)
        << PageEncoding::Utf16BeNoMark;
    // Two hundred Chinese characters on a single line have no NUL high bytes, so they are not
    // taken for UTF-16 and fall back to GBK.
    QTest::newRow("utf-16le without a mark, too few line breaks")
        << PageCodec::encode(u"网页编辑"_qs.repeated(50) + u"\n"_qs, PageEncoding::Utf16LeNoMark) << gbk;
    // NUL bytes in one place of fifteen are not enough to make UTF-8 text look like UTF-16.
    QTest::newRow("utf-8 with nul bytes, one unit in fifteen")
        << (utf8Chinese + QByteArray("\0", 1)).repeated(2) + QByteArray(" ").repeated(20) << utf8;
    // A control unit, a lone surrogate or a NUL unit after valid UTF-16 is enough to give GBK.
    QTest::newRow("utf-16le, a control unit") << utf16le + bytes({0x01, 0}) << gbk;
    QTest::newRow("utf-16le, a lone surrogate") << utf16le + bytes({0x3D, 0xD8}) << gbk;
    QTest::newRow("utf-16le, a nul unit") << utf16le + bytes({0, 0}) << gbk;
    // With a declaration in front of it, the same UTF-16 reads as GBK.
    QTest::newRow("utf-16le behind a declaration") << "<meta charset=gbk>" + utf16le << gbk;
    // Two NUL bytes in 1002 bytes, or NUL in both bytes of a unit, are no UTF-16.
    QTest::newRow("ascii with a few nul bytes") << QByteArray(1000, 'a') + QByteArray("\0a", 2) << gbk;
    QTest::newRow("nul bytes in both places") << QByteArray("a\0\0b", 4) << gbk;

    // Each declaration form is found without regard to case, with or without quotes, and with
    // blanks around the equals sign.
    QTest::newRow("meta charset") << QByteArray("<meta charset=\"utf-8\">") << utf8;
    QTest::newRow("meta charset upper case") << QByteArray("<META CHARSET=UTF-8>") << utf8;
    QTest::newRow("meta charset single quotes, blanks") << QByteArray("<meta charset = 'utf-8' />") << utf8;
    QTest::newRow("meta charset utf8") << QByteArray("<meta charset=utf8>") << utf8;
    QTest::newRow("http-equiv") << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">") << utf8;
    QTest::newRow("http-equiv upper case") << QByteArray("<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"TEXT/HTML; CHARSET=UTF-8\">") << utf8;
    QTest::newRow("xml declaration") << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>") << utf8;
    QTest::newRow("xml declaration upper case") << QByteArray("<?XML VERSION='1.0' ENCODING='UTF-8'?>") << utf8;
    QTest::newRow("style sheet") << QByteArray("@charset \"utf-8\";\r\nbody {}") << utf8;
    QTest::newRow("style sheet upper case") << QByteArray("@CHARSET \"UTF-8\";") << utf8;
    // The ASP code page 65001 counts as UTF-8 and 936 as GBK.
    QTest::newRow("asp directive") << QByteArray("<%@ LANGUAGE=\"VBSCRIPT\" CODEPAGE=\"65001\" %>") << utf8;
    QTest::newRow("asp directive lower case") << QByteArray("<%@codepage=65001%>") << utf8;
    QTest::newRow("asp response code page") << QByteArray("<% Response.CodePage = 65001 %>") << utf8;
    QTest::newRow("declared gb2312") << QByteArray("<meta charset=\"gb2312\">") << gbk;
    QTest::newRow("declared gbk") << QByteArray("<meta charset=GBK>") << gbk;
    QTest::newRow("declared gb18030") << QByteArray("<?xml version=\"1.0\" encoding=\"GB18030\"?>") << gbk;
    QTest::newRow("declared code page 936") << QByteArray("<%@ CODEPAGE=936 %>") << gbk;
    // A "charset" not followed by an equals sign is passed over and the search goes on.
    QTest::newRow("an unknown name is passed over")
        << QByteArray("<meta name=\"x\" content=\"charset detection\"><meta charset=\"utf-8\">") << utf8;
    // A UTF-16 declaration without a mark is not followed, and the bytes fall back to GBK.
    QTest::newRow("declared utf-16 without a bom") << QByteArray("<meta charset=\"utf-16\">") << gbk;
    QTest::newRow("the first declaration counts")
        << QByteArray("<meta charset=\"utf-8\"><meta charset=\"gb2312\">") << utf8;
    // A declaration after 1100 bytes of blanks is not looked at.
    QTest::newRow("declaration too far from the start")
        << QByteArray(1100, ' ') + "<meta charset=\"utf-8\">" << gbk;
    QTest::newRow("encoding needs an equals sign") << QByteArray("encoding utf-8") << gbk;
}

void TestPageCodec::detectEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(PageEncoding, encoding);
    QCOMPARE(detectPageEncoding(bytes), encoding);
}

void TestPageCodec::shortChinesePagesAreRarelyMisread_data()
{
    // GB2312's characters: level one, the common ones, in rows B0 to D7; level two in D8 to F7.
    // A level-two character of lead D8 to DF and trail A1 to BF is also a valid UTF-8 sequence
    // that no common character has, so such a page alone reads as UTF-8.
    QTest::addColumn<int>("rows");
    // The largest share of GBK pages that may be taken for UTF-8.
    QTest::addColumn<double>("worstShare");
    QTest::newRow("common characters") << 40 << 0.005;
    // Taking in level two raises the allowed share tenfold.
    QTest::newRow("all characters") << 72 << 0.05;
}

// Pages of one to eight random GB2312 characters, without a declaration: the share of GBK pages
// taken for UTF-8 is measured and reported; the same texts in UTF-8 are always UTF-8.
void TestPageCodec::shortChinesePagesAreRarelyMisread()
{
    QFETCH(int, rows);
    QFETCH(double, worstShare);
    constexpr int pagesPerLength = 4000;
    // A fixed seed draws the same pages in every run.
    QRandomGenerator random(20261212);
    for (int length = 1; length <= 8; ++length) {
        int misread = 0;
        for (int page = 0; page < pagesPerLength; ++page) {
            QByteArray gbk;
            while (gbk.size() < length * 2) {
                // rows 40 gives lead bytes B0 to D7; rows 72 gives B0 to F7.
                const int lead = 0xB0 + random.bounded(rows);
                // The trail byte is one of 94, A1 to FE.
                const int trail = 0xA1 + random.bounded(94);
                if (lead == 0xD7 && trail > 0xF9) // the last common character is D7 F9
                    continue;
                gbk += char(lead);
                gbk += char(trail);
            }
            // The bool adds 1 for each page detected as other than GBK.
            misread += detectPageEncoding(gbk) != PageEncoding::Gbk;
            // The same characters in UTF-8 must always be detected as UTF-8, at every length.
            const QByteArray utf8 = PageCodec::encode(PageCodec::decode(gbk), PageEncoding::Utf8);
            QCOMPARE(detectPageEncoding(utf8), PageEncoding::Utf8);
        }
        // Over 4000 pages, 20 misread pages give 0.005, the limit for common characters.
        const double share = double(misread) / pagesPerLength;
        qInfo("%d character(s): %d of %d GBK pages (%.2f %%) read as UTF-8", length, misread,
              pagesPerLength, share * 100);
        // The limit is checked for each length from one to eight characters.
        QVERIFY(share <= worstShare);
    }
}

void TestPageCodec::bytesNotTextInAnotherEncoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<PageEncoding>("from");
    QTest::addColumn<PageEncoding>("to");
    QTest::addColumn<QByteArray>("expected");
    // Characters every encoding holds, those code page 936 lacks among them.
    const QString characters = u"<p>文件€\u1E3F\uE7C7😀\U00020000\uFEFF\n"_qs;
    for (const PageEncoding from : allEncodings) {
        for (const PageEncoding to : allEncodings) {
            // All 49 pairs expect an empty result, since the text holds only characters.
            QTest::addRow("characters, %s to %s", pageEncodingName(from).toLatin1().constData(),
                          pageEncodingName(to).toLatin1().constData())
                << characters << from << to << QByteArray();
        }
    }
    // The stray bytes FF, 80 and FF are escapes; the expected rows list FF and 80 once each, in
    // the order they first occur.
    const QString stray = u"a"_qs + escapes(bytes({0xFF, 0x80, 0xFF})) + u"中b"_qs;
    QTest::newRow("stray bytes, gbk to utf-8")
        << stray << PageEncoding::Gbk << PageEncoding::Utf8 << bytes({0xFF, 0x80});
    QTest::newRow("stray bytes, utf-8 to gbk")
        << stray << PageEncoding::Utf8 << PageEncoding::Gbk << bytes({0xFF, 0x80});
    QTest::newRow("stray bytes, gbk to utf-16le")
        << stray << PageEncoding::Gbk << PageEncoding::Utf16Le << bytes({0xFF, 0x80});
    // From UTF-8 to UTF-8 with a mark, the same stray bytes are not listed.
    QTest::newRow("stray bytes, utf-8 to utf-8 bom")
        << stray << PageEncoding::Utf8 << PageEncoding::Utf8Bom << QByteArray();
    QTest::newRow("a nul byte beside the character whose low half is dc00")
        << u"\U00020000"_qs + escapes(bytes({0x00})) << PageEncoding::Gbk << PageEncoding::Utf8
        << bytes({0x00});
    const QString nulUnit = u"a"_qs + escapes(bytes({0x00, 0x00})) + u"b"_qs;
    // A NUL unit is not listed from UTF-16LE to UTF-16LE without a mark, but to UTF-16BE it gives
    // the single byte 00.
    QTest::newRow("nul unit, utf-16le to utf-16le without mark")
        << nulUnit << PageEncoding::Utf16Le << PageEncoding::Utf16LeNoMark << QByteArray();
    QTest::newRow("nul unit, utf-16le to utf-16be")
        << nulUnit << PageEncoding::Utf16Le << PageEncoding::Utf16Be << bytes({0x00});
    // Eight different escaped bytes, but only the first six come back, the limit given to
    // bytesNotText.
    QTest::newRow("only the first six")
        << escapes(bytes({0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88})) << PageEncoding::Gbk
        << PageEncoding::Utf8 << bytes({0x81, 0x82, 0x83, 0x84, 0x85, 0x86});
}

void TestPageCodec::bytesNotTextInAnotherEncoding()
{
    QFETCH(QString, text);
    QFETCH(PageEncoding, from);
    QFETCH(PageEncoding, to);
    QFETCH(QByteArray, expected);
    // The last argument, 6, is the largest number of bytes returned.
    QCOMPARE(PageCodec::bytesNotText(text, from, to, 6), expected);
}

QTEST_MAIN(TestPageCodec)
#include "tst_pagecodec.moc"
