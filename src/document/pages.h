/*
 * Fixed texts, each an array of UTF-16 pieces, that the page snippets are built from: a full HTML
 * start page, an ASP page and a style page.
 */
#pragma once

#include "editor/snippet.h"

// The fixed pages that start-up and the New commands write into an empty editor.
inline constexpr const char16_t *startPagePieces[] = {
    u"<html>\r\n",
    u"<head>\r\n",
    u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n",
    u"<meta name=\"GENERATOR\" content=\"mq\">\r\n",
    u"<meta http-equiv=\"ProgId\" content=\"mq.Editor.Document\">\r\n",
    u"<title>New Page 1</title>\r\n",
    u"</head>\r\n",
    u"\r\n",
    u"<body>\r\n",
    u"\r\n",
    u"</body>\r\n",
    u"</html>\r\n",
};
// Built at compile time from the pieces array above.
inline constexpr Snippet startPage{startPagePieces};

// Unlike the start page, whose every piece ends in CRLF, the ASP and style pages end without a
// final line break.
inline constexpr const char16_t *aspPagePieces[] = {u"<%\r\n", u"\r\n", u"%>"};
inline constexpr Snippet aspPage{aspPagePieces};

inline constexpr const char16_t *cssPagePieces[] = {u"<Style Type=text/css>\r\n", u"\r\n", u"</Style>"};
inline constexpr Snippet cssPage{cssPagePieces};
