/*
 * Builds the window's menus from one flat table, where each entry's level puts it under the
 * nearest shallower entry above it, and lets callers find the menus and actions again by object
 * name. Level-0 entries become top menus. A deeper entry becomes a separator when its caption is
 * "-", a submenu when the next entry is deeper, and otherwise an action that runs the named
 * command. showContextMenu sets named edit items from an EditMenuState, then pops up the hidden
 * menu.
 */
#include "app/menutree.h"

#include "app/menuskin.h"
#include "commands/editcommands.h"
#include "router/commandnames.h"
#include "router/commandrouter.h"

#include <QMainWindow>
#include <QMenuBar>

#include <iterator>

namespace {

// Order matters: each deeper entry goes into the last menu opened one level up. The name is the
// object name for top menus and submenus, and the command for actions. An alias replaces the
// command in the action's object name, which keeps fileMenu.save and fileMenu.saveAs apart.
constexpr MenuEntry menuTree[] = {
    {u"  文件  ", 0, "fileMenu"},
    {u"新建", 1, "new"},
    {u"新建html文件", 2, Command::newHtml},
    {u"新建asp文件", 2, Command::newAsp},
    {u"新建css文件", 2, Command::newCss},
    {u"打开", 1, Command::open},
    {u"-", 1, nullptr},
    {u"保存", 1, Command::save},
    {u"另存为...", 1, Command::save, "saveAs"},
    {u"-", 1, nullptr},
    {u"退出", 1, Command::exit},
    {u"  编辑  ", 0, "editMenu"},
    {u"撤消", 1, Command::undo},
    {u"-", 1, nullptr},
    {u"剪切", 1, Command::cut},
    {u"复制", 1, Command::copy},
    {u"粘贴", 1, Command::paste},
    {u"删除", 1, Command::deleteSelection},
    {u"-", 1, nullptr},
    {u"选择全部的", 1, Command::selectAllByLength},
    {u"  插入  ", 0, "insertMenu"},
    {u"超级链接...", 1, Command::hyperlinkDialog},
    {u"图片...", 1, Command::imageDialog},
    {u"水平线", 1, Command::horizontalRuleSnippet},
    {u"多媒体", 1, "media"},
    {u"flash", 2, Command::flashDialog},
    {u"wmp", 2, Command::mediaDialog},
    {u"背景音乐", 2, Command::backgroundMusicDialog},
    {u"-", 1, nullptr},
    {u"加入以有的css", 1, Command::stylesheetLinkDialog},
    {u"编辑css", 1, Command::editCssSnippet},
    {u"-", 1, nullptr},
    {u"表格", 1, "table"},
    {u"表格", 2, Command::tableSnippet},
    {u"-", 2, nullptr},
    {u"TR", 2, Command::tableRowSnippet},
    {u"TH", 2, Command::tableHeaderSnippet},
    {u"TD", 2, Command::tableCellSnippet},
    {u"标题", 2, Command::captionDialog},
    {u"表单", 1, "form"},
    {u"表单", 2, Command::formDialog},
    {u"-", 2, nullptr},
    {u"文本框", 2, Command::textFieldDialog},
    {u"复选框", 2, Command::checkboxSnippet},
    {u"单选框", 2, Command::radioSnippet},
    {u"分组框", 2, Command::labelDialog},
    {u"按键", 2, Command::buttonDialog},
    {u"下拉式列表", 2, Command::dropDownDialog},
    {u"脚本对象", 1, "scriptObjects"},
    {u"插入脚本", 2, Command::scriptDialog},
    {u"插入noscript", 2, Command::noscriptSnippet},
    {u"-", 2, nullptr},
    {u"插入JavaScript", 2, Command::scriptDialog, "insertJavaScript"},
    {u"插入VBScript", 2, Command::scriptDialog, "insertVBScript"},
    {u"-", 1, nullptr},
    {u"日期标签", 1, Command::dateDialog},
    {u"时间标签", 1, Command::timeTagSnippet},
    {u"  工具", 0, "toolsMenu"},
    {u"vb参考", 1, Command::vbReference},
    {u"html参考", 1, Command::htmlReference},
    {u"ihtml参考", 1, Command::ihtmlReference},
    {u"asp参考", 1, Command::aspReference},
    {u"  java特效", 0, "scriptEffectsMenu"},
    {u"加入收藏夹", 1, Command::addFavouriteSnippet},
    {u"设为首页", 1, Command::setHomePageSnippet},
    {u"调整窗体大小", 1, Command::resizeWindowSnippet},
    {u"IE按钮", 1, Command::ieButtonsSnippet},
    {u"-", 1, nullptr},
    {u"分时问候", 1, Command::greetingSnippet},
    {u"前后退按钮", 1, Command::backForwardSnippet},
    {u"检测浏览器", 1, Command::detectBrowserSnippet},
    {u"防止网页被他人调用", 1, Command::preventFramingSnippet},
    {u"IE浏览器滚动条设置", 1, Command::scrollbarColoursSnippet},
    {u"   SQL  ", 0, "sqlMenu"},
    {u"筛选", 1, "filter"},
    {u"SELECT*FROM..WHERE", 2, Command::selectWhereSnippet},
    {u"SELECT*FROM..WHERE..LIKE", 2, Command::selectLikeSnippet},
    {u"SELECT*FROM..WHERE..IN", 2, Command::selectInSnippet},
    {u"SELECT*FROM..WHERE..BETWEEN", 2, Command::selectBetweenSnippet},
    {u"-", 1, nullptr},
    {u"排序", 1, "sort"},
    {u"递增", 2, Command::orderAscendingSnippet},
    {u"递减", 2, Command::orderDescendingSnippet},
    {u"-", 1, nullptr},
    {u"增加记录", 1, Command::insertRecordSnippet},
    {u"更新记录", 1, Command::updateRecordSnippet},
    {u"删除记录", 1, Command::deleteRecordSnippet},
    {u"  选项", 0, "optionsMenu"},
    {u"字体设置", 1, Command::font},
    {u"背景设置", 1, Command::backgroundDialog},
    {u"  帮助  ", 0, "helpMenu"},
    {u"即时帮助", 1, Command::help},
    {u"-", 1, nullptr},
    {u"关于", 1, Command::aboutDialog},
    {u"鼠标菜单", 0, "contextMenu", nullptr, MenuEntry::Hidden},
    {u"剪切", 1, Command::cut},
    {u"复制", 1, Command::copy},
    {u"粘贴", 1, Command::paste},
    {u"删除", 1, Command::deleteSelection},
    {u"-", 1, nullptr},
    {u"选择全部的", 1, Command::selectAllByRange},
};

// A name that no action carries is ignored.
void setMenuItemEnabled(const QWidget &window, const QString &objectName, bool enabled)
{
    if (QAction *action = findMenuAction(window, objectName))
        action->setEnabled(enabled);
}

// The last entry never opens a submenu. For example, 新建 at level 1 is followed by level-2 entries,
// so it becomes the submenu fileMenu.new.
bool opensSubMenu(const MenuEntry *entry, const MenuEntry *end)
{
    return entry + 1 != end && entry[1].level > entry->level;
}

} // namespace

void buildMenus(QMainWindow &window, const CommandRouter &commands)
{
    QMenuBar *bar = window.menuBar();
    bar->setObjectName(u"menuBar"_qs);
    MenuSkin::apply(*bar);

    // menus[level] is the menu that takes the entries of the next level.
    QMenu *menus[3] = {};
    // Every submenu and action under the current top menu, at any depth, takes its name as a
    // prefix, e.g. insertMenu.table.
    QString menuName;
    const MenuEntry *const end = std::end(menuTree);
    for (const MenuEntry *entry = std::begin(menuTree); entry != end; ++entry) {
        const QString caption = QString::fromUtf16(entry->caption);
        // Only menus[0] is replaced here; the next submenu opener sets menus[1] before any level-2
        // entry uses it.
        if (entry->level == 0) {
            menuName = QString::fromLatin1(entry->name);
            // Parented to the window, so findContextMenu finds it as a direct child.
            auto *menu = new QMenu(caption, &window);
            menu->setObjectName(menuName);
            MenuSkin::apply(*menu);
            // A Hidden menu, such as the right-click one, is built the same way but stays off the
            // bar; its actions can still be found by name.
            if (entry->visibility == MenuEntry::Shown)
                bar->addMenu(menu);
            menus[0] = menu;
            continue;
        }
        QMenu *parent = menus[entry->level - 1];
        // The caption test comes first, so "-" is always a separator and its name is never read.
        if (caption == u"-"_qs) {
            parent->addSeparator();
        } else if (opensSubMenu(entry, end)) {
            QMenu *subMenu = parent->addMenu(caption);
            subMenu->setObjectName(menuName + u'.' + QString::fromLatin1(entry->name));
            menus[entry->level] = subMenu;
        } else {
            QAction *action = parent->addAction(caption);
            const QString command = QString::fromLatin1(entry->name);
            // For example, 插入JavaScript becomes insertMenu.insertJavaScript, while 插入脚本, which has
            // no alias, takes the script dialog command's name.
            action->setObjectName(menuName + u'.'
                                  + (entry->alias ? QString::fromLatin1(entry->alias) : command));
            // Only the command's name is stored, and the router is captured by reference and asked
            // at trigger time, so it must outlive the menus.
            QObject::connect(action, &QAction::triggered, &window,
                             [&commands, command] { commands.run(command); });
        }
    }
}

// Looks only at the window's direct children, where buildMenus put every top menu, the hidden one
// included.
QMenu *findContextMenu(const QWidget &window)
{
    return window.findChild<QMenu *>(u"contextMenu"_qs, Qt::FindDirectChildrenOnly);
}

// Searches all descendants, so it reaches actions at any depth of any menu.
QAction *findMenuAction(const QWidget &window, const QString &objectName)
{
    return window.findChild<QAction *>(objectName);
}

void showContextMenu(QWidget &window, const EditMenuState &state, const QPoint &pointer)
{
    setMenuItemEnabled(window, u"editMenu.undo"_qs, state.canUndo);
    setMenuItemEnabled(window, u"editMenu.paste"_qs, state.canPaste);
    setMenuItemEnabled(window, u"editMenu.cut"_qs, state.hasSelection);
    setMenuItemEnabled(window, u"editMenu.copy"_qs, state.hasSelection);
    setMenuItemEnabled(window, u"editMenu.delete"_qs, state.hasSelection);

    // popup() returns at once; the chosen item's command runs when the menu closes on it.
    if (QMenu *contextMenu = findContextMenu(window))
        contextMenu->popup(pointer + QPoint(3, 3));
}
