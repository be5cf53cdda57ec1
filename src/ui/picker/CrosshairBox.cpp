/*
 * Fills itself with the last set background, or the window palette's colour until one is set, and
 * paints the inverted cross-hair over it while shown. Mouse presses, releases and moves are
 * forwarded as global positions. Wheel deltas are turned into steps by WheelSteps.
 */
#include "CrosshairBox.h"

#include "PickerCrosshair.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace lumetrix {

CrosshairBox::CrosshairBox(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills the whole rect, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Moved would fire only while a button is held.
    setMouseTracking(true);
}

void CrosshairBox::SetPictureShown(bool shown)
{
    // An unchanged value schedules no repaint.
    if (shown == m_pictureShown)
        return;
    m_pictureShown = shown;
    update();
}

void CrosshairBox::SetBackground(const QColor& color)
{
    if (m_background == color)
        return;
    m_background = color;
    update();
}

void CrosshairBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background.value_or(palette().color(QPalette::Window)));
    if (m_pictureShown)
        PickerCrosshair::PaintInverted(painter);
}

void CrosshairBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit LeftPressed(event->globalPosition());
}

void CrosshairBox::mouseMoveEvent(QMouseEvent* event)
{
    emit Moved(event->globalPosition());
}

void CrosshairBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit LeftReleased(event->globalPosition());
}

void CrosshairBox::wheelEvent(QWheelEvent* event)
{
    // When Add yields no steps, nothing is emitted. The event is accepted either way, so it does
    // not reach the parent.
    const int steps = m_wheel.Add(*event);
    if (steps != 0)
        emit Wheeled(steps);
    event->accept();
}

} // namespace lumetrix
