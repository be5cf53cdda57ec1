#pragma once

#include "ScreenPixel.h"

#include <QPointF>
#include <QRectF>

namespace lumetrix {

// The desktop portal's picture of the whole desktop (Wayland, or an X server whose root
// window does not show the screen): pixels are those of the picture, and the pointer is
// where the picker last saw it on the picture.
class PortalScreen final : public ScreenPixel {
public:
    PortalScreen() = default;

    Route CurrentRoute() const override { return Route::Portal; }
    std::optional<QPoint> PointerPosition() override { return m_pointer; }
    std::optional<std::int32_t> At(QPoint device) override;
    std::optional<Sight> Look(int radius) override;
    // Moves the pointer's place on the picture (the real pointer cannot be moved).
    bool MovePointer(QPoint by) override;

    // The picture of the desktop whose screens together span `desktop` (logical pixels).
    // The picture's pixels are the device pixels of this route.
    void SetPicture(QImage picture, QRect desktop);
    const QImage& Picture() const { return m_picture; }
    QRect Desktop() const { return m_desktop; }
    bool HasPicture() const { return !m_picture.isNull(); }
    // The part of the picture that shows a logical rectangle of the desktop (a screen).
    QRectF PicturePart(const QRect& logical) const;
    // The picture's pixel under a logical point of the desktop.
    QPoint PictureSpot(QPointF logical) const;
    // Where the pointer rests on the picture.
    void SetPointer(QPoint picturePixel) { m_pointer = picturePixel; }

private:
    QImage m_picture;
    QRect m_desktop;
    std::optional<QPoint> m_pointer;
};

} // namespace lumetrix
