/*
 * Checks the static tables behind the editor's toolbar pages, the menu snippets, the site address
 * and the reference lists. Each check reads the tables as plain data and compares them with values
 * written into the test. Per-button rows are matched to buttons through their data tag, which
 * findButton resolves by name across all pages. Whole-table checks pin page order, button counts,
 * name uniqueness, the exact menu command list and each reference list's shape, so a moved or
 * renamed entry fails even when its own row still matches.
 */
#include "producttexts.h"
#include "snippets/referencelists.h"
#include "snippets/snippettables.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <QUrl>

namespace {

// Turns a snippet's UTF-16 pieces into a QStringList in their order so it can be compared with a
// data column; a snippet without pieces gives an empty list, which is what the QStringList{} rows
// of the dialog buttons expect.
QStringList piecesOf(const Snippet &snippet)
{
    QStringList pieces;
    for (const char16_t *piece : snippet.pieces())
        pieces << QString::fromUtf16(piece);
    return pieces;
}

// Result of a search by name: page is the index into toolbarPages() and button points at the entry
// in that page; the defaults, -1 and null, mean no button had the name.
struct FoundButton {
    int page = -1;
    const ToolbarButton *button = nullptr;
};

// Walks the pages in tab order and each page's buttons in order, returning the first exact,
// case-sensitive Latin-1 match; buttonNamesAreUnique is what makes the first match the only one.
FoundButton findButton(const QString &name)
{
    const auto pages = toolbarPages();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        for (const ToolbarButton &button : pages[page].buttons) {
            if (QLatin1StringView(button.name) == name)
                return {int(page), &button};
        }
    }
    // No match: the caller's QVERIFY(found.button) then fails that row rather than dereferencing
    // null.
    return {};
}

} // namespace

// QtTest slots that pin the toolbar, menu and reference tables: each *_data slot feeds rows to the
// slot of the same name without the suffix, and the remaining slots check whole tables at once.
class TestSnippetTables : public QObject
{
    Q_OBJECT

private slots:
    void toolbarPagesInTabOrder();
    void toolbarButton_data();
    void toolbarButton();
    void captionFont_data();
    void captionFont();
    void buttonNamesAreUnique();
    void menuSnippet_data();
    void menuSnippet();
    void menuSnippetsAreExactlyTheMenuCommands();
    void siteUrlIsWellFormed();
    void referenceListDesigns();
    void referenceEntry_data();
    void referenceEntry();
    void referenceEntriesAreSingleLines();
};

// Lists are compared whole, so a reordered tab or a button moved between pages fails here even
// when every button's own row still passes; 10+16+7+9+3 gives 45 buttons, the number of rows in
// toolbarButton_data.
void TestSnippetTables::toolbarPagesInTabOrder()
{
    const QStringList expectedTitles = {u"常用"_qs, u"文本"_qs, u"表单"_qs, u"特殊字符"_qs, u"媒体"_qs};
    const QList<std::size_t> expectedButtonCounts = {10, 16, 7, 9, 3};
    QStringList titles;
    QList<std::size_t> buttonCounts;
    for (const ToolbarPage &page : toolbarPages()) {
        titles << QString::fromUtf16(page.title);
        buttonCounts << page.buttons.size();
    }
    QCOMPARE(titles, expectedTitles);
    QCOMPARE(buttonCounts, expectedButtonCounts);
}

// Each row's tag is the button's name, which toolbarButton looks up; left is the button's x
// position on its page, and in every row exactly one of command and pieces is non-empty, so a
// button either opens something through a command or inserts its pieces directly.
void TestSnippetTables::toolbarButton_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<bool>("hasPicture");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("pieces");
    // Page 0 buttons sit about 32 apart from x = 9; most have no caption and rely on a picture.
    QTest::newRow("hyperlinkButton") << 0 << 9 << u""_qs << u"超连接"_qs << u"超连接"_qs << true << u"dialog.hyperlink"_qs
        << QStringList{};
    QTest::newRow("emailButton") << 0 << 41 << u""_qs << u"E-mail"_qs << u"E-mail"_qs << true << u"dialog.email"_qs
        << QStringList{};
    QTest::newRow("anchorButton") << 0 << 73 << u""_qs << u"命名标记"_qs << u"命名标记"_qs << true << u"dialog.anchor"_qs
        << QStringList{};
    // A snippet of several pieces, each ending in CRLF except the last, so the inserted table
    // keeps Windows line breaks.
    QTest::newRow("tableButton") << 0 << 105 << u""_qs << u"表格"_qs << u"表格"_qs << true << QString()
        << QStringList{u"<table border=\"\" align=\"\" width=\"\" height=\"\" cellspacing=\"\" cellpadding=\"\" bgcolor=\"\" bordercolor=\"\">\r\n"_qs, u"<tr bgcolor=\"\">\r\n"_qs, u"<td>\"1-1\"</td>\r\n"_qs, u"</tr>\r\n"_qs, u"</table>"_qs};
    QTest::newRow("imageButton") << 0 << 137 << u""_qs << u"图片"_qs << u"图片"_qs << true << u"dialog.image"_qs
        << QStringList{};
    QTest::newRow("flashButton") << 0 << 170 << u""_qs << u"flash元素"_qs << u"flash元素"_qs << true << u"dialog.flash"_qs
        << QStringList{};
    QTest::newRow("scriptButton") << 0 << 202 << u""_qs << u"脚本"_qs << u"脚本"_qs << true << u"dialog.script"_qs
        << QStringList{};
    QTest::newRow("horizontalRuleButton") << 0 << 234 << u"水平线"_qs << u"水平线"_qs << u"水平线"_qs << true << QString()
        << QStringList{u"<hr>"_qs};
    QTest::newRow("dateButton") << 0 << 266 << u""_qs << u"日期"_qs << u"日期"_qs << true << u"dialog.date"_qs
        << QStringList{};
    QTest::newRow("commentButton") << 0 << 298 << u""_qs << u"注解"_qs << u"注解"_qs << true << QString()
        << QStringList{u"<!--       -->"_qs};
    // Page 1 buttons are text captions without pictures, spaced 33 apart from x = 9; their caption
    // fonts are checked in captionFont.
    QTest::newRow("boldButton") << 1 << 9 << u"B"_qs << u"粗体"_qs << u"粗体"_qs << false << QString()
        << QStringList{u"<strong></strong>"_qs};
    QTest::newRow("italicButton") << 1 << 41 << u"I"_qs << u"斜体"_qs << u"斜体"_qs << false << QString()
        << QStringList{u"<em></em>"_qs};
    QTest::newRow("strongButton") << 1 << 74 << u"S"_qs << u"加强"_qs << u"加强"_qs << false << QString()
        << QStringList{u"<strong></strong>"_qs};
    QTest::newRow("emphasisButton") << 1 << 107 << u"em"_qs << u"强调"_qs << u"强调"_qs << false << QString()
        << QStringList{u"<em></em>"_qs};
    QTest::newRow("paragraphButton") << 1 << 140 << u"§"_qs << u"段落"_qs << u"段落"_qs << false << QString()
        << QStringList{u"<p></p>"_qs};
    QTest::newRow("blockquoteButton") << 1 << 173 << u"[]"_qs << u"块引用"_qs << u"块引用"_qs << false << QString()
        << QStringList{u"<blockquote></blockquote>"_qs};
    QTest::newRow("preformattedButton") << 1 << 206 << u"PRE"_qs << u"已编排格式"_qs << u"已编排格式"_qs << false << QString()
        << QStringList{u"<pre></pre>"_qs};
    QTest::newRow("heading1Button") << 1 << 239 << u"h1"_qs << u"标题1"_qs << u"标题1"_qs << false << QString()
        << QStringList{u"<h1></h1>"_qs};
    QTest::newRow("heading2Button") << 1 << 272 << u"h2"_qs << u"标题2"_qs << u"标题2"_qs << false << QString()
        << QStringList{u"<h2></h2>"_qs};
    QTest::newRow("heading3Button") << 1 << 305 << u"h3"_qs << u"标题3"_qs << u"标题3"_qs << false << QString()
        << QStringList{u"<h3></h3>"_qs};
    QTest::newRow("unorderedListButton") << 1 << 338 << u"ul"_qs << u"项目列表"_qs << u"项目列表"_qs << false << QString()
        << QStringList{u"<ul></ul>"_qs};
    QTest::newRow("orderedListButton") << 1 << 371 << u"ol"_qs << u"编号列表"_qs << u"编号列表"_qs << false << QString()
        << QStringList{u"<ol></ol>"_qs};
    QTest::newRow("listItemButton") << 1 << 404 << u"li"_qs << u"列表项"_qs << u"列表项"_qs << false << QString()
        << QStringList{u"<li></li>"_qs};
    QTest::newRow("definitionListButton") << 1 << 437 << u"dl"_qs << u"定义列表"_qs << u"定义列表"_qs << false << QString()
        << QStringList{u"<dl></dl>"_qs};
    QTest::newRow("definitionTermButton") << 1 << 470 << u"dt"_qs << u"定义术语"_qs << u"定义术语"_qs << false << QString()
        << QStringList{u"<dt></dt>"_qs};
    QTest::newRow("definitionDescriptionButton") << 1 << 503 << u"dd"_qs << u"定义说明"_qs << u"定义说明"_qs << false << QString()
        << QStringList{u"<dd></dd>"_qs};
    // Every page 2 button shares the same caption string and also has a picture.
    QTest::newRow("formButton") << 2 << 9 << u"超级按钮"_qs << u"表域"_qs << u"表域"_qs << true << u"dialog.form"_qs
        << QStringList{};
    QTest::newRow("pushButton") << 2 << 41 << u"超级按钮"_qs << u"按钮"_qs << u"按钮"_qs << true << u"dialog.button"_qs
        << QStringList{};
    QTest::newRow("textFieldButton") << 2 << 74 << u"超级按钮"_qs << u"文本框"_qs << u"文本框"_qs << true << u"dialog.textField"_qs
        << QStringList{};
    QTest::newRow("radioButton") << 2 << 107 << u"超级按钮"_qs << u"单选框"_qs << u"单选框"_qs << true << QString()
        << QStringList{u"<input type=\"radio\" value=\"V1\" checked name=\"R1\">"_qs};
    QTest::newRow("checkboxButton") << 2 << 140 << u"超级按钮"_qs << u"复选框"_qs << u"复选框"_qs << true << QString()
        << QStringList{u"<input type=\"checkbox\" value=\"ON\" checked name=\"C1\">"_qs};
    QTest::newRow("dropDownButton") << 2 << 173 << u"超级按钮"_qs << u"下拉框"_qs << u"下拉框"_qs << true << u"dialog.dropDown"_qs
        << QStringList{};
    QTest::newRow("groupBoxButton") << 2 << 206 << u"超级按钮"_qs << u"分组框"_qs << u"分组框"_qs << true << u"dialog.label"_qs
        << QStringList{};
    // Page 3 rows have an empty caption and an empty tooltip yet a non-empty accessible name, so
    // accessibleText has to supply the name from something other than the tooltip for these
    // buttons.
    QTest::newRow("trademarkButton") << 3 << 9 << u""_qs << u""_qs << u"商标符号"_qs << true << QString()
        << QStringList{u"&#8482;"_qs};
    QTest::newRow("registeredButton") << 3 << 41 << u""_qs << u""_qs << u"注册商标符号"_qs << true << QString()
        << QStringList{u"&reg;"_qs};
    QTest::newRow("copyrightButton") << 3 << 73 << u""_qs << u""_qs << u"版权符号"_qs << true << QString()
        << QStringList{u"&copy;"_qs};
    QTest::newRow("pilcrowButton") << 3 << 105 << u""_qs << u""_qs << u"段落符号"_qs << true << QString()
        << QStringList{u"&para;"_qs};
    QTest::newRow("poundButton") << 3 << 137 << u""_qs << u""_qs << u"英镑符号"_qs << true << QString()
        << QStringList{u"&pound;"_qs};
    QTest::newRow("centButton") << 3 << 169 << u""_qs << u""_qs << u"美分符号"_qs << true << QString()
        << QStringList{u"&cent;"_qs};
    QTest::newRow("yenButton") << 3 << 201 << u""_qs << u""_qs << u"日元符号"_qs << true << QString()
        << QStringList{u"&yen;"_qs};
    QTest::newRow("sectionButton") << 3 << 233 << u""_qs << u""_qs << u"章节符号"_qs << true << QString()
        << QStringList{u"&sect;"_qs};
    QTest::newRow("perMilleButton") << 3 << 265 << u""_qs << u""_qs << u"千分号"_qs << true << QString()
        << QStringList{u"&#8240;"_qs};
    // mediaFlashButton runs the same command as flashButton on page 0; the two differ only in
    // name, page, position and tooltip.
    QTest::newRow("mediaFlashButton") << 4 << 9 << u""_qs << u"flash"_qs << u"flash"_qs << true << u"dialog.flash"_qs
        << QStringList{};
    QTest::newRow("mediaPlayerButton") << 4 << 42 << u""_qs << u"mp"_qs << u"mp"_qs << true << u"dialog.media"_qs
        << QStringList{};
    QTest::newRow("backgroundMusicButton") << 4 << 75 << u""_qs << u"背景音乐"_qs << u"背景音乐"_qs << true << u"dialog.backgroundMusic"_qs
        << QStringList{};
}

void TestSnippetTables::toolbarButton()
{
    QFETCH(int, page);
    QFETCH(int, left);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(QString, accessibleName);
    QFETCH(bool, hasPicture);
    QFETCH(QString, command);
    QFETCH(QStringList, pieces);

    // The current row's tag is the button name, so a row renamed without renaming the button fails
    // at the QVERIFY below.
    const FoundButton found = findButton(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(found.button);
    const ToolbarButton &button = *found.button;
    QCOMPARE(found.page, page);
    QCOMPARE(button.left, left);
    QCOMPARE(QString::fromUtf16(button.caption), caption);
    QCOMPARE(QString::fromUtf16(button.tooltip), tooltip);
    QCOMPARE(QString::fromUtf16(accessibleText(button)), accessibleName);
    // A picture is a Latin-1 path; its presence must match the row, and when present the file must
    // exist relative to where the test runs or as a resource path.
    QCOMPARE(button.picture != nullptr, hasPicture);
    if (hasPicture)
        QVERIFY(QFile::exists(QString::fromLatin1(button.picture)));
    // Rows with QString() expect a snippet button to have no command text.
    QCOMPARE(QString::fromLatin1(button.command), command);
    QCOMPARE(piecesOf(button.snippet), pieces);
}

// Only the sixteen caption buttons of page 1 have rows; all are bold, only italicButton is italic,
// and the height drops from 20 to 19 to 16 along the page while the face changes at
// heading1Button.
void TestSnippetTables::captionFont_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("boldButton") << u"楷体_GB2312"_qs << 20 << true << false;
    QTest::newRow("italicButton") << u"楷体_GB2312"_qs << 20 << true << true;
    QTest::newRow("strongButton") << u"楷体_GB2312"_qs << 20 << true << false;
    QTest::newRow("emphasisButton") << u"楷体_GB2312"_qs << 19 << true << false;
    QTest::newRow("paragraphButton") << u"楷体_GB2312"_qs << 19 << true << false;
    QTest::newRow("blockquoteButton") << u"楷体_GB2312"_qs << 19 << true << false;
    QTest::newRow("preformattedButton") << u"楷体_GB2312"_qs << 16 << true << false;
    QTest::newRow("heading1Button") << u"宋体"_qs << 16 << true << false;
    QTest::newRow("heading2Button") << u"宋体"_qs << 16 << true << false;
    QTest::newRow("heading3Button") << u"宋体"_qs << 16 << true << false;
    QTest::newRow("unorderedListButton") << u"宋体"_qs << 16 << true << false;
    QTest::newRow("orderedListButton") << u"宋体"_qs << 16 << true << false;
    QTest::newRow("listItemButton") << u"宋体"_qs << 16 << true << false;
    QTest::newRow("definitionListButton") << u"宋体"_qs << 16 << true << false;
    QTest::newRow("definitionTermButton") << u"宋体"_qs << 16 << true << false;
    QTest::newRow("definitionDescriptionButton") << u"宋体"_qs << 16 << true << false;
}

void TestSnippetTables::captionFont()
{
    QFETCH(QString, face);
    QFETCH(int, pixelHeight);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    // Same tag-to-name lookup as toolbarButton, so these tags must also be button names.
    const FoundButton found = findButton(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(found.button);
    const CaptionFont &font = found.button->captionFont;
    QCOMPARE(QString::fromUtf16(font.face), face);
    QCOMPARE(font.pixelHeight, pixelHeight);
    QCOMPARE(font.bold, bold);
    QCOMPARE(font.italic, italic);
}

// Uniqueness across all pages, not per page, since findButton searches every page and returns the
// first hit.
void TestSnippetTables::buttonNamesAreUnique()
{
    QSet<QString> names;
    for (const ToolbarPage &page : toolbarPages()) {
        for (const ToolbarButton &button : page.buttons) {
            const QString name = QString::fromLatin1(button.name);
            // The failure message names the repeated button.
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
        }
    }
}

void TestSnippetTables::menuSnippet_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("pieces");
    // One row per expected menu snippet, tagged with its name and carrying the command text and
    // pieces to compare.
    for (const ExpectedSnippet &expected : expectedMenuSnippets())
        QTest::newRow(expected.name) << expected.command() << expected.pieces;
}

void TestSnippetTables::menuSnippet()
{
    QFETCH(QString, command);
    QFETCH(QStringList, pieces);

    // Snippets are found by command, so the order of menuSnippets() does not matter here;
    // menuSnippetsAreExactlyTheMenuCommands pins it separately.
    const auto snippets = menuSnippets();
    const auto found = std::find_if(snippets.begin(), snippets.end(), [&](const MenuSnippet &item) {
        return QLatin1StringView(item.command) == command;
    });
    // A command with no snippet fails here instead of dereferencing end().
    QVERIFY(found != snippets.end());
    QCOMPARE(piecesOf(found->snippet), pieces);
}

// Compares in order and count (28 commands), so a missing, extra, duplicated or reordered menu
// snippet fails even if each remaining one matches menuSnippet.
void TestSnippetTables::menuSnippetsAreExactlyTheMenuCommands()
{
    const QStringList expected = {
        u"snippet.horizontalRule"_qs, u"snippet.editCss"_qs, u"snippet.table"_qs,
        u"snippet.tableRow"_qs, u"snippet.tableHeader"_qs, u"snippet.tableCell"_qs,
        u"snippet.checkbox"_qs, u"snippet.radio"_qs, u"snippet.noscript"_qs, u"snippet.timeTag"_qs,
        u"snippet.addFavourite"_qs, u"snippet.setHomePage"_qs, u"snippet.resizeWindow"_qs,
        u"snippet.ieButtons"_qs, u"snippet.greeting"_qs, u"snippet.backForward"_qs,
        u"snippet.detectBrowser"_qs, u"snippet.preventFraming"_qs, u"snippet.scrollbarColours"_qs,
        u"snippet.selectWhere"_qs, u"snippet.selectLike"_qs, u"snippet.selectIn"_qs,
        u"snippet.selectBetween"_qs, u"snippet.orderAscending"_qs, u"snippet.orderDescending"_qs,
        u"snippet.insertRecord"_qs, u"snippet.updateRecord"_qs, u"snippet.deleteRecord"_qs,
    };
    QStringList commands;
    for (const MenuSnippet &item : menuSnippets())
        commands << QString::fromLatin1(item.command);
    QCOMPARE(commands, expected);
}

void TestSnippetTables::siteUrlIsWellFormed()
{
    // StrictMode makes QUrl reject malformed input instead of correcting it, so isValid() reflects
    // the text as written.
    const QUrl url(QString::fromUtf16(siteUrl), QUrl::StrictMode);
    QVERIFY(url.isValid());
    QVERIFY(url.scheme() == u"http"_qs || url.scheme() == u"https"_qs);
    QVERIFY(!url.host().isEmpty());
    // It goes into a quoted script argument unescaped.
    QVERIFY(!QString::fromUtf16(siteUrl).contains(QLatin1Char('"')));
    QVERIFY(!QString::fromUtf16(siteUrl).contains(QLatin1Char('\'')));
}

void TestSnippetTables::referenceListDesigns()
{
    struct Expected {
        QString title, listName, command;
        std::size_t entries;
        int top;
    };
    // Each entry count equals the highest number used for that list in referenceEntry_data, so
    // those rows reach the last entry; only the ihtml list has a non-zero top.
    const QList<Expected> expected = {
        {u"vb"_qs, u"vbKeywordList"_qs, u"reference.vb"_qs, 138, 0},
        {u"html"_qs, u"htmlTagList"_qs, u"reference.html"_qs, 108, 0},
        {u"ihtml"_qs, u"ihtmlTagList"_qs, u"reference.ihtml"_qs, 187, 8},
        {u"asp"_qs, u"aspVariableList"_qs, u"reference.asp"_qs, 21, 0},
    };
    const auto lists = referenceLists();
    // Checked first so the loop below never indexes past the lists actually returned.
    QCOMPARE(lists.size(), std::size_t(expected.size()));
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(QString::fromUtf16(lists[i].pageTitle), expected[i].title);
        QCOMPARE(QString::fromLatin1(lists[i].listName), expected[i].listName);
        QCOMPARE(QString::fromLatin1(lists[i].command), expected[i].command);
        QCOMPARE(lists[i].entries.size(), expected[i].entries);
        QCOMPARE(lists[i].top, expected[i].top);
    }
}

// list is the index into referenceLists() and number counts entries from 1, matching the tag; for
// example "HtmlTagList 108" reads entries[107], the last of 108.
void TestSnippetTables::referenceEntry_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("VbKeywordList 1") << 0 << 1 << u"\")"_qs;
    QTest::newRow("VbKeywordList 2") << 0 << 2 << u"<%%>"_qs;
    QTest::newRow("VbKeywordList 3") << 0 << 3 << u"%>"_qs;
    QTest::newRow("VbKeywordList 4") << 0 << 4 << u"(\""_qs;
    QTest::newRow("VbKeywordList 6") << 0 << 6 << u"="_qs;
    QTest::newRow("VbKeywordList 7") << 0 << 7 << u"Eof"_qs;
    QTest::newRow("VbKeywordList 10") << 0 << 10 << u"abandon"_qs;
    QTest::newRow("VbKeywordList 137") << 0 << 137 << u"virtual"_qs;
    QTest::newRow("VbKeywordList 138") << 0 << 138 << u"write"_qs;
    QTest::newRow("HtmlTagList 1") << 1 << 1 << u"<!doctype>"_qs;
    QTest::newRow("HtmlTagList 2") << 1 << 2 << u"<a href=\"http://\" target=\"_Blank\" ></a>"_qs;
    QTest::newRow("HtmlTagList 13") << 1 << 13 << u"<bgsound src=\"\" loop=\"0\">"_qs;
    QTest::newRow("HtmlTagList 38") << 1 << 38 << u"<font face=\"Verdana\"></font>"_qs;
    QTest::newRow("HtmlTagList 53") << 1 << 53 << u"<img src=\"\" Alt=\"\" border=\"0\">"_qs;
    QTest::newRow("HtmlTagList 54") << 1 << 54 << u"<input type=></input>"_qs;
    QTest::newRow("HtmlTagList 61") << 1 << 61 << u"<a href=\"mailto:name@example.com\">name@example.com</a>"_qs;
    QTest::newRow("HtmlTagList 63") << 1 << 63 << u"<marquee  direction=left  behaviour= slide >text</marquee>"_qs;
    QTest::newRow("HtmlTagList 107") << 1 << 107 << u"<wbr></wbr>"_qs;
    QTest::newRow("HtmlTagList 108") << 1 << 108 << u"<xmp></xmp>"_qs;
    QTest::newRow("IhtmlTagList 1") << 2 << 1 << u"<!ihtml>"_qs;
    QTest::newRow("IhtmlTagList 63") << 2 << 63 << u"<ihtml>"_qs;
    QTest::newRow("IhtmlTagList 135") << 2 << 135 << u"<ischedule>"_qs;
    QTest::newRow("IhtmlTagList 136") << 2 << 136 << u"<iset>"_qs;
    QTest::newRow("IhtmlTagList 137") << 2 << 137 << u"<ishift>"_qs;
    QTest::newRow("IhtmlTagList 138") << 2 << 138 << u"<isql>"_qs;
    QTest::newRow("IhtmlTagList 146") << 2 << 146 << u"<isqltrans></isqltrans>"_qs;
    QTest::newRow("IhtmlTagList 187") << 2 << 187 << u"<iwhile></iwhile>"_qs;
    QTest::newRow("AspVariableList 1") << 3 << 1 << u"HTTP_REFERER"_qs;
    QTest::newRow("AspVariableList 2") << 3 << 2 << u"ALL_HTTP"_qs;
    QTest::newRow("AspVariableList 20") << 3 << 20 << u"SERVER_PROTOCOL"_qs;
    QTest::newRow("AspVariableList 21") << 3 << 21 << u"SERVER_SOFTWARE"_qs;
}

void TestSnippetTables::referenceEntry()
{
    QFETCH(int, list);
    QFETCH(int, number);
    QFETCH(QString, text);
    // number - 1 turns the 1-based number into the vector index.
    QCOMPARE(QString::fromUtf16(referenceLists()[list].entries[number - 1]), text);
}

// Every entry of every list must be non-empty and hold neither LF nor CR; the failure message
// prints the offending entry.
void TestSnippetTables::referenceEntriesAreSingleLines()
{
    for (const ReferenceList &list : referenceLists()) {
        for (const char16_t *entry : list.entries) {
            const QString text = QString::fromUtf16(entry);
            QVERIFY2(!text.isEmpty() && !text.contains(QLatin1Char('\n'))
                         && !text.contains(QLatin1Char('\r')),
                     qPrintable(text));
        }
    }
}

// GUILESS: these checks touch only tables, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(TestSnippetTables)
#include "tst_snippettables.moc"
