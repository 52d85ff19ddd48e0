#pragma once

#include "dialogs/elementdialog.h"

// "表域" and "文本框": their designs, their "确定", which reads the fields into the element, and the
// text area page's "添加文本" window with the list it fills.

extern const DialogDesign formDialogDesign;
extern const DialogDesign textFieldDialogDesign;

ElementResult formElement(ElementDialog &dialog, const QString &okButton);
ElementResult textFieldElement(ElementDialog &dialog, const QString &okButton);

// Wires "添加" and "删除" of a fresh text field dialog's text area page.
void setUpTextAreaPage(ElementDialog &dialog);
