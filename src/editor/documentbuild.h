#pragma once

#include <QString>

#include <functional>

class QFont;
class QTextDocument;

// Building a page's document away from the window: each is called on a thread where the
// document, made there, has no other user.

// Puts text, its lines broken by CR LF, a lone CR or a lone LF, into a document as the
// editor holds it (long lines in pieces), with no undo history. It goes in a slice of lines at a time; after each,
// goOn(characters in, characters in all) may stop it, which leaves the document part filled and
// returns false. Every page built away from the window is built here.
bool fillDocument(QTextDocument &document, const QString &text,
                  const std::function<bool(qsizetype, qsizetype)> &goOn);

// Gives a filled document the font, the plain-text layout and the layout object of each line that
// the editor would otherwise make when it is shown: it then only clears them.
void prepareForShowing(QTextDocument &document, const QFont &font);
