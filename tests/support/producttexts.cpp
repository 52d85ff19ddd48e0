/*
 * Holds the exact texts the product writes, so tests compare against a single copy: the new start
 * page, the pieces of the embedded slideshow element for a given file path, and the fixed text
 * each snippet menu command inserts. A text that spans several lines is returned as pieces in
 * insertion order, and its line breaks are CR LF. Tests compare these pieces and their order
 * directly with what the editor receives.
 */
#include "producttexts.h"

// The start page in full, with CR LF after every line including the last, and the page charset
// declared in a meta tag.
QString startPageText()
{
    return u"<html>\r\n<head>\r\n"
           u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n"
           u"<meta name=\"GENERATOR\" content=\"mq\">\r\n"
           u"<meta http-equiv=\"ProgId\" content=\"mq.Editor.Document\">\r\n"
           u"<title>New Page 1</title>\r\n</head>\r\n\r\n<body>\r\n\r\n</body>\r\n</html>\r\n"_qs;
}

namespace {

// The slideshow settings as the Flash element writes them, with this build's placeholder link.
const QString flashlet = u"flashlet={imageLinkTarget:'_blank',captionFont:'Verdana',titleFont:'Verdana',showControls:true,frameShow:false,slideDelay:5,captionSize:10,captionColor:#333333,titleSize:10,transitionsType:'Random',titleColor:#333333,slideAutoPlay:false,imageURLs:['img1.jpg','img2.jpg','img3.jpg'],slideLoop:false,frameThickness:2,imageLinks:['"_qs u"http://www.example.com/" u"','" u"http://www.example.com/"
    u"','" u"http://www.example.com/" u"'],frameColor:#333333,bgColor:#FFFFFF,imageCaptions:[]}";

} // namespace

QStringList flashElementPieces(const QString &path)
{
    // Seven pieces in order: the object start tag with its size, four parameters, the embed
    // element, then the closing object tag, which alone has no CR LF after it.
    return {
        u"<object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" codebase=\""
        u"http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=7,0,0,0"
        u"\" width=\"400\" height=\"325\">\r\n"_qs,
        u"<param name=\"flash_component\" value=\"ImageViewer.swc\">\r\n"_qs,
        u"<param name=\"movie\" value=\"file:///"_qs + path + u"\">\r\n"_qs,
        u"<param name=\"quality\" value=\"high\">\r\n"_qs,
        u"<param name=\"FlashVars\" value=\""_qs + flashlet + u"\">\r\n"_qs,
        u"<embed src=\"file:///"_qs + path + u"\" quality=\"high\" flashvars=\""_qs + flashlet + u"\" pluginspage=\""
        u"http://www.macromedia.com/go/getflashplayer" u"\" type=\"application/x-shockwave-flash\" width=\"400\" height=\"325\"></embed>\r\n"_qs,
        u"</object>"_qs,
    };
}

// Built once on the first call and returned by reference, so every test sees the same list; each
// entry pairs a command name with the pieces it inserts.
const std::vector<ExpectedSnippet> &expectedMenuSnippets()
{
    // Pieces are split where the inserted text is split, so the table snippet is five pieces, each
    // but the last ending in CR LF, while greeting ends even its last piece with CR LF. The empty
    // attribute values in the table are part of the expected text. The last nine entries insert
    // one line with no break.
    static const std::vector<ExpectedSnippet> snippets{
        {"horizontalRule", {u"<hr>"_qs}},
        {"editCss", {u"<style type=\"text/css\">"_qs,
            u"/*<![CDATA[*/"_qs,
            u"/*]]>*/"_qs,
            u"</style>"_qs}},
        {"table", {u"<table border=\"\" align=\"\" width=\"\" height=\"\" cellspacing=\"\" cellpadding=\"\" bgcolor=\"\" bordercolor=\"\">\r\n"_qs,
            u"<tr bgcolor=\"\">\r\n"_qs,
            u"<td>\"1-1\"</td>\r\n"_qs,
            u"</tr>\r\n"_qs,
            u"</table>"_qs}},
        {"tableRow", {u"<TR></TR>"_qs}},
        {"tableHeader", {u"<TH></TH>"_qs}},
        {"tableCell", {u"<TD></TD>"_qs}},
        {"checkbox", {u"<input type=\"checkbox\" value=\"ON\" checked name=\"C1\">"_qs}},
        {"radio", {u"<input type=\"radio\" value=\"V1\" checked name=\"R1\">"_qs}},
        {"noscript", {u"<noscript></noscript>"_qs}},
        {"timeTag", {u"<!--%TimeStamp%-->2005-05-31 21:31<!---->"_qs}},
        {"addFavourite", {u"<a href=javascript:void(0);onclick=window.external.AddFavorite(\"http://www.example.com/\",\"墨桥开发系统\");>[加入收藏]</a>"_qs}},
        {"setHomePage", {u"<a href style=\"cursor:hand\" onClick=\"this.style.behavior='url(#default#homepage)';this.setHomePage('http://www.example.com/');\">设为首页</a>"_qs}},
        {"resizeWindow", {u"<input type=button value=调节到宽200高300 onclick=window.resizeTo(200,300)>"_qs}},
        {"ieButtons", {u"<input type=button value=后退 onclick=history.go(-1)><input type=button value=刷新 onclick=history.go(-0)><input type=button value=前进 onclick=history.go(+1)>"_qs}},
        {"greeting", {u"<script language=\"javaScript\">\r\n"_qs,
            u"<!--\r\n"_qs,
            u"now = new Date(),hour = now.getHours()\r\n"_qs,
            u"if(hour < 6){document.write(\"凌晨好!\")}\r\n"_qs,
            u"else if (hour < 9){document.write(\"早上好!\")}\r\n"_qs,
            u"else if (hour < 12){document.write(\"上午好!\")}\r\n"_qs,
            u"else if (hour < 14){document.write(\"中午好!\")}\r\n"_qs,
            u"else if (hour < 17){document.write(\"下午好!\")}\r\n"_qs,
            u"else if (hour < 19){document.write(\"傍晚好!\")}\r\n"_qs,
            u"else if (hour < 22){document.write(\"晚上好!\")}\r\n"_qs,
            u"else {document.write(\"夜里好!\")}\r\n"_qs,
            u"// -->\r\n"_qs,
            u"</script>\r\n"_qs}},
        {"backForward", {u"<FORM>\r\n"_qs,
            u"<INPUT TYPE=\"button\" VALUE=\"<<后退\" onClick=\"history.go(-1)\">\r\n"_qs,
            u"<INPUT TYPE=\"button\" VALUE=\"前进>>\" onClick=\"history.go(1)\">\r\n"_qs,
            u"</FORM>"_qs}},
        {"detectBrowser", {u"<script>document.write(\"当前浏览器：\"+navigator.appName+\" \"+navigator.appVersion);</script>"_qs}},
        {"preventFraming", {u"<SCRIPT LANGUAGE=JAVASCRIPT>\r\n"_qs,
            u"if (top.location !== self.location)\r\n"_qs,
            u"{\r\n"_qs,
            u"top.location=self.location;\r\n"_qs,
            u"}\r\n"_qs,
            u"</SCRIPT>\r\n"_qs}},
        {"scrollbarColours", {u"<style>\r\n"_qs,
            u"BODY {\r\n"_qs,
            u"SCROLLBAR-FACE-COLOR: #80EE80;\r\n"_qs,
            u"SCROLLBAR-HIGHLIGHT-COLOR: #C0C0C0;\r\n"_qs,
            u"SCROLLBAR-SHADOW-COLOR: #A0A0A0;\r\n"_qs,
            u"SCROLLBAR-3DLIGHT-COLOR: #C0FFC0;\r\n"_qs,
            u"SCROLLBAR-DARKSHADOW-COLOR: #C0FFC0;\r\n"_qs,
            u"SCROLLBAR-ARROW-COLOR: #108810;\r\n"_qs,
            u"SCROLLBAR-TRACK-COLOR: #C0FFC0;\r\n"_qs,
            u"SCROLLBAR-BASE-COLOR: #000000;\r\n"_qs,
            u"}\r\n"_qs,
            u"</style>\r\n"_qs}},
        {"selectWhere", {u"SELECT*FROM..WHERE"_qs}},
        {"selectLike", {u"SELECT*FROM..WHERE..LIKE"_qs}},
        {"selectIn", {u"SELECT*FROM..WHERE..IN"_qs}},
        {"selectBetween", {u"SELECT*FROM..WHERE..BETWEEN"_qs}},
        {"orderAscending", {u"SELECT*FROM 表 ORDER BY 字段 ASC"_qs}},
        {"orderDescending", {u"SELECT*FROM 表 ORDER BY 字段 DESC"_qs}},
        {"insertRecord", {u"INSERT INTO 表名称 (字段1,字段2,字段3,...)VALUES(数据1,数据2,数据3,...)"_qs}},
        {"updateRecord", {u"UPDATE 表名称 SET 字段1=数据1,字段2=数据2 WHERE 条件"_qs}},
        {"deleteRecord", {u"DELETE*FROM 表名称 WHERE 条件"_qs}},
    };
    return snippets;
}
