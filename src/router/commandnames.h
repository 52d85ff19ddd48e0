#pragma once

// The name of every command, used by the menu and toolbar tables and by the code that defines what
// each one does. A misspelt constant does not compile; the texts themselves become the menu items'
// objectNames, so they never change.
namespace Command {

// File commands.
inline constexpr char newHtml[] = "newHtml";
inline constexpr char newAsp[] = "newAsp";
inline constexpr char newCss[] = "newCss";
inline constexpr char open[] = "open";
inline constexpr char save[] = "save";
// Ctrl+S: the page's own file without a dialog; the menu's save always asks for a name.
inline constexpr char saveToPageFile[] = "saveToPageFile";

// Keys of the editing view, without menu items.
inline constexpr char goToLine[] = "goToLine";
inline constexpr char jumpToPartner[] = "jumpToPartner";
inline constexpr char exit[] = "exit";

// Edit commands.
inline constexpr char undo[] = "undo";
inline constexpr char cut[] = "cut";
inline constexpr char copy[] = "copy";
inline constexpr char paste[] = "paste";
inline constexpr char deleteSelection[] = "delete";
inline constexpr char selectAllByLength[] = "selectAllByLength";
inline constexpr char selectAllByRange[] = "selectAllByRange";

// Commands that open an element dialog.
inline constexpr char hyperlinkDialog[] = "dialog.hyperlink";
inline constexpr char imageDialog[] = "dialog.image";
inline constexpr char flashDialog[] = "dialog.flash";
inline constexpr char mediaDialog[] = "dialog.media";
inline constexpr char backgroundMusicDialog[] = "dialog.backgroundMusic";
inline constexpr char stylesheetLinkDialog[] = "dialog.stylesheetLink";
inline constexpr char captionDialog[] = "dialog.caption";
inline constexpr char formDialog[] = "dialog.form";
inline constexpr char textFieldDialog[] = "dialog.textField";
inline constexpr char labelDialog[] = "dialog.label";
inline constexpr char buttonDialog[] = "dialog.button";
inline constexpr char dropDownDialog[] = "dialog.dropDown";
inline constexpr char scriptDialog[] = "dialog.script";
inline constexpr char dateDialog[] = "dialog.date";
inline constexpr char backgroundDialog[] = "dialog.background";
inline constexpr char aboutDialog[] = "dialog.about";
inline constexpr char emailDialog[] = "dialog.email";
inline constexpr char anchorDialog[] = "dialog.anchor";

// Commands that insert a fixed text.
inline constexpr char horizontalRuleSnippet[] = "snippet.horizontalRule";
inline constexpr char editCssSnippet[] = "snippet.editCss";
inline constexpr char tableSnippet[] = "snippet.table";
inline constexpr char tableRowSnippet[] = "snippet.tableRow";
inline constexpr char tableHeaderSnippet[] = "snippet.tableHeader";
inline constexpr char tableCellSnippet[] = "snippet.tableCell";
inline constexpr char checkboxSnippet[] = "snippet.checkbox";
inline constexpr char radioSnippet[] = "snippet.radio";
inline constexpr char noscriptSnippet[] = "snippet.noscript";
inline constexpr char timeTagSnippet[] = "snippet.timeTag";
inline constexpr char addFavouriteSnippet[] = "snippet.addFavourite";
inline constexpr char setHomePageSnippet[] = "snippet.setHomePage";
inline constexpr char resizeWindowSnippet[] = "snippet.resizeWindow";
inline constexpr char ieButtonsSnippet[] = "snippet.ieButtons";
inline constexpr char greetingSnippet[] = "snippet.greeting";
inline constexpr char backForwardSnippet[] = "snippet.backForward";
inline constexpr char detectBrowserSnippet[] = "snippet.detectBrowser";
inline constexpr char preventFramingSnippet[] = "snippet.preventFraming";
inline constexpr char scrollbarColoursSnippet[] = "snippet.scrollbarColours";
inline constexpr char selectWhereSnippet[] = "snippet.selectWhere";
inline constexpr char selectLikeSnippet[] = "snippet.selectLike";
inline constexpr char selectInSnippet[] = "snippet.selectIn";
inline constexpr char selectBetweenSnippet[] = "snippet.selectBetween";
inline constexpr char orderAscendingSnippet[] = "snippet.orderAscending";
inline constexpr char orderDescendingSnippet[] = "snippet.orderDescending";
inline constexpr char insertRecordSnippet[] = "snippet.insertRecord";
inline constexpr char updateRecordSnippet[] = "snippet.updateRecord";
inline constexpr char deleteRecordSnippet[] = "snippet.deleteRecord";

// Commands that bring a reference page to the front.
inline constexpr char vbReference[] = "reference.vb";
inline constexpr char htmlReference[] = "reference.html";
inline constexpr char ihtmlReference[] = "reference.ihtml";
inline constexpr char aspReference[] = "reference.asp";

// Font and help.
inline constexpr char font[] = "font";
inline constexpr char help[] = "help";

// Finding and replacing, and the page in a browser: window keys, no menu items.
inline constexpr char find[] = "find";
inline constexpr char findAndReplace[] = "findAndReplace";
inline constexpr char findNext[] = "findNext";
inline constexpr char findPrevious[] = "findPrevious";
inline constexpr char viewInBrowser[] = "viewInBrowser";
// The encoding bar: Ctrl+Shift+E and a double-click on the status bar's last pane.
inline constexpr char encodingBar[] = "encodingBar";

} // namespace Command
