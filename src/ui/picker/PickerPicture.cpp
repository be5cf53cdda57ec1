#include "PickerPicture.h"

#include "Magnifier.h"
#include "PickerCrosshair.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace lumetrix {

PickerPicture::PickerPicture(ScreenPixel& screen, QScreen* where, KeyHandler keys)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_screen(screen), m_where(where),
      m_keys(std::move(keys))
{
    setObjectName(QStringLiteral("PickerPicture"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(PickerCrosshair::Cursor());
    setScreen(where);
    setGeometry(where->geometry());
}

void PickerPicture::ShowMagnifier(const ScreenPixel::Sight& sight)
{
    const std::optional<QRect> before = MagnifierRect();
    if (m_sight && m_sight->pointer == sight.pointer && m_sight->area == sight.area)
        return;
    m_sight = sight;
    const std::optional<QRect> after = MagnifierRect();
    if (before)
        update(*before);
    if (after)
        update(*after);
}

void PickerPicture::HideMagnifier()
{
    if (const std::optional<QRect> shown = MagnifierRect())
        update(*shown);
    m_sight.reset();
}

std::optional<QRect> PickerPicture::MagnifierRect() const
{
    if (!m_sight)
        return std::nullopt;
    // The pointer's pixel back in this window's logical pixels.
    const QRectF part = m_screen.PicturePart(m_where->geometry());
    if (part.isEmpty())
        return std::nullopt;
    const QPointF inPart = QPointF(m_sight->pointer) + QPointF(0.5, 0.5) - part.topLeft();
    const QPoint pointer(static_cast<int>(inPart.x() * width() / part.width()),
                         static_cast<int>(inPart.y() * height() / part.height()));
    if (!rect().contains(pointer))
        return std::nullopt;
    const QSize size = Magnifier::Size();
    return QRect(Magnifier::Place(pointer, size, rect()), size);
}

void PickerPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Each device pixel of the picture onto one device pixel of the screen where the
    // picture's scale is the screen's.
    painter.drawImage(QRectF(rect()), m_screen.Picture(),
                      m_screen.PicturePart(m_where->geometry()));
    if (const std::optional<QRect> magnifier = MagnifierRect();
        magnifier && magnifier->intersects(event->rect()))
        Magnifier::Paint(painter, magnifier->topLeft(), m_sight->area, m_sight->Centre());
}

QPoint PickerPicture::Spot(const QMouseEvent& event) const
{
    return m_screen.PictureSpot(QPointF(m_where->geometry().topLeft()) + event.position());
}

void PickerPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Pressed(Spot(*event));
}

void PickerPicture::mouseMoveEvent(QMouseEvent* event)
{
    emit Moved(Spot(*event));
}

void PickerPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Released(Spot(*event));
}

void PickerPicture::keyPressEvent(QKeyEvent* event)
{
    if (!m_keys || !m_keys(*event))
        QWidget::keyPressEvent(event);
}

void PickerPicture::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_keys || !m_keys(*event))
        QWidget::keyReleaseEvent(event);
}

} // namespace lumetrix
