/*
 * Defines the image, flash, media and background music dialogs, and the handlers that read their
 * fields into element pieces on "确定". Each design lists its controls with their frame and, for
 * labels and browse buttons, the field they serve. The image design asks to use the main window's
 * file dialog, and the flash design gives its own file filter in the options member. The handlers
 * read every field by name through their own design and ignore which OK button was pressed, since
 * each dialog has one.
 */
#include "dialogs/mediadialogs.h"

#include "dialogs/mediaelements.h"

// "..." borrows the main window's file dialog, so a chosen image is where Save finds it.
constexpr const char16_t *imageAlignItems[] = {u"top", u"middle", u"bottom"};
// Seven fields sit in one frame: the path, then three rows of two. Of these, only the path has a
// browse button.
constexpr ControlDesign imageControls[] = {
    {ControlKind::GroupBox, "imageFrame", u"", {6, 2, 360, 148}},
    {ControlKind::Label, "imagePathLabel", u"图片位置：", {10, 14, 64, 22}, "imageFrame", "imagePath"},
    {ControlKind::LineEdit, "imagePath", u"", {76, 14, 228, 22}, "imageFrame"},
    {ControlKind::BrowseButton, "imageBrowse", u"...", {310, 13, 40, 24}, "imageFrame",
     "imagePath"},
    {ControlKind::Label, "imageWidthLabel", u"宽度：", {10, 48, 64, 22}, "imageFrame", "imageWidth"},
    {ControlKind::LineEdit, "imageWidth", u"", {76, 48, 96, 22}, "imageFrame"},
    {ControlKind::Label, "imageHeightLabel", u"高度：", {186, 48, 64, 22}, "imageFrame",
     "imageHeight"},
    {ControlKind::LineEdit, "imageHeight", u"", {254, 48, 96, 22}, "imageFrame"},
    {ControlKind::Label, "imageAlignLabel", u"文本环绕：", {10, 82, 64, 22}, "imageFrame", "imageAlign"},
    {ControlKind::ComboBox, "imageAlign", u"", {76, 82, 96, 22}, "imageFrame", nullptr, imageAlignItems},
    {ControlKind::Label, "imageBorderLabel", u"边框：", {186, 82, 64, 22}, "imageFrame",
     "imageBorder"},
    {ControlKind::LineEdit, "imageBorder", u"", {254, 82, 96, 22}, "imageFrame"},
    {ControlKind::Label, "imageAltLabel", u"ALT：", {10, 116, 64, 22}, "imageFrame", "imageAlt"},
    {ControlKind::LineEdit, "imageAlt", u"", {76, 116, 96, 22}, "imageFrame"},
    {ControlKind::Label, "imageMapNameLabel", u"地图名称：", {186, 116, 64, 22}, "imageFrame",
     "imageMapName"},
    {ControlKind::LineEdit, "imageMapName", u"", {254, 116, 96, 22}, "imageFrame"},
    {ControlKind::OkButton, "okButton", u"确定", {220, 158, 70, 26}},
    {ControlKind::CancelButton, "cancelButton", u"取消", {296, 158, 70, 26}},
};

// The fourth member is left null and the options member is set by name, so the file filter stays
// at its default while the borrow flag is on.
constexpr DialogDesign imageDialogDesign = {
    "imageDialog", u"图片设置", {380, 230},
    imageControls,
    nullptr,
    {.borrowsMainFileDialog = true},
};

// The filter's first pattern has no dot: it lists every name ending in swf.
constexpr ControlDesign flashControls[] = {
    {ControlKind::Label, "flashPathLabel", u"flash:", {10, 14, 44, 22}, nullptr, "flashPath"},
    {ControlKind::LineEdit, "flashPath", u"", {56, 14, 262, 22}},
    {ControlKind::BrowseButton, "flashBrowse", u"...", {324, 13, 40, 24}, nullptr, "flashPath"},
    {ControlKind::OkButton, "okButton", u"确定", {218, 50, 70, 26}},
    {ControlKind::CancelButton, "cancelButton", u"取消", {294, 50, 70, 26}},
};

// The filter alternates captions and patterns separated by '|', giving two choices here: flash
// files and all files. The flash controls have no frame and sit on the dialog itself.
constexpr DialogDesign flashDialogDesign = {
    "flashDialog", u"flash元素", {382, 118},
    flashControls,
    nullptr,
    {u"flash文件|*swf|所有文件|*.*"},
};

// The size labels are the reverse of their roles: "高度：" gives the width, "宽度：" the height.
constexpr ControlDesign mediaControls[] = {
    {ControlKind::GroupBox, "mediaFrame", u"", {6, 2, 360, 120}},
    {ControlKind::Label, "mediaPathLabel", u"视频文件路径：", {10, 14, 92, 22}, "mediaFrame", "mediaPath"},
    {ControlKind::LineEdit, "mediaPath", u"", {104, 14, 200, 22}, "mediaFrame"},
    {ControlKind::BrowseButton, "mediaBrowse", u"...", {310, 13, 40, 24}, "mediaFrame",
     "mediaPath"},
    {ControlKind::Label, "mediaWidthLabel", u"高度：", {10, 50, 92, 22}, "mediaFrame", "mediaWidth"},
    {ControlKind::LineEdit, "mediaWidth", u"", {104, 50, 96, 22}, "mediaFrame"},
    {ControlKind::Label, "mediaHeightLabel", u"宽度：", {10, 86, 92, 22}, "mediaFrame",
     "mediaHeight"},
    {ControlKind::LineEdit, "mediaHeight", u"", {104, 86, 96, 22}, "mediaFrame"},
    {ControlKind::OkButton, "okButton", u"确定", {220, 130, 70, 26}},
    {ControlKind::CancelButton, "cancelButton", u"取消", {296, 130, 70, 26}},
};

// mediaElement reads the width and height fields by name, so the swapped labels affect only what
// the user sees.
constexpr DialogDesign mediaDialogDesign = {
    "mediaDialog", u"插入的mp媒体", {380, 202},
    mediaControls,
};

// The hint label names no field; it only tells the user that -1 makes the sound loop. musicLoop
// itself takes free text.
constexpr ControlDesign backgroundMusicControls[] = {
    {ControlKind::GroupBox, "musicFrame", u"", {6, 2, 360, 128}},
    {ControlKind::Label, "musicPathLabel", u"媒体路径：", {10, 14, 64, 22}, "musicFrame", "musicPath"},
    {ControlKind::LineEdit, "musicPath", u"", {76, 14, 228, 22}, "musicFrame"},
    {ControlKind::BrowseButton, "musicBrowse", u"...", {310, 13, 40, 24}, "musicFrame",
     "musicPath"},
    {ControlKind::Label, "musicLoopLabel", u"播放次数：", {10, 50, 64, 22}, "musicFrame", "musicLoop"},
    {ControlKind::LineEdit, "musicLoop", u"", {76, 50, 96, 22}, "musicFrame"},
    {ControlKind::Label, "musicHintLabel", u"提示：", {10, 82, 64, 20}, "musicFrame"},
    {ControlKind::Label, "musicHint", u"循环播放请输入 -1", {76, 100, 200, 20}, "musicFrame"},
    {ControlKind::OkButton, "okButton", u"确定", {220, 138, 70, 26}},
    {ControlKind::CancelButton, "cancelButton", u"取消", {296, 138, 70, 26}},
};

constexpr DialogDesign backgroundMusicDialogDesign = {
    "backgroundMusicDialog", u"背景音乐", {380, 208},
    backgroundMusicControls,
};

ElementResult imageElement(ElementDialog &dialog, const QString &)
{
    constexpr const DialogDesign &design = imageDialogDesign;
    // Passes the values in field order: path, width, height, align, border, ALT, map name. The
    // chosen alignment comes through fieldValue, like the line edits.
    return {imagePieces({dialog.fieldValue(design.field("imagePath")),
                         dialog.fieldValue(design.field("imageWidth")),
                         dialog.fieldValue(design.field("imageHeight")),
                         dialog.fieldValue(design.field("imageAlign")),
                         dialog.fieldValue(design.field("imageBorder")),
                         dialog.fieldValue(design.field("imageAlt")),
                         dialog.fieldValue(design.field("imageMapName"))})};
}

ElementResult flashElement(ElementDialog &dialog, const QString &)
{
    constexpr const DialogDesign &design = flashDialogDesign;
    // flashPieces takes the path alone rather than a struct.
    return {flashPieces(dialog.fieldValue(design.field("flashPath")))};
}

ElementResult mediaElement(ElementDialog &dialog, const QString &)
{
    constexpr const DialogDesign &design = mediaDialogDesign;
    // Passes the path, then the field named mediaWidth, then mediaHeight, whatever their labels
    // say.
    return {mediaPieces({dialog.fieldValue(design.field("mediaPath")),
                         dialog.fieldValue(design.field("mediaWidth")),
                         dialog.fieldValue(design.field("mediaHeight"))})};
}

ElementResult backgroundMusicElement(ElementDialog &dialog, const QString &)
{
    constexpr const DialogDesign &design = backgroundMusicDialogDesign;
    // The loop count is passed as typed, so -1 or any other text reaches backgroundMusicPieces
    // unchanged.
    return {backgroundMusicPieces({dialog.fieldValue(design.field("musicPath")),
                                   dialog.fieldValue(design.field("musicLoop"))})};
}
