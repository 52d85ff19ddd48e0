#pragma once

#include "dialogs/elementdialog.h"

class CommandRouter;

// Defines the command of every element dialog: the link, media, script, date, style sheet and
// caption dialogs, the form page's dialogs, "背景设置" and "关于".
void defineElementDialogCommands(CommandRouter &commands, const DialogContext &context);
