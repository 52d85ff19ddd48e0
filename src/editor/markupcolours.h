#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// What the view colours in a page, one line at a time. Pure: no widgets, no document.

enum class MarkupLanguage { HtmlWithAsp, StyleSheet };

// ".css" is a style sheet; every other name, ".asp", ".htm" and ".html" among them, is HTML with ASP.
MarkupLanguage languageForFileName(const QString &fileName);

enum class ColourClass {
    Plain,
    TagName,
    AttributeName,
    AttributeValue,
    Comment,
    Entity,
    Doctype,
    Include,
    Selector,
    Property,
    Value,
    AtRule,
    Keyword,
    String,
    Number,
    AspDelimiter,
};
constexpr int colourClassCount = int(ColourClass::AspDelimiter) + 1;

struct ColourSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    ColourClass colour = ColourClass::Plain;
};

// The state at the start of a page in the given language; states are small non-negative numbers.
int initialColourState(MarkupLanguage language);

// Colours one line (without its line break) that starts in the given state and returns the state
// at its end. With spans null only the end state is worked out, which is cheaper. The spans leave
// out plain text and come in order without overlapping.
int colourLine(MarkupLanguage language, QStringView line, int state,
               std::vector<ColourSpan> *spans);

// Whether a state is inside a style sheet or a script, where brackets pair up.
bool isInStyleOrScript(int state);
