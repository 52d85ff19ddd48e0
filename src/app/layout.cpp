#include "app/layout.h"

#include <algorithm>

MainWindowLayout layoutMainWindow(QSize outerSize)
{
    const int width = outerSize.width();
    const int height = outerSize.height();
    MainWindowLayout layout;
    layout.toolbarWidth = std::max(0, width - outerWidthMargin);
    layout.editorSize = QSize(std::max(0, width - referencePanelWidth - outerWidthMargin),
                              std::max(0, height - markupToolbarHeight - outerHeightMargin));
    layout.referencePanelHeight = layout.editorSize.height();
    layout.referenceListHeight = std::max(0, layout.referencePanelHeight - referenceTabsHeight);
    return layout;
}

EditorArea splitEditorArea(const QRect &area, int findBarHeight)
{
    const int barHeight = std::clamp(findBarHeight, 0, area.height());
    EditorArea split;
    split.editor = QRect(area.topLeft(), QSize(area.width(), area.height() - barHeight));
    if (barHeight > 0)
        split.findBar = QRect(area.left(), split.editor.bottom() + 1, area.width(), barHeight);
    return split;
}
