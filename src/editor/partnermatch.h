#pragma once

#include <QStringView>

#include <optional>

// Finding the partner of a tag or a bracket in a piece of a page. Pure: the caller hands over a
// bounded stretch of text around the caret, so a search never reads more than that.

struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const TextRange &) const = default;
};

struct MatchedPair {
    TextRange here;    // the name (or bracket) at the caret
    TextRange partner; // its partner's name (or bracket)
    bool operator==(const MatchedPair &) const = default;
};

// With the caret in the name of a start or end tag: the partner tag's name, nesting counted,
// void elements, self-closing tags, comments and ASP blocks skipped. Nothing for a tag without
// a partner in the text.
std::optional<MatchedPair> matchTag(QStringView text, qsizetype caret);

// With the caret before or after one of ( ) [ ] { }: its partner, nesting counted.
std::optional<MatchedPair> matchBracket(QStringView text, qsizetype caret);
