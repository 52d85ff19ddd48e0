#pragma once

#include <QStatusBar>

class QLabel;

// Nine fixed panes whose texts are set by index. The bar runs along the whole bottom edge; its
// panes stand at their designed widths from the left, and a window narrower than the row cuts
// the row off at the right instead of being held wide by it.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    static constexpr int paneCount = 9;

    explicit StatusBar(QWidget *parent = nullptr);

    // An index outside 0-8 does nothing.
    void setPaneText(int index, const QString &text);
    QString paneText(int index) const;

signals:
    void paneDoubleClicked(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_panes[paneCount] = {};
};
