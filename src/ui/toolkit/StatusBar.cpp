#include "StatusBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace lumetrix {

namespace {

// A panel that shortens a text that does not fit at a character boundary, marked by "…":
// its start normally, its end while the pointer is over it.
class ShorteningPanel final : public QLabel {
public:
    explicit ShorteningPanel(QWidget* parent) : QLabel(parent) {}

    QString Shown() const
    {
        return fontMetrics().elidedText(text(), m_hovered ? Qt::ElideLeft : Qt::ElideRight,
                                        contentsRect().width());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, Shown());
    }
    void enterEvent(QEnterEvent* event) override
    {
        m_hovered = true;
        update();
        QLabel::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        m_hovered = false;
        update();
        QLabel::leaveEvent(event);
    }

private:
    bool m_hovered = false;
};

} // namespace

StatusBar::StatusBar(int firstPanelWidth, QWidget* parent) : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
    m_panels[0] = new ShorteningPanel(this);
    m_panels[1] = new QLabel(this);
    for (QLabel* panel : m_panels) {
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        panel->setContentsMargins(2, 0, 2, 0);
        panel->setMinimumWidth(0);
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    // A fixed panel must not be squeezed by the layout, or panel 1 slides over it.
    m_panels[0]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_panels[0]->setFixedWidth(firstPanelWidth);
    layout->addWidget(m_panels[0]);
    layout->addWidget(m_panels[1], 1);
}

void StatusBar::SetPanelText(int panel, const QString& text)
{
    QLabel* label = Panel(panel);
    if (label->text() != text)
        label->setText(text);
}

QString StatusBar::PanelText(int panel) const
{
    return Panel(panel)->text();
}

QString StatusBar::ShownText(int panel) const
{
    if (panel == 0)
        return static_cast<const ShorteningPanel*>(m_panels[0])->Shown();
    return m_panels[1]->text();
}

} // namespace lumetrix
