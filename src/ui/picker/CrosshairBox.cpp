#include "CrosshairBox.h"

#include "PickerCrosshair.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumetrix {

CrosshairBox::CrosshairBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void CrosshairBox::SetPictureShown(bool shown)
{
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
        emit LeftPressed();
}

void CrosshairBox::mouseMoveEvent(QMouseEvent*)
{
    emit Moved();
}

void CrosshairBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit LeftReleased();
}

} // namespace lumetrix
