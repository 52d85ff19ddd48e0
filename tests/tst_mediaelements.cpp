/*
 * Checks the markup pieces that imagePieces, flashPieces, mediaPieces and backgroundMusicPieces
 * build from their field records, and that the three Flash addresses are well-formed. Each _data
 * slot fills a table of input fields and expected pieces, and the slot of the same name fetches
 * one row at a time and compares. The expected rows show that field values go into the markup as
 * given: quotes inside a value, a typed align or a non-numeric loop count are neither escaped nor
 * checked.
 */
#include "dialogs/mediaelements.h"
#include "producttexts.h"

#include <QTest>
#include <QUrl>

// QTest columns hold their values in QVariant, so each field record used as a column type must be
// a declared metatype.
Q_DECLARE_METATYPE(ImageFields)
Q_DECLARE_METATYPE(MediaFields)
Q_DECLARE_METATYPE(BackgroundMusicFields)

class TestMediaElements : public QObject
{
    Q_OBJECT

private slots:
    void image_data();
    void image();
    void flash_data();
    void flash();
    void flashAddressesAreWellFormed();
    void media_data();
    void media();
    void backgroundMusic_data();
    void backgroundMusic();
};

void TestMediaElements::image_data()
{
    QTest::addColumn<ImageFields>("fields");
    QTest::addColumn<QStringList>("pieces");
    // The image map's area line is the same in every row; no field changes it.
    const QString area = u"<area shape=\"rect\" coords=\"0,0,16,16\" href=\"#\">\r\n"_qs;
    // With every field empty, the attributes still appear, with empty values, and usemap and the
    // map name fall back to a bare "#" and "name=".
    QTest::newRow("all empty") << ImageFields{}
        << QStringList{u"<img src=\"\" width=\"\" height=\"\" align=\"\" border=\"\" alt=\"\" usemap=#>\r\n"_qs,
                       u"<map name=>\r\n"_qs, area, u"</map>"_qs};
    // The map name field is used twice: after "#" in usemap and as the name of the map element.
    QTest::newRow("filled")
        << ImageFields{u"images\\logo.gif"_qs, u"88"_qs, u"31"_qs, u"middle"_qs, u"0"_qs, u"标志"_qs, u"m1"_qs}
        << QStringList{u"<img src=\"images\\logo.gif\" width=\"88\" height=\"31\" align=\"middle\" border=\"0\" alt=\"标志\" usemap=#m1>\r\n"_qs,
                       u"<map name=m1>\r\n"_qs, area, u"</map>"_qs};
    // Align keeps the case it was typed in, and the quotes inside alt are written unchanged, so
    // the attribute value ends early in the markup.
    QTest::newRow("typed align, quote in alt")
        << ImageFields{{}, {}, {}, u"Left"_qs, {}, u"a \"b\""_qs, {}}
        << QStringList{u"<img src=\"\" width=\"\" height=\"\" align=\"Left\" border=\"\" alt=\"a \"b\"\" usemap=#>\r\n"_qs,
                       u"<map name=>\r\n"_qs, area, u"</map>"_qs};
}

void TestMediaElements::image()
{
    QFETCH(ImageFields, fields);
    QFETCH(QStringList, pieces);
    QCOMPARE(imagePieces(fields), pieces);
}

void TestMediaElements::flash_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("pieces");
    // The expected pieces come from flashElementPieces with the same path, so every row asserts
    // that flashPieces and flashElementPieces agree for that path.
    QTest::newRow("empty path") << QString() << flashElementPieces(QString());
    QTest::newRow("Windows path") << u"D:\\flash\\相册.swf"_qs << flashElementPieces(u"D:\\flash\\相册.swf"_qs);
    QTest::newRow("quote") << u"a\"b.swf"_qs << flashElementPieces(u"a\"b.swf"_qs);
}

void TestMediaElements::flash()
{
    QFETCH(QString, path);
    QFETCH(QStringList, pieces);
    QCOMPARE(flashPieces(path), pieces);
}

void TestMediaElements::flashAddressesAreWellFormed()
{
    // Each of the three addresses must parse in strict mode, have a host and use the http scheme;
    // a failing address is printed with the message.
    for (const char16_t *address : {flashCodebaseUrl, flashPluginsPageUrl, flashImageLinkUrl}) {
        const QUrl url(QString::fromUtf16(address), QUrl::StrictMode);
        QVERIFY2(url.isValid() && !url.host().isEmpty(), qPrintable(url.toString()));
        QCOMPARE(url.scheme(), u"http"_qs);
    }
    // The codebase address must also end with the version fragment the plugin download expects.
    QVERIFY(QStringView(flashCodebaseUrl).endsWith(u"#version=7,0,0,0"));
}

void TestMediaElements::media_data()
{
    QTest::addColumn<MediaFields>("fields");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("empty") << MediaFields{}
        << QStringList{u"<embed src=\"\" width= height=></embed>"_qs};
    // The source is quoted, but width and height are written without quotes.
    QTest::newRow("sizes unquoted") << MediaFields{u"v\\clip.wmv"_qs, u"100"_qs, u"200"_qs}
        << QStringList{u"<embed src=\"v\\clip.wmv\" width=100 height=200></embed>"_qs};
}

void TestMediaElements::media()
{
    QFETCH(MediaFields, fields);
    QFETCH(QStringList, pieces);
    QCOMPARE(mediaPieces(fields), pieces);
}

void TestMediaElements::backgroundMusic_data()
{
    QTest::addColumn<BackgroundMusicFields>("fields");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("empty count") << BackgroundMusicFields{u"a.mid"_qs, {}}
        << QStringList{u"<bgsound src=\"a.mid\" loop=>"_qs};
    QTest::newRow("loop forever") << BackgroundMusicFields{u"音乐\\a.mid"_qs, u"-1"_qs}
        << QStringList{u"<bgsound src=\"音乐\\a.mid\" loop=-1>"_qs};
    // The loop count is taken verbatim, so a ">" in it ends up in the tag.
    QTest::newRow("not a number") << BackgroundMusicFields{{}, u"two>"_qs}
        << QStringList{u"<bgsound src=\"\" loop=two>>"_qs};
}

void TestMediaElements::backgroundMusic()
{
    QFETCH(BackgroundMusicFields, fields);
    QFETCH(QStringList, pieces);
    QCOMPARE(backgroundMusicPieces(fields), pieces);
}

QTEST_GUILESS_MAIN(TestMediaElements)
#include "tst_mediaelements.moc"
