/*
 * Holds the designs of the form dialog and the two-page text field dialog, plus the handlers that
 * read their fields into element pieces when "确定" is pressed. Each design is a constant list of
 * controls in which a control names its frame or page as its parent and a label names the field it
 * belongs to. The handlers look up each field by name in the design and read it from the live
 * dialog. setUpTextAreaPage wires the text area page; its "添加" opens a small window whose line is
 * appended to the page's list.
 */
#include "dialogs/formdialogs.h"

#include "dialogs/formelements.h"

#include <QListWidget>
#include <QPushButton>

using enum ControlKind;

// The method combo box offers these two entries, and formElement passes on whatever fieldValue
// reads from it.
constexpr const char16_t *formMethodItems[] = {u"POST", u"GET"};
constexpr ControlDesign formControls[] = {
    {GroupBox, "formFrame", u"", {2, 0, 368, 104}},
    {Label, "formMethodLabel", u"发送到方法：", {16, 16, 78, 32}, "formFrame", "formMethod"},
    {ComboBox, "formMethod", u"", {96, 20, 240, 20}, "formFrame", nullptr, formMethodItems},
    {Label, "formActionLabel", u"发  送  到：", {15, 53, 80, 16}, "formFrame", "formAction"},
    {LineEdit, "formAction", u"", {94, 52, 192, 20}, "formFrame"},
    {BrowseButton, "formBrowse", u"...", {302, 50, 35, 25}, "formFrame", "formAction"},
    {OkButton, "formOk", u"确定", {237, 112, 50, 25}},
    {CancelButton, "formCancel", u"取消", {304, 112, 50, 25}},
};

constexpr DialogDesign formDialogDesign{
    "formDialog", u"表域", {380, 171}, formControls};

// Each tab page has its own "确定" and "取消", and textFieldElement tells from the OK button's name
// (inputOk or textAreaOk) which page to read. The line edits start with text1, S1, 40 and 10.
constexpr ControlDesign textFieldControls[] = {
    {TabControl, "textFieldTabs", u"", {-1, 0, 370, 313}},
    {TabPage, "inputPage", u"         单行文本框      ", {}, "textFieldTabs"},
    {TabPage, "textAreaPage", u"         多行文本框      ", {}, "textFieldTabs"},
    {GroupBox, "inputFrame", u"", {1, 22, 320, 170}, "inputPage"},
    {Label, "inputNameLabel", u"名称：", {19, 19, 40, 32}, "inputFrame", "inputName"},
    {LineEdit, "inputName", u"text1", {65, 25, 216, 20}, "inputFrame"},
    {Label, "inputValueLabel", u"初始值：", {8, 67, 56, 32}, "inputFrame", "inputValue"},
    {LineEdit, "inputValue", u"", {64, 75, 216, 20}, "inputFrame"},
    // Labels the pair of radio buttons, which carry their own captions.
    {Label, "inputPasswordLabel", u"是否为密码域：", {16, 115, 88, 24}, "inputFrame"},
    {RadioButton, "inputPassword", u"是", {120, 115, 64, 24}, "inputFrame"},
    {RadioButton, "inputPlain", u"否", {200, 115, 56, 24}, "inputFrame"},
    {OkButton, "inputOk", u"确定", {191, 200, 50, 25}, "inputPage"},
    {CancelButton, "inputCancel", u"取消", {259, 199, 50, 25}, "inputPage"},
    {GroupBox, "textAreaFrame", u"", {1, 21, 320, 179}, "textAreaPage"},
    {Label, "textAreaNameLabel", u"名称：", {25, 21, 32, 24}, "textAreaFrame", "textAreaName"},
    {LineEdit, "textAreaName", u"S1", {65, 23, 232, 20}, "textAreaFrame"},
    {Label, "textAreaLinesLabel", u"初始值：", {13, 48, 48, 16}, "textAreaFrame", "textAreaLines"},
    {ListBox, "textAreaLines", u"", {24, 67, 232, 72}, "textAreaFrame"},
    {PushButton, "textAreaAdd", u"添加", {264, 72, 50, 25}, "textAreaFrame"},
    {PushButton, "textAreaDelete", u"删除", {264, 108, 50, 25}, "textAreaFrame"},
    {Label, "textAreaWidthLabel", u"宽度：", {8, 147, 40, 24}, "textAreaFrame", "textAreaWidth"},
    {LineEdit, "textAreaWidth", u"40", {50, 147, 102, 20}, "textAreaFrame"},
    {Label, "textAreaHeightLabel", u"高度：", {168, 150, 40, 21}, "textAreaFrame", "textAreaHeight"},
    {LineEdit, "textAreaHeight", u"10", {208, 147, 104, 20}, "textAreaFrame"},
    {OkButton, "textAreaOk", u"确定", {196, 207, 50, 25}, "textAreaPage"},
    {CancelButton, "textAreaCancel", u"取消", {260, 208, 50, 25}, "textAreaPage"},
};

constexpr DialogDesign textFieldDialogDesign{
    "textFieldDialog", u"文本框", {326, 261}, textFieldControls};

namespace {

// The window that "添加" opens: a single line field whose text is appended to the text area list.
constexpr ControlDesign addTextControls[] = {
    {GroupBox, "addTextFrame", u"", {1, -1, 368, 89}},
    {Label, "addTextLineLabel", u"加入的文本：", {7, 33, 72, 35}, "addTextFrame", "addTextLine"},
    {LineEdit, "addTextLine", u"", {88, 40, 256, 20}, "addTextFrame"},
    {OkButton, "addTextOk", u"确定", {230, 96, 50, 25}},
    {CancelButton, "addTextCancel", u"取消", {296, 96, 50, 25}},
};

constexpr DialogDesign addTextDesign{
    "addTextDialog", u"添加文本", {380, 155}, addTextControls};

// Maps the two radio buttons to a choice, checking "是" first. With neither button checked it
// returns Unchosen rather than picking one.
PasswordChoice passwordChoice(const ElementDialog &dialog)
{
    constexpr const DialogDesign &design = textFieldDialogDesign;
    if (dialog.isFieldChecked(design.field("inputPassword")))
        return PasswordChoice::Password;
    if (dialog.isFieldChecked(design.field("inputPlain")))
        return PasswordChoice::Plain;
    return PasswordChoice::Unchosen;
}

} // namespace

ElementResult formElement(ElementDialog &dialog, const QString &)
{
    constexpr const DialogDesign &design = formDialogDesign;
    // Passes the method first and the action second, as formPieces takes them; the button name is
    // not needed because this dialog has one "确定".
    return {formPieces({dialog.fieldValue(design.field("formMethod")),
                        dialog.fieldValue(design.field("formAction"))})};
}

// Each page's "确定" reads only its own page. The text area page stays open for another one.
ElementResult textFieldElement(ElementDialog &dialog, const QString &okButton)
{
    constexpr const DialogDesign &design = textFieldDialogDesign;
    // Any other button name, inputOk included, falls through to the single-line page.
    if (okButton == u"textAreaOk") {
        // The lines come from every entry of the list widget, while the other three values come
        // through fieldValue.
        const TextAreaFields fields{dialog.fieldValue(design.field("textAreaName")),
                                    dialog.fieldValue(design.field("textAreaWidth")),
                                    dialog.fieldValue(design.field("textAreaHeight")),
                                    listEntries(*dialog.control<QListWidget>("textAreaLines"))};
        return {textAreaPieces(fields), true};
    }
    return {inputPieces({dialog.fieldValue(design.field("inputName")),
                         dialog.fieldValue(design.field("inputValue")),
                         passwordChoice(dialog)})};
}

// Runs through the set-up entry of its command row, so each new text field dialog gets these two
// connections.
void setUpTextAreaPage(ElementDialog &dialog)
{
    auto *lines = dialog.control<QListWidget>("textAreaLines");
    // The dialog is the connection's context object, so Qt drops the connection when the dialog is
    // destroyed; the captured dialog reference is never used after that.
    QObject::connect(dialog.control<QPushButton>("textAreaAdd"), &QPushButton::clicked, &dialog,
                     [&dialog, lines] {
                         // The line field keeps its text, so each press appends it again.
                         openAddWindow(dialog, addTextDesign, [lines](ElementDialog &addWindow) {
                             // The callback receives the add window, reads its line field, then
                             // appends that text to the list and selects it.
                             appendAndSelect(*lines,
                                             addWindow.fieldValue(addTextDesign.field("addTextLine")));
                         });
                     });
    QObject::connect(dialog.control<QPushButton>("textAreaDelete"), &QPushButton::clicked, &dialog,
                     [lines] { deleteSelectedEntry(*lines); });
}
