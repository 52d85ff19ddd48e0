#include "document/encodingdetection.h"

#include "document/pagecodec.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The rule, in order:
//  1. A byte-order mark decides: EF BB BF is UTF-8 BOM, FF FE UTF-16LE, FE FF UTF-16BE.
//  2. GBK and UTF-8 text has no NUL byte, while ASCII in UTF-16 has one in every unit. A page
//     with NUL bytes and no declaration (below) is UTF-16 without a mark when the high byte of
//     one byte order is NUL more often than the low byte and in at least one unit in 64 (markup,
//     line breaks), and every unit in that order is text: no control but tab and the line
//     breaks, no C1 control, no surrogate without its partner, no U+FFFE or U+FFFF (an odd byte
//     at the end aside). Below one unit in eight, where a few NUL bytes of junk in other text
//     could pass as well, the content must also not speak for UTF-8 (rule 3), which UTF-16
//     text never does: its bytes are mostly stray as UTF-8.
//  3. The bytes are weighed as strict UTF-8, in three kinds: the stray bytes that belong to no
//     valid sequence; the two-byte sequences that also read as a common GB2312 character (lead
//     B0-D7, trail A1-FE: C2 BD is "陆"), which GBK text makes as often as UTF-8 does; and the
//     bytes of all other sequences, which tell of UTF-8. Strict means no overlong forms, no
//     surrogates, nothing beyond U+10FFFF, so GBK's "联通" (C1 AA CD A8) is all stray bytes.
//     The content speaks for UTF-8 when it has telling bytes and at most one stray byte for four
//     of them: a UTF-8 page with a pasted Latin-1 byte or a sequence cut short stays UTF-8, while
//     common characters in GBK make a telling sequence only once a stray byte has put their
//     pairs out of step.
//     Otherwise it speaks for GBK; so does a page whose only sequences are common-character
//     pairs, however short: Chinese in UTF-8 takes three bytes a character.
//  4. Content with at least eight non-ASCII bytes is strong evidence and decides, with one
//     exception: a page that declares GBK stays GBK unless its content is UTF-8 without a single
//     stray byte and with at least one sequence of three or four bytes. So the start page's own
//     gb2312 page with "陆陆陆陆" typed in stays GBK. Such a page is weighed whole, so the answer
//     does not depend on where in the page a stray byte lies. Below eight bytes, short GBK text
//     may look like UTF-8 by chance, so a charset declared near the start of the page decides
//     when there is one; otherwise the content does.
//  5. An all-ASCII page is what it declares, GBK when it declares nothing this program knows.
//
// A declaration is looked for in the first kilobyte, in any case: charset=NAME as in
// <meta charset="utf-8"> and content="text/html; charset=utf-8", @charset "NAME"; of a style
// sheet, encoding="NAME" of an XML declaration and CODEPAGE=NUMBER of an ASP directive, with or
// without quotes and blanks around the name. The first one found that names an encoding counts.
namespace {

constexpr qsizetype declarationReach = 1024;
constexpr qsizetype strongEvidenceBytes = 8;

// The number of ASCII bytes at p, looking at the next 16, which must exist; sawNul is set when
// there is a NUL byte among the 16.
int leadingAscii(const unsigned char *p, bool &sawNul)
{
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    sawNul |= _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())) != 0;
    const auto high = unsigned(_mm_movemask_epi8(bytes));
    return high ? std::countr_zero(high) : 16;
#else
    std::uint64_t words[2];
    std::memcpy(words, p, 16);
    for (std::uint64_t &word : words) {
        word = qFromLittleEndian(word);
        sawNul |= ((word - 0x0101010101010101u) & ~word & 0x8080808080808080u) != 0;
    }
    for (int half = 0; half < 2; ++half) {
        if (const std::uint64_t high = words[half] & 0x8080808080808080u)
            return half * 8 + std::countr_zero(high) / 8;
    }
    return 16;
#endif
}

struct Utf8Evidence {
    bool sawNul = false; // anywhere in the page, also where the weighing stopped early
    qsizetype strayBytes = 0;
    qsizetype commonPairBytes = 0;
    qsizetype tellingBytes = 0;

    qsizetype longSequences = 0; // of three or four bytes
    qsizetype nonAscii() const { return strayBytes + commonPairBytes + tellingBytes; }
    bool speaksForUtf8() const { return tellingBytes > 0 && strayBytes * 4 <= tellingBytes; }
};

// A valid two-byte sequence that is also a GB2312 level-one character.
constexpr bool isCommonGb2312Pair(const unsigned char *p)
{
    return p[0] <= 0xD7 && p[1] >= 0xA1;
}

constexpr qsizetype certaintyCheckInterval = 64 * 1024;

// Weighs the bytes as strict UTF-8. When mayStopEarly, it stops once the evidence is strong and
// the bytes not yet weighed could not change what it speaks for, even if all of them fell on the
// other side.
Utf8Evidence weighAsUtf8(QByteArrayView bytes, bool mayStopEarly)
{
    Utf8Evidence evidence;
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype nextCheck = certaintyCheckInterval;
    qsizetype i = 0;
    while (i < n) {
        // Pages are mostly ASCII: skip it sixteen bytes at a time.
        if (i + 16 <= n) {
            const int ascii = leadingAscii(b + i, evidence.sawNul);
            i += ascii;
            if (ascii == 16)
                continue;
        } else if (b[i] < 0x80) {
            evidence.sawNul |= b[i] == 0;
            ++i;
            continue;
        }
        while (i < n && b[i] >= 0x80) {
            if (const int length = PageCodec::utf8SequenceLength(b, i, n)) {
                if (length == 2 && isCommonGb2312Pair(b + i))
                    evidence.commonPairBytes += 2;
                else
                    evidence.tellingBytes += length;
                evidence.longSequences += length > 2;
                i += length;
            } else {
                ++evidence.strayBytes;
                ++i;
            }
        }
        if (mayStopEarly && i >= nextCheck) {
            nextCheck = i + certaintyCheckInterval;
            const qsizetype rest = n - i;
            if (evidence.nonAscii() >= strongEvidenceBytes
                && (evidence.strayBytes * 4 > evidence.tellingBytes + rest
                    || (evidence.strayBytes + rest) * 4 <= evidence.tellingBytes)) {
                evidence.sawNul = evidence.sawNul || std::memchr(b + i, 0, std::size_t(rest));
                break;
            }
        }
    }
    return evidence;
}

constexpr qsizetype unitsPerAsciiNul = 64;
constexpr qsizetype unitsPerPlainAsciiNul = 8;

// Whether a unit of a UTF-16 page is no text, surrogates aside: a control but tab and the line
// breaks, anything else the page codec reads as bytes, a C1 control, U+FFFE or U+FFFF. In 16-bit
// arithmetic without a branch, so that the compiler tests many units at once.
constexpr std::uint16_t isStrangeUnit(std::uint16_t u)
{
    const bool control = (u < 0x20) & (u != '\t') & (u != '\r') & (u != '\n');
    return control | (std::uint16_t(u - 0x7F) <= 0x9F - 0x7F) | (std::uint16_t(u - 0x2028) <= 1)
        | (std::uint16_t(u - 0xFDD0) <= 1) | (u >= 0xFFFE);
}
static_assert([] {
    for (char32_t u = 0; u < 0x10000; ++u) {
        const bool surrogate = u >= 0xD800 && u <= 0xDFFF;
        const bool asBytes = PageCodec::readsAsBytes(u) && u != '\r' && u != '\n';
        const bool strange = asBytes || (u >= 0x80 && u <= 0x9F) || u >= 0xFFFE;
        if (!surrogate && bool(isStrangeUnit(std::uint16_t(u))) != strange)
            return false;
    }
    return true;
}(), "a unit is text when the page codec reads it as itself");

template<bool bigEndian>
std::uint16_t unitAt(const unsigned char *b, qsizetype k)
{
    return bigEndian ? qFromBigEndian<std::uint16_t>(b + 2 * k) : qFromLittleEndian<std::uint16_t>(b + 2 * k);
}

template<bool bigEndian>
bool readsAsUtf16Text(const unsigned char *b, qsizetype units)
{
    // A first pass without a branch to mispredict; surrogates, rare in a page, are then paired
    // one by one.
    std::uint16_t strange = 0;
    std::uint16_t surrogates = 0;
    for (qsizetype k = 0; k < units; ++k) {
        const std::uint16_t u = unitAt<bigEndian>(b, k);
        strange |= isStrangeUnit(u);
        surrogates |= (u & 0xF800) == 0xD800;
    }
    if (strange)
        return false;
    for (qsizetype k = 0; surrogates && k < units; ++k) {
        const char16_t u = unitAt<bigEndian>(b, k);
        if (QChar::isHighSurrogate(u) && k + 1 < units && QChar::isLowSurrogate(unitAt<bigEndian>(b, k + 1)))
            ++k;
        else if (QChar::isSurrogate(u))
            return false;
    }
    return true;
}

struct UnmarkedUtf16 {
    PageEncoding encoding;
    bool plain; // NUL high bytes in at least one unit in eight
};

// UTF-16 without a mark, by rule 2 but for the weighing as UTF-8.
std::optional<UnmarkedUtf16> unmarkedUtf16(QByteArrayView bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype units = bytes.size() / 2;
    if (units == 0)
        return std::nullopt;
    qsizetype evenNuls = 0;
    qsizetype oddNuls = 0;
    for (qsizetype k = 0; k < units; ++k) {
        evenNuls += b[2 * k] == 0;
        oddNuls += b[2 * k + 1] == 0;
    }
    const bool bigEndian = evenNuls > oddNuls;
    const qsizetype asciiNuls = std::max(evenNuls, oddNuls);
    if (evenNuls == oddNuls || asciiNuls * unitsPerAsciiNul < units)
        return std::nullopt;
    if (!(bigEndian ? readsAsUtf16Text<true>(b, units) : readsAsUtf16Text<false>(b, units)))
        return std::nullopt;
    return UnmarkedUtf16{bigEndian ? PageEncoding::Utf16BeNoMark : PageEncoding::Utf16LeNoMark,
                         asciiNuls * unitsPerPlainAsciiNul >= units};
}

struct DeclaredName {
    const char *name;
    PageEncoding encoding;
};

constexpr DeclaredName declaredNames[] = {
    {"utf-8", PageEncoding::Utf8},   {"utf8", PageEncoding::Utf8},     {"65001", PageEncoding::Utf8},
    {"gb2312", PageEncoding::Gbk},   {"gbk", PageEncoding::Gbk},       {"gb18030", PageEncoding::Gbk},
    {"x-gbk", PageEncoding::Gbk},    {"cp936", PageEncoding::Gbk},     {"windows-936", PageEncoding::Gbk},
    {"936", PageEncoding::Gbk},
};

struct DeclarationKey {
    const char *key;
    bool needsEquals; // @charset "utf-8"; has none
};

constexpr DeclarationKey declarationKeys[] = {
    {"charset", false},
    {"encoding", true},
    {"codepage", true},
};

constexpr bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
constexpr bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.'
        || c == ':';
}

// The encoding named right after a key that ends at `at` in the lower-case head of the page.
std::optional<PageEncoding> namedAfter(const QByteArray &head, qsizetype at, bool needsEquals)
{
    const qsizetype n = head.size();
    while (at < n && isBlank(head[at]))
        ++at;
    if (at < n && head[at] == '=')
        ++at;
    else if (needsEquals)
        return std::nullopt;
    while (at < n && (isBlank(head[at]) || head[at] == '"' || head[at] == '\''))
        ++at;
    const qsizetype start = at;
    while (at < n && isNameCharacter(head[at]))
        ++at;
    const QByteArrayView name(head.constData() + start, at - start);
    for (const DeclaredName &declared : declaredNames) {
        if (name == declared.name)
            return declared.encoding;
    }
    return std::nullopt;
}

std::optional<PageEncoding> declaredEncoding(QByteArrayView bytes)
{
    const QByteArray head = bytes.first(qMin(bytes.size(), declarationReach)).toByteArray().toLower();
    for (qsizetype at = 0; at < head.size(); ++at) {
        for (const DeclarationKey &key : declarationKeys) {
            if (QByteArrayView(head).sliced(at).startsWith(key.key)) {
                if (const auto encoding = namedAfter(head, at + qstrlen(key.key), key.needsEquals))
                    return encoding;
            }
        }
    }
    return std::nullopt;
}

} // namespace

PageEncoding detectPageEncoding(QByteArrayView bytes)
{
    for (const PageEncoding marked : {PageEncoding::Utf8Bom, PageEncoding::Utf16Le, PageEncoding::Utf16Be}) {
        if (bytes.startsWith(PageCodec::byteOrderMark(marked)))
            return marked;
    }
    const std::optional<PageEncoding> declared = declaredEncoding(bytes);
    const Utf8Evidence evidence = weighAsUtf8(bytes, declared != PageEncoding::Gbk);
    if (evidence.sawNul && !declared) {
        const std::optional<UnmarkedUtf16> utf16 = unmarkedUtf16(bytes);
        if (utf16 && (utf16->plain || !evidence.speaksForUtf8()))
            return utf16->encoding;
    }
    if (evidence.nonAscii() == 0)
        return declared.value_or(PageEncoding::Gbk);
    const PageEncoding byContent = evidence.speaksForUtf8() ? PageEncoding::Utf8 : PageEncoding::Gbk;
    if (evidence.nonAscii() < strongEvidenceBytes)
        return declared.value_or(byContent);
    if (byContent == PageEncoding::Utf8 && declared == PageEncoding::Gbk
        && (evidence.strayBytes > 0 || evidence.longSequences == 0))
        return PageEncoding::Gbk;
    return byContent;
}
