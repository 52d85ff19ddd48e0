/*
 * Defines the script, date, style sheet link and caption dialogs, and the handlers that turn their
 * fields into element pieces on "确定". Each handler reads its fields by name through its own design
 * and ignores the button name, since each dialog has one OK button. The date dialog's choices are
 * fixed text lists, and the style sheet dialog gives its own file filter.
 */
#include "dialogs/scriptdialogs.h"

#include "dialogs/scriptelements.h"

// Language names offered by the combo box; scriptElement reads the choice through fieldValue.
constexpr const char16_t *scriptLanguageItems[] = {
    u"JavaScript", u"JavaScript1.1", u"JavaScript1.2", u"VBScript",
};
// The body is a multi-line text edit, 340 by 162, that fills most of the frame.
constexpr ControlDesign scriptControls[] = {
    {ControlKind::GroupBox, "scriptFrame", u"", {6, 2, 360, 236}},
    {ControlKind::Label, "scriptLanguageLabel", u"语言：", {10, 14, 44, 22}, "scriptFrame",
     "scriptLanguage"},
    {ControlKind::ComboBox, "scriptLanguage", u"", {56, 14, 150, 22}, "scriptFrame", nullptr,
     scriptLanguageItems},
    {ControlKind::Label, "scriptBodyLabel", u"内容：", {10, 44, 60, 20}, "scriptFrame", "scriptBody"},
    {ControlKind::TextEdit, "scriptBody", u"", {10, 66, 340, 162}, "scriptFrame"},
    {ControlKind::OkButton, "okButton", u"确定", {220, 246, 70, 26}},
    {ControlKind::CancelButton, "cancelButton", u"取消", {296, 246, 70, 26}},
};

constexpr DialogDesign scriptDialogDesign = {
    "scriptDialog", u"脚本设置", {380, 316},
    scriptControls,
    "scriptLanguage",
};

// Fixed samples of one date: the dialog never reads the clock.
constexpr const char16_t *dateWeekdayItems[] = {u"星期二", u"星期二,", u"sunday", u"sunday,", u"", u""};
// Nine layouts of the same sample day, shown in a list box rather than a combo box.
constexpr const char16_t *dateFormatItems[] = {
    u"2005-05-31", u"05/31/05", u"5/31/05", u"05.31.05", u"05.31.2005", u"05-31-2005",
    u"2005/05/31", u"2005年05月31日", u"31/05/05",
};
// This dialog is narrower than the others, with a 276-wide frame in a 297-wide window.
constexpr ControlDesign dateControls[] = {
    {ControlKind::GroupBox, "dateFrame", u"", {6, 2, 276, 166}},
    {ControlKind::Label, "dateWeekdayLabel", u"星期格式：", {10, 14, 64, 22}, "dateFrame", "dateWeekday"},
    {ControlKind::ComboBox, "dateWeekday", u"", {76, 14, 190, 22}, "dateFrame", nullptr, dateWeekdayItems},
    {ControlKind::Label, "dateFormatLabel", u"日期格式：", {10, 44, 64, 22}, "dateFrame", "dateFormat"},
    {ControlKind::ListBox, "dateFormat", u"", {76, 44, 190, 114}, "dateFrame", nullptr, dateFormatItems},
    {ControlKind::OkButton, "okButton", u"确定", {136, 176, 70, 26}},
    {ControlKind::CancelButton, "cancelButton", u"取消", {212, 176, 70, 26}},
};

constexpr DialogDesign dateDialogDesign = {
    "dateDialog", u"日期", {297, 244},
    dateControls,
    "dateWeekday",
};

// The filter is used as stored, its final CR LF included.
constexpr ControlDesign stylesheetLinkControls[] = {
    {ControlKind::GroupBox, "stylesheetFrame", u"", {6, 2, 360, 44}},
    {ControlKind::Label, "stylesheetPathLabel", u"css:", {10, 12, 40, 22}, "stylesheetFrame",
     "stylesheetPath"},
    {ControlKind::LineEdit, "stylesheetPath", u"", {52, 12, 252, 22}, "stylesheetFrame"},
    {ControlKind::BrowseButton, "stylesheetBrowse", u"...", {310, 11, 40, 24}, "stylesheetFrame",
     "stylesheetPath"},
    {ControlKind::OkButton, "okButton", u"确定", {220, 52, 70, 26}},
    {ControlKind::CancelButton, "cancelButton", u"取消", {296, 52, 70, 26}},
};

// The options member gives the filter, with captions and patterns alternating: css files, then all
// files.
constexpr DialogDesign stylesheetLinkDialogDesign = {
    "stylesheetLinkDialog", u"加入已有的css", {380, 120},
    stylesheetLinkControls,
    nullptr,
    {u"css文件|*.css|所有文件|*.*\r\n"},
};

constexpr ControlDesign captionControls[] = {
    {ControlKind::GroupBox, "captionFrame", u"", {6, 2, 360, 64}},
    {ControlKind::Label, "captionTextLabel", u"标题：", {10, 22, 44, 22}, "captionFrame",
     "captionText"},
    {ControlKind::LineEdit, "captionText", u"", {56, 22, 294, 22}, "captionFrame"},
    {ControlKind::OkButton, "okButton", u"确定", {220, 74, 70, 26}},
    {ControlKind::CancelButton, "cancelButton", u"取消", {296, 74, 70, 26}},
};

constexpr DialogDesign captionDialogDesign = {
    "captionDialog", u"标题", {380, 141},
    captionControls,
};

ElementResult scriptElement(ElementDialog &dialog, const QString &)
{
    constexpr const DialogDesign &design = scriptDialogDesign;
    // Passes the language first and the body second, as scriptPieces takes them.
    return {scriptPieces({dialog.fieldValue(design.field("scriptLanguage")),
                          dialog.fieldValue(design.field("scriptBody"))})};
}

ElementResult dateElement(ElementDialog &dialog, const QString &)
{
    constexpr const DialogDesign &design = dateDialogDesign;
    // Passes the weekday style and the date layout, read through fieldValue from a combo box and a
    // list box.
    return {datePieces({dialog.fieldValue(design.field("dateWeekday")),
                        dialog.fieldValue(design.field("dateFormat"))})};
}

ElementResult stylesheetLinkElement(ElementDialog &dialog, const QString &)
{
    constexpr const DialogDesign &design = stylesheetLinkDialogDesign;
    // stylesheetLinkPieces takes the bare path rather than a struct.
    return {stylesheetLinkPieces(dialog.fieldValue(design.field("stylesheetPath")))};
}

ElementResult captionElement(ElementDialog &dialog, const QString &)
{
    constexpr const DialogDesign &design = captionDialogDesign;
    // captionPieces takes the bare caption text rather than a struct.
    return {captionPieces(dialog.fieldValue(design.field("captionText")))};
}
