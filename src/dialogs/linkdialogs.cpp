/*
 * Defines the hyperlink, e-mail link and named anchor dialogs as constant control lists, and turns
 * each dialog's fields into element pieces when its "确定" is pressed. Each handler looks up its
 * fields by name in its own design and reads them from the open dialog. The handlers ignore the
 * button name, since each dialog has a single OK button.
 */
#include "dialogs/linkdialogs.h"

#include "dialogs/linkelements.h"

// One-entry item lists, one for each preset button below, each holding the scheme text that button
// carries.
constexpr const char16_t *hyperlinkHttpItems[] = {u"http://"};
constexpr const char16_t *hyperlinkHttpsItems[] = {u"https://"};
constexpr const char16_t *hyperlinkFtpItems[] = {u"ftp://"};
constexpr const char16_t *hyperlinkMailtoItems[] = {u"mailto:"};
// The four window names offered by the target combo box.
constexpr const char16_t *hyperlinkTargetItems[] = {u"_top", u"_self", u"_blank", u"_parent"};
// The URL controls sit in one frame and the title and target in another. Each preset button names
// hyperlinkUrl as the field it works on, as the browse button does.
constexpr ControlDesign hyperlinkControls[] = {
    {ControlKind::GroupBox, "hyperlinkUrlFrame", u"", {6, 2, 360, 82}},
    {ControlKind::Label, "hyperlinkUrlLabel", u"URL：", {10, 18, 46, 22}, "hyperlinkUrlFrame",
     "hyperlinkUrl"},
    {ControlKind::LineEdit, "hyperlinkUrl", u"", {58, 18, 246, 22}, "hyperlinkUrlFrame"},
    {ControlKind::BrowseButton, "hyperlinkBrowse", u"...", {310, 17, 40, 24},
     "hyperlinkUrlFrame", "hyperlinkUrl"},
    {ControlKind::PresetButton, "hyperlinkHttp", u"http", {58, 48, 56, 24}, "hyperlinkUrlFrame",
     "hyperlinkUrl", hyperlinkHttpItems},
    {ControlKind::PresetButton, "hyperlinkHttps", u"https", {120, 48, 56, 24},
     "hyperlinkUrlFrame", "hyperlinkUrl", hyperlinkHttpsItems},
    {ControlKind::PresetButton, "hyperlinkFtp", u"ftp", {182, 48, 56, 24}, "hyperlinkUrlFrame",
     "hyperlinkUrl", hyperlinkFtpItems},
    {ControlKind::PresetButton, "hyperlinkMailto", u"mailto", {244, 48, 56, 24},
     "hyperlinkUrlFrame", "hyperlinkUrl", hyperlinkMailtoItems},
    {ControlKind::GroupBox, "hyperlinkTitleFrame", u"", {6, 88, 360, 84}},
    {ControlKind::Label, "hyperlinkTitleLabel", u"标题：", {10, 16, 46, 22}, "hyperlinkTitleFrame",
     "hyperlinkTitle"},
    {ControlKind::LineEdit, "hyperlinkTitle", u"", {58, 16, 292, 22}, "hyperlinkTitleFrame"},
    {ControlKind::Label, "hyperlinkTargetLabel", u"目标：", {10, 50, 46, 22}, "hyperlinkTitleFrame",
     "hyperlinkTarget"},
    {ControlKind::ComboBox, "hyperlinkTarget", u"", {58, 50, 160, 22}, "hyperlinkTitleFrame", nullptr,
     hyperlinkTargetItems},
    {ControlKind::OkButton, "okButton", u"确定", {220, 180, 70, 26}},
    {ControlKind::CancelButton, "cancelButton", u"取消", {296, 180, 70, 26}},
};

constexpr DialogDesign hyperlinkDialogDesign = {
    "hyperlinkDialog", u"超连接", {380, 250},
    hyperlinkControls,
    "hyperlinkTarget",
};

// The labels do not tell the roles: the field labelled "文本：" holds the address and the one
// labelled "E-mail：" the subject.
constexpr ControlDesign emailLinkControls[] = {
    {ControlKind::GroupBox, "emailFrame", u"", {6, 2, 360, 84}},
    {ControlKind::Label, "emailAddressLabel", u"文本：", {10, 18, 60, 22}, "emailFrame",
     "emailAddress"},
    {ControlKind::LineEdit, "emailAddress", u"", {72, 18, 278, 22}, "emailFrame"},
    {ControlKind::Label, "emailSubjectLabel", u"E-mail：", {10, 50, 60, 22}, "emailFrame",
     "emailSubject"},
    {ControlKind::LineEdit, "emailSubject", u"", {72, 50, 278, 22}, "emailFrame"},
    {ControlKind::OkButton, "okButton", u"确定", {220, 94, 70, 26}},
    {ControlKind::CancelButton, "cancelButton", u"取消", {296, 94, 70, 26}},
};

constexpr DialogDesign emailLinkDialogDesign = {
    "emailLinkDialog", u"E-mail连接", {380, 161},
    emailLinkControls,
};

// A single frame holds the anchor's name field. Its buttons reuse the names okButton and
// cancelButton, which recur across the link dialogs.
constexpr ControlDesign anchorControls[] = {
    {ControlKind::GroupBox, "anchorFrame", u"", {6, 0, 360, 38}},
    {ControlKind::Label, "anchorNameLabel", u"标记：", {10, 9, 46, 22}, "anchorFrame", "anchorName"},
    {ControlKind::LineEdit, "anchorName", u"", {58, 9, 292, 22}, "anchorFrame"},
    {ControlKind::OkButton, "okButton", u"确定", {220, 43, 70, 26}},
    {ControlKind::CancelButton, "cancelButton", u"取消", {296, 43, 70, 26}},
};

constexpr DialogDesign anchorDialogDesign = {
    "anchorDialog", u"命名标记", {380, 107},
    anchorControls,
};

ElementResult hyperlinkElement(ElementDialog &dialog, const QString &)
{
    constexpr const DialogDesign &design = hyperlinkDialogDesign;
    // Passes URL, title and target in that order; the target arrives through fieldValue, like the
    // two line edits.
    return {hyperlinkPieces({dialog.fieldValue(design.field("hyperlinkUrl")),
                             dialog.fieldValue(design.field("hyperlinkTitle")),
                             dialog.fieldValue(design.field("hyperlinkTarget"))})};
}

ElementResult emailLinkElement(ElementDialog &dialog, const QString &)
{
    constexpr const DialogDesign &design = emailLinkDialogDesign;
    // The field named emailAddress goes first and emailSubject second, so the order follows the
    // field names rather than their labels.
    return {emailLinkPieces({dialog.fieldValue(design.field("emailAddress")),
                             dialog.fieldValue(design.field("emailSubject"))})};
}

ElementResult anchorElement(ElementDialog &dialog, const QString &)
{
    constexpr const DialogDesign &design = anchorDialogDesign;
    // anchorPieces takes the bare name rather than a struct of fields.
    return {anchorPieces(dialog.fieldValue(design.field("anchorName")))};
}
