// The promises of the page codec, for any input and every encoding:
//  - bytes: reading then writing gives back the same bytes, every line break written as CR LF in
//    the encoding's own units, both in an encoding the first input byte picks and in the one
//    the encoding decision finds for the rest;
//  - text: writing then reading gives back the same text, for any text the editor can hold;
//  - halves: a surrogate without its partner is written as bytes that read back as byte escapes,
//    never as a character, and the characters around it read back as themselves.

#include "document/encodingdetection.h"
#include "document/pagecodec.h"
#include "pagebytes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// A text the editor can hold: lines end in '\n', and nothing in it reads back as escaped bytes
// (byte escapes, halves of characters, control characters, the widget's own line separators).
QString editorText(const std::uint8_t *data, std::size_t size)
{
    QString text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        char16_t c = char16_t(data[i] | data[i + 1] << 8);
        if (QChar::isHighSurrogate(c) && i + 3 < size) {
            const char16_t low = char16_t(data[i + 2] | data[i + 3] << 8);
            if (QChar::isLowSurrogate(low)) {
                text += QChar(c);
                text += QChar(low);
                i += 2;
            }
            continue;
        }
        if (c != u'\n' && PageCodec::readsAsBytes(c))
            continue;
        text += QChar(c);
    }
    return text;
}

// The text without its surrogates that have no partner (byte escapes are such surrogates).
QString withoutHalves(const QString &text)
{
    QString whole;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            whole += c;
            whole += text[++i];
        } else if (!c.isSurrogate()) {
            whole += c;
        }
    }
    return whole;
}

// Like editorText, but halves of characters are kept; byte escapes are left out, since their
// bytes may well form a character with the bytes beside them.
QString textWithHalves(const std::uint8_t *data, std::size_t size)
{
    QString text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const char16_t c = char16_t(data[i] | data[i + 1] << 8);
        if (PageCodec::isByteEscape(c) || (c != u'\n' && !QChar::isSurrogate(c) && PageCodec::readsAsBytes(c)))
            continue;
        text += QChar(c);
    }
    return text;
}

void fail(const char *what, PageEncoding encoding, std::size_t size)
{
    std::fprintf(stderr, "%s broken in %s for %zu input bytes\n", what,
                 qPrintable(pageEncodingName(encoding).toString()), size);
    std::abort();
}

void checkBytes(QByteArrayView bytes, PageEncoding encoding, std::size_t size)
{
    const QString read = PageCodec::decode(bytes, encoding);
    const QByteArray written = PageCodec::encode(read, encoding);
    if (written != withCrLfLineBreaks(bytes, encoding))
        fail("bytes round trip", encoding, size);
    if (PageCodec::encodedLength(read, encoding) != written.size())
        fail("encoded length", encoding, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const PageEncoding picked = pageEncodingNames[data[0] % std::size(pageEncodingNames)].encoding;
    const QByteArrayView rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    // A page of the picked encoding starts with its byte-order mark.
    const QByteArray page = PageCodec::byteOrderMark(picked).toByteArray() + rest.toByteArray();
    checkBytes(page, picked, size);
    if (!PageCodec::byteOrderMark(picked).isEmpty() && detectPageEncoding(page) != picked)
        fail("byte-order mark decision", picked, size);

    const PageEncoding detected = detectPageEncoding(rest);
    checkBytes(rest, detected, size);

    const QString text = editorText(data + 1, size - 1);
    if (PageCodec::decode(PageCodec::encode(text, picked), picked) != text)
        fail("text round trip", picked, size);

    const QString halves = textWithHalves(data + 1, size - 1);
    if (withoutHalves(PageCodec::decode(PageCodec::encode(halves, picked), picked)) != withoutHalves(halves))
        fail("halves of characters", picked, size);
    return 0;
}
