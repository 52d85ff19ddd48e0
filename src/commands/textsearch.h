#pragma once

#include <QList>
#include <QStringView>

// Finding a plain piece of text in the page's text. Positions are indexes into the text, which are
// the editor's cursor positions when the text is the editor's whole text. A match never splits a
// character: it neither starts nor ends between the halves of a surrogate pair, so a byte escape
// of the page codec matches only a byte escape.
struct SearchOptions {
    bool matchCase = false;
    // The match is neither preceded nor followed by a letter, a digit or '_'.
    bool wholeWord = false;
};

// Whether a match starts exactly at at.
bool isMatchAt(QStringView text, QStringView needle, qsizetype at, SearchOptions options);
// The first match starting at or after from; -1 when there is none.
qsizetype findNextMatch(QStringView text, QStringView needle, qsizetype from, SearchOptions options);
// The last match starting before before; -1 when there is none.
qsizetype findPreviousMatch(QStringView text, QStringView needle, qsizetype before,
                            SearchOptions options);

// Counting a large text a slice at a time: the matches that start in [from, until), each taken
// after the end of the one before. The next slice starts at resumeAt, which may lie past until
// when a match runs over the slice's end.
struct CountedSlice {
    qsizetype matches = 0;
    qsizetype resumeAt = 0;
};
CountedSlice countMatches(QStringView text, QStringView needle, qsizetype from, qsizetype until,
                          SearchOptions options);

// The start of every match, in order, none overlapping the one before: what replace all replaces.
QList<qsizetype> allMatches(QStringView text, QStringView needle, SearchOptions options);
