#include "commands/editcommands.h"

#include "editor/sourceeditor.h"
#include "platform/platform.h"
#include "router/commandnames.h"
#include "router/commandrouter.h"

#include <QTextCursor>

namespace {

using EditCommand = SourceEditor::EditCommand;

void selectAllByLength(SourceEditor &editor)
{
    editor.selectAllText();
}

// The range form: from the first character to the end of the text.
void selectAllByRange(SourceEditor &editor)
{
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

} // namespace

void defineEditCommands(CommandRouter &commands, SourceEditor &editor)
{
    commands.define(Command::undo, [&editor] { editor.sendEditCommand(EditCommand::Undo); });
    commands.define(Command::cut, [&editor] { editor.sendEditCommand(EditCommand::Cut); });
    commands.define(Command::copy, [&editor] { editor.sendEditCommand(EditCommand::Copy); });
    commands.define(Command::paste, [&editor] { editor.sendEditCommand(EditCommand::Paste); });
    commands.define(Command::deleteSelection, [&editor] { deleteSelection(editor); });
    commands.define(Command::selectAllByLength, [&editor] { selectAllByLength(editor); });
    commands.define(Command::selectAllByRange, [&editor] { selectAllByRange(editor); });
}

void deleteSelection(SourceEditor &editor)
{
    QTextCursor cursor = editor.textCursor();
    cursor.removeSelectedText();
    editor.setTextCursor(cursor);
}

EditMenuState editMenuState(const SourceEditor &editor, const Platform &platform)
{
    const bool hasSelection = editor.selectionLength() != 0;
    return {editor.canUndo(), platform.clipboardHasText(), hasSelection};
}
