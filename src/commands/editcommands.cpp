/*
 * Binds the edit command names on a command router to actions of the source editor, and reads
 * which edit actions the menu may enable right now. Each command captures the editor by reference,
 * so the editor must outlive every use of these commands.
 */
#include "commands/editcommands.h"

#include "editor/sourceeditor.h"
#include "platform/platform.h"
#include "router/commandnames.h"
#include "router/commandrouter.h"

namespace {

using EditCommand = SourceEditor::EditCommand;

// Leaves selecting everything to the editor's own select-all.
void selectAllByLength(SourceEditor &editor)
{
    editor.selectAllText();
}

// The range form: from the first character to the end of the text.
void selectAllByRange(SourceEditor &editor)
{
    editor.selectRange(0, editor.textLength());
}

} // namespace

void defineEditCommands(CommandRouter &commands, SourceEditor &editor)
{
    commands.define(Command::undo, [&editor] { editor.sendEditCommand(EditCommand::Undo); });
    commands.define(Command::cut, [&editor] { editor.sendEditCommand(EditCommand::Cut); });
    commands.define(Command::copy, [&editor] { editor.sendEditCommand(EditCommand::Copy); });
    commands.define(Command::paste, [&editor] { editor.sendEditCommand(EditCommand::Paste); });
    commands.define(Command::deleteSelection, [&editor] { editor.deleteSelection(); });
    commands.define(Command::selectAllByLength, [&editor] { selectAllByLength(editor); });
    commands.define(Command::selectAllByRange, [&editor] { selectAllByRange(editor); });
}

EditMenuState editMenuState(const SourceEditor &editor, const Platform &platform)
{
    const bool hasSelection = editor.selectionLength() != 0;
    // Fields in declaration order: canUndo, canPaste, hasSelection; any selection length other
    // than zero counts as a selection.
    return {editor.canUndo(), platform.clipboardHasText(), hasSelection};
}
