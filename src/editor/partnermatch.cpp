/*
 * Finds the partner of the tag name or bracket at the caret by scanning only the given text.
 * matchTag finds the name around the caret with tagAt, drops void and self-closing start tags
 * using isVoid, tagEnd and selfClosing, then walks forward with partnerAfter or backward with
 * partnerBefore. Both walks count nesting of same-named tags and jump over "<!-- -->" and "<% %>"
 * blocks. matchBracket walks one way from a bracket, counting that bracket against its partner.
 */
#include "editor/partnermatch.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// Compared case-insensitively by isVoid; a start tag with one of these names gets no partner.
constexpr std::u16string_view voidElements[] = {
    u"area", u"base", u"br", u"col", u"embed", u"hr", u"img", u"input", u"keygen", u"link",
    u"meta", u"param", u"source", u"track", u"wbr"};

bool isNameChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || c == u'-' || c == u':' || c == u'_';
}

bool isVoid(QStringView name)
{
    return std::any_of(std::begin(voidElements), std::end(voidElements),
                       [name](std::u16string_view v) {
                           return name.compare(QStringView(v.data(), qsizetype(v.size())),
                                               Qt::CaseInsensitive) == 0;
                       });
}

struct TagAt {
    bool endTag = false;
    TextRange name;
};

// The tag whose '<' is at `at`, if a name follows it.
std::optional<TagAt> tagAt(QStringView text, qsizetype at)
{
    if (at >= text.size() || text[at] != u'<')
        return std::nullopt;
    TagAt tag;
    qsizetype k = at + 1;
    if (k < text.size() && text[k] == u'/') {
        tag.endTag = true;
        ++k;
    }
    const qsizetype start = k;
    while (k < text.size() && isNameChar(text[k]))
        ++k;
    // A name must begin with a letter, so "<1" or "</ " is not taken as a tag.
    if (k == start || !text[start].isLetter())
        return std::nullopt;
    tag.name = {start, k - start};
    return tag;
}

// The index after the '>' that closes the tag starting at `at`, quotes respected; -1 without one.
qsizetype tagEnd(QStringView text, qsizetype at)
{
    QChar quote;
    for (qsizetype k = at; k < text.size(); ++k) {
        const QChar c = text[k];
        // Inside quotes a '>' belongs to the attribute value: in <a title="x>y"> the tag ends
        // after the last '>'.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return k + 1;
        }
    }
    return -1;
}

// end is the index after '>', so end - 2 is the character before it: "<br/>" gives end 5, and
// text[3] is '/'.
bool selfClosing(QStringView text, qsizetype end)
{
    return end >= 2 && text[end - 2] == u'/';
}

bool sameName(QStringView text, TextRange a, TextRange b)
{
    return text.sliced(a.start, a.length).compare(text.sliced(b.start, b.length), Qt::CaseInsensitive)
        == 0;
}

std::optional<TextRange> partnerAfter(QStringView text, TextRange name, qsizetype from)
{
    // depth 1 stands for the tag being matched. Same-named start tags that are not self-closing
    // raise it, end tags lower it, and the end tag that brings it to 0 is the partner.
    int depth = 1;
    qsizetype k = from;
    while (k < text.size()) {
        // A comment or ASP block with no closing mark hides the rest of the text, so the search
        // gives up.
        if (text.sliced(k).startsWith(u"<!--")) {
            const qsizetype close = text.indexOf(u"-->", k + 4);
            if (close < 0)
                return std::nullopt;
            k = close + 3;
            continue;
        }
        if (text.sliced(k).startsWith(u"<%")) {
            const qsizetype close = text.indexOf(u"%>", k + 2);
            if (close < 0)
                return std::nullopt;
            k = close + 2;
            continue;
        }
        const auto tag = tagAt(text, k);
        if (tag && sameName(text, tag->name, name)) {
            if (tag->endTag) {
                if (--depth == 0)
                    return tag->name;
            } else {
                const qsizetype end = tagEnd(text, k);
                // A same-named start tag with no '>' ends the search without a partner.
                if (end < 0)
                    return std::nullopt;
                if (!selfClosing(text, end))
                    ++depth;
            }
        }
        // Starting at k + 1 keeps the current '<' from being found again.
        const qsizetype next = text.indexOf(u'<', k + 1);
        if (next < 0)
            return std::nullopt;
        k = next;
    }
    return std::nullopt;
}

// Walks back one character at a time, so comments and ASP blocks are found by their closing "-->"
// or "%>" and skipped to their opener. Here a start tag without '>' is simply not counted.
std::optional<TextRange> partnerBefore(QStringView text, TextRange name, qsizetype before)
{
    int depth = 1;
    qsizetype k = before - 1;
    while (k >= 0) {
        const QChar c = text[k];
        if (c == u'>' && k >= 2 && text.sliced(k - 2, 3) == u"-->") {
            const qsizetype open = text.lastIndexOf(u"<!--", k - 2);
            if (open < 0)
                return std::nullopt;
            k = open - 1;
            continue;
        }
        if (c == u'>' && k >= 1 && text[k - 1] == u'%') {
            const qsizetype open = text.lastIndexOf(u"<%", k - 1);
            if (open < 0)
                return std::nullopt;
            k = open - 1;
            continue;
        }
        if (c == u'<') {
            const auto tag = tagAt(text, k);
            if (tag && sameName(text, tag->name, name)) {
                if (tag->endTag) {
                    ++depth;
                } else {
                    const qsizetype end = tagEnd(text, k);
                    if (end >= 0 && !selfClosing(text, end) && --depth == 0)
                        return tag->name;
                }
            }
        }
        --k;
    }
    return std::nullopt;
}

} // namespace

std::optional<MatchedPair> matchTag(QStringView text, qsizetype caret)
{
    if (caret < 0 || caret > text.size())
        return std::nullopt;
    // Backs up over name characters to the start of the word holding the caret, which may sit just
    // after the name.
    qsizetype start = caret;
    while (start > 0 && isNameChar(text[start - 1]))
        --start;
    // Before the name comes '<', or "</" for an end tag: in "</div>" with the caret at 3, start is
    // 2 and lessThan ends at 0.
    qsizetype lessThan = start - 1;
    if (lessThan >= 0 && text[lessThan] == u'/')
        --lessThan;
    if (lessThan < 0)
        return std::nullopt;
    const auto tag = tagAt(text, lessThan);
    if (!tag || caret > tag->name.start + tag->name.length)
        return std::nullopt;
    const QStringView name = text.sliced(tag->name.start, tag->name.length);
    std::optional<TextRange> partner;
    if (tag->endTag) {
        partner = partnerBefore(text, tag->name, lessThan);
    } else {
        if (isVoid(name))
            return std::nullopt;
        const qsizetype end = tagEnd(text, lessThan);
        if (end < 0 || selfClosing(text, end))
            return std::nullopt;
        // The search begins after the start tag's '>', so its own attributes are not scanned.
        partner = partnerAfter(text, tag->name, end);
    }
    if (!partner)
        return std::nullopt;
    return MatchedPair{tag->name, *partner};
}

std::optional<MatchedPair> matchBracket(QStringView text, qsizetype caret)
{
    static constexpr QStringView opening = u"([{";
    static constexpr QStringView closing = u")]}";
    // The character after the caret is tried first: in "()()" with the caret at 2, the '(' at 2
    // wins over the ')' at 1.
    for (const qsizetype at : {caret, caret - 1}) {
        if (at < 0 || at >= text.size())
            continue;
        const QChar c = text[at];
        const qsizetype open = opening.indexOf(c);
        const qsizetype close = closing.indexOf(c);
        if (open < 0 && close < 0)
            continue;
        const QChar self = c;
        const QChar other = open >= 0 ? closing[open] : opening[close];
        // Opening brackets search forward and closing ones backward. The bracket itself counts
        // first, so in "(a(b))" from 0 depth goes 1, 2, 1, 0 and the partner is at 5.
        const qsizetype step = open >= 0 ? 1 : -1;
        int depth = 0;
        for (qsizetype k = at; k >= 0 && k < text.size(); k += step) {
            if (text[k] == self) {
                ++depth;
            } else if (text[k] == other && --depth == 0) {
                return MatchedPair{{at, 1}, {k, 1}};
            }
        }
        // Once a bracket is found, the other side of the caret is not tried, even if this one has
        // no partner.
        return std::nullopt;
    }
    return std::nullopt;
}
