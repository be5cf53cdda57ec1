/*
 * Maps pointer positions between the desktop's logical pixels, a portal picture's pixels and a
 * directly read screen's device pixels. Each function is pure arithmetic on the rectangles and
 * scales it is given.
 */
#include "PointerPlace.h"

#include <algorithm>
#include <cmath>

namespace lumetrix::PointerPlace {

double PictureScale(QRect desktop, QSize picture)
{
    if (desktop.width() <= 0)
        return 1.0;
    const double ratio = double(picture.width()) / desktop.width();
    // Width 1707 with picture 2560 gives ratio 1.49971, rounded to 180/120 = 1.5; the error times
    // 1707 is 0.5, within 1.5, so 1.5 is used.
    const double snapped = std::round(ratio * 120) / 120;
    // Within the rounding of the desktop's logical width (one pixel of it).
    return std::abs(snapped - ratio) * desktop.width() <= snapped ? snapped : ratio;
}

QPoint PictureSpot(QPointF logical, QRect desktop, QSize picture)
{
    if (desktop.isEmpty() || picture.isEmpty())
        return {};
    const double scale = PictureScale(desktop, picture);
    const QPointF offset = logical - QPointF(desktop.topLeft());
    // Floor before clamping: at scale 1.5, logical 100.75 is 151.125, so pixel 151. Points off the
    // picture land on its nearest edge pixel.
    return {std::clamp(static_cast<int>(std::floor(offset.x() * scale)), 0, picture.width() - 1),
            std::clamp(static_cast<int>(std::floor(offset.y() * scale)), 0, picture.height() - 1)};
}

QRectF PicturePart(QRect logical, QRect desktop, QSize picture)
{
    if (desktop.isEmpty())
        return {};
    const double scale = PictureScale(desktop, picture);
    const QPointF offset = logical.topLeft() - desktop.topLeft();
    return {offset.x() * scale, offset.y() * scale, logical.width() * scale,
            logical.height() * scale};
}

QPoint DevicePixel(QPointF logical, QRect screenLogical, double ratio)
{
    const QPointF offset = logical - QPointF(screenLogical.topLeft());
    // On a screen at x 1920 with ratio 2, logical 1970.75 gives offset 101.5, so device x 2021.
    return screenLogical.topLeft() + QPoint(static_cast<int>(std::floor(offset.x() * ratio)),
                                            static_cast<int>(std::floor(offset.y() * ratio)));
}

QPointF LogicalPoint(QPoint device, QRect screenLogical, double ratio)
{
    const QPointF offset(device - screenLogical.topLeft());
    return QPointF(screenLogical.topLeft()) + offset / ratio;
}

} // namespace lumetrix::PointerPlace
