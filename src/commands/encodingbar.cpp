/*
 * A bar that shows the page's encoding in a drop-down and either reads the file again in the
 * chosen encoding or sets the page to be written in it. It reads the page's encoding and file path
 * when it opens and whenever the page signals fileChanged. The change button stays enabled only
 * while the choice differs from the page's encoding. The work itself goes through
 * DocumentCommands, and the bar only reports success in its note. Showing or hiding emits
 * placementChanged so the owner can lay out the editor again.
 */
#include "commands/encodingbar.h"

#include "commands/editorbar.h"
#include "document/documentcommands.h"
#include "document/page.h"
#include "document/pageencoding.h"
#include "editor/sourceeditor.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace {

// What the user can choose; whether a UTF-16 page has a byte-order mark follows its file.
constexpr PageEncoding choices[] = {PageEncoding::Gbk, PageEncoding::Utf8, PageEncoding::Utf8Bom,
                                    PageEncoding::Utf16Le, PageEncoding::Utf16Be};

// Maps an encoding to its row in the drop-down; UTF-16 without a mark shares the row of its marked
// form.
int choiceOf(PageEncoding encoding)
{
    if (encoding == PageEncoding::Utf16LeNoMark)
        encoding = PageEncoding::Utf16Le;
    else if (encoding == PageEncoding::Utf16BeNoMark)
        encoding = PageEncoding::Utf16Be;
    // The row is the distance from the start of choices: Utf8Bom gives 2, and Utf16BeNoMark, taken
    // as Utf16Be, gives 4.
    return int(std::find(std::begin(choices), std::end(choices), encoding) - std::begin(choices));
}

QPushButton *addButton(QHBoxLayout *row, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1StringView(name));
    // Not a default button and not focused by a click, so a click leaves the focus where it was.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    row->addWidget(button);
    return button;
}

} // namespace

EncodingBar::EncodingBar(Page &page, DocumentCommands &commands, SourceEditor &editor,
                         QWidget *parent)
    : QFrame(parent)
    , m_page(page)
    , m_commands(commands)
    , m_editor(editor)
{
    setUpEditorBar(*this, u"encodingBar"_qs, u"编码"_qs);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(4);
    auto *label = new QLabel(u"编码："_qs);
    m_choice = new QComboBox;
    m_choice->setObjectName(u"encodingChoice"_qs);
    m_choice->setAccessibleName(u"编码"_qs);
    for (PageEncoding encoding : choices)
        m_choice->addItem(pageEncodingName(encoding).toString());
    label->setBuddy(m_choice);
    row->addWidget(label);
    row->addWidget(m_choice);
    m_reopen = addButton(row, "reopenInEncoding", u"重新打开"_qs);
    m_change = addButton(row, "changeToEncoding", u"改为此编码"_qs);
    m_note = new QLabel;
    m_note->setObjectName(u"encodingNote"_qs);
    row->addSpacing(8);
    row->addWidget(m_note, 1);
    QToolButton *close = makeCloseButton(u"closeEncodingBar"_qs, u"关闭编码栏"_qs);
    row->addWidget(close);

    connect(m_reopen, &QPushButton::clicked, this, &EncodingBar::reopen);
    connect(m_change, &QPushButton::clicked, this, &EncodingBar::changeEncoding);
    connect(close, &QToolButton::clicked, this, &EncodingBar::closeBar);
    connect(m_choice, &QComboBox::currentIndexChanged, this, &EncodingBar::choiceChanged);
    // A new file for the page brings the choice, the buttons and the note up to date.
    connect(&m_page, &Page::fileChanged, this, &EncodingBar::showPageState);
    // Escape closes the bar wherever the focus is in the window, but only while it shows.
    connect(makeEscapeShortcut(*this), &QShortcut::activated, this, &EncodingBar::closeBar);
}

void EncodingBar::openBar()
{
    showPageState();
    // Checked before show(): only a bar that was hidden changes the window's layout.
    const bool placementChanges = isHidden();
    show();
    m_choice->setFocus();
    if (placementChanges)
        emit placementChanged();
}

void EncodingBar::closeBar()
{
    if (isHidden())
        return;
    // Another bar opening in its place keeps the focus it took.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    hide();
    if (hadFocus)
        m_editor.setFocus();
    emit placementChanged();
}

void EncodingBar::reopen()
{
    const PageEncoding chosen = choices[m_choice->currentIndex()];
    // The note changes only when the command reports success; on failure it keeps its text.
    if (m_commands.reopenInEncoding(chosen))
        m_note->setText(u"已按 %1 重新打开"_qs.arg(pageEncodingName(chosen)));
}

void EncodingBar::changeEncoding()
{
    const PageEncoding chosen = choices[m_choice->currentIndex()];
    if (m_commands.changeEncoding(chosen))
        m_note->setText(u"保存时将写成 %1"_qs.arg(pageEncodingName(chosen)));
}

void EncodingBar::showPageState()
{
    m_choice->setCurrentIndex(choiceOf(m_page.encoding()));
    // setCurrentIndex emits currentIndexChanged only when the row changes, so choiceChanged is
    // called directly to bring the change button up to date either way.
    choiceChanged();
    const bool hasFile = !m_page.filePath().isEmpty();
    m_reopen->setEnabled(hasFile);
    // A page without a file has nothing to read again, so reopen is disabled and the note says
    // why.
    m_note->setText(hasFile ? QString() : u"网页还没有文件，不能重新打开"_qs);
}

void EncodingBar::choiceChanged()
{
    // Changing to the encoding the page already has would change nothing.
    m_change->setEnabled(m_choice->currentIndex() != choiceOf(m_page.encoding()));
}
