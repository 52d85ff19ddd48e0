#pragma once

#include <QRect>
#include <QSize>

// The sizes the main window's controls take for a given outer window size. Positions never change.
struct MainWindowLayout {
    int toolbarWidth = 0;
    QSize editorSize;
    int referencePanelHeight = 0;
    int referenceListHeight = 0;

    bool operator==(const MainWindowLayout &) const = default;
};

// The design's fixed parts: the reference panel's width and the toolbar's height.
constexpr int referencePanelWidth = 160;
constexpr int markupToolbarHeight = 64;

// The design's margins between the outer window and the controls that follow its size: the frame
// beside the toolbar and editor, and the title bar, menu bar, status bar and frame above and below
// the editor.
constexpr int outerWidthMargin = 8;
constexpr int outerHeightMargin = 65;
// The reference panel's tab row and frame around its list.
constexpr int referenceTabsHeight = 41;

// Where the design puts the controls in the client area, as drawn for the design size; the first
// resize sets their sizes from the real window.
constexpr QRect designToolbarGeometry{0, 0, 696, markupToolbarHeight};
constexpr QRect designReferencePanelGeometry{0, markupToolbarHeight, referencePanelWidth, 419};
constexpr QRect designEditorGeometry{referencePanelWidth, markupToolbarHeight, 536, 421};

// Sizes below zero come back as zero: that is how a control too small to show is shown.
MainWindowLayout layoutMainWindow(QSize outerSize);

// Where the rule's sizes put the controls below the toolbar, as they show in the client area. The
// desktop's title bar, menu bar and status bar may take more height than the design's margins
// leave them; then the editor and the reference panel end at the client area's bottom edge instead
// of going on under the status bar. While the find bar shows, it takes its height from the bottom
// of the editor, so none of it is ever covered.
struct ClientPlacement {
    QRect editor;
    QRect findBar;
    int referencePanelHeight = 0;
    int referenceListHeight = 0;

    bool operator==(const ClientPlacement &) const = default;
};
ClientPlacement placeInClient(const MainWindowLayout &layout, const QRect &client, int findBarHeight);
