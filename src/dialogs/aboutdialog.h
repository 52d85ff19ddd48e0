#pragma once

#include "dialogs/elementdialog.h"

// "关于...": the program's name, version, designer and a description, all fixed texts.
extern const DialogDesign aboutDialogDesign;

// "确定" inserts nothing and closes.
ElementResult closeAboutDialog(ElementDialog &dialog, const QString &okButton);
// Sets the design's font and wraps the long texts.
void setUpAboutDialog(ElementDialog &dialog);
