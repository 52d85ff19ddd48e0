/*
 * Builds and drives the go-to-line bar: one row with a label, a number field, a note and a close
 * button. openBar shows the bar with the caret's current line selected in the field. Enter in the
 * field is caught by the event filter and runs goToTypedLine, which either moves the editor and
 * closes the bar or leaves a note and keeps the bar open. placementChanged is emitted only when
 * the bar really turns visible or hidden, so the window is laid out once per opening or closing.
 */
#include "commands/gotolinebar.h"

#include "commands/editorbar.h"
#include "editor/sourceeditor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QToolButton>

GoToLineBar::GoToLineBar(SourceEditor &editor, QWidget *parent)
    : QFrame(parent)
    , m_editor(editor)
{
    setUpEditorBar(*this, u"goToLineBar"_qs, u"转到行"_qs);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(4);
    auto *label = new QLabel(u"转到行："_qs);
    m_line = new QLineEdit;
    m_line->setObjectName(u"lineNumber"_qs);
    m_line->setAccessibleName(u"转到行"_qs);
    m_line->setMaxLength(10);
    label->setBuddy(m_line);
    m_note = new QLabel;
    m_note->setObjectName(u"goToLineNote"_qs);
    QToolButton *close = makeCloseButton(u"closeGoToLineBar"_qs, u"关闭转到行栏"_qs);
    row->addWidget(label);
    row->addWidget(m_line);
    row->addWidget(m_note, 1);
    row->addWidget(close);
    connect(close, &QToolButton::clicked, this, &GoToLineBar::closeBar);
    // Any edit of the field clears a refusal note, so the note describes only the text that was
    // refused.
    connect(m_line, &QLineEdit::textChanged, m_note, &QLabel::clear);
    m_line->installEventFilter(this);
    connect(makeEscapeShortcut(*this), &QShortcut::activated, this, &GoToLineBar::closeBar);
}

void GoToLineBar::openBar()
{
    m_note->clear();
    // Read before show(), because after it the bar is never hidden and the change could not be
    // told.
    const bool placementChanges = isHidden();
    show();
    m_line->setText(QString::number(m_editor.caretLine()));
    m_line->selectAll();
    m_line->setFocus();
    if (placementChanges)
        emit placementChanged();
}

void GoToLineBar::closeBar()
{
    if (isHidden())
        return;
    hide();
    m_editor.setFocus();
    emit placementChanged();
}

bool GoToLineBar::goToTypedLine()
{
    bool isNumber = false;
    const qlonglong line = m_line->text().trimmed().toLongLong(&isNumber);
    // Empty, non-numeric, zero and negative input are all refused. Surrounding spaces are allowed
    // because of trimmed().
    if (!isNumber || line < 1) {
        m_note->setText(u"请输入从 1 开始的行号"_qs);
        m_line->selectAll();
        return false;
    }
    m_editor.goToLine(int(std::min<qlonglong>(line, m_editor.lineCount())));
    closeBar();
    return true;
}

bool GoToLineBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_line && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            goToTypedLine();
            // Returning true keeps Enter away from the field itself.
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
