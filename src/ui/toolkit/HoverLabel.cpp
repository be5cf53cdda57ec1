/*
 * Draws a plain-text label with no background of its own. Its text colour is kept in a field and
 * written into the palette's window text. Pointer moves and button releases are re-emitted as
 * signals and accepted so that they go no further.
 */
#include "HoverLabel.h"

#include <QMouseEvent>

namespace lumetrix {

HoverLabel::HoverLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // Tracking makes move events arrive with no button held.
    setMouseTracking(true);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setTextFormat(Qt::PlainText);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, m_textColor);
    setPalette(p);
}

void HoverLabel::SetTextColor(const QColor& color)
{
    // An unchanged colour leaves the palette untouched, so no repaint follows.
    if (color == m_textColor)
        return;
    m_textColor = color;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void HoverLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMoved(event->position().toPoint());
    QLabel::mouseMoveEvent(event);
    // Handled here: the page beneath must not take the same movement for its own.
    event->accept();
}

void HoverLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Sends the released button along with the position, and the event is then accepted like a
    // move.
    emit MouseReleased(event->position().toPoint(), event->button());
    QLabel::mouseReleaseEvent(event);
    event->accept();
}

} // namespace lumetrix
