/*
 * Checks the menu tree: the captions of the menu bar and of the right-click menu, which command
 * each item runs, the names and plain state of the actions, and how exit and save go through the
 * platform's question and file dialogs. Most tests build a full MainWindow on a FakePlatform; the
 * platform's answers and files queues are filled before an action is triggered, and its questions
 * and fileRequests lists are read afterwards. One test builds the menus on a bare QMainWindow over
 * a CommandRouter whose commands only record their own name.
 */
#include "app/mainwindow.h"
#include "app/menutree.h"
#include "fakeplatform.h"
#include "router/commandnames.h"
#include "router/commandrouter.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

class TestMenuTree : public QObject
{
    Q_OBJECT

private slots:
    void barShowsEightMenus();
    void everyItemRunsItsCommand();
    void itemsStartPlainAndEnabled();
    void exitAsksTheSaveQuestion();
    void saveAndSaveAsBothAskForAName();
    void theWindowDefinesEachCommandOnce();

private:
    // Returns the menus behind the menu bar's actions, in the order the bar shows them.
    static QList<QMenu *> barMenus(const QMainWindow &window);
};

QList<QMenu *> TestMenuTree::barMenus(const QMainWindow &window)
{
    QList<QMenu *> menus;
    for (QAction *action : window.menuBar()->actions())
        menus << action->menu();
    return menus;
}

void TestMenuTree::barShowsEightMenus()
{
    FakePlatform platform;
    MainWindow window(platform);
    QStringList captions;
    for (const QMenu *menu : barMenus(window))
        captions << menu->title();
    // The captions are compared with their exact leading and trailing spaces, so changing the
    // padding of a caption fails this test.
    QCOMPARE(captions, (QStringList{u"  文件  "_qs, u"  编辑  "_qs, u"  插入  "_qs, u"  工具"_qs,
                                    u"  java特效"_qs, u"   SQL  "_qs, u"  选项"_qs, u"  帮助  "_qs}));
    // The right-click menu belongs to the window but must not also be an entry of the menu bar.
    const QMenu *contextMenu = findContextMenu(window);
    QVERIFY(contextMenu);
    QCOMPARE(contextMenu->title(), u"鼠标菜单"_qs);
    QVERIFY(!window.menuBar()->actions().contains(contextMenu->menuAction()));
}

// Walks the bar's menus and the right-click menu in display order and triggers every item, with
// each command replaced by a recorder. A row is "path|command", a separator "path›-|".
void TestMenuTree::everyItemRunsItsCommand()
{
    const QStringList expected{
        u"  文件  ›新建›新建html文件|newHtml"_qs,
        u"  文件  ›新建›新建asp文件|newAsp"_qs,
        u"  文件  ›新建›新建css文件|newCss"_qs,
        u"  文件  ›打开|open"_qs,
        u"  文件  ›-|"_qs,
        u"  文件  ›保存|save"_qs,
        u"  文件  ›另存为...|save"_qs,
        u"  文件  ›-|"_qs,
        u"  文件  ›退出|exit"_qs,
        u"  编辑  ›撤消|undo"_qs,
        u"  编辑  ›-|"_qs,
        u"  编辑  ›剪切|cut"_qs,
        u"  编辑  ›复制|copy"_qs,
        u"  编辑  ›粘贴|paste"_qs,
        u"  编辑  ›删除|delete"_qs,
        u"  编辑  ›-|"_qs,
        u"  编辑  ›选择全部的|selectAllByLength"_qs,
        u"  插入  ›超级链接...|dialog.hyperlink"_qs,
        u"  插入  ›图片...|dialog.image"_qs,
        u"  插入  ›水平线|snippet.horizontalRule"_qs,
        u"  插入  ›多媒体›flash|dialog.flash"_qs,
        u"  插入  ›多媒体›wmp|dialog.media"_qs,
        u"  插入  ›多媒体›背景音乐|dialog.backgroundMusic"_qs,
        u"  插入  ›-|"_qs,
        u"  插入  ›加入以有的css|dialog.stylesheetLink"_qs,
        u"  插入  ›编辑css|snippet.editCss"_qs,
        u"  插入  ›-|"_qs,
        u"  插入  ›表格›表格|snippet.table"_qs,
        u"  插入  ›表格›-|"_qs,
        u"  插入  ›表格›TR|snippet.tableRow"_qs,
        u"  插入  ›表格›TH|snippet.tableHeader"_qs,
        u"  插入  ›表格›TD|snippet.tableCell"_qs,
        u"  插入  ›表格›标题|dialog.caption"_qs,
        u"  插入  ›表单›表单|dialog.form"_qs,
        u"  插入  ›表单›-|"_qs,
        u"  插入  ›表单›文本框|dialog.textField"_qs,
        u"  插入  ›表单›复选框|snippet.checkbox"_qs,
        u"  插入  ›表单›单选框|snippet.radio"_qs,
        u"  插入  ›表单›分组框|dialog.label"_qs,
        u"  插入  ›表单›按键|dialog.button"_qs,
        u"  插入  ›表单›下拉式列表|dialog.dropDown"_qs,
        u"  插入  ›脚本对象›插入脚本|dialog.script"_qs,
        u"  插入  ›脚本对象›插入noscript|snippet.noscript"_qs,
        u"  插入  ›脚本对象›-|"_qs,
        u"  插入  ›脚本对象›插入JavaScript|dialog.script"_qs,
        u"  插入  ›脚本对象›插入VBScript|dialog.script"_qs,
        u"  插入  ›-|"_qs,
        u"  插入  ›日期标签|dialog.date"_qs,
        u"  插入  ›时间标签|snippet.timeTag"_qs,
        u"  工具›vb参考|reference.vb"_qs,
        u"  工具›html参考|reference.html"_qs,
        u"  工具›ihtml参考|reference.ihtml"_qs,
        u"  工具›asp参考|reference.asp"_qs,
        u"  java特效›加入收藏夹|snippet.addFavourite"_qs,
        u"  java特效›设为首页|snippet.setHomePage"_qs,
        u"  java特效›调整窗体大小|snippet.resizeWindow"_qs,
        u"  java特效›IE按钮|snippet.ieButtons"_qs,
        u"  java特效›-|"_qs,
        u"  java特效›分时问候|snippet.greeting"_qs,
        u"  java特效›前后退按钮|snippet.backForward"_qs,
        u"  java特效›检测浏览器|snippet.detectBrowser"_qs,
        u"  java特效›防止网页被他人调用|snippet.preventFraming"_qs,
        u"  java特效›IE浏览器滚动条设置|snippet.scrollbarColours"_qs,
        u"   SQL  ›筛选›SELECT*FROM..WHERE|snippet.selectWhere"_qs,
        u"   SQL  ›筛选›SELECT*FROM..WHERE..LIKE|snippet.selectLike"_qs,
        u"   SQL  ›筛选›SELECT*FROM..WHERE..IN|snippet.selectIn"_qs,
        u"   SQL  ›筛选›SELECT*FROM..WHERE..BETWEEN|snippet.selectBetween"_qs,
        u"   SQL  ›-|"_qs,
        u"   SQL  ›排序›递增|snippet.orderAscending"_qs,
        u"   SQL  ›排序›递减|snippet.orderDescending"_qs,
        u"   SQL  ›-|"_qs,
        u"   SQL  ›增加记录|snippet.insertRecord"_qs,
        u"   SQL  ›更新记录|snippet.updateRecord"_qs,
        u"   SQL  ›删除记录|snippet.deleteRecord"_qs,
        u"  选项›字体设置|font"_qs,
        u"  选项›背景设置|dialog.background"_qs,
        u"  帮助  ›即时帮助|help"_qs,
        u"  帮助  ›-|"_qs,
        u"  帮助  ›关于|dialog.about"_qs,
        u"鼠标菜单›剪切|cut"_qs,
        u"鼠标菜单›复制|copy"_qs,
        u"鼠标菜单›粘贴|paste"_qs,
        u"鼠标菜单›删除|delete"_qs,
        u"鼠标菜单›-|"_qs,
        u"鼠标菜单›选择全部的|selectAllByRange"_qs,
    };

    // The tree over a router of stand-ins that only say which command ran.
    QMainWindow window;
    // The router has no commands yet; the loop below defines a recorder for each command named in
    // the expected rows.
    CommandRouter commands;
    QString lastRun;
    for (const QString &row : expected) {
        const QString command = row.section(u'|', 1);
        // Some commands occur on several items (save, cut, dialog.script and others), so a command
        // is defined only once; separator rows have an empty command and are skipped.
        if (!command.isEmpty() && !commands.isDefined(command))
            commands.define(command, [&lastRun, command] { lastRun = command; });
    }
    buildMenus(window, commands);

    QStringList rows;
    // A std::function is used because the lambda calls itself to go down into submenus.
    std::function<void(QMenu *, const QString &)> walk = [&](QMenu *menu, const QString &path) {
        for (QAction *action : menu->actions()) {
            if (action->isSeparator()) {
                rows << path + u"›-|"_qs;
            } else if (action->menu()) {
                // A submenu adds its own caption to the path and is walked in place, so its items
                // appear between the items around it, as in the expected list.
                walk(action->menu(), path + u'›' + action->text());
            } else {
                // Cleared before each trigger, so an item that runs no command records an empty
                // command and its row no longer matches.
                lastRun.clear();
                action->trigger();
                rows << path + u'›' + action->text() + u'|' + lastRun;
            }
        }
    };
    QList<QMenu *> menus = barMenus(window);
    // The right-click menu is walked after the bar menus, matching its place at the end of the
    // expected list.
    menus << findContextMenu(window);
    for (QMenu *menu : menus)
        walk(menu, menu->title());
    // Any change in the order, caption, nesting or command of an item fails this one comparison.
    QCOMPARE(rows, expected);
}

// Every item can be found by a name of its own, and none carries a shortcut, mnemonic or check.
void TestMenuTree::itemsStartPlainAndEnabled()
{
    FakePlatform platform;
    MainWindow window(platform);
    // A name must start with a letter and hold only ASCII letters and dots, such as
    // "fileMenu.exit".
    static const QRegularExpression asciiName(u"^[A-Za-z][A-Za-z.]*$"_qs);
    QSet<QString> names;
    for (const QAction *action : window.findChildren<QAction *>()) {
        // Separators and the actions that open submenus are skipped; only actions that run a
        // command must have a name.
        if (action->isSeparator() || action->menu())
            continue;
        const QString name = action->objectName();
        // The QSet catches a second action with the same name; the failure message gives the
        // item's caption.
        QVERIFY2(asciiName.match(name).hasMatch() && !names.contains(name),
                 qPrintable(action->text()));
        names.insert(name);
        QVERIFY2(action->isEnabled() && action->isVisible(), qPrintable(action->objectName()));
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
        QVERIFY2(!action->isCheckable(), qPrintable(action->objectName()));
        // An '&' in the caption would make a mnemonic.
        QVERIFY2(!action->text().contains(u'&'), qPrintable(action->objectName()));
    }
}

void TestMenuTree::exitAsksTheSaveQuestion()
{
    FakePlatform platform;
    MainWindow window(platform);
    window.show();
    // The answers are used in order: Cancel to the first question keeps the window open, and No to
    // the second closes it without saving.
    platform.answers = {Answer::Cancel, Answer::No};
    QAction *exit = findMenuAction(window, u"fileMenu.exit"_qs);
    QVERIFY(exit);
    exit->trigger();
    // Each trigger asks exactly one question, so two triggers give two.
    QCOMPARE(platform.questions.size(), 1);
    QVERIFY(window.isVisible());
    exit->trigger();
    QCOMPARE(platform.questions.size(), 2);
    QVERIFY(!window.isVisible());
}

void TestMenuTree::saveAndSaveAsBothAskForAName()
{
    FakePlatform platform;
    MainWindow window(platform);
    for (const QString &name : {u"fileMenu.save"_qs, u"fileMenu.saveAs"_qs}) {
        QAction *action = findMenuAction(window, name);
        QVERIFY2(action, qPrintable(name));
        // A nullopt file answer stands for a cancelled dialog, so neither action writes a file;
        // each trigger is expected to ask once.
        platform.files.push_back(std::nullopt);
        action->trigger();
    }
    QCOMPARE(platform.fileRequests.size(), 2);
    // Save as opens the same kind of dialog as save.
    QCOMPARE(platform.fileRequests[0].kind, FileDialogKind::Save);
    QCOMPARE(platform.fileRequests[1].kind, FileDialogKind::Save);
}

// A command defined twice is refused with a warning; the whole wiring must give none.
void TestMenuTree::theWindowDefinesEachCommandOnce()
{
    // A warning that matches during the window's construction fails the test, so no command may be
    // defined twice while the window is built.
    QTest::failOnWarning(QRegularExpression(u"^The command .* is defined twice$"_qs));
    FakePlatform platform;
    MainWindow window(platform);
    // Checks that the wiring did define commands, so the test cannot pass on a window that defined
    // none.
    QVERIFY(window.commands().isDefined(Command::save));
}

QTEST_MAIN(TestMenuTree)
#include "tst_menutree.moc"
