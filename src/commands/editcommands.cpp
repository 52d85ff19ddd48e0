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

void defineEditCommands(CommandRouter &commands, SourceEditor &editor, Platform &platform)
{
    commands.define(Command::undo, [&editor] { editor.sendEditCommand(EditCommand::Undo); });
    commands.define(Command::cut, [&editor] { editor.sendEditCommand(EditCommand::Cut); });
    commands.define(Command::copy, [&editor] { editor.sendEditCommand(EditCommand::Copy); });
    commands.define(Command::paste, [&editor] { editor.sendEditCommand(EditCommand::Paste); });
    commands.define(Command::deleteSelection,
                    [&editor, &platform] { deleteSelection(editor, platform); });
    commands.define(Command::selectAllByLength, [&editor] { selectAllByLength(editor); });
    commands.define(Command::selectAllByRange, [&editor] { selectAllByRange(editor); });
}

void deleteSelection(SourceEditor &editor, Platform &platform)
{
    const QString earlierText = platform.clipboardHasText() ? platform.clipboardText() : QString();
    editor.sendEditCommand(EditCommand::Cut);
    // Rewritten even when nothing was cut: the clipboard ends up holding plain text only.
    platform.setClipboardText(earlierText);
}

EditMenuState editMenuState(const SourceEditor &editor, const Platform &platform)
{
    const bool hasSelection = editor.selectionLength() != 0;
    return {editor.canUndo(), platform.clipboardHasText(), hasSelection};
}
