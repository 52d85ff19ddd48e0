/*
 * Holds the constant data behind the markup toolbar and the snippet menu items: button tables for
 * each toolbar page, the pages that group them, and a table pairing command names with the texts
 * to insert. Every table is constexpr at namespace scope, so the spans returned by toolbarPages
 * and menuSnippets, and references taken into them, stay valid for the whole run. A few snippets
 * are defined once and shared between a toolbar button and a menu entry. The two site-link
 * snippets are assembled at compile time by joinTexts.
 */
#include "snippets/snippettables.h"

#include "router/commandnames.h"

#include <QFont>

#include <algorithm>
#include <array>

namespace {

// Joins string literals at compile time, so the site address is written into its snippets once.
template<std::size_t... Sizes>
constexpr auto joinTexts(const char16_t (&...parts)[Sizes])
{
    // Each Sizes counts its literal's terminating null, so the total drops one per part and adds
    // one back: joining u"ab" and u"cd" gives 3 + 3 - 2 + 1 = 5 elements, "abcd" plus a null.
    std::array<char16_t, (Sizes + ...) - sizeof...(Sizes) + 1> joined{};
    std::size_t at = 0;
    ((std::copy_n(parts, Sizes - 1, joined.begin() + at), at += Sizes - 1), ...);
    // Returned by value as a std::array, so a caller keeps it in a variable of its own and takes
    // data() from that.
    return joined;
}

// The toolbar and the insert menu share these four.
constexpr const char16_t *tableSkeletonPieces[] = {
    u"<table border=\"\" align=\"\" width=\"\" height=\"\" cellspacing=\"\" cellpadding=\"\" bgcolor=\"\" bordercolor=\"\">\r\n",
    u"<tr bgcolor=\"\">\r\n",
    u"<td>\"1-1\"</td>\r\n",
    u"</tr>\r\n",
    u"</table>",
};
// Built from several pieces, whereas the rule, radio and checkbox below are single literals.
constexpr Snippet tableSkeleton{tableSkeletonPieces};
constexpr Snippet horizontalRule{u"<hr>"};
constexpr Snippet radioButton{u"<input type=\"radio\" value=\"V1\" checked name=\"R1\">"};
constexpr Snippet checkbox{u"<input type=\"checkbox\" value=\"ON\" checked name=\"C1\">"};

// The left values run from 9 in steps of 32 or 33. Each button here sets either a command or a
// snippet, never both, and only the rule button has a caption.
constexpr ToolbarButton commonButtons[] = {
    {.name = "hyperlinkButton", .left = 9, .tooltip = u"超连接",
     .picture = ":/icons/hyperlink.svg", .command = Command::hyperlinkDialog},
    {.name = "emailButton", .left = 41, .tooltip = u"E-mail",
     .picture = ":/icons/email.svg", .command = Command::emailDialog},
    {.name = "anchorButton", .left = 73, .tooltip = u"命名标记",
     .picture = ":/icons/anchor.svg", .command = Command::anchorDialog},
    {.name = "tableButton", .left = 105, .tooltip = u"表格",
     .picture = ":/icons/table.svg", .snippet = tableSkeleton},
    {.name = "imageButton", .left = 137, .tooltip = u"图片",
     .picture = ":/icons/image.svg", .command = Command::imageDialog},
    {.name = "flashButton", .left = 170, .tooltip = u"flash元素",
     .picture = ":/icons/flash.svg", .command = Command::flashDialog},
    {.name = "scriptButton", .left = 202, .tooltip = u"脚本",
     .picture = ":/icons/script.svg", .command = Command::scriptDialog},
    {.name = "horizontalRuleButton", .left = 234, .caption = u"水平线", .tooltip = u"水平线",
     .picture = ":/icons/horizontalrule.svg", .snippet = horizontalRule},
    {.name = "dateButton", .left = 266, .tooltip = u"日期",
     .picture = ":/icons/date.svg", .command = Command::dateDialog},
    {.name = "commentButton", .left = 298, .tooltip = u"注解",
     .picture = ":/icons/comment.svg", .snippet = u"<!--       -->"},
};

// Every button on this page shows a text caption in its own CaptionFont instead of a picture, and
// inserts an empty tag pair. The first seven use one face at pixel heights 16 to 20, with only the
// italic button slanted, and the heading and list buttons use another at 16.
constexpr ToolbarButton textButtons[] = {
    {.name = "boldButton", .left = 9, .caption = u"B", .tooltip = u"粗体",
     .captionFont = {u"楷体_GB2312", 20, true, false}, .snippet = u"<strong></strong>"},
    {.name = "italicButton", .left = 41, .caption = u"I", .tooltip = u"斜体",
     .captionFont = {u"楷体_GB2312", 20, true, true}, .snippet = u"<em></em>"},
    {.name = "strongButton", .left = 74, .caption = u"S", .tooltip = u"加强",
     .captionFont = {u"楷体_GB2312", 20, true, false}, .snippet = u"<strong></strong>"},
    {.name = "emphasisButton", .left = 107, .caption = u"em", .tooltip = u"强调",
     .captionFont = {u"楷体_GB2312", 19, true, false}, .snippet = u"<em></em>"},
    {.name = "paragraphButton", .left = 140, .caption = u"§", .tooltip = u"段落",
     .captionFont = {u"楷体_GB2312", 19, true, false}, .snippet = u"<p></p>"},
    {.name = "blockquoteButton", .left = 173, .caption = u"[]", .tooltip = u"块引用",
     .captionFont = {u"楷体_GB2312", 19, true, false}, .snippet = u"<blockquote></blockquote>"},
    {.name = "preformattedButton", .left = 206, .caption = u"PRE", .tooltip = u"已编排格式",
     .captionFont = {u"楷体_GB2312", 16, true, false}, .snippet = u"<pre></pre>"},
    {.name = "heading1Button", .left = 239, .caption = u"h1", .tooltip = u"标题1",
     .captionFont = {u"宋体", 16, true, false}, .snippet = u"<h1></h1>"},
    {.name = "heading2Button", .left = 272, .caption = u"h2", .tooltip = u"标题2",
     .captionFont = {u"宋体", 16, true, false}, .snippet = u"<h2></h2>"},
    {.name = "heading3Button", .left = 305, .caption = u"h3", .tooltip = u"标题3",
     .captionFont = {u"宋体", 16, true, false}, .snippet = u"<h3></h3>"},
    {.name = "unorderedListButton", .left = 338, .caption = u"ul", .tooltip = u"项目列表",
     .captionFont = {u"宋体", 16, true, false}, .snippet = u"<ul></ul>"},
    {.name = "orderedListButton", .left = 371, .caption = u"ol", .tooltip = u"编号列表",
     .captionFont = {u"宋体", 16, true, false}, .snippet = u"<ol></ol>"},
    {.name = "listItemButton", .left = 404, .caption = u"li", .tooltip = u"列表项",
     .captionFont = {u"宋体", 16, true, false}, .snippet = u"<li></li>"},
    {.name = "definitionListButton", .left = 437, .caption = u"dl", .tooltip = u"定义列表",
     .captionFont = {u"宋体", 16, true, false}, .snippet = u"<dl></dl>"},
    {.name = "definitionTermButton", .left = 470, .caption = u"dt", .tooltip = u"定义术语",
     .captionFont = {u"宋体", 16, true, false}, .snippet = u"<dt></dt>"},
    {.name = "definitionDescriptionButton", .left = 503, .caption = u"dd", .tooltip = u"定义说明",
     .captionFont = {u"宋体", 16, true, false}, .snippet = u"<dd></dd>"},
};

// All buttons here share one caption and have a picture. Radio and checkbox insert the shared
// snippets directly, and the rest run router commands.
constexpr ToolbarButton formButtons[] = {
    {.name = "formButton", .left = 9, .caption = u"超级按钮", .tooltip = u"表域",
     .picture = ":/icons/form.svg", .command = Command::formDialog},
    {.name = "pushButton", .left = 41, .caption = u"超级按钮", .tooltip = u"按钮",
     .picture = ":/icons/pushbutton.svg", .command = Command::buttonDialog},
    {.name = "textFieldButton", .left = 74, .caption = u"超级按钮", .tooltip = u"文本框",
     .picture = ":/icons/textfield.svg", .command = Command::textFieldDialog},
    {.name = "radioButton", .left = 107, .caption = u"超级按钮", .tooltip = u"单选框",
     .picture = ":/icons/radio.svg", .snippet = radioButton},
    {.name = "checkboxButton", .left = 140, .caption = u"超级按钮", .tooltip = u"复选框",
     .picture = ":/icons/checkbox.svg", .snippet = checkbox},
    {.name = "dropDownButton", .left = 173, .caption = u"超级按钮", .tooltip = u"下拉框",
     .picture = ":/icons/dropdown.svg", .command = Command::dropDownDialog},
    {.name = "groupBoxButton", .left = 206, .caption = u"超级按钮", .tooltip = u"分组框",
     .picture = ":/icons/groupbox.svg", .command = Command::labelDialog},
};

// These buttons set characterName and leave tooltip at its empty default, so accessibleText
// announces the character's name. Each snippet is an HTML character reference, named or numeric.
constexpr ToolbarButton specialCharacterButtons[] = {
    {.name = "trademarkButton", .left = 9, .characterName = u"商标符号",
     .picture = ":/icons/trademark.svg", .snippet = u"&#8482;"},
    {.name = "registeredButton", .left = 41, .characterName = u"注册商标符号",
     .picture = ":/icons/registered.svg", .snippet = u"&reg;"},
    {.name = "copyrightButton", .left = 73, .characterName = u"版权符号",
     .picture = ":/icons/copyright.svg", .snippet = u"&copy;"},
    {.name = "pilcrowButton", .left = 105, .characterName = u"段落符号",
     .picture = ":/icons/pilcrow.svg", .snippet = u"&para;"},
    {.name = "poundButton", .left = 137, .characterName = u"英镑符号",
     .picture = ":/icons/pound.svg", .snippet = u"&pound;"},
    {.name = "centButton", .left = 169, .characterName = u"美分符号",
     .picture = ":/icons/cent.svg", .snippet = u"&cent;"},
    {.name = "yenButton", .left = 201, .characterName = u"日元符号",
     .picture = ":/icons/yen.svg", .snippet = u"&yen;"},
    {.name = "sectionButton", .left = 233, .characterName = u"章节符号",
     .picture = ":/icons/section.svg", .snippet = u"&sect;"},
    {.name = "perMilleButton", .left = 265, .characterName = u"千分号",
     .picture = ":/icons/permille.svg", .snippet = u"&#8240;"},
};

// Command::flashDialog is also on the common page, so two buttons run the same command.
constexpr ToolbarButton mediaButtons[] = {
    {.name = "mediaFlashButton", .left = 9, .tooltip = u"flash",
     .picture = ":/icons/flash.svg", .command = Command::flashDialog},
    {.name = "mediaPlayerButton", .left = 42, .tooltip = u"mp",
     .picture = ":/icons/mediaplayer.svg", .command = Command::mediaDialog},
    {.name = "backgroundMusicButton", .left = 75, .tooltip = u"背景音乐",
     .picture = ":/icons/loudspeaker.svg", .command = Command::backgroundMusicDialog},
};

// Each entry pairs a tab title with an object name and a button array, which converts to the span.
// The order here is the tab order that toolbarPages reports.
constexpr ToolbarPage pages[] = {
    {u"常用", "commonPage", commonButtons},
    {u"文本", "textPage", textButtons},
    {u"表单", "formPage", formButtons},
    {u"特殊字符", "specialCharacterPage", specialCharacterButtons},
    {u"媒体", "mediaPage", mediaButtons},
};

// siteUrl is spliced between the two literals. The result is a null-terminated array whose data()
// the menu table stores, and that pointer stays valid because the array has static storage.
constexpr auto addFavouriteText = joinTexts(
    u"<a href=javascript:void(0);onclick=window.external.AddFavorite(\"",
    siteUrl,
    u"\",\"墨桥开发系统\");>[加入收藏]</a>");
constexpr auto setHomePageText = joinTexts(
    u"<a href style=\"cursor:hand\" onClick=\"this.style.behavior='url(#default#homepage)';this.setHomePage('",
    siteUrl,
    u"');\">设为首页</a>");

// The middle pieces open and close a CDATA section inside CSS comments. Unlike the other
// multi-piece snippets here, these pieces carry no \r\n of their own.
constexpr const char16_t *editCssPieces[] = {
    u"<style type=\"text/css\">",
    u"/*<![CDATA[*/",
    u"/*]]>*/",
    u"</style>",
};

// The script picks a greeting from the visitor's local hour, testing the bounds in ascending
// order, so the first bound above the hour wins. At hour 10, the tests against 6 and 9 fail, and
// the test against 12 selects the third message.
constexpr const char16_t *greetingPieces[] = {
    u"<script language=\"javaScript\">\r\n",
    u"<!--\r\n",
    u"now = new Date(),hour = now.getHours()\r\n",
    u"if(hour < 6){document.write(\"凌晨好!\")}\r\n",
    u"else if (hour < 9){document.write(\"早上好!\")}\r\n",
    u"else if (hour < 12){document.write(\"上午好!\")}\r\n",
    u"else if (hour < 14){document.write(\"中午好!\")}\r\n",
    u"else if (hour < 17){document.write(\"下午好!\")}\r\n",
    u"else if (hour < 19){document.write(\"傍晚好!\")}\r\n",
    u"else if (hour < 22){document.write(\"晚上好!\")}\r\n",
    u"else {document.write(\"夜里好!\")}\r\n",
    u"// -->\r\n",
    u"</script>\r\n",
};

constexpr const char16_t *backForwardPieces[] = {
    u"<FORM>\r\n",
    u"<INPUT TYPE=\"button\" VALUE=\"<<后退\" onClick=\"history.go(-1)\">\r\n",
    u"<INPUT TYPE=\"button\" VALUE=\"前进>>\" onClick=\"history.go(1)\">\r\n",
    u"</FORM>",
};

// The test is true when the page is shown inside a frame, and the page then replaces the top
// window with itself.
constexpr const char16_t *preventFramingPieces[] = {
    u"<SCRIPT LANGUAGE=JAVASCRIPT>\r\n",
    u"if (top.location !== self.location)\r\n",
    u"{\r\n",
    u"top.location=self.location;\r\n",
    u"}\r\n",
    u"</SCRIPT>\r\n",
};

// The colours sit in a BODY rule, so they apply to the page's own scrollbars.
constexpr const char16_t *scrollbarColoursPieces[] = {
    u"<style>\r\n",
    u"BODY {\r\n",
    u"SCROLLBAR-FACE-COLOR: #80EE80;\r\n",
    u"SCROLLBAR-HIGHLIGHT-COLOR: #C0C0C0;\r\n",
    u"SCROLLBAR-SHADOW-COLOR: #A0A0A0;\r\n",
    u"SCROLLBAR-3DLIGHT-COLOR: #C0FFC0;\r\n",
    u"SCROLLBAR-DARKSHADOW-COLOR: #C0FFC0;\r\n",
    u"SCROLLBAR-ARROW-COLOR: #108810;\r\n",
    u"SCROLLBAR-TRACK-COLOR: #C0FFC0;\r\n",
    u"SCROLLBAR-BASE-COLOR: #000000;\r\n",
    u"}\r\n",
    u"</style>\r\n",
};

// There is one entry per command name, and defineSnippetCommands registers every entry. The shared
// constants keep the menu's rule, table, checkbox and radio texts identical to the toolbar's. The
// SQL entries at the end are templates whose placeholder names the user overwrites.
constexpr MenuSnippet menuSnippetTable[] = {
    {Command::horizontalRuleSnippet, horizontalRule},
    {Command::editCssSnippet, editCssPieces},
    {Command::tableSnippet, tableSkeleton},
    {Command::tableRowSnippet, u"<TR></TR>"},
    {Command::tableHeaderSnippet, u"<TH></TH>"},
    {Command::tableCellSnippet, u"<TD></TD>"},
    {Command::checkboxSnippet, checkbox},
    {Command::radioSnippet, radioButton},
    {Command::noscriptSnippet, u"<noscript></noscript>"},
    {Command::timeTagSnippet, u"<!--%TimeStamp%-->2005-05-31 21:31<!---->"},
    {Command::addFavouriteSnippet, addFavouriteText.data()},
    {Command::setHomePageSnippet, setHomePageText.data()},
    {Command::resizeWindowSnippet, u"<input type=button value=调节到宽200高300 onclick=window.resizeTo(200,300)>"},
    {Command::ieButtonsSnippet, u"<input type=button value=后退 onclick=history.go(-1)><input type=button value=刷新 onclick=history.go(-0)><input type=button value=前进 onclick=history.go(+1)>"},
    {Command::greetingSnippet, greetingPieces},
    {Command::backForwardSnippet, backForwardPieces},
    {Command::detectBrowserSnippet, u"<script>document.write(\"当前浏览器：\"+navigator.appName+\" \"+navigator.appVersion);</script>"},
    {Command::preventFramingSnippet, preventFramingPieces},
    {Command::scrollbarColoursSnippet, scrollbarColoursPieces},
    {Command::selectWhereSnippet, u"SELECT*FROM..WHERE"},
    {Command::selectLikeSnippet, u"SELECT*FROM..WHERE..LIKE"},
    {Command::selectInSnippet, u"SELECT*FROM..WHERE..IN"},
    {Command::selectBetweenSnippet, u"SELECT*FROM..WHERE..BETWEEN"},
    {Command::orderAscendingSnippet, u"SELECT*FROM 表 ORDER BY 字段 ASC"},
    {Command::orderDescendingSnippet, u"SELECT*FROM 表 ORDER BY 字段 DESC"},
    {Command::insertRecordSnippet, u"INSERT INTO 表名称 (字段1,字段2,字段3,...)VALUES(数据1,数据2,数据3,...)"},
    {Command::updateRecordSnippet, u"UPDATE 表名称 SET 字段1=数据1,字段2=数据2 WHERE 条件"},
    {Command::deleteRecordSnippet, u"DELETE*FROM 表名称 WHERE 条件"},
};

} // namespace

std::span<const ToolbarPage> toolbarPages()
{
    // The array converts implicitly to a span over static storage, so callers may keep the span.
    return pages;
}

std::span<const MenuSnippet> menuSnippets()
{
    // The span is over static storage as well, which is what lets command lambdas hold references
    // to its entries.
    return menuSnippetTable;
}

QFont tabTitleFont()
{
    QFont font(u"宋体"_qs);
    // A pixel size, not a point size, so the titles keep a height of 12 pixels whatever the
    // screen's dots per inch. Qt substitutes another face if the named one is absent.
    font.setPixelSize(12);
    return font;
}
