#pragma once

#include "dialogs/elementdialog.h"

#include <QRect>

// "背景设置": a colour picker that starts at black; "确定" colours the editing area and leaves the
// dialog open, "取消" closes it and the colour stays.
extern const DialogDesign backgroundDialogDesign;
// The element dialog framework has no colour picker, so the dialog adds it into its frame here.
inline constexpr QRect backgroundPickerGeometry{125, 54, 128, 32};

ElementResult applyBackground(ElementDialog &dialog, const QString &okButton);
// Adds the colour picker to a fresh dialog; a dialog brought to the front keeps its colour.
void setUpBackgroundDialog(ElementDialog &dialog);
