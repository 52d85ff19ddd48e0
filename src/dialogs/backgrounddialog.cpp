/*
 * Builds the background dialog. Its setUp adds a colour picker inside the frame under the name
 * backgroundColour. The OK handler later finds the picker by that name and sets the editor's
 * background, keeping the dialog open.
 */
#include "dialogs/backgrounddialog.h"

#include "editor/fontrecord.h"
#include "editor/sourceeditor.h"
#include "platform/colourpicker.h"

#include <QGroupBox>
#include <QLabel>

constexpr ControlDesign backgroundControls[] = {
    {ControlKind::GroupBox, "backgroundFrame", u"", {3, -2, 309, 130}},
    {ControlKind::Label, "backgroundLabel", u"编辑区背景设置：", {21, 42, 96, 56},
     "backgroundFrame"},
    {ControlKind::OkButton, "backgroundOk", u"确定", {190, 133, 50, 25}},
    {ControlKind::CancelButton, "backgroundCancel", u"取消", {256, 135, 50, 25}},
};

constexpr DialogDesign backgroundDialogDesign = {
    "backgroundDialog", u"背景设置", {321, 191},
    backgroundControls,
};

ElementResult applyBackground(ElementDialog &dialog, const QString &)
{
    // The picker is looked up by name, so a dialog without it sets nothing and still stays open.
    if (auto *picker = dialog.control<ColourPicker>("backgroundColour"))
        dialog.context().editor.setBackgroundColour(recordFromColour(picker->colour()));
    return ElementResult{{}, true};
}

void setUpBackgroundDialog(ElementDialog &dialog)
{
    dialog.control<QLabel>("backgroundLabel")->setWordWrap(true);
    // Parented to the frame, so the picker's geometry counts from the frame's corner and it is
    // deleted with the dialog.
    auto *picker = new ColourPicker(ColourPicker::Automatic::NotOffered,
                                    dialog.control<QGroupBox>("backgroundFrame"));
    picker->setObjectName(u"backgroundColour"_qs);
    picker->setGeometry(backgroundPickerGeometry);
}
