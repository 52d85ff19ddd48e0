/*
 * Binds the font and help commands to handlers that capture the editor, file dialog and platform
 * by reference, so these must outlive the router's calls.
 */
#include "commands/viewcommands.h"

#include "commands/fontcommand.h"
#include "commands/helpfile.h"
#include "router/commandnames.h"
#include "router/commandrouter.h"

void defineViewCommands(CommandRouter &commands, SourceEditor &editor, MainFileDialog &fileDialog,
                        Platform &platform)
{
    commands.define(Command::font, [&editor, &fileDialog] { applyFontToText(editor, fileDialog); });
    commands.define(Command::help, [&platform] { openHelpFile(platform); });
}
