#include "StatusBar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace lumetrix {

StatusBar::StatusBar(int firstPanelWidth, QWidget* parent) : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        m_panels[i]->setTextFormat(Qt::PlainText);
        m_panels[i]->setContentsMargins(2, 0, 2, 0);
        m_panels[i]->setMinimumWidth(0);
        m_panels[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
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

} // namespace lumetrix
