#pragma once

class CommandRouter;
class Platform;
class SourceEditor;

// Defines undo, cut, copy, paste, delete, selectAllByLength and selectAllByRange.
void defineEditCommands(CommandRouter &commands, SourceEditor &editor, Platform &platform);

// Removes the selection without leaving it on the clipboard: the clipboard keeps the text it held
// before, or an empty text when it held none.
void deleteSelection(SourceEditor &editor, Platform &platform);

// Which edit menu items the right button enables: undo when there is something to undo, paste
// when the clipboard holds text, cut, copy and delete when text is selected.
struct EditMenuState {
    bool canUndo = false;
    bool canPaste = false;
    bool hasSelection = false;
};

EditMenuState editMenuState(const SourceEditor &editor, const Platform &platform);
