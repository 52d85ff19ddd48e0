/*
 * Builds element dialogs from static designs and runs them. openElementDialog reuses a visible
 * instance of the same design or constructs a new one. The constructor walks the design's
 * controls, creates each widget under its named parent and wires the framework's buttons. OK calls
 * the family's handler, inserts the returned pieces into the editor in order, and closes unless
 * told to stay open; WA_DeleteOnClose then deletes the instance. Add windows are further
 * ElementDialogs parented to an open dialog, made modeless and closed when it finishes. Controls
 * are found by objectName throughout, so the design's names are the only link between layout and
 * code.
 */
#include "dialogs/elementdialog.h"

#include "document/mainfiledialog.h"
#include "editor/sourceeditor.h"
#include "platform/platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>
#include <QWindow>

namespace {

// Design texts are null-terminated UTF-16 literals; with no size given, fromUtf16 reads up to the
// terminator.
QString designText(const char16_t *literal)
{
    return QString::fromUtf16(literal);
}

// A tab control that tells, before it is first laid out, where its pages will start.
class DesignTabControl : public QTabWidget
{
public:
    using QTabWidget::QTabWidget;

    // Asks the style for the page rectangle given the widget's current tabs, so a call right after
    // addTab gives the corner used to shift that page's controls.
    QPoint pageCorner() const
    {
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
    }
};

// A closed window may still wait for its deletion; it does not count.
ElementDialog *openInstance(const QWidget &owner, const DialogDesign &design)
{
    // Only direct children of the owner under the design's objectName count, so an add window is
    // found under its own dialog and not elsewhere.
    const auto instances = owner.findChildren<ElementDialog *>(QLatin1StringView(design.name),
                                                               Qt::FindDirectChildrenOnly);
    for (ElementDialog *window : instances) {
        if (window->isVisible())
            return window;
    }
    return nullptr;
}

void bringToFront(ElementDialog &window)
{
    window.showNormal();
    window.raise();
    window.activateWindow();
}

void showCentred(ElementDialog &window, const DialogDesign &design)
{
    // Centres by the design's outer size on the primary screen's full area. Example: a 1920×1080
    // screen and a 380×188 design give (770, 446). With no screen, the window shows at its default
    // position.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize screenSize = screen->size();
        window.move((screenSize.width() - design.size.width()) / 2,
                    (screenSize.height() - design.size.height()) / 2);
    }
    // Shown before fitting, because fitOuterSize reads the frame from the native window that show
    // creates.
    window.show();
    window.fitOuterSize();
}

} // namespace

// The window flags give a title bar, system menu and close box but no minimise or maximise
// buttons.
ElementDialog::ElementDialog(const DialogDesign &design, const DialogContext &context, OkHandler onOk)
    : QDialog(&context.owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                  | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                  | Qt::MSWindowsFixedSizeDialogHint)
    , m_context(context)
    , m_onOk(std::move(onOk))
    , m_fileDialog(design.fileDialog)
    , m_outerSize(design.size)
{
    setObjectName(QLatin1StringView(design.name));
    setWindowTitle(designText(design.caption));
    // Every close, whether by button, close box or Escape, deletes the instance, so each opening
    // starts from fresh controls.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    // Fixed at the full outer size for now; fitOuterSize shrinks it by the frame once the window
    // is shown.
    setFixedSize(design.size);
    buildControls(design);
    // The close box and Escape act as "取消": QDialog closes, and the instance is deleted.
}

void ElementDialog::buildControls(const DialogDesign &design)
{
    // The tab control lays its pages out below the tab row; the design counts from its corner.
    QHash<const QWidget *, QPoint> pageCorners;
    // Controls are made in design order; a parent must come before its children, because it is
    // looked up by name among the widgets already built.
    for (const ControlDesign &c : design.controls) {
        QWidget *parent = this;
        if (c.parent) {
            parent = findChild<QWidget *>(QLatin1StringView(c.parent));
            Q_ASSERT_X(parent, c.name, "a control's parent must come before it in the design");
        }
        // Pages are not given a geometry: the tab control places them, and only their corner is
        // recorded.
        if (c.kind == ControlKind::TabPage) {
            auto *tabs = dynamic_cast<DesignTabControl *>(parent);
            Q_ASSERT_X(tabs, c.name, "a tab page's parent must be a tab control");
            auto *page = new QWidget;
            page->setObjectName(QLatin1StringView(c.name));
            tabs->addTab(page, designText(c.text));
            pageCorners.insert(page, tabs->pageCorner());
            continue;
        }
        QWidget *widget = createControl(c, parent, designText(c.text));
        widget->setObjectName(QLatin1StringView(c.name));
        // Example: a page corner of (2, 24) moves a control designed at (10, 40) to (8, 16) on the
        // page. Parents that are not pages find no entry, get a zero corner and keep the design's
        // position.
        widget->setGeometry(c.geometry.translated(-pageCorners.value(parent)));
    }
    // Runs after all controls exist, since a label comes before the field it names.
    nameFieldsAfterLabels(design);
    // Combo creation leaves the index at -1; this selects the first item for designs that ask for
    // it.
    if (design.comboSelectingFirstItem) {
        if (auto *combo = control<QComboBox>(design.comboSelectingFirstItem))
            combo->setCurrentIndex(0);
    }
}

QWidget *ElementDialog::createControl(const ControlDesign &c, QWidget *parent, const QString &caption)
{
    switch (c.kind) {
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::LineEdit:
        return new QLineEdit(caption, parent);
    case ControlKind::TextEdit: {
        auto *edit = new QPlainTextEdit(parent);
        edit->setPlainText(caption);
        // No wrapping, so each visible line is one text line and fieldValue's CR LF joins fall
        // exactly where the lines break on screen.
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return edit;
    }
    case ControlKind::ComboBox: {
        auto *combo = new QComboBox(parent);
        // Editable with NoInsert: typed text is kept as the value but is never added to the item
        // list.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // No completion: a value typed by hand must stay exactly as typed, case included.
        combo->setCompleter(nullptr);
        for (const char16_t *item : c.items)
            combo->addItem(designText(item));
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
        return combo;
    }
    case ControlKind::ListBox: {
        auto *list = new QListWidget(parent);
        for (const char16_t *item : c.items)
            list->addItem(designText(item));
        return list;
    }
    case ControlKind::RadioButton:
        return new QRadioButton(caption, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::GroupBox:
        return new QGroupBox(caption, parent);
    case ControlKind::TabControl:
        return new DesignTabControl(parent);
    case ControlKind::TabPage: // buildControls adds pages to their tab control
        break;
    case ControlKind::OkButton:
    case ControlKind::CancelButton:
    case ControlKind::BrowseButton:
    case ControlKind::PresetButton:
    case ControlKind::PushButton:
        return createButton(c, parent, caption);
    }
    // Only TabPage reaches here, and buildControls handles pages before it ever calls
    // createControl.
    Q_UNREACHABLE();
    return nullptr;
}

// The framework wires its four kinds of buttons; a plain push button is the dialog family's.
QPushButton *ElementDialog::createButton(const ControlDesign &c, QWidget *parent,
                                         const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    // With autoDefault off, no button becomes the default by taking focus, so Enter in a field
    // does not press one.
    button->setAutoDefault(false);
    switch (c.kind) {
    case ControlKind::OkButton:
        connect(button, &QPushButton::clicked, this,
                [this, name = QString::fromLatin1(c.name)] { pressOk(name); });
        break;
    case ControlKind::CancelButton:
        connect(button, &QPushButton::clicked, this, [this] { closeElementDialog(*this); });
        break;
    case ControlKind::BrowseButton:
        // The buddy name is captured and the field is looked up at each press; a missing field
        // still lets the file dialog run.
        connect(button, &QPushButton::clicked, this, [this, field = QLatin1StringView(c.buddy)] {
            auto *edit = findChild<QLineEdit *>(field);
            if (m_fileDialog.borrowsMainFileDialog)
                browseIntoField(edit, m_context.files);
            else
                browseIntoField(edit);
        });
        break;
    case ControlKind::PresetButton:
        connect(button, &QPushButton::clicked, this,
                [this, field = QLatin1StringView(c.buddy),
                 preset = c.items.size() ? designText(*c.items.begin()) : QString()] {
                    if (auto *edit = findChild<QLineEdit *>(field))
                        edit->setText(preset);
                });
        break;
    default:
        break;
    }
    return button;
}

// Labels name their fields, so each field carries its label's text as its accessible name.
void ElementDialog::nameFieldsAfterLabels(const DialogDesign &design)
{
    // Only labels with a buddy take part, and a buddy that names no control is passed over.
    for (const ControlDesign &c : design.controls) {
        if (c.kind == ControlKind::Label && c.buddy) {
            auto *label = findChild<QLabel *>(QLatin1StringView(c.name));
            if (QWidget *field = findChild<QWidget *>(QLatin1StringView(c.buddy))) {
                label->setBuddy(field);
                field->setAccessibleName(label->text());
            }
        }
    }
}

QWidget *ElementDialog::requiredControl(const char *name) const
{
    QWidget *widget = control<QWidget>(name);
    if (!widget) {
        qCritical("The dialog %s has no control named %s", qPrintable(objectName()), name);
        Q_ASSERT_X(widget, name, "the dialog has no control of that name");
    }
    return widget;
}

QString ElementDialog::fieldValue(const char *name) const
{
    QWidget *widget = requiredControl(name);
    // Tried in turn by type; a null or unknown widget fails every cast and reads as the empty
    // text.
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        return edit->toPlainText().replace(u'\n', u"\r\n"_qs);
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    if (auto *list = qobject_cast<QListWidget *>(widget)) {
        const QList<QListWidgetItem *> selected = list->selectedItems();
        // Only the first selected item counts; a QListWidget starts in single selection.
        return selected.isEmpty() ? QString() : selected.constFirst()->text();
    }
    return QString();
}

bool ElementDialog::isFieldChecked(const char *name) const
{
    auto *button = qobject_cast<QAbstractButton *>(requiredControl(name));
    // A control of another type also reads as unchecked.
    return button && button->isChecked();
}

void ElementDialog::browseIntoField(QLineEdit *field)
{
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.filter = designText(m_fileDialog.filter);
    request.selectedEntry = m_fileDialog.firstEntry;
    request.fileName = m_fileName;
    // Only a choice updates the remembered name; after a cancel the previous name is written into
    // the field.
    if (const std::optional<QString> chosen = m_context.platform.chooseFile(request))
        m_fileName = *chosen;
    if (field)
        field->setText(m_fileName);
}

void ElementDialog::browseIntoField(QLineEdit *field, MainFileDialog &fileDialog)
{
    // The result of showOpenFile is not checked; the field takes the main dialog's file name as it
    // stands afterwards.
    fileDialog.showOpenFile();
    if (field)
        field->setText(fileDialog.fileName());
}

void ElementDialog::fitOuterSize()
{
    // The design's size includes the frame; the frame is known only once the window is shown,
    // and platforms without one leave the whole size to the controls.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    setFixedSize(m_outerSize.shrunkBy(frame));
}

void ElementDialog::insertPieces(const QStringList &pieces)
{
    for (const QString &piece : pieces)
        m_context.editor.insertAtSelection(piece);
}

void ElementDialog::pressOk(const QString &button)
{
    // m_finished blocks OK once the dialog has decided to close, and a dialog without a handler
    // ignores OK.
    if (m_finished || !m_onOk)
        return;
    // The handler reads the fields while they are intact; its pieces are inserted before any
    // close.
    const ElementResult result = m_onOk(*this, button);
    insertPieces(result.pieces);
    if (!result.staysOpen) {
        // Set before closing, so a click queued behind this one finds it and returns.
        m_finished = true;
        closeElementDialog(*this);
    }
}

ElementDialog *openElementDialog(const DialogContext &context, const DialogDesign &design,
                                 OkHandler onOk, const DialogSetUp &setUp)
{
    if (ElementDialog *open = openInstance(context.owner, design)) {
        // The onOk and setUp passed now are dropped: the open dialog keeps the handler it was
        // built with.
        bringToFront(*open);
        return open;
    }
    // setUp runs before the window is shown, so controls it adds appear from the start.
    auto *dialog = new ElementDialog(design, context, std::move(onOk));
    if (setUp)
        setUp(*dialog);
    // Modal to the whole program, yet this returns at once: the dialog's buttons do the work.
    showCentred(*dialog, design);
    return dialog;
}

void closeElementDialog(ElementDialog &dialog)
{
    // Closing from inside a handler is safe: the instance is deleted once control returns.
    dialog.close();
}

ElementDialog *openAddWindow(ElementDialog &dialog, const DialogDesign &design,
                             std::function<void(ElementDialog &addWindow)> onAdd)
{
    if (ElementDialog *open = openInstance(dialog, design)) {
        bringToFront(*open);
        return open;
    }
    // The owner is held through a QPointer, so a press after the dialog is deleted finds null and
    // adds nothing.
    auto addToOpenDialog = [owner = QPointer<ElementDialog>(&dialog),
                            onAdd = std::move(onAdd)](ElementDialog &addWindow, const QString &) {
        // A press that arrives while the dialog is closing changes nothing.
        if (owner && owner->isVisible())
            onAdd(addWindow);
        // staysOpen is true, so the add window remains for further entries until its cancel button
        // or the dialog closes it.
        return ElementResult{{}, true};
    };
    auto *window = new ElementDialog(design, dialog.context(), std::move(addToOpenDialog));
    // A window owned by the modal dialog is not blocked by it; it is destroyed with it.
    window->setParent(&dialog, window->windowFlags());
    window->setWindowModality(Qt::NonModal);
    // Closing the dialog emits finished, which closes the add window as well.
    QObject::connect(&dialog, &QDialog::finished, window, &QWidget::close);
    showCentred(*window, design);
    // The first field takes the keys at once, before the window system has activated the window.
    for (const ControlDesign &control : design.controls) {
        // The first line edit in design order gets focus; a design without one leaves focus where
        // Qt puts it.
        if (control.kind == ControlKind::LineEdit) {
            window->control<QWidget>(control.name)->setFocus();
            break;
        }
    }
    window->activateWindow();
    return window;
}

QStringList listEntries(const QListWidget &list)
{
    QStringList entries;
    entries.reserve(list.count());
    for (int row = 0; row < list.count(); ++row)
        entries.append(list.item(row)->text());
    return entries;
}

void appendAndSelect(QListWidget &list, const QString &entry)
{
    list.addItem(entry);
    // addItem appends, so the new item is the last row.
    QListWidgetItem *item = list.item(list.count() - 1);
    list.setCurrentItem(item);
    list.scrollToItem(item);
}

void deleteSelectedEntry(QListWidget &list)
{
    const QList<QListWidgetItem *> selected = list.selectedItems();
    if (selected.isEmpty())
        return;
    // takeItem removes the item and hands ownership back, so it is deleted here.
    delete list.takeItem(list.row(selected.constFirst()));
    // The selection is cleared, so the next delete needs a fresh choice.
    list.clearSelection();
}
