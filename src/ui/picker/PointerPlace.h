#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace lumetrix {

// Where the pointer is, in device pixels: plain arithmetic on logical points, screen
// rectangles and scales, so that no display is needed to check it. The pointer is on the
// device pixel that holds it: a logical point with a fraction is never rounded to a whole
// logical pixel first (on a screen scaled by 2, logical 100.75 is device pixel 201).
namespace PointerPlace {

// The device pixels of the portal's picture to one logical pixel of the desktop. Wayland's
// scales are multiples of 1/120; a picture whose width is rounded to whole pixels gives a
// ratio just off one of them, which would move the far pixels of a wide screen.
double PictureScale(QRect desktop, QSize picture);

// The picture's pixel under a logical point of the desktop, kept on the picture.
QPoint PictureSpot(QPointF logical, QRect desktop, QSize picture);
// The part of the picture that shows a logical rectangle of the desktop (a screen).
QRectF PicturePart(QRect logical, QRect desktop, QSize picture);

// A screen read directly (Qt's convention on X11: its top-left corner is the same in
// logical and device pixels, its size is scaled): the device pixel under a logical point,
// and back the logical point of a device pixel's top-left corner.
QPoint DevicePixel(QPointF logical, QRect screenLogical, double ratio);
QPointF LogicalPoint(QPoint device, QRect screenLogical, double ratio);

} // namespace PointerPlace

} // namespace lumetrix
