#pragma once

#include "document/pageencoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The one place where a page's text becomes bytes and back, in the page's own encoding.
//
// A GBK page is code page 936 (GBK) as ICU converts it; a character that code page cannot hold is
// written as its GB18030 four-byte sequence. UTF-8 pages are strict UTF-8 (shortest forms, no
// surrogates); UTF-16 pages are written in 16-bit units of their byte order. Line breaks are
// written CR LF in the page's encoding (0D 00 0A 00 in UTF-16LE); inside the program they are
// '\n'. Reading takes every CR LF, lone CR and lone LF as a line break.
//
// No byte is ever lost: a byte that does not start a sequence the writer would produce again (an
// invalid sequence, a page in another encoding, binary junk, half a UTF-16 unit) and the bytes of
// a character the text widget would not keep as it is (see readsAsBytes) are read as escape
// characters, one per byte, shown in the editor and written back as that byte. So
// encode(decode(bytes, e), e) == bytes for any bytes, line breaks aside, in every encoding e, as
// long as the bytes begin with e's byte-order mark when e has one. Only a real line break of the
// encoding is one: in UTF-16 the units 000D and 000A, never a 0D or 0A byte inside another unit.
//
// Nothing is ever written as a stand-in such as "?". Reading never gives a surrogate without its
// partner other than a byte escape; should the text hold one all the same, it is written as bytes
// that read back as byte escapes, never as a character: in UTF-8 its three-byte form (ED A0 BD for
// U+D83D), which strict UTF-8 refuses; in UTF-16 its own unit, which reads back as two escapes when
// the next unit does not complete it; in GBK the byte 7F, which reads as an escape and joins no
// neighbour.
namespace PageCodec {

// The bytes a page of this encoding starts with on disk: EF BB BF for UTF-8 BOM, FF FE and FE FF
// for UTF-16LE and UTF-16BE, nothing for GBK and UTF-8.
QByteArrayView byteOrderMark(PageEncoding encoding);

// A byte-order mark of the encoding at the start of bytes is skipped, not read as text.
QString decode(QByteArrayView bytes, PageEncoding encoding = PageEncoding::Gbk);
// The encoding's byte-order mark comes first.
QByteArray encode(QStringView text, PageEncoding encoding = PageEncoding::Gbk);
// encode(text, encoding).size(), without building the bytes.
qsizetype encodedLength(QStringView text, PageEncoding encoding = PageEncoding::Gbk);

// Characters a page never reads as themselves: control characters the editor would not show,
// the separators and frame marks the text widget turns into line breaks (U+2028, U+2029, U+FDD0,
// U+FDD1) and surrogates. Their bytes are read as byte escapes instead, so saving gives them back.
constexpr bool readsAsBytes(char32_t c)
{
    return (c < 0x20 && c != u'\t') || c == 0x7F || c == 0x2028 || c == 0x2029 || c == 0xFDD0
        || c == 0xFDD1 || (c >= 0xD800 && c <= 0xDFFF);
}

// The escape characters, one per byte value: lone low surrogates, which no valid sequence of any
// encoding decodes to, so they can never be mistaken for text.
constexpr char16_t firstByteEscape = 0xDC00;
constexpr bool isByteEscape(char16_t c) { return c >= firstByteEscape && c <= firstByteEscape + 0xFF; }
constexpr char16_t byteEscape(unsigned char byte) { return char16_t(firstByteEscape + byte); }
constexpr unsigned char escapedByte(char16_t c) { return static_cast<unsigned char>(c & 0xFF); }

// The length of the strict UTF-8 sequence of two to four bytes that starts at b[i], or 0 when
// none starts there (an ASCII byte, a continuation byte, an overlong form such as the C1 AA of
// "联通" in GBK, a surrogate, a code point beyond U+10FFFF, a sequence cut short).
constexpr int utf8SequenceLength(const unsigned char *b, qsizetype i, qsizetype n)
{
    const auto continues = [&](qsizetype at, unsigned low = 0x80, unsigned high = 0xBF) {
        return at < n && b[at] >= low && b[at] <= high;
    };
    const unsigned lead = b[i];
    if (lead >= 0xC2 && lead <= 0xDF)
        return continues(i + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return continues(i + 1, low, high) && continues(i + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return continues(i + 1, low, high) && continues(i + 2) && continues(i + 3) ? 4 : 0;
    }
    return 0;
}

// The bytes that are not text in a page of encoding from (its byte escapes, shown as "�"), each
// once and in the order they first come, at most most of them, when the page is to be written in
// encoding to from now on. Every character is text in every encoding (a GBK page writes GB18030
// for what code page 936 lacks), but a byte escape is a byte of from: written as it is, it is no
// text of to either, and in UTF-16 it would shift every later unit. Only an encoding that reads
// bytes as from does (UTF-8 and UTF-8 BOM; one UTF-16 byte order with and without its mark) keeps
// them as they are, and then there are none.
QByteArray bytesNotText(QStringView text, PageEncoding from, PageEncoding to, qsizetype most);

} // namespace PageCodec
