/*
 * Designs and OK handlers for three element dialogs: label, button and drop-down. Each handler
 * reads its fields by names that DialogDesign::field checks at compile time, and hands them to the
 * piece builders. The drop-down dialog also has an add button, which opens a modeless add window
 * that appends a text/value pair to its two lists, and a delete button. setUpDropDownDialog must
 * run on each fresh drop-down dialog, or neither button does anything. The add window's design
 * stays private to this file.
 */
#include "dialogs/choicedialogs.h"

#include "dialogs/choiceelements.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using enum ControlKind;

constexpr ControlDesign labelControls[] = {
    {GroupBox, "labelFrame", u"", {2, 0, 334, 72}},
    {Label, "labelTextLabel", u"标签：", {22, 24, 40, 32}, "labelFrame", "labelText"},
    {LineEdit, "labelText", u"", {63, 30, 248, 20}, "labelFrame"},
    {OkButton, "labelOk", u"确定", {214, 79, 50, 25}},
    {CancelButton, "labelCancel", u"取消", {273, 77, 50, 25}},
};

constexpr DialogDesign labelDialogDesign{
    "labelDialog", u"标签", {344, 134}, labelControls};

// The empty string is offered as the last type choice.
constexpr const char16_t *buttonTypeItems[] = {u"button", u"submit", u"reset", u""};
constexpr ControlDesign buttonControls[] = {
    {GroupBox, "buttonFrame", u"", {1, 0, 370, 120}},
    {Label, "buttonTypeLabel", u"类型：", {30, 16, 64, 24}, "buttonFrame", "buttonType"},
    {ComboBox, "buttonType", u"", {79, 16, 248, 20}, "buttonFrame", nullptr, buttonTypeItems},
    {Label, "buttonNameLabel", u"名称：", {26, 50, 39, 24}, "buttonFrame", "buttonName"},
    {LineEdit, "buttonName", u"", {79, 48, 248, 20}, "buttonFrame"},
    {Label, "buttonValueLabel", u"初始值：", {15, 82, 56, 24}, "buttonFrame", "buttonValue"},
    {LineEdit, "buttonValue", u"", {78, 83, 248, 20}, "buttonFrame"},
    {OkButton, "buttonOk", u"确定", {224, 128, 50, 25}},
    {CancelButton, "buttonCancel", u"取消", {296, 128, 50, 25}},
};

// Naming the type combo here makes buildControls select index 0, so the type starts at the first
// item instead of blank.
constexpr DialogDesign buttonDialogDesign{
    "buttonDialog", u"按钮", {380, 188}, buttonControls,
    "buttonType"};

constexpr ControlDesign dropDownControls[] = {
    {GroupBox, "dropDownFrame", u"", {1, -2, 368, 266}},
    {Label, "dropDownNameLabel", u"名称：", {23, 18, 48, 24}, "dropDownFrame", "dropDownName"},
    {LineEdit, "dropDownName", u"Combo1", {66, 21, 229, 20}, "dropDownFrame"},
    {Label, "dropDownOptionsLabel", u"下拉框选项：", {11, 50, 76, 16}, "dropDownFrame", "dropDownOptions"},
    {ListBox, "dropDownOptions", u"", {7, 74, 136, 184}, "dropDownFrame"},
    {Label, "dropDownValuesLabel", u"指定值：", {151, 50, 56, 16}, "dropDownFrame", "dropDownValues"},
    {ListBox, "dropDownValues", u"", {151, 74, 144, 184}, "dropDownFrame"},
    {PushButton, "dropDownAdd", u"添加", {307, 82, 50, 25}, "dropDownFrame"},
    {PushButton, "dropDownDelete", u"删除", {308, 129, 50, 25}, "dropDownFrame"},
    {CheckBox, "dropDownMultiple", u"是否多选项", {8, 268, 80, 24}},
    {OkButton, "dropDownOk", u"确定", {215, 269, 50, 25}},
    {CancelButton, "dropDownCancel", u"取消", {291, 272, 50, 25}},
};

constexpr DialogDesign dropDownDialogDesign{
    "dropDownDialog", u"下拉框", {380, 326}, dropDownControls};

ElementResult labelElement(ElementDialog &dialog, const QString &)
{
    // Binding the design to a constexpr reference lets the consteval field() check each name, so a
    // misspelt one fails the build.
    constexpr const DialogDesign &design = labelDialogDesign;
    return {labelPieces(dialog.fieldValue(design.field("labelText")))};
}

ElementResult buttonElement(ElementDialog &dialog, const QString &)
{
    constexpr const DialogDesign &design = buttonDialogDesign;
    // A combo box reads its edit text, so a type typed by hand is passed on exactly as typed.
    return {buttonPieces({dialog.fieldValue(design.field("buttonType")),
                          dialog.fieldValue(design.field("buttonName")),
                          dialog.fieldValue(design.field("buttonValue"))})};
}

// With "是否多选项" ticked the dialog stays open for another element.
ElementResult dropDownElement(ElementDialog &dialog, const QString &)
{
    constexpr const DialogDesign &design = dropDownDialogDesign;
    // Name and tick come from their fields; the two lists are read whole, in row order, not just
    // their selections.
    const SelectFields fields{dialog.fieldValue(design.field("dropDownName")),
                              dialog.isFieldChecked(design.field("dropDownMultiple")),
                              listEntries(*dialog.control<QListWidget>("dropDownOptions")),
                              listEntries(*dialog.control<QListWidget>("dropDownValues"))};
    // The same multiple flag both shapes the pieces and becomes staysOpen, so nothing can set the
    // two differently.
    return {selectPieces(fields), fields.multiple};
}

namespace {

// Two labelled line edits; the OK button is captioned as the add button, and through openAddWindow
// the window stays open for further pairs.
constexpr ControlDesign addOptionControls[] = {
    {GroupBox, "addOptionFrame", u"", {1, -1, 300, 128}},
    {Label, "addOptionTextLabel", u"选项：", {23, 17, 40, 32}, "addOptionFrame", "addOptionText"},
    {LineEdit, "addOptionText", u"", {66, 22, 216, 20}, "addOptionFrame"},
    {Label, "addOptionValueLabel", u"指定值：", {12, 65, 43, 24}, "addOptionFrame", "addOptionValue"},
    {LineEdit, "addOptionValue", u"", {65, 68, 216, 20}, "addOptionFrame"},
    {OkButton, "addOptionAdd", u"添加", {180, 136, 50, 25}},
    {CancelButton, "addOptionCancel", u"取消", {238, 136, 50, 25}},
};

constexpr DialogDesign addOptionDesign{
    "addOptionDialog", u"添加", {309, 197}, addOptionControls};

// Appends one entry to each list and empties the fields for the next pair.
void addOption(ElementDialog &addWindow, QListWidget &options, QListWidget &values)
{
    // The fields live in the add window, while the lists belong to the drop-down dialog and are
    // passed in.
    auto *optionField = addWindow.control<QLineEdit>("addOptionText");
    auto *valueField = addWindow.control<QLineEdit>("addOptionValue");
    // Both lists grow together, so row n of the options pairs with row n of the values; an empty
    // text still adds an entry.
    appendAndSelect(options, optionField->text());
    appendAndSelect(values, valueField->text());
    // Clearing the fields and focusing the option field readies the window for the next pair from
    // the keyboard alone.
    valueField->clear();
    optionField->clear();
    optionField->setFocus();
}

} // namespace

void setUpDropDownDialog(ElementDialog &dialog)
{
    // The lists are captured as pointers by value; they are children of the dialog, and the
    // connections use the dialog as context, so they end together.
    auto *options = dialog.control<QListWidget>("dropDownOptions");
    auto *values = dialog.control<QListWidget>("dropDownValues");
    QObject::connect(dialog.control<QPushButton>("dropDownAdd"), &QPushButton::clicked, &dialog,
                     [&dialog, options, values] {
                         // A second press brings the existing add window to the front instead of
                         // opening another, and onAdd runs only while the drop-down dialog is
                         // visible.
                         openAddWindow(dialog, addOptionDesign,
                                       [options, values](ElementDialog &addWindow) {
                                           addOption(addWindow, *options, *values);
                                       });
                     });
    // Each list loses its own selected entry, so the two may fall out of step.
    QObject::connect(dialog.control<QPushButton>("dropDownDelete"), &QPushButton::clicked, &dialog,
                     [options, values] {
                         deleteSelectedEntry(*options);
                         deleteSelectedEntry(*values);
                     });
}

