#include "QtGrabScreen.h"

#include "PointerPlace.h"
#include "ui/toolkit/Colors.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace lumetrix {

std::optional<QPoint> QtGrabScreen::PointerPosition()
{
    if (m_refused)
        return std::nullopt;
    const QPoint logical = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(logical);
    if (!screen)
        return std::nullopt;
    return PointerPlace::DevicePixel(logical, screen->geometry(), screen->devicePixelRatio());
}

std::optional<std::int32_t> QtGrabScreen::At(QPoint device)
{
    if (m_refused)
        return std::nullopt;
    QScreen* holder = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (DeviceGeometry(*screen).contains(device)) {
            holder = screen;
            break;
        }
    }
    if (!holder)
        return std::nullopt;
    const qreal ratio = holder->devicePixelRatio();
    const QPoint offset = device - holder->geometry().topLeft();
    // QScreen grabs in logical pixels relative to the screen: take the logical pixel that
    // holds the device pixel (two on a scaled screen, to be sure to cover it) and pick the
    // device pixel out of the result.
    const int x = static_cast<int>(offset.x() / ratio);
    const int y = static_cast<int>(offset.y() / ratio);
    const int cells = ratio == 1.0 ? 1 : 2;
    const QPixmap grabbed = holder->grabWindow(0, x, y, cells, cells);
    if (grabbed.isNull()) {
        m_refused = true;
        return std::nullopt;
    }
    const QImage image = grabbed.toImage();
    const QPoint inCell(offset.x() - qRound(x * ratio), offset.y() - qRound(y * ratio));
    if (!image.valid(inCell))
        return std::nullopt;
    return FromQColor(image.pixelColor(inCell));
}

std::optional<ScreenPixel::Sight> QtGrabScreen::Look(int radius)
{
    const std::optional<QPoint> position = PointerPosition();
    if (!position || !At(*position))
        return std::nullopt;
    // One read per pixel, fine for the few pixels of a square.
    QImage area(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
    area.fill(Qt::transparent);
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            if (const std::optional<std::int32_t> pixel = At(*position + QPoint(x, y)))
                area.setPixelColor(x + radius, y + radius, ToQColor(*pixel));
        }
    }
    return Sight{*position, std::move(area)};
}

bool QtGrabScreen::MovePointer(QPoint by)
{
    if (m_refused)
        return false;
    QCursor::setPos(QCursor::pos() + by);
    return true;
}

} // namespace lumetrix
