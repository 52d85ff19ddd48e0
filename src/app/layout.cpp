/*
 * Turns the outer window size into control sizes, then fits those sizes into the real client area.
 * A tall desktop frame or an open bar under the editor then shrinks the editor instead of hiding
 * part of it.
 */
#include "app/layout.h"

#include <algorithm>

MainWindowLayout layoutMainWindow(QSize outerSize)
{
    const int width = outerSize.width();
    const int height = outerSize.height();
    MainWindowLayout layout;
    layout.toolbarWidth = std::max(0, width - outerWidthMargin);
    // For example, an outer size of 800 by 600 gives a toolbar 792 wide, an editor of 632 by 471,
    // and a list 430 high.
    layout.editorSize = QSize(std::max(0, width - referencePanelWidth - outerWidthMargin),
                              std::max(0, height - markupToolbarHeight - outerHeightMargin));
    layout.referencePanelHeight = layout.editorSize.height();
    layout.referenceListHeight = std::max(0, layout.referencePanelHeight - referenceTabsHeight);
    return layout;
}

ClientPlacement placeInClient(const MainWindowLayout &layout, const QRect &client, int findBarHeight)
{
    const QRect area(designEditorGeometry.topLeft(), layout.editorSize);
    // These are the rows from the editor's top to the client's last row. A client 500 high has its
    // bottom at 499, so 436 rows of a 471-high editor show.
    const int shownHeight = std::clamp(client.bottom() - area.top() + 1, 0, area.height());
    const int barHeight = std::clamp(findBarHeight, 0, shownHeight);
    ClientPlacement placed;
    placed.editor = QRect(area.topLeft(), QSize(area.width(), shownHeight - barHeight));
    // With no bar showing, the find bar's rect stays empty, and applyLayout gives that rect to the
    // hidden bar.
    if (barHeight > 0)
        placed.findBar = QRect(area.left(), placed.editor.bottom() + 1, area.width(), barHeight);
    placed.referencePanelHeight = shownHeight;
    placed.referenceListHeight = std::max(0, shownHeight - referenceTabsHeight);
    return placed;
}
