#pragma once

#include <QStringView>

#include <iterator>

// The encodings a page is read and written in. New pages, and every file whose bytes do not say
// otherwise, are GBK. A UTF-16 page keeps what it had: the byte-order mark (Utf16Le, Utf16Be) or
// none (Utf16LeNoMark, Utf16BeNoMark).
enum class PageEncoding { Gbk, Utf8, Utf8Bom, Utf16Le, Utf16Be, Utf16LeNoMark, Utf16BeNoMark };

struct PageEncodingName {
    PageEncoding encoding;
    QStringView name;
};

// The names are ASCII: a recovery copy stores them.
inline constexpr PageEncodingName pageEncodingNames[] = {
    {PageEncoding::Gbk, u"GBK"},
    {PageEncoding::Utf8, u"UTF-8"},
    {PageEncoding::Utf8Bom, u"UTF-8 BOM"},
    {PageEncoding::Utf16Le, u"UTF-16LE"},
    {PageEncoding::Utf16Be, u"UTF-16BE"},
    {PageEncoding::Utf16LeNoMark, u"UTF-16LE no BOM"},
    {PageEncoding::Utf16BeNoMark, u"UTF-16BE no BOM"},
};

static_assert([] {
    for (int i = 0; i < int(std::size(pageEncodingNames)); ++i) {
        if (static_cast<int>(pageEncodingNames[i].encoding) != i)
            return false;
    }
    return true;
}(), "the names follow the order of the encodings");

constexpr QStringView pageEncodingName(PageEncoding encoding)
{
    return pageEncodingNames[static_cast<int>(encoding)].name;
}

constexpr bool isUtf16(PageEncoding encoding)
{
    return encoding == PageEncoding::Utf16Le || encoding == PageEncoding::Utf16Be
        || encoding == PageEncoding::Utf16LeNoMark || encoding == PageEncoding::Utf16BeNoMark;
}

constexpr bool isUtf16BigEndian(PageEncoding encoding)
{
    return encoding == PageEncoding::Utf16Be || encoding == PageEncoding::Utf16BeNoMark;
}

// What the status bar's last pane shows for a page: nothing for GBK, so a GBK page looks as every
// page did before other encodings could be read.
constexpr QStringView encodingPaneText(PageEncoding encoding)
{
    return encoding == PageEncoding::Gbk ? QStringView() : pageEncodingName(encoding);
}
