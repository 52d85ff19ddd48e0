#include "commands/statusbar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <iterator>

namespace {

struct PaneDesign {
    int width;
    const char16_t *text;
    // The last pane names a page's encoding, and "UTF-8 BOM" is wider than the pane as designed:
    // it grows to show its whole text, and stays as designed while empty.
    bool growsWithText = false;
};

constexpr PaneDesign paneDesigns[StatusBar::paneCount] = {
    {55, u"程序行数"}, {50, u"0"}, {55, u"光标行位"}, {50, u"1"}, {55, u"光标列位"},
    {50, u"0"},        {55, u"程序长度"}, {55, u""},   {55, u"", true},
};

// The gap between two panes.
constexpr int paneSpacing = 6;

// Holds the row of panes at the row's own size from its left edge. It asks for no width of its
// own, so the window can be narrower than the row; the part of the row beyond its right edge is
// cut off.
class PaneStrip : public QWidget
{
public:
    explicit PaneStrip(QWidget *parent)
        : QWidget(parent)
        , m_row(new QWidget(this))
    {
        m_layout = new QHBoxLayout(m_row);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(paneSpacing);
        // The row always takes the size of its panes, also when the last one grows.
        m_layout->setSizeConstraint(QLayout::SetFixedSize);
        m_row->installEventFilter(this);
    }

    void addPane(QLabel *pane) { m_layout->addWidget(pane); }

    QSize sizeHint() const override { return m_row->sizeHint(); }
    QSize minimumSizeHint() const override { return {0, m_row->sizeHint().height()}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_row && event->type() == QEvent::Resize)
            updateGeometry();
        return QWidget::eventFilter(watched, event);
    }

private:
    QWidget *m_row;
    QHBoxLayout *m_layout = nullptr;
};

} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent)
{
    setObjectName(u"statusBar"_qs);
    setSizeGripEnabled(false);
    auto *strip = new PaneStrip(this);
    strip->setObjectName(u"statusPanes"_qs);
    for (int i = 0; i < paneCount; ++i) {
        auto *pane = new QLabel(QString::fromUtf16(paneDesigns[i].text));
        pane->setObjectName(u"statusPane%1"_qs.arg(i));
        if (paneDesigns[i].growsWithText)
            pane->setMinimumWidth(paneDesigns[i].width);
        else
            pane->setFixedWidth(paneDesigns[i].width);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->installEventFilter(this);
        strip->addPane(pane);
        m_panes[i] = pane;
    }
    addWidget(strip, 1);
}

void StatusBar::setPaneText(int index, const QString &text)
{
    if (index >= 0 && index < paneCount)
        m_panes[index]->setText(text);
}

QString StatusBar::paneText(int index) const
{
    return index >= 0 && index < paneCount ? m_panes[index]->text() : QString();
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto pane = std::find(std::begin(m_panes), std::end(m_panes), watched);
        if (pane != std::end(m_panes))
            emit paneDoubleClicked(int(pane - std::begin(m_panes)));
    }
    return QStatusBar::eventFilter(watched, event);
}
