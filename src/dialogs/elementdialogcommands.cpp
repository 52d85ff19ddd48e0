/*
 * Turns a fixed table of element dialogs into router commands. Each row pairs a command name with
 * the dialog's design, the function run when one of its "确定" buttons is pressed, and an optional
 * one-time set-up. defineElementDialogCommands registers one command per row, and that command
 * opens the dialog through openElementDialog with the shared context.
 */
#include "dialogs/elementdialogcommands.h"

#include "dialogs/aboutdialog.h"
#include "dialogs/backgrounddialog.h"
#include "dialogs/choicedialogs.h"
#include "dialogs/formdialogs.h"
#include "dialogs/linkdialogs.h"
#include "dialogs/mediadialogs.h"
#include "dialogs/scriptdialogs.h"
#include "router/commandnames.h"
#include "router/commandrouter.h"

namespace {

// One command that opens an element dialog: its design, its "确定" and its one-time wiring.
struct ElementDialogCommand {
    const char *command;
    const DialogDesign &design;
    // Gets the dialog and the object name of the OK button that was pressed; textFieldElement uses
    // that name to tell its two pages apart, and the other handlers shown ignore it.
    ElementResult (*onOk)(ElementDialog &dialog, const QString &okButton);
    // Stays null for rows that give only three members; the text field, drop-down, background and
    // about rows fill it in.
    void (*setUp)(ElementDialog &dialog) = nullptr;
};

const ElementDialogCommand elementDialogCommands[] = {
    {Command::hyperlinkDialog, hyperlinkDialogDesign, hyperlinkElement},
    {Command::emailDialog, emailLinkDialogDesign, emailLinkElement},
    {Command::anchorDialog, anchorDialogDesign, anchorElement},
    {Command::imageDialog, imageDialogDesign, imageElement},
    {Command::flashDialog, flashDialogDesign, flashElement},
    {Command::mediaDialog, mediaDialogDesign, mediaElement},
    {Command::backgroundMusicDialog, backgroundMusicDialogDesign, backgroundMusicElement},
    {Command::scriptDialog, scriptDialogDesign, scriptElement},
    {Command::dateDialog, dateDialogDesign, dateElement},
    {Command::stylesheetLinkDialog, stylesheetLinkDialogDesign, stylesheetLinkElement},
    {Command::captionDialog, captionDialogDesign, captionElement},
    {Command::formDialog, formDialogDesign, formElement},
    {Command::textFieldDialog, textFieldDialogDesign, textFieldElement, setUpTextAreaPage},
    {Command::labelDialog, labelDialogDesign, labelElement},
    {Command::buttonDialog, buttonDialogDesign, buttonElement},
    {Command::dropDownDialog, dropDownDialogDesign, dropDownElement, setUpDropDownDialog},
    {Command::backgroundDialog, backgroundDialogDesign, applyBackground, setUpBackgroundDialog},
    {Command::aboutDialog, aboutDialogDesign, closeAboutDialog, setUpAboutDialog},
};

} // namespace

void defineElementDialogCommands(CommandRouter &commands, const DialogContext &context)
{
    for (const ElementDialogCommand &entry : elementDialogCommands) {
        // The context is copied into each command, while the row is held by reference; the
        // reference stays valid because the table has static storage duration.
        commands.define(entry.command, [context, &entry] {
            openElementDialog(context, entry.design, entry.onOk, entry.setUp);
        });
    }
}
