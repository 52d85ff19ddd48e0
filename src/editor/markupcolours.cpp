/*
 * Colours one line of HTML with ASP blocks, embedded style sheets and scripts, or a bare style
 * sheet, and gives the state the next line starts from. colourLine unpacks the caller's number
 * into a State, and a LineColourer walks the line once. Each pass of its loop goes first to the
 * ASP code, then to the HTML state, and, between tags, to the kind of content. Handlers move m_i
 * on, change the state and, when a span list is given, record coloured runs. Without one only the
 * end state is worked out, and keywords are not looked up; they never change the state.
 */
#include "editor/markupcolours.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

enum class Html { Text, Tag, AfterEquals, DoubleQuoted, SingleQuoted, Comment, Include, Declaration };
enum class Content { Markup, Style, Script };
enum class Css { Selector, Block, Value, AtRule };

// Everything a line needs to know about the lines before it, packed into one number.
struct State {
    // Only the values of Html are kept in four bits, from 0; Content and Css each in two, so
    // adding a fourth Content or fifth Css value would overlap the next field.
    Html html = Html::Text;
    Content content = Content::Markup;
    Content opens = Content::Markup; // what the tag being read opens at its '>'
    Css css = Css::Selector;
    bool cssComment = false;
    bool jsComment = false;
    bool asp = false;
    bool atRuleHoldsRules = false;

    int packed() const
    {
        // Bits 0–3 html, 4–5 content, 6–7 opens, 8–9 css, 10–13 the flags. A bare style sheet's
        // first line is Text (0) with Style content (1 << 4), packed as 16.
        return int(html) | int(content) << 4 | int(opens) << 6 | int(css) << 8 | cssComment << 10
            | jsComment << 11 | asp << 12 | atRuleHoldsRules << 13;
    }
    // Must read back each field at the shift and width packed() writes it with; the two functions
    // change together.
    static State unpacked(int bits)
    {
        State s;
        s.html = Html(bits & 15);
        s.content = Content(bits >> 4 & 3);
        s.opens = Content(bits >> 6 & 3);
        s.css = Css(bits >> 8 & 3);
        s.cssComment = bits >> 10 & 1;
        s.jsComment = bits >> 11 & 1;
        s.asp = bits >> 12 & 1;
        s.atRuleHoldsRules = bits >> 13 & 1;
        return s;
    }
};

// Lower case; VBScript does not mind the case.
constexpr std::string_view vbKeywords[] = {
    "and", "byref", "byval", "call", "case", "class", "const", "default", "dim", "do", "each",
    "else", "elseif", "empty", "end", "eqv", "erase", "error", "exit", "explicit", "false", "for",
    "function", "get", "goto", "if", "imp", "in", "is", "let", "loop", "me", "mod", "new", "next",
    "not", "nothing", "null", "on", "option", "or", "preserve", "private", "property", "public",
    "randomize", "redim", "resume", "select", "set", "step", "stop", "sub", "then", "to", "true",
    "until", "wend", "while", "with", "xor"};

constexpr std::string_view jsKeywords[] = {
    "async", "await", "break", "case", "catch", "class", "const", "continue", "debugger",
    "default", "delete", "do", "else", "export", "extends", "false", "finally", "for", "function",
    "if", "import", "in", "instanceof", "let", "new", "null", "of", "return", "super", "switch",
    "this", "throw", "true", "try", "typeof", "undefined", "var", "void", "while", "with", "yield"};

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

bool isPropertyChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_';
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

template<std::size_t N>
bool isKeyword(QStringView word, const std::string_view (&table)[N], bool foldCase)
{
    // Words of more than 12 characters are never keywords here, which also bounds the ASCII copy
    // below. The longest entry in either table is shorter than that.
    if (word.size() > 12)
        return false;
    char ascii[12];
    for (qsizetype k = 0; k < word.size(); ++k) {
        const char16_t c = word[k].unicode();
        // A character outside ASCII makes the word no keyword, so the copy only ever holds
        // one-byte characters.
        if (c > 127)
            return false;
        // With foldCase, only ASCII capitals are lowered, so "ElseIf" matches "elseif". Without
        // it, "Return" is not a keyword.
        ascii[k] = foldCase && c >= u'A' && c <= u'Z' ? char(c - u'A' + u'a') : char(c);
    }
    const std::string_view key(ascii, std::size_t(word.size()));
    // A linear scan; the tables are short and each word is checked once.
    return std::find(std::begin(table), std::end(table), key) != std::end(table);
}

class LineColourer
{
public:
    // Only HtmlWithAsp reads tags, "<%" blocks and end tags; a style sheet line is read as style
    // content throughout.
    LineColourer(MarkupLanguage language, QStringView line, State state,
                 std::vector<ColourSpan> *spans)
        : m_html(language == MarkupLanguage::HtmlWithAsp), m_s(line), m_st(state), m_spans(spans)
    {
    }

    State run()
    {
        // A "<%" opens an ASP block before the HTML state is read. It does so inside a quoted
        // attribute, a comment or a script too, and that HTML state is kept untouched for after
        // the closing "%>".
        while (m_i < m_s.size()) {
            if (m_st.asp) {
                aspCode();
            } else if (m_html && at(u"<%")) {
                openAsp();
            } else {
                switch (m_st.html) {
                case Html::Text: text(); break;
                case Html::Tag: tag(); break;
                case Html::AfterEquals: afterEquals(); break;
                case Html::DoubleQuoted: quotedValue(u'"'); break;
                case Html::SingleQuoted: quotedValue(u'\''); break;
                case Html::Comment: comment(ColourClass::Comment); break;
                case Html::Include: comment(ColourClass::Include); break;
                case Html::Declaration: declaration(); break;
                }
            }
        }
        return m_st;
    }

private:
    bool m_html;
    QStringView m_s;
    State m_st;
    std::vector<ColourSpan> *m_spans;
    qsizetype m_i = 0;
    // The first ASP block at or after m_aspSearchedFrom (-1: none), so that a line without one is
    // not searched to its end again for every run in it.
    mutable qsizetype m_nextAsp = -1;
    mutable qsizetype m_aspSearchedFrom = -1;

    qsizetype size() const { return m_s.size(); }
    QChar ch(qsizetype k) const { return k < m_s.size() ? m_s[k] : QChar(); }
    bool at(QStringView text) const { return m_s.sliced(m_i).startsWith(text); }
    // A run that touches the last span and has its colour lengthens it. Marking 0–3 and then 3–5
    // as Keyword leaves one span at 0, length 5. Empty runs and a null list record nothing.
    void mark(qsizetype from, qsizetype to, ColourClass colour)
    {
        if (!m_spans || to <= from)
            return;
        if (!m_spans->empty()) {
            ColourSpan &last = m_spans->back();
            if (last.colour == colour && last.start + last.length == from) {
                last.length = to - last.start;
                return;
            }
        }
        m_spans->push_back({from, to - from, colour});
    }

    // Where a run that ends at `end` stops: there, at an ASP block, or at the end of the line.
    // Returns the index after `end` when it was found, and sets found.
    qsizetype runTo(QStringView end, bool &found) const
    {
        // Example, in a comment reading "x <% y %> -->": the end is found at 10 but the ASP block
        // at 2 comes first. The run stops at 2, found stays false, and the comment goes on after
        // the block.
        const qsizetype hit = m_s.indexOf(end, m_i);
        const qsizetype asp = nextAsp();
        if (hit >= 0 && (asp < 0 || hit < asp)) {
            found = true;
            return hit + end.size();
        }
        found = false;
        return asp >= 0 ? asp : size();
    }

    qsizetype nextAsp() const
    {
        if (!m_html)
            return -1;
        // Searches again only when nothing was searched yet, when m_i has gone back before the
        // last search, or when the block found lies behind m_i. A -1 from the last search stays
        // true for any later m_i.
        if (m_aspSearchedFrom < 0 || m_aspSearchedFrom > m_i || (m_nextAsp >= 0 && m_nextAsp < m_i)) {
            m_nextAsp = m_s.indexOf(u"<%", m_i);
            m_aspSearchedFrom = m_i;
        }
        return m_nextAsp;
    }

    void skipSpaces()
    {
        while (m_i < size() && m_s[m_i].isSpace())
            ++m_i;
    }

    void openAsp()
    {
        // "<%@" and "<%=" are marked as three-character delimiters, a bare "<%" as two.
        const qsizetype length = (ch(m_i + 2) == u'@' || ch(m_i + 2) == u'=') ? 3 : 2;
        mark(m_i, m_i + length, ColourClass::AspDelimiter);
        m_i += length;
        m_st.asp = true;
    }

    void aspCode()
    {
        const QChar c = m_s[m_i];
        if (at(u"%>")) {
            mark(m_i, m_i + 2, ColourClass::AspDelimiter);
            m_i += 2;
            m_st.asp = false;
        } else if (c == u'"') {
            // A doubled quote stays inside the string; a string never runs past its line.
            qsizetype k = m_i + 1;
            while (k < size()) {
                // Example: for "a""b" with its quotes, the doubled quote at index 2 skips to 4,
                // and the quote at 5 ends the string at 6: one span for the whole literal. An
                // unclosed string stops before "%>" or at the line's end.
                if (m_s[k] == u'"' && ch(k + 1) != u'"') {
                    ++k;
                    break;
                }
                if (m_s[k] == u'"')
                    ++k;
                else if (m_s[k] == u'%' && ch(k + 1) == u'>')
                    break;
                ++k;
            }
            mark(m_i, k, ColourClass::String);
            m_i = k;
        } else if (c == u'\'') {
            aspComment();
        } else if (c.isDigit()) {
            const qsizetype from = m_i;
            // Letters are taken along after the first digit, so a literal with a letter inside it
            // is one Number run.
            while (m_i < size() && (m_s[m_i].isLetterOrNumber() || m_s[m_i] == u'.'))
                ++m_i;
            mark(from, m_i, ColourClass::Number);
        } else if (isWordChar(c)) {
            const qsizetype from = m_i;
            while (m_i < size() && isWordChar(m_s[m_i]))
                ++m_i;
            const QStringView word = m_s.sliced(from, m_i - from);
            // "rem" starts a comment only as a whole word followed by a blank or the line's end.
            // "remark" or "rem(" stays a word. m_i goes back so the comment begins at the word.
            if (word.compare(u"rem", Qt::CaseInsensitive) == 0
                && (m_i == size() || m_s[m_i].isSpace())) {
                m_i = from;
                aspComment();
            } else if (m_spans && isKeyword(word, vbKeywords, true)) {
                mark(from, m_i, ColourClass::Keyword);
            }
        } else {
            ++m_i;
        }
    }

    // A comment in the script runs to the end of the line, or to the block's end before that.
    void aspComment()
    {
        // Stopping before "%>" lets the block's delimiter be read next and close the ASP block.
        // With none on the line, asp stays set for the next line.
        const qsizetype end = m_s.indexOf(u"%>", m_i);
        const qsizetype to = end < 0 ? size() : end;
        mark(m_i, to, ColourClass::Comment);
        m_i = to;
    }

    void text()
    {
        switch (m_st.content) {
        case Content::Markup: markupText(); break;
        case Content::Style: styleText(); break;
        case Content::Script: scriptText(); break;
        }
    }

    void markupText()
    {
        qsizetype k = m_i;
        // Plain text between tags is skipped without a span; only "<" and "&" can start something
        // coloured.
        while (k < size() && m_s[k] != u'<' && m_s[k] != u'&')
            ++k;
        m_i = k;
        if (m_i == size())
            return;
        if (m_s[m_i] == u'&') {
            entity();
            return;
        }
        if (at(u"<!--")) {
            qsizetype after = m_i + 4;
            while (after < size() && m_s[after].isSpace())
                ++after;
            // Blanks after "<!--" are passed over, then "#include" in any case makes the whole
            // comment an Include up to its "-->".
            const bool include =
                m_s.sliced(after).startsWith(u"#include", Qt::CaseInsensitive);
            const ColourClass colour = include ? ColourClass::Include : ColourClass::Comment;
            mark(m_i, m_i + 4, colour);
            m_i += 4;
            m_st.html = include ? Html::Include : Html::Comment;
        } else if (at(u"<!")) {
            mark(m_i, m_i + 2, ColourClass::Doctype);
            m_i += 2;
            m_st.html = Html::Declaration;
        } else if (isAsciiLetter(ch(m_i + 1)) || (ch(m_i + 1) == u'/' && isAsciiLetter(ch(m_i + 2)))) {
            tagStart();
        } else {
            ++m_i;
        }
    }

    void entity()
    {
        qsizetype k = m_i + 1;
        if (ch(k) == u'#')
            ++k;
        const qsizetype nameStart = k;
        // At most 32 ASCII letters or digits after "&" or "&#", then ";". "&amp;" is one Entity of
        // five characters; "&x" without ";" moves on by the "&" alone.
        while (k < size() && k - nameStart < 32 && m_s[k].isLetterOrNumber() && m_s[k].unicode() < 128)
            ++k;
        if (k > nameStart && ch(k) == u';') {
            mark(m_i, k + 1, ColourClass::Entity);
            m_i = k + 1;
        } else {
            ++m_i;
        }
    }

    // At "<name" or "</name": the name decides what the tag opens.
    void tagStart()
    {
        const qsizetype from = m_i;
        const bool endTag = ch(m_i + 1) == u'/';
        m_i += endTag ? 2 : 1;
        const qsizetype nameStart = m_i;
        while (m_i < size() && isNameChar(m_s[m_i]))
            ++m_i;
        const QStringView name = m_s.sliced(nameStart, m_i - nameStart);
        mark(from, m_i, ColourClass::TagName);
        m_st.html = Html::Tag;
        // The element is decided here but opened only at the tag's ">". Only start tags named
        // exactly "style" or "script" (any case) open embedded content, so "<styles" or an end tag
        // opens markup.
        m_st.opens = Content::Markup;
        if (!endTag && name.compare(u"style", Qt::CaseInsensitive) == 0)
            m_st.opens = Content::Style;
        else if (!endTag && name.compare(u"script", Qt::CaseInsensitive) == 0)
            m_st.opens = Content::Script;
        // Leaving the embedded content at once lets an end tag found in a style sheet or script be
        // read as an ordinary tag.
        m_st.content = Content::Markup;
    }

    void tag()
    {
        skipSpaces();
        if (m_i == size())
            return;
        const QChar c = m_s[m_i];
        if (c == u'>' || at(u"/>")) {
            const qsizetype length = c == u'>' ? 1 : 2;
            mark(m_i, m_i + length, ColourClass::TagName);
            m_i += length;
            m_st.html = Html::Text;
            // "/>" always returns to markup, so "<script/>" opens no script. Resetting the CSS
            // state and comment flags makes each new element start at selectors outside any
            // comment.
            m_st.content = c == u'>' ? m_st.opens : Content::Markup;
            m_st.css = Css::Selector;
            m_st.cssComment = m_st.jsComment = false;
        } else if (c == u'=') {
            ++m_i;
            m_st.html = Html::AfterEquals;
        } else if (c == u'"' || c == u'\'') {
            m_st.html = c == u'"' ? Html::DoubleQuoted : Html::SingleQuoted;
            mark(m_i, m_i + 1, ColourClass::AttributeValue);
            ++m_i;
        } else if (isNameChar(c)) {
            const qsizetype from = m_i;
            while (m_i < size() && isNameChar(m_s[m_i]))
                ++m_i;
            mark(from, m_i, ColourClass::AttributeName);
        } else {
            ++m_i;
        }
    }

    void afterEquals()
    {
        skipSpaces();
        if (m_i == size())
            return;
        const QChar c = m_s[m_i];
        // Quoted values and a ">" right after "=" are read as in a tag, the quote opening the
        // value.
        if (c == u'"' || c == u'\'' || c == u'>') {
            m_st.html = Html::Tag;
            tag();
            return;
        }
        const qsizetype from = m_i;
        while (m_i < size() && !m_s[m_i].isSpace() && m_s[m_i] != u'>' && !(m_html && at(u"<%")))
            ++m_i;
        mark(from, m_i, ColourClass::AttributeValue);
        // An unquoted value cut short by "<%" keeps AfterEquals, so the value goes on after the
        // block. In href=a<%=x%>b, both "a" and "b" are AttributeValue.
        if (m_i == size() || !at(u"<%"))
            m_st.html = Html::Tag;
    }

    void quotedValue(QChar quote)
    {
        bool found = false;
        // The value ends at the same quote that opened it and may run over ASP blocks and on to
        // later lines.
        const qsizetype to = runTo(QStringView(&quote, 1), found);
        mark(m_i, to, ColourClass::AttributeValue);
        m_i = to;
        if (found)
            m_st.html = Html::Tag;
    }

    void comment(ColourClass colour)
    {
        bool found = false;
        const qsizetype to = runTo(u"-->", found);
        mark(m_i, to, colour);
        m_i = to;
        if (found)
            m_st.html = Html::Text;
    }

    void declaration()
    {
        bool found = false;
        const qsizetype to = runTo(u">", found);
        mark(m_i, to, ColourClass::Doctype);
        m_i = to;
        if (found)
            m_st.html = Html::Text;
    }

    // The end of an embedded style sheet or script is its end tag, wherever it comes.
    bool atEndTag(QStringView tagName) const
    {
        return m_html && at(u"</") && m_s.sliced(m_i + 2).startsWith(tagName, Qt::CaseInsensitive);
    }

    qsizetype stopFor(qsizetype candidate, QStringView endTag) const
    {
        if (!m_html)
            return candidate;
        // Trims a run's end back to the first end tag or "<%" before it. Example, in a script: for
        // "a</script> with its opening quote at m_i, the unclosed string's candidate is the line's
        // end. The end tag lies two characters on, so only the quote and "a" are a String.
        const qsizetype end = m_s.sliced(m_i, candidate - m_i).indexOf(endTag, 0, Qt::CaseInsensitive);
        const qsizetype asp = m_s.sliced(m_i, candidate - m_i).indexOf(u"<%");
        qsizetype stop = candidate;
        if (end >= 0)
            stop = std::min(stop, m_i + end);
        if (asp >= 0)
            stop = std::min(stop, m_i + asp);
        return stop;
    }

    void blockComment(bool &inComment, QStringView endTag)
    {
        const qsizetype close = m_s.indexOf(u"*/", m_i);
        const qsizetype candidate = close < 0 ? size() : close + 2;
        const qsizetype to = stopFor(candidate, endTag);
        // The only thing stopFor can stop at right away is the end tag, since run() handles "<%"
        // first. The tag then ends the element even inside a comment, and clearing the flag lets
        // the next pass read it.
        if (to == m_i) {
            // The end tag closes the element, comment or not.
            inComment = false;
            return;
        }
        mark(m_i, to, ColourClass::Comment);
        if (to == candidate && close >= 0)
            inComment = false;
        m_i = to;
    }

    void quotedString(QChar quote, QStringView endTag)
    {
        qsizetype k = m_i + 1;
        while (k < size() && m_s[k] != quote) {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string.
            if (m_s[k] == u'\\')
                ++k;
            ++k;
        }
        const qsizetype candidate = std::min(size(), k + 1);
        // At least the opening quote is consumed, so the loop moves on even when stopFor cuts back
        // to m_i.
        const qsizetype to = std::max(m_i + 1, stopFor(candidate, endTag));
        mark(m_i, to, ColourClass::String);
        m_i = to;
    }

    void styleText()
    {
        if (m_st.cssComment) {
            blockComment(m_st.cssComment, u"</style");
            return;
        }
        // The order matters: an open comment is read before the end tag, and the end tag before
        // any CSS rule, so "</style" ends the sheet wherever it comes.
        if (atEndTag(u"style")) {
            tagStart();
            return;
        }
        if (at(u"/*")) {
            mark(m_i, m_i + 2, ColourClass::Comment);
            m_i += 2;
            m_st.cssComment = true;
            return;
        }
        const QChar c = m_s[m_i];
        if (c.isSpace()) {
            ++m_i;
            return;
        }
        switch (m_st.css) {
        case Css::Selector:
            if (c == u'@') {
                const qsizetype from = m_i++;
                while (m_i < size() && isNameChar(m_s[m_i]))
                    ++m_i;
                const QStringView name = m_s.sliced(from + 1, m_i - from - 1);
                // Only @media, @supports and @document hold whole rules; their "{" goes back to
                // selectors. Any other at-rule's "{" opens a block of declarations, as @font-face
                // needs, and one ending in ";" such as @import returns to selectors.
                m_st.atRuleHoldsRules = name.compare(u"media", Qt::CaseInsensitive) == 0
                    || name.compare(u"supports", Qt::CaseInsensitive) == 0
                    || name.compare(u"document", Qt::CaseInsensitive) == 0;
                mark(from, m_i, ColourClass::AtRule);
                m_st.css = Css::AtRule;
            } else if (c == u'{') {
                ++m_i;
                m_st.css = Css::Block;
            } else if (c == u'}') {
                // A "}" met among selectors, such as the one closing an @media, is consumed
                // without changing state.
                ++m_i;
            } else {
                cssRun(ColourClass::Selector, u"{}");
            }
            break;
        case Css::AtRule:
            if (c == u';') {
                ++m_i;
                m_st.css = Css::Selector;
            } else if (c == u'{') {
                ++m_i;
                m_st.css = m_st.atRuleHoldsRules ? Css::Selector : Css::Block;
            } else if (c == u'"' || c == u'\'') {
                quotedString(c, u"</style");
            } else {
                cssRun(ColourClass::Value, u";{\"'");
            }
            break;
        case Css::Block:
            if (c == u'}') {
                ++m_i;
                m_st.css = Css::Selector;
            } else if (c == u':') {
                ++m_i;
                m_st.css = Css::Value;
            } else if (isPropertyChar(c)) {
                const qsizetype from = m_i;
                while (m_i < size() && isPropertyChar(m_s[m_i]))
                    ++m_i;
                mark(from, m_i, ColourClass::Property);
            } else {
                ++m_i;
            }
            break;
        case Css::Value:
            if (c == u';') {
                ++m_i;
                m_st.css = Css::Block;
            } else if (c == u'}') {
                ++m_i;
                m_st.css = Css::Selector;
            } else if (c == u'"' || c == u'\'') {
                quotedString(c, u"</style");
            } else {
                cssRun(ColourClass::Value, u";}\"'");
            }
            break;
        }
    }

    // A run of one class up to one of the stop characters, a comment, an ASP block or the end tag.
    void cssRun(ColourClass colour, QStringView stops)
    {
        const qsizetype from = m_i;
        while (m_i < size()) {
            const QChar c = m_s[m_i];
            if (stops.contains(c) || at(u"/*") || (m_html && (at(u"<%") || atEndTag(u"style"))))
                break;
            ++m_i;
        }
        // A run that would be empty still moves one character on, so the loop cannot stand still.
        if (m_i == from) {
            ++m_i;
            return;
        }
        qsizetype to = m_i;
        // Blanks before the stop character are not coloured.
        while (to > from && m_s[to - 1].isSpace())
            --to;
        mark(from, to, colour);
    }

    void scriptText()
    {
        if (m_st.jsComment) {
            blockComment(m_st.jsComment, u"</script");
            return;
        }
        if (atEndTag(u"script")) {
            tagStart();
            return;
        }
        const QChar c = m_s[m_i];
        // A line comment ends at the line's end, or at an end tag or ASP block before that. It
        // sets no state, so the next line is code again.
        if (at(u"//")) {
            const qsizetype to = stopFor(size(), u"</script");
            mark(m_i, to, ColourClass::Comment);
            m_i = to;
        } else if (at(u"/*")) {
            mark(m_i, m_i + 2, ColourClass::Comment);
            m_i += 2;
            m_st.jsComment = true;
        } else if (c == u'"' || c == u'\'' || c == u'`') {
            quotedString(c, u"</script");
        } else if (c.isDigit()) {
            const qsizetype from = m_i;
            while (m_i < size() && (m_s[m_i].isLetterOrNumber() || m_s[m_i] == u'.'))
                ++m_i;
            mark(from, m_i, ColourClass::Number);
        } else if (isWordChar(c)) {
            const qsizetype from = m_i;
            while (m_i < size() && isWordChar(m_s[m_i]))
                ++m_i;
            // JavaScript keywords are matched with their case as written.
            if (m_spans && isKeyword(m_s.sliced(from, m_i - from), jsKeywords, false))
                mark(from, m_i, ColourClass::Keyword);
        } else {
            ++m_i;
        }
    }
};

} // namespace

MarkupLanguage languageForFileName(const QString &fileName)
{
    // Only a ".css" suffix, in any case, means a style sheet. Every other name, including one
    // without a suffix, is read as HTML with ASP.
    return QFileInfo(fileName).suffix().compare(u"css", Qt::CaseInsensitive) == 0
        ? MarkupLanguage::StyleSheet
        : MarkupLanguage::HtmlWithAsp;
}

int initialColourState(MarkupLanguage language)
{
    State state;
    // A style sheet starts inside style content, so its first line is read as CSS selectors.
    if (language == MarkupLanguage::StyleSheet)
        state.content = Content::Style;
    return state.packed();
}

int colourLine(MarkupLanguage language, QStringView line, int state,
               std::vector<ColourSpan> *spans)
{
    return LineColourer(language, line, State::unpacked(state), spans).run().packed();
}

bool isInStyleOrScript(int state)
{
    const State s = State::unpacked(state);
    // True only between tags inside a style sheet or script, outside an ASP block. It is true for
    // a bare style sheet's initial state of 16.
    return s.html == Html::Text && !s.asp && s.content != Content::Markup;
}
