/*
 * Converts page text to and from bytes in GBK (extended by GB18030 sequences), UTF-8 and both
 * UTF-16 byte orders, and counts encoded bytes without building them. Writing goes through
 * walkEncoded, which splits the text into line breaks, byte escapes and characters and hands each
 * to an encoding's Form, which packs the bytes into one number for a sink: encode appends them,
 * encodedLength only adds up their count, so both agree byte for byte. GBK reading and writing
 * share tables built from ICU's converters on the first non-ASCII character and kept for the whole
 * run. Reading turns every CR LF, lone CR or lone LF into '\n' and every byte that makes no
 * character into a byte escape.
 */
#include "document/pagecodec.h"

#include <QSet>

#include <unicode/ucnv.h>

#include <array>
#include <memory>
#include <vector>

namespace PageCodec {
namespace {

// GB18030 four-byte sequences, numbered from 81 30 81 30.
constexpr int fourByteIndex(unsigned b0, unsigned b1, unsigned b2, unsigned b3)
{
    // The lead and third bytes each take 126 values and the two digits 10 each, so the index
    // counts upward like a mixed-radix number: 81 30 81 30 gives 0, 81 30 81 31 gives 1, and 81 30
    // 82 30 gives 10.
    return ((int(b0 - 0x81) * 10 + int(b1 - 0x30)) * 126 + int(b2 - 0x81)) * 10 + int(b3 - 0x30);
}
// Works out to 39420 and 189000; a four-byte sequence whose index falls between the two reads as
// no character.
constexpr int bmpFourByteCount = fourByteIndex(0x84, 0x31, 0xA4, 0x39) + 1;
constexpr int supplementaryFirstIndex = fourByteIndex(0x90, 0x30, 0x81, 0x30);
// 191 slots per lead byte, for trails 0x40 to 0xFE; the 0x7F slot stays empty because
// isTwoByteTrail turns that trail away.
constexpr int twoByteTrailCount = 0xFF - 0x40;

constexpr bool isLeadByte(unsigned b) { return b >= 0x81 && b <= 0xFE; }
constexpr bool isTwoByteTrail(unsigned b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }
constexpr bool isFourByteDigit(unsigned b) { return b >= 0x30 && b <= 0x39; }

// Encoded bytes packed big-endian into one number: below 0x100 one byte, below 0x10000 two,
// otherwise four.
using Packed = std::uint32_t;

// Used only on GBK values, which are one, two or four bytes long; a lead byte is at least 0x81, so
// a four-byte value is never below 0x10000.
constexpr int packedLength(Packed p) { return p < 0x100 ? 1 : p < 0x10000 ? 2 : 4; }

// encodeBmp is indexed by UTF-16 unit, decodeOneByte by byte, decodeTwoBytes by lead (126 rows)
// and trail (191 columns), decodeFourBytes by fourByteIndex. A zero entry means no character, and
// the reader then escapes the byte.
struct Tables {
    std::array<Packed, 0x10000> encodeBmp{};
    std::array<char16_t, 0x100> decodeOneByte{};         // 0: no character
    std::vector<char16_t> decodeTwoBytes = std::vector<char16_t>(126 * twoByteTrailCount);
    std::vector<char16_t> decodeFourBytes = std::vector<char16_t>(bmpFourByteCount);
};

struct ConverterCloser {
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Converts every character of text on its own terms: out[i] gets the packed bytes of text[i], or
// stays untouched when the converter has no round-trip mapping for it.
void encodeEach(const char *codePage, const std::vector<char16_t> &text, std::vector<Packed> &out,
                std::vector<bool> &done)
{
    // Failing to open the converter is fatal, since any table built without it would have gaps.
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(codePage, &status));
    if (U_FAILURE(status))
        qFatal("ICU has no converter for %s", codePage);
    // With the skip callback a character the code page cannot write yields no bytes at all, so its
    // done flag stays false.
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_SKIP, nullptr, nullptr, nullptr,
                          &status);
    // No BMP character takes more than four bytes in either code page, so this buffer never fills
    // and one call converts everything.
    std::vector<char> bytes(text.size() * 4 + 16);
    std::vector<int32_t> offsets(bytes.size());
    char *target = bytes.data();
    const UChar *source = reinterpret_cast<const UChar *>(text.data());
    int32_t *offset = offsets.data();
    ucnv_fromUnicode(converter.get(), &target, bytes.data() + bytes.size(), &source,
                     source + text.size(), offset, true, &status);
    if (U_FAILURE(status))
        qFatal("ICU could not build the %s table: %s", codePage, u_errorName(status));
    for (qsizetype i = 0, n = target - bytes.data(); i < n; ++i) {
        const int from = offsets[i];
        // Negative offsets mark bytes that belong to no source character.
        if (from < 0)
            continue;
        // A character's bytes arrive in order, so each new one shifts the earlier ones up: A1 then
        // A1 packs to 0xA1A1.
        out[from] = out[from] << 8 | static_cast<unsigned char>(bytes[i]);
        done[from] = true;
    }
}

std::unique_ptr<Tables> buildTables()
{
    auto tables = std::make_unique<Tables>();
    std::vector<char16_t> characters;
    // Vectors below are indexed by position in this list, not by code point, since the surrogates
    // are left out.
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c < 0xD800 || c > 0xDFFF)
            characters.push_back(char16_t(c));
    }
    std::vector<Packed> gbk(characters.size(), 0);
    std::vector<bool> inGbk(characters.size(), false);
    encodeEach("GBK", characters, gbk, inGbk);
    std::vector<Packed> gb18030(characters.size(), 0);
    std::vector<bool> inGb18030(characters.size(), false);
    encodeEach("GB18030", characters, gb18030, inGb18030);

    // A few characters that code page 936 lacks have a two-byte GB18030 sequence which 936 gives
    // to a private-use character (A8BC is both U+1E3F and U+E7C7). There the GB18030 meaning wins
    // for both, so that every sequence stands for one character only.
    QSet<Packed> takenByGb18030;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Every non-surrogate BMP character needs a GB18030 sequence, or the writing table would
        // have holes.
        if (!inGb18030[i])
            qFatal("GB18030 has no sequence for U+%04X", unsigned(characters[i]));
        if (!inGbk[i])
            takenByGb18030.insert(gb18030[i]);
    }
    std::vector<Packed> packed(characters.size(), 0);
    for (std::size_t i = 0; i < characters.size(); ++i)
        packed[i] = inGbk[i] && !takenByGb18030.contains(gbk[i]) ? gbk[i] : gb18030[i];

    // Neither code page has a sequence for a surrogate without its partner. 7F is read as a byte
    // escape and joins no neighbour, so that is what one is written as.
    for (char32_t c = 0xD800; c <= 0xDFFF; ++c)
        tables->encodeBmp[c] = 0x7F;
    // The reading tables are the writing table turned round, so reading gives back exactly what
    // writing produced and nothing else.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char16_t c = characters[i];
        const Packed p = packed[i];
        tables->encodeBmp[c] = p;
        // Characters readsAsBytes picks get a writing entry but no reading entry, so their bytes
        // read back as escapes.
        if (readsAsBytes(c))
            continue;
        switch (packedLength(p)) {
        case 1:
            // Bytes below 0x80 never reach the table when reading; decodeGbk handles them first.
            if (p >= 0x80)
                tables->decodeOneByte[p] = c;
            break;
        case 2: {
            tables->decodeTwoBytes[((p >> 8) - 0x81) * twoByteTrailCount + ((p & 0xFF) - 0x40)] = c;
            break;
        }
        default: {
            const int index = fourByteIndex(p >> 24, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
            // Only sequences inside the BMP range of four-byte indices have a reading slot.
            if (index >= 0 && index < bmpFourByteCount)
                tables->decodeFourBytes[index] = c;
        }
        }
    }
    return tables;
}

const Tables &tables()
{
    // A function-local static, so the tables are built once, on first use, and the language makes
    // that initialisation thread-safe.
    static const std::unique_ptr<Tables> built = buildTables();
    return *built;
}

// The GB18030 sequence of a character beyond the BMP follows one linear rule.
Packed supplementaryBytes(char32_t c)
{
    // Inverts fourByteIndex from its last digit up: U+10000 gives index 189000, then b3 0x30, b2
    // 0x81, b1 0x30, b0 0x90, that is 90 30 81 30.
    int index = int(c - 0x10000) + supplementaryFirstIndex;
    const unsigned b3 = 0x30 + index % 10;
    index /= 10;
    const unsigned b2 = 0x81 + index % 126;
    index /= 126;
    const unsigned b1 = 0x30 + index % 10;
    const unsigned b0 = 0x81 + index / 10;
    return Packed(b0) << 24 | Packed(b1) << 16 | Packed(b2) << 8 | Packed(b3);
}


// How each encoding writes a line break and a character: sink(bytes packed big-endian in the order
// they are written, their number).
struct GbkForm {
    // Cached per walk, so the tables are looked up only once a non-ASCII BMP character turns up.
    const Tables *table = nullptr;

    template<typename Sink>
    void lineBreak(Sink &sink) { sink(0x0D0A, 2); }

    template<typename Sink>
    void character(char32_t c, Sink &sink)
    {
        if (c < 0x80) {
            sink(c, 1);
        } else if (c > 0xFFFF) {
            sink(supplementaryBytes(c), 4);
        } else {
            if (!table)
                table = &tables();
            const Packed p = table->encodeBmp[c];
            sink(p, packedLength(p));
        }
    }
};

struct Utf8Form {
    template<typename Sink>
    void lineBreak(Sink &sink) { sink(0x0D0A, 2); }

    template<typename Sink>
    void character(char32_t c, Sink &sink)
    {
        // Standard UTF-8: U+00E9 gives 0xC0|0x03 and 0x80|0x29, that is C3 A9.
        if (c < 0x80)
            sink(c, 1);
        else if (c < 0x800)
            sink((0xC0 | c >> 6) << 8 | (0x80 | (c & 0x3F)), 2);
        else if (c < 0x10000)
            sink((0xE0 | c >> 12) << 16 | (0x80 | (c >> 6 & 0x3F)) << 8 | (0x80 | (c & 0x3F)), 3);
        else
            sink((0xF0 | c >> 18) << 24 | (0x80 | (c >> 12 & 0x3F)) << 16
                     | (0x80 | (c >> 6 & 0x3F)) << 8 | (0x80 | (c & 0x3F)),
                 4);
    }
};

enum class ByteOrder { Little, Big };

template<ByteOrder order>
struct Utf16Form {
    static constexpr Packed unit(char16_t u)
    {
        // The sink writes the high byte first, so little-endian swaps the unit's bytes: '\n' packs
        // to 0x0A00 and comes out 0A 00.
        return order == ByteOrder::Big ? Packed(u) : Packed(u & 0xFF) << 8 | Packed(u >> 8);
    }

    template<typename Sink>
    void lineBreak(Sink &sink) { sink(unit(u'\r') << 16 | unit(u'\n'), 4); }

    template<typename Sink>
    void character(char32_t c, Sink &sink)
    {
        // A character beyond the BMP goes out as its surrogate pair, high unit first.
        if (c < 0x10000)
            sink(unit(char16_t(c)), 2);
        else
            sink(unit(QChar::highSurrogate(c)) << 16 | unit(QChar::lowSurrogate(c)), 4);
    }
};

// Walks the text once, handing each encoded sequence to the sink.
template<typename Form, typename Sink>
void walkEncoded(QStringView text, Form form, Sink sink)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        // A CR LF pair makes one line break: "\r\r\n" gives two, "a\r\nb" one.
        if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            form.lineBreak(sink);
        } else if (c < 0xD800) {
            form.character(c, sink);
        } else if (isByteEscape(c)) {
            sink(escapedByte(c), 1);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            form.character(QChar::surrogateToUcs4(c, text[i + 1].unicode()), sink);
            ++i;
        } else {
            form.character(c, sink); // a surrogate without its partner too: see the header
        }
    }
}

template<typename Action>
auto withForm(PageEncoding encoding, Action action)
{
    // A marked and an unmarked encoding share one form; the byte-order mark is left to the
    // callers.
    switch (encoding) {
    case PageEncoding::Utf8:
    case PageEncoding::Utf8Bom:
        return action(Utf8Form{});
    case PageEncoding::Utf16Le:
    case PageEncoding::Utf16LeNoMark:
        return action(Utf16Form<ByteOrder::Little>{});
    case PageEncoding::Utf16Be:
    case PageEncoding::Utf16BeNoMark:
        return action(Utf16Form<ByteOrder::Big>{});
    case PageEncoding::Gbk:
        break;
    }
    return action(GbkForm{});
}

// A byte below 0x80 that ends a run of printable ASCII: a line break (CR LF, lone CR or lone LF),
// a tab, or a control byte read as its escape.
void decodeAsciiControl(const unsigned char *b, qsizetype &i, qsizetype n, char16_t *&out)
{
    const unsigned c = b[i];
    // The printable run stops before 0x7F and below 0x20, so control bytes and 0x7F land here; one
    // that readsAsBytes picks becomes an escape, any other stays itself.
    if (c == '\r' || c == '\n') {
        *out++ = u'\n';
        i += (c == '\r' && i + 1 < n && b[i + 1] == '\n') ? 2 : 1;
    } else {
        *out++ = readsAsBytes(c) ? byteEscape(c) : char16_t(c);
        ++i;
    }
}

QString decodeGbk(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.data());
    // One unit per input byte is enough: a two-byte sequence gives one unit, a four-byte one at
    // most two, an escape one; the surplus is cut off at the end.
    QString text(n, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const Tables *table = nullptr;
    for (qsizetype i = 0; i < n;) {
        // Most of a page is printable ASCII: copy such runs without further questions.
        while (i < n && b[i] >= 0x20 && b[i] < 0x7F)
            *out++ = b[i++];
        if (i == n)
            break;
        const unsigned c = b[i];
        if (c < 0x80) {
            decodeAsciiControl(b, i, n, out);
            continue;
        }
        if (!table)
            table = &tables();
        char16_t decoded = 0;
        int length = 1;
        // Bytes 0x80 and 0xFF are not lead bytes and go through the one-byte table.
        if (!isLeadByte(c)) {
            decoded = table->decodeOneByte[c];
        } else if (i + 1 < n && isTwoByteTrail(b[i + 1])) {
            decoded = table->decodeTwoBytes[(c - 0x81) * twoByteTrailCount + (b[i + 1] - 0x40)];
            length = 2;
        } else if (i + 3 < n && isFourByteDigit(b[i + 1]) && isLeadByte(b[i + 2])
                   && isFourByteDigit(b[i + 3])) {
            const int index = fourByteIndex(c, b[i + 1], b[i + 2], b[i + 3]);
            length = 4;
            if (index < bmpFourByteCount) {
                decoded = table->decodeFourBytes[index];
            } else if (index >= supplementaryFirstIndex) {
                const char32_t u = char32_t(index - supplementaryFirstIndex) + 0x10000;
                if (u <= 0x10FFFF) {
                    *out++ = QChar::highSurrogate(u);
                    *out++ = QChar::lowSurrogate(u);
                    i += 4;
                    continue;
                }
            }
        }
        // On failure only the lead byte becomes an escape and reading goes on at the next byte, so
        // the would-be trail bytes are read again on their own.
        if (decoded) {
            *out++ = decoded;
            i += length;
        } else {
            *out++ = byteEscape(c);
            ++i;
        }
    }
    text.truncate(out - reinterpret_cast<char16_t *>(text.data()));
    return text;
}

QString decodeUtf8(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.data());
    QString text(n, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < n;) {
        while (i < n && b[i] >= 0x20 && b[i] < 0x7F)
            *out++ = b[i++];
        if (i == n)
            break;
        if (b[i] < 0x80) {
            decodeAsciiControl(b, i, n, out);
            continue;
        }
        // A length other than two to four escapes one byte and moves on by one.
        const int length = utf8SequenceLength(b, i, n);
        char32_t c = 0;
        switch (length) {
        case 2:
            c = char32_t(b[i] & 0x1F) << 6 | (b[i + 1] & 0x3F);
            break;
        case 3:
            c = char32_t(b[i] & 0x0F) << 12 | char32_t(b[i + 1] & 0x3F) << 6 | (b[i + 2] & 0x3F);
            break;
        case 4:
            c = char32_t(b[i] & 0x07) << 18 | char32_t(b[i + 1] & 0x3F) << 12
                | char32_t(b[i + 2] & 0x3F) << 6 | (b[i + 3] & 0x3F);
            break;
        default:
            *out++ = byteEscape(b[i++]);
            continue;
        }
        // A sequence for a character readsAsBytes picks is escaped byte by byte, so writing it
        // gives the same bytes back.
        if (readsAsBytes(c)) {
            for (int k = 0; k < length; ++k)
                *out++ = byteEscape(b[i++]);
        } else if (c > 0xFFFF) {
            *out++ = QChar::highSurrogate(c);
            *out++ = QChar::lowSurrogate(c);
            i += length;
        } else {
            *out++ = char16_t(c);
            i += length;
        }
    }
    text.truncate(out - reinterpret_cast<char16_t *>(text.data()));
    return text;
}

template<ByteOrder order>
QString decodeUtf16(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.data());
    // Builds a unit from two bytes in the given order; callers check that both bytes exist.
    const auto unitAt = [b](qsizetype i) {
        return order == ByteOrder::Big ? char16_t(b[i] << 8 | b[i + 1]) : char16_t(b[i + 1] << 8 | b[i]);
    };
    // Every byte may become an escape, but a page of text needs half as many characters.
    QString text(n, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    qsizetype i = 0;
    while (i + 1 < n) {
        const char16_t u = unitAt(i);
        // A CR LF pair of units, a lone CR or a lone LF becomes one '\n'.
        if (u == u'\r' || u == u'\n') {
            *out++ = u'\n';
            i += 2;
            if (u == u'\r' && i + 1 < n && unitAt(i) == u'\n')
                i += 2;
        } else if (QChar::isHighSurrogate(u) && i + 3 < n && QChar::isLowSurrogate(unitAt(i + 2))) {
            *out++ = u;
            *out++ = unitAt(i + 2);
            i += 4;
        } else if (readsAsBytes(u)) {
            *out++ = byteEscape(b[i]);
            *out++ = byteEscape(b[i + 1]);
            i += 2;
        } else {
            *out++ = u;
            i += 2;
        }
    }
    if (i < n)
        *out++ = byteEscape(b[i]); // half a unit at the end
    text.truncate(out - reinterpret_cast<char16_t *>(text.data()));
    // Text usually needs about half of the allocation, so the rest is given back.
    text.squeeze();
    return text;
}

} // namespace

QByteArrayView byteOrderMark(PageEncoding encoding)
{
    // Only UTF-8 with mark and the marked UTF-16 forms have a mark; every other encoding gets an
    // empty one.
    switch (encoding) {
    case PageEncoding::Utf8Bom:
        return "\xEF\xBB\xBF";
    case PageEncoding::Utf16Le:
        return "\xFF\xFE";
    case PageEncoding::Utf16Be:
        return "\xFE\xFF";
    case PageEncoding::Gbk:
    case PageEncoding::Utf8:
    case PageEncoding::Utf16LeNoMark:
    case PageEncoding::Utf16BeNoMark:
        break;
    }
    return {};
}

QByteArray encode(QStringView text, PageEncoding encoding)
{
    QByteArray bytes;
    // Only a first guess: two bytes per unit for UTF-16, a quarter more than the units otherwise,
    // plus room for the mark; the array grows if the text needs more.
    bytes.reserve((isUtf16(encoding) ? text.size() * 2 : text.size() + text.size() / 4) + 16);
    bytes += byteOrderMark(encoding);
    withForm(encoding, [&](auto form) {
        walkEncoded(text, form, [&bytes](Packed p, int length) {
            // Bytes go out from the highest shift down: 0x0D0A with length 2 gives 0D, then 0A.
            for (int shift = (length - 1) * 8; shift >= 0; shift -= 8)
                bytes.append(char((p >> shift) & 0xFF));
        });
    });
    return bytes;
}

qsizetype encodedLength(QStringView text, PageEncoding encoding)
{
    // The count includes the mark, as encode writes it; PageByteCount takes it away again for each
    // line.
    qsizetype length = byteOrderMark(encoding).size();
    withForm(encoding, [&](auto form) {
        walkEncoded(text, form, [&length](Packed, int n) { length += n; });
    });
    return length;
}

QString decode(QByteArrayView bytes, PageEncoding encoding)
{
    const QByteArrayView mark = byteOrderMark(encoding);
    // The mark is taken off only when the bytes begin with it; a marked encoding still reads bytes
    // that lack one.
    if (!mark.isEmpty() && bytes.startsWith(mark))
        bytes = bytes.sliced(mark.size());
    switch (encoding) {
    case PageEncoding::Utf8:
    case PageEncoding::Utf8Bom:
        return decodeUtf8(bytes);
    case PageEncoding::Utf16Le:
    case PageEncoding::Utf16LeNoMark:
        return decodeUtf16<ByteOrder::Little>(bytes);
    case PageEncoding::Utf16Be:
    case PageEncoding::Utf16BeNoMark:
        return decodeUtf16<ByteOrder::Big>(bytes);
    case PageEncoding::Gbk:
        break;
    }
    return decodeGbk(bytes);
}

QByteArray bytesNotText(QStringView text, PageEncoding from, PageEncoding to, qsizetype most)
{
    // A marked and an unmarked form of the same encoding read alike, so both map to one value
    // here.
    const auto reading = [](PageEncoding encoding) {
        switch (encoding) {
        case PageEncoding::Utf8Bom: return PageEncoding::Utf8;
        case PageEncoding::Utf16LeNoMark: return PageEncoding::Utf16Le;
        case PageEncoding::Utf16BeNoMark: return PageEncoding::Utf16Be;
        case PageEncoding::Gbk:
        case PageEncoding::Utf8:
        case PageEncoding::Utf16Le:
        case PageEncoding::Utf16Be:
            break;
        }
        return encoding;
    };
    QByteArray bytes;
    // If both sides read the same way, the result is empty.
    if (reading(from) == reading(to))
        return bytes;
    bool seen[0x100] = {};
    // Collects each escaped byte once, in text order, and stops after most distinct bytes.
    for (qsizetype i = 0; i < text.size() && bytes.size() < most; ++i) {
        const char16_t c = text[i].unicode();
        // The low half of a character beyond the BMP (U+20000 ends in DC00) is no escape.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (!isByteEscape(c) || seen[escapedByte(c)])
            continue;
        seen[escapedByte(c)] = true;
        bytes.append(char(escapedByte(c)));
    }
    return bytes;
}

} // namespace PageCodec
