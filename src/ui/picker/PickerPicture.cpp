#include "PickerPicture.h"

#include "PickerCrosshair.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

namespace lumetrix {

PickerPicture::PickerPicture(PortalScreen& screen, QScreen* where, KeyHandler keys)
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
    // Qt Widgets rounds a mouse event's places to whole logical pixels on its way to a
    // widget (position and global position alike); the window's own event keeps the
    // fraction that tells the device pixels of a scaled screen apart.
    winId();
    windowHandle()->installEventFilter(this);
}

bool PickerPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            m_exactGlobal = static_cast<QMouseEvent*>(event)->globalPosition();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QPointF PickerPicture::ExactGlobal(QPointF rounded) const
{
    // The window's event is the same event only if it rounds to the widget's.
    if (m_exactGlobal && std::abs(m_exactGlobal->x() - rounded.x()) <= 0.5 &&
        std::abs(m_exactGlobal->y() - rounded.y()) <= 0.5)
        return *m_exactGlobal;
    return rounded;
}

void PickerPicture::ShowMagnifier(const ScreenPixel::Sight& sight, std::int32_t color, int zoom,
                                  int side)
{
    const std::optional<QRect> before = MagnifierRect();
    if (m_sight && m_sight->pointer == sight.pointer && m_sight->area == sight.area &&
        m_color == color && m_zoom == zoom && m_side == side)
        return;
    m_sight = sight;
    m_color = color;
    m_zoom = zoom;
    m_side = side;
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
    const QSize size = Magnifier::Size(m_zoom, m_side);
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
        Magnifier::Paint(painter, magnifier->topLeft(), m_sight->area, m_color, m_zoom, m_side);
    // The picker shown on the picture gets a frame, as a window of its own would.
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) {
            painter.setPen(QColor(64, 64, 64));
            painter.drawRect(child->geometry().adjusted(-1, -1, 0, 0));
        }
    }
}

QPoint PickerPicture::Spot(const QMouseEvent& event) const
{
    return m_screen.PictureSpot(ExactGlobal(event.globalPosition()));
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

void PickerPicture::wheelEvent(QWheelEvent* event)
{
    const int steps = m_wheel.Add(*event);
    if (steps != 0)
        emit Wheeled(steps);
    event->accept();
}

} // namespace lumetrix
