/*
 * Registers each menu snippet and each reference page as a router command, and wires the reference
 * panel and markup toolbar to the editor and the router.
 */
#include "snippets/snippetcommands.h"

#include "editor/sourceeditor.h"
#include "router/commandrouter.h"
#include "snippets/markuptoolbar.h"
#include "snippets/referencelists.h"
#include "snippets/referencepanel.h"
#include "snippets/snippettables.h"

void defineSnippetCommands(CommandRouter &commands, SourceEditor &editor, ReferencePanel &panel,
                           MarkupToolbar &toolbar)
{
    for (const MenuSnippet &item : menuSnippets()) {
        const Snippet &snippet = item.snippet;
        // snippet refers into the namespace-scope table behind menuSnippets, so the reference
        // stays valid each time the command runs later.
        commands.define(item.command, [&editor, &snippet] { insertSnippet(editor, snippet); });
    }

    const auto lists = referenceLists();
    // The index is cast to ReferencePanel::Page, just as the panel's constructor pairs list i with
    // Page i.
    for (int page = 0; page < ReferencePanel::PageCount; ++page) {
        commands.define(lists[page].command,
                        [&panel, page] { panel.showReferencePage(ReferencePanel::Page(page)); });
    }
    QObject::connect(&panel, &ReferencePanel::insertRequested, &editor, &SourceEditor::insertAtSelection);

    QObject::connect(&toolbar, &MarkupToolbar::snippetChosen, &editor,
                     [&editor](const Snippet &snippet) { insertSnippet(editor, snippet); });
    QObject::connect(&toolbar, &MarkupToolbar::commandChosen, &toolbar,
                     [&commands](const QString &command) { commands.run(command); });
}
