#include "HyperlinkLabel.h"

#include <QMouseEvent>

namespace lumetrix {

HyperlinkLabel::HyperlinkLabel(const QString& caption, const QUrl& target, LinkOpener opener,
                               QWidget* parent)
    : QLabel(caption, parent), m_target(target), m_opener(std::move(opener))
{
    setTextFormat(Qt::PlainText);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 0xFF));
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a left release over the caption; dragging off it cancels.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        m_opener) {
        m_opener(m_target);
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace lumetrix
