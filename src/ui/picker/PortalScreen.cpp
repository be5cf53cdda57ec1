/*
 * Serves a route from a stored portal picture rather than the live screen. SetPicture stores the
 * picture as ARGB32 with the desktop's logical rectangle and forgets the pointer. SetPointer must
 * place the pointer before Look or MovePointer answer; At needs only the picture.
 */
#include "PortalScreen.h"

#include "PointerPlace.h"
#include "ui/toolkit/Colors.h"

#include <algorithm>

namespace lumetrix {

std::optional<std::int32_t> PortalScreen::At(QPoint device)
{
    // Pixels outside the picture, or any pixel when no picture is set, give nullopt.
    if (!m_picture.valid(device))
        return std::nullopt;
    return FromQColor(m_picture.pixelColor(device));
}

std::optional<ScreenPixel::Sight> PortalScreen::Look(int radius)
{
    if (!m_pointer || !m_picture.valid(*m_pointer))
        return std::nullopt;
    QImage area(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
    area.fill(Qt::transparent);
    const QRect square(*m_pointer - QPoint(radius, radius), area.size());
    // Only the part of the square that lies on the picture is copied; the rest keeps its
    // transparent fill.
    const QRect inside = square & m_picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(m_picture.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(area.scanLine(y - square.top()));
        std::copy(from + inside.left(), from + inside.right() + 1,
                  to + (inside.left() - square.left()));
    }
    return Sight{*m_pointer, std::move(area)};
}

bool PortalScreen::MovePointer(QPoint by)
{
    if (!m_pointer || m_picture.isNull())
        return false;
    // The pointer stays on the picture, one pixel in from each edge at most.
    m_pointer = QPoint(std::clamp(m_pointer->x() + by.x(), 0, m_picture.width() - 1),
                       std::clamp(m_pointer->y() + by.y(), 0, m_picture.height() - 1));
    return true;
}

void PortalScreen::SetPicture(QImage picture, QRect desktop)
{
    m_picture = std::move(picture).convertToFormat(QImage::Format_ARGB32);
    m_desktop = desktop;
    // A pointer from the previous picture may not match the new one.
    m_pointer.reset();
}

QRectF PortalScreen::PicturePart(const QRect& logical) const
{
    return PointerPlace::PicturePart(logical, m_desktop, m_picture.size());
}

QPoint PortalScreen::PictureSpot(QPointF logical) const
{
    return PointerPlace::PictureSpot(logical, m_desktop, m_picture.size());
}

} // namespace lumetrix
