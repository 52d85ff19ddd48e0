/*
 * Declares the view commands' registration; forward declarations keep the classes' headers out.
 */
#pragma once

class CommandRouter;
class MainFileDialog;
class Platform;
class SourceEditor;

// "字体设置" and "即时帮助".
void defineViewCommands(CommandRouter &commands, SourceEditor &editor, MainFileDialog &fileDialog,
                        Platform &platform);
