#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class QScreen;

namespace lumetrix {

// Reads pixels of the screen. This is the one place that decides how a session's screen can
// be read, and says so honestly:
// - X11: the X server is asked directly for the pointer position and the pixels, in device
//   pixels of the virtual desktop, so a scaled screen keeps every one of its pixels;
// - Portal: the desktop portal hands over a picture of the whole desktop (Wayland, or an X
//   server whose root window does not show the screen); pixels are those of the picture and
//   the pointer is where the picker's picture windows last saw it;
// - QtScreen: other platforms read through QScreen;
// - Unreadable: nothing, and no colour is made up.
class ScreenPixel final {
public:
    enum class Route { X11, QtScreen, Portal, Unreadable };

    // The pointer's place in device pixels and the square of pixels around it, with the
    // pointer's pixel at its centre. Pixels beyond the screen's edge are transparent.
    struct Sight {
        QPoint pointer;
        QImage area;
        std::int32_t Centre() const;
    };

    // The route this session calls for (asks the session bus for the portal on Wayland).
    ScreenPixel();
    // A given route. X11 where there is no X server becomes Unreadable; Portal starts with
    // no picture.
    explicit ScreenPixel(Route route);
    ~ScreenPixel();
    ScreenPixel(const ScreenPixel&) = delete;
    ScreenPixel& operator=(const ScreenPixel&) = delete;

    // How a session is read, from the Qt platform name, whether the X server is Xwayland
    // (whose root window shows only the X11 clients, not the screen) and whether the
    // desktop offers the screenshot portal.
    static Route ChooseRoute(std::string_view platformName, bool xwayland, bool portalOffered);

    Route CurrentRoute() const { return m_route; }
    // False when this session cannot read the screen: no route, or the screen refused.
    bool Available() const { return m_route != Route::Unreadable; }
    void MarkUnreadable() { m_route = Route::Unreadable; }

    // The pointer position in device pixels; nullopt when the pointer cannot be located.
    std::optional<QPoint> PointerPosition();
    // The ColorValue of one device pixel; nullopt when no screen holds it or the screen
    // cannot be read.
    std::optional<std::int32_t> At(QPoint device);
    std::optional<std::int32_t> UnderPointer();
    // The pointer and the square of side 2 * radius + 1 around it, read together.
    std::optional<Sight> Look(int radius);
    // Moves the pointer by whole device pixels; false where this route cannot move it.
    bool MovePointer(QPoint by);

    // The portal's picture of the desktop whose screens together span `desktop` (logical
    // pixels). The picture's pixels are the device pixels of this route.
    void SetPicture(QImage picture, QRect desktop);
    const QImage& Picture() const { return m_picture; }
    QRect Desktop() const { return m_desktop; }
    bool HasPicture() const { return !m_picture.isNull(); }
    // The part of the picture that shows a logical rectangle of the desktop (a screen).
    QRectF PicturePart(const QRect& logical) const;
    // The picture's pixel under a logical point of the desktop.
    QPoint PictureSpot(QPointF logical) const;
    // Where the pointer rests on the picture, as the picture windows see it.
    void SetPointer(QPoint picturePixel) { m_pointer = picturePixel; }

    // A screen's rectangle in device pixels (Qt keeps the top-left corner in device pixels
    // and scales only the size).
    static QRect DeviceGeometry(const QScreen& screen);
    // The logical rectangle that all screens together span.
    static QRect DesktopGeometry();

private:
    struct X11Server;

    std::optional<QPoint> PointerPositionFromQt() const;
    std::optional<std::int32_t> AtFromQt(QPoint device);
    std::optional<QImage> AreaFromPicture(QPoint centre, int radius) const;

    Route m_route = Route::Unreadable;
    std::unique_ptr<X11Server> m_x11;
    QImage m_picture;
    QRect m_desktop;
    std::optional<QPoint> m_pointer;
};

} // namespace lumetrix
