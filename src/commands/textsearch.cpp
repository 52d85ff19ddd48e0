#include "commands/textsearch.h"

#include <algorithm>

namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

bool standsAlone(QStringView text, qsizetype start, qsizetype length)
{
    const qsizetype end = start + length;
    return (start == 0 || !isWordCharacter(text[start - 1]))
        && (end == text.size() || !isWordCharacter(text[end]));
}

// Whether the text holds a whole character on each side of position at: not between the two
// halves of a surrogate pair. The page codec's byte escapes are lone low surrogates, so without
// this an escape would also match the low half of a character such as 𠂩 (D840 DCA9).
bool isCharacterBoundary(QStringView text, qsizetype at)
{
    return at == 0 || at == text.size() || !text[at - 1].isHighSurrogate() || !text[at].isLowSurrogate();
}

// A match found by plain comparison counts when it splits no character and, for whole words,
// stands alone.
bool counts(QStringView text, qsizetype start, qsizetype length, SearchOptions options)
{
    return isCharacterBoundary(text, start) && isCharacterBoundary(text, start + length)
        && (!options.wholeWord || standsAlone(text, start, length));
}

Qt::CaseSensitivity sensitivity(SearchOptions options)
{
    return options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// Looks only at matches starting before until, so a slice never reads the rest of the text.
qsizetype findNextBefore(QStringView text, QStringView needle, qsizetype from, qsizetype until,
                         SearchOptions options)
{
    if (needle.isEmpty() || from < 0)
        return -1;
    const QStringView window = text.first(std::min(text.size(), until + needle.size() - 1));
    for (qsizetype at = from; at < until;) {
        const qsizetype found = window.indexOf(needle, at, sensitivity(options));
        if (found < 0)
            return -1;
        if (counts(text, found, needle.size(), options))
            return found;
        at = found + 1;
    }
    return -1;
}

} // namespace

bool isMatchAt(QStringView text, QStringView needle, qsizetype at, SearchOptions options)
{
    return !needle.isEmpty() && at >= 0 && at + needle.size() <= text.size()
        && text.sliced(at, needle.size()).compare(needle, sensitivity(options)) == 0
        && counts(text, at, needle.size(), options);
}

qsizetype findNextMatch(QStringView text, QStringView needle, qsizetype from, SearchOptions options)
{
    return findNextBefore(text, needle, from, text.size(), options);
}

qsizetype findPreviousMatch(QStringView text, QStringView needle, qsizetype before,
                            SearchOptions options)
{
    if (needle.isEmpty())
        return -1;
    for (qsizetype at = std::min(before, text.size()) - 1; at >= 0;) {
        const qsizetype found = text.lastIndexOf(needle, at, sensitivity(options));
        if (found < 0)
            return -1;
        if (counts(text, found, needle.size(), options))
            return found;
        at = found - 1;
    }
    return -1;
}

CountedSlice countMatches(QStringView text, QStringView needle, qsizetype from, qsizetype until,
                          SearchOptions options)
{
    CountedSlice slice{0, std::max(from, until)};
    for (qsizetype found = findNextBefore(text, needle, from, until, options); found >= 0;
         found = findNextBefore(text, needle, found + needle.size(), until, options)) {
        ++slice.matches;
        slice.resumeAt = std::max(until, found + needle.size());
    }
    return slice;
}

QList<qsizetype> allMatches(QStringView text, QStringView needle, SearchOptions options)
{
    QList<qsizetype> starts;
    for (qsizetype found = findNextMatch(text, needle, 0, options); found >= 0;
         found = findNextMatch(text, needle, found + needle.size(), options))
        starts.append(found);
    return starts;
}
