#pragma once

class QFont;
class QTextDocument;

// Gives a document built away from the window, on a thread where it has no other user, the font,
// the plain-text layout and the layout object of each line that the editor would otherwise make
// when it is shown: it then only clears them. The text goes in first (LongLines::setText).
void prepareForShowing(QTextDocument &document, const QFont &font);
