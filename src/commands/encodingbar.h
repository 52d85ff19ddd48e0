#pragma once

#include <QFrame>

class DocumentCommands;
class Page;
class QComboBox;
class QLabel;
class QPushButton;
class SourceEditor;

// The bar under the editor that corrects the encoding a page was read in, or changes the one it is
// written in. It is hidden until opened; whoever places it lays the window out again on
// placementChanged, since the bar's height comes out of the editor's.
class EncodingBar : public QFrame
{
    Q_OBJECT

public:
    EncodingBar(Page &page, DocumentCommands &commands, SourceEditor &editor,
                QWidget *parent = nullptr);

    // Opens with the page's own encoding chosen.
    void openBar();
    void closeBar();
    // Read the page's file again in the chosen encoding / write the page in it from now on.
    void reopen();
    void changeEncoding();

signals:
    void placementChanged();

private:
    // The choice, the buttons and the note follow the page's file and encoding.
    void showPageState();
    void choiceChanged();

    Page &m_page;
    DocumentCommands &m_commands;
    SourceEditor &m_editor;
    QComboBox *m_choice = nullptr;
    QPushButton *m_reopen = nullptr;
    QPushButton *m_change = nullptr;
    QLabel *m_note = nullptr;
};
