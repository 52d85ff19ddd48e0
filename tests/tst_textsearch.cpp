/*
 * Tests the text search functions (findNextMatch, findPreviousMatch, isMatchAt, allMatches and
 * countMatches) with data-driven rows. Each _data slot builds rows of text, needle, position and
 * SearchOptions, and its paired slot fetches one row and compares the function's result with the
 * expected index, flag or count. Counting is checked slice by slice against a single pass, so a
 * slice border can neither lose nor double a match. Surrogate pairs and PageCodec byte escapes are
 * checked so that no match starts or ends inside a character. The last test round-trips a page
 * through PageCodec for each listed encoding and replaces the escape match in place.
 */
#include "commands/textsearch.h"
#include "document/pagecodec.h"

#include <QTest>

// Registers SearchOptions with the meta-type system so QTest::addColumn and QFETCH can carry it as
// a data column.
Q_DECLARE_METATYPE(SearchOptions)

class TestTextSearch : public QObject
{
    Q_OBJECT

private slots:
    void findNext_data();
    void findNext();
    void findPrevious_data();
    void findPrevious();
    void isMatchAt_data();
    void isMatchAt();
    void countingInSlicesAgreesWithOnePass_data();
    void countingInSlicesAgreesWithOnePass();
    void matchesNeverSplitACharacter_data();
    void matchesNeverSplitACharacter();
    void replacingAnEscapeKeepsCharactersBesideIt_data();
    void replacingAnEscapeKeepsCharactersBesideIt();
};

namespace {

// Judging by the rows, the first field turns on exact case matching and the second restricts
// matches to whole words; anyCase sets neither.
constexpr SearchOptions anyCase{false, false};
constexpr SearchOptions exactCase{true, false};
constexpr SearchOptions wholeWords{false, true};

} // namespace

// Each row gives the index of the first match that starts at or after from, or -1 if there is
// none. For example, in "after from" a from of 1 skips the <p> at 0 and finds the one at 8.
void TestTextSearch::findNext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("from");
    QTest::addColumn<SearchOptions>("options");
    QTest::addColumn<int>("found");
    QTest::newRow("first") << u"<p>a</p><p>b</p>"_qs << u"<p>"_qs << 0 << anyCase << 0;
    QTest::newRow("at from") << u"<p>a</p><p>b</p>"_qs << u"<p>"_qs << 8 << anyCase << 8;
    QTest::newRow("after from") << u"<p>a</p><p>b</p>"_qs << u"<p>"_qs << 1 << anyCase << 8;
    QTest::newRow("none after from") << u"<p>a</p><p>b</p>"_qs << u"<p>"_qs << 9 << anyCase << -1;
    // In "<html><HEAD>" the six characters of <html> and the next < come first, so HEAD starts at
    // 7. The exact-case row skips it and finds the lower-case head at 13.
    QTest::newRow("any case") << u"<html><HEAD>"_qs << u"head"_qs << 0 << anyCase << 7;
    QTest::newRow("exact case") << u"<html><HEAD><head>"_qs << u"head"_qs << 0 << exactCase << 13;
    // Indexes count UTF-16 units; each of these characters is one unit, so the needle starts at 2.
    QTest::newRow("chinese any case") << u"网页开发系统"_qs << u"开发"_qs << 0 << anyCase << 2;
    // Underscores, letters and digits join a word, so item_count at 0 and items at 11 are skipped
    // and the match is the lone item at 17. Tags, commas, spaces and line breaks end a word.
    QTest::newRow("whole word skips parts")
        << u"item_count items item"_qs << u"item"_qs << 0 << wholeWords << 17;
    QTest::newRow("whole word at the start") << u"item, items"_qs << u"item"_qs << 0 << wholeWords << 0;
    QTest::newRow("whole word between tags") << u"<b>item</b>"_qs << u"item"_qs << 0 << wholeWords << 3;
    QTest::newRow("whole word digits join") << u"h1 h"_qs << u"h"_qs << 0 << wholeWords << 3;
    QTest::newRow("whole word never") << u"items"_qs << u"item"_qs << 0 << wholeWords << -1;
    QTest::newRow("line breaks part words") << u"a\nitem\nb"_qs << u"item"_qs << 0 << wholeWords << 2;
    // An empty needle, a needle longer than the text and a from past the end all give -1, not an
    // exception or index 0.
    QTest::newRow("empty needle") << u"abc"_qs << QString() << 0 << anyCase << -1;
    QTest::newRow("needle longer than text") << u"ab"_qs << u"abc"_qs << 0 << anyCase << -1;
    QTest::newRow("from past the end") << u"abc"_qs << u"c"_qs << 5 << anyCase << -1;
}

void TestTextSearch::findNext()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, from);
    QFETCH(SearchOptions, options);
    QFETCH(int, found);
    QCOMPARE(findNextMatch(text, needle, from, options), found);
}

// A match counts if it starts before `before`, even if it runs past it. In "aab" with before 2,
// the match at 1 ends at 3 and is still found, while a match starting exactly at `before` is not
// (row "before the current match").
void TestTextSearch::findPrevious_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("before");
    QTest::addColumn<SearchOptions>("options");
    QTest::addColumn<int>("found");
    QTest::newRow("last") << u"ab ab ab"_qs << u"ab"_qs << 8 << anyCase << 6;
    QTest::newRow("before the current match") << u"ab ab ab"_qs << u"ab"_qs << 6 << anyCase << 3;
    QTest::newRow("starting just before") << u"aab"_qs << u"ab"_qs << 2 << anyCase << 1;
    QTest::newRow("none before") << u"ab ab"_qs << u"ab"_qs << 0 << anyCase << -1;
    QTest::newRow("exact case") << u"Ab ab AB"_qs << u"Ab"_qs << 8 << exactCase << 0;
    // abc and xab only contain ab as part of a word, so the only whole-word match is at 0.
    QTest::newRow("whole word") << u"ab abc xab"_qs << u"ab"_qs << 10 << wholeWords << 0;
    // A before far past the text end acts like the text end rather than failing.
    QTest::newRow("before past the end") << u"ab"_qs << u"ab"_qs << 99 << anyCase << 0;
    QTest::newRow("empty needle") << u"ab"_qs << QString() << 2 << anyCase << -1;
}

void TestTextSearch::findPrevious()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(int, before);
    QFETCH(SearchOptions, options);
    QFETCH(int, found);
    QCOMPARE(findPreviousMatch(text, needle, before, options), found);
}

// The needle is always item (see the slot). Each row asks whether a match begins exactly at `at`;
// a match that would run past the end or a negative position gives false.
void TestTextSearch::isMatchAt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<SearchOptions>("options");
    QTest::addColumn<bool>("matches");
    QTest::newRow("there") << u"x Item y"_qs << 2 << anyCase << true;
    QTest::newRow("case differs") << u"x Item y"_qs << 2 << exactCase << false;
    QTest::newRow("one off") << u"x Item y"_qs << 1 << anyCase << false;
    QTest::newRow("part of a word") << u"x Items"_qs << 2 << wholeWords << false;
    QTest::newRow("runs past the end") << u"x Ite"_qs << 2 << anyCase << false;
    QTest::newRow("before the start") << u"item"_qs << -1 << anyCase << false;
}

void TestTextSearch::isMatchAt()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(SearchOptions, options);
    QFETCH(bool, matches);
    // The leading :: reaches the free function, because this class's slot of the same name would
    // otherwise hide it.
    QCOMPARE(::isMatchAt(text, u"item"_qs, at, options), matches);
}

// Expected counts are for non-overlapping matches. In "aaaaaaa" with "aa", matches fall at 0, 2
// and 4 and the last a is left over. In the whole-word row, matches are at 0, 9 (before the full
// stop) and 12, while ab and a_a do not count.
void TestTextSearch::countingInSlicesAgreesWithOnePass_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<SearchOptions>("options");
    QTest::addColumn<int>("count");
    QTest::newRow("matches on every border") << u"abababababababab"_qs << u"ab"_qs << anyCase << 8;
    QTest::newRow("matches that would overlap") << u"aaaaaaa"_qs << u"aa"_qs << anyCase << 3;
    QTest::newRow("long needle over borders")
        << u"<td></td><td></td><td></td>"_qs << u"</td><td>"_qs << anyCase << 2;
    QTest::newRow("whole words") << u"a ab a_a a. a"_qs << u"a"_qs << wholeWords << 3;
    QTest::newRow("case") << u"Ab aB ab AB"_qs << u"ab"_qs << exactCase << 1;
    QTest::newRow("none") << u"abc"_qs << u"x"_qs << anyCase << 0;
}

// Every slice length gives the same count as one pass, so no slice border loses or doubles a match.
void TestTextSearch::countingInSlicesAgreesWithOnePass()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(SearchOptions, options);
    QFETCH(int, count);
    // Matches must come back in ascending order, each starting at least one needle length after
    // the previous one, so no two overlap.
    const QList<qsizetype> starts = allMatches(text, needle, options);
    QCOMPARE(starts.size(), count);
    for (qsizetype i = 1; i < starts.size(); ++i)
        QVERIFY(starts[i] >= starts[i - 1] + needle.size());
    for (qsizetype sliceLength = 1; sliceLength <= text.size(); ++sliceLength) {
        qsizetype counted = 0;
        // The slice end at + sliceLength may run past the text size on the last slice;
        // countMatches is expected to accept that.
        for (qsizetype at = 0; at < text.size();) {
            const CountedSlice slice = countMatches(text, needle, at, at + sliceLength, options);
            // resumeAt must move forward, or this loop would never end; the next slice starts
            // where the last one left off rather than at its nominal end.
            QVERIFY(slice.resumeAt > at);
            counted += slice.matches;
            at = slice.resumeAt;
        }
        QVERIFY2(counted == count, qPrintable(u"slices of %1"_qs.arg(sliceLength)));
    }
}

// Each row lists the expected match starts. The escape is a lone low half, so it matches only
// where it stands alone, never as the second half of a pair.
void TestTextSearch::matchesNeverSplitACharacter_data()
{
    // 𠂩 is D840 DCA9: its low half is also the escape of the byte A9.
    const QString escape(QChar(PageCodec::byteEscape(0xA9)));
    // A lone high half. As a needle, or at a needle's end, it must never match the first half of a
    // pair in the text.
    const QString high(QChar(0xD840));
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QList<qsizetype>>("matches");
    // The text holds the pair at 0–1, the lone escape at 2 and the pair at 3–4, so only index 2
    // matches, although the same unit also sits at 1 and 4.
    QTest::newRow("escape beside the character") << u"𠂩"_qs + escape + u"𠂩"_qs << escape
                                                 << QList<qsizetype>{2};
    QTest::newRow("escape, no escape in the text") << u"😀𠂩𠂩"_qs << escape << QList<qsizetype>{};
    QTest::newRow("high half") << u"a𠂩"_qs << high << QList<qsizetype>{};
    QTest::newRow("the character itself") << u"𠂩"_qs + escape + u"𠂩"_qs << u"𠂩"_qs
                                          << QList<qsizetype>{0, 3};
    QTest::newRow("ending in a high half") << u"a𠂩a"_qs << u"a"_qs + high << QList<qsizetype>{};
    // Would match at 1 if the pair could be split; it gives no match.
    QTest::newRow("starting with a low half") << u"𠂩a"_qs << escape + u"a"_qs << QList<qsizetype>{};
    // Lone escapes right after a complete pair still match, at 2 and at 3.
    QTest::newRow("escape after a character in any case") << u"😀"_qs + escape + escape << escape
                                                            << QList<qsizetype>{2, 3};
}

// Finding forwards, backwards, counting and checking one match all keep to whole characters.
void TestTextSearch::matchesNeverSplitACharacter()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(QList<qsizetype>, matches);
    // Both case modes are run, so the case-insensitive path must also keep pairs whole.
    for (const SearchOptions options : {anyCase, exactCase}) {
        QCOMPARE(allMatches(text, needle, options), matches);
        QCOMPARE(countMatches(text, needle, 0, text.size(), options).matches, matches.size());
        // Searching backwards from the text end must land on the last listed start, or -1 when the
        // list is empty.
        QCOMPARE(findPreviousMatch(text, needle, text.size(), options), matches.isEmpty() ? -1 : matches.last());
        for (qsizetype at = 0; at < text.size(); ++at)
            QCOMPARE(::isMatchAt(text, needle, at, options), matches.contains(at));
    }
}

void TestTextSearch::replacingAnEscapeKeepsCharactersBesideIt_data()
{
    // In UTF-16 a stray is a whole unit: a low surrogate without its high half, A9 as in 𠂩.
    QTest::addColumn<PageEncoding>("encoding");
    // The stray bytes that decoding turns into escapes; each row supplies them with its encoding.
    QTest::addColumn<QByteArray>("stray");
    for (const PageEncodingName &encoding : pageEncodingNames) {
        // For UTF-16 the stray is the two bytes of the unit DCA9, with DC first in big-endian
        // order and A9 first in little-endian.
        const QByteArray stray = !isUtf16(encoding.encoding) ? QByteArray("\xA9")
            : isUtf16BigEndian(encoding.encoding)           ? QByteArray("\xDC\xA9")
                                                              : QByteArray("\xA9\xDC");
        // newRow takes a const char*, so the encoding's name is passed as Latin-1.
        QTest::newRow(encoding.name.toLatin1().constData()) << encoding.encoding << stray;
    }
}

// A page with one stray between 😀𠂩 and markup: replacing every match of its escapes replaces that
// stray only, and the characters are saved as they were.
void TestTextSearch::replacingAnEscapeKeepsCharactersBesideIt()
{
    QFETCH(PageEncoding, encoding);
    QFETCH(QByteArray, stray);
    QString needle;
    // One escape character per stray byte, so the needle is one character long for byte encodings
    // and two for UTF-16.
    for (const char byte : stray)
        needle += QChar(PageCodec::byteEscape(static_cast<unsigned char>(byte)));
    const QString page = u"<p>😀𠂩"_qs + needle + u"</p>😀𠂩"_qs;
    // The round trip must give back the page exactly, so the stray decodes back to its escapes and
    // both 𠂩 stay whole.
    QString text = PageCodec::decode(PageCodec::encode(page, encoding), encoding);
    QCOMPARE(text, page);
    const QList<qsizetype> starts = allMatches(text, needle, anyCase);
    // Only the needle itself matches, not the low halves inside the 𠂩 that flank it.
    QCOMPARE(starts.size(), 1);
    text.replace(starts.first(), needle.size(), u"x"_qs);
    // Comparing the encoded bytes with those of the clean page shows that only the stray was
    // replaced and the characters beside it were saved unchanged.
    QCOMPARE(PageCodec::encode(text, encoding), PageCodec::encode(u"<p>😀𠂩x</p>😀𠂩"_qs, encoding));
}

// Runs without a GUI application, since these tests create no widgets.
QTEST_GUILESS_MAIN(TestTextSearch)
#include "tst_textsearch.moc"
