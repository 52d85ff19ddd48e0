#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class SourceEditor;

// A small bar under the editor that asks for a line number: Enter puts the caret at the start of
// that line (a number past the end means the last line), anything else is refused in the bar and
// the caret stays; Escape closes it. Whoever places it lays the window out on placementChanged.
class GoToLineBar : public QFrame
{
    Q_OBJECT

public:
    explicit GoToLineBar(SourceEditor &editor, QWidget *parent = nullptr);

    void openBar();
    void closeBar();
    // Goes to the line typed in the field; false, with a note in the bar, when it is no line number.
    bool goToTypedLine();

signals:
    void placementChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SourceEditor &m_editor;
    QLineEdit *m_line = nullptr;
    QLabel *m_note = nullptr;
};
