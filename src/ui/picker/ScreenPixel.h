#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class QScreen;

namespace lumetrix {

// Reads single pixels of the screen. Positions are device pixels of the virtual desktop, so
// a scaled screen keeps every one of its pixels. On X11 the X server is asked directly for
// the pointer position and the pixel; other platforms read through QScreen. Where the
// screen cannot be read (a Wayland session) the answer says so instead of making up a
// colour.
class ScreenPixel final {
public:
    enum class Route { X11, QtScreen, Unreadable };

    // The route this session calls for.
    ScreenPixel();
    // A given route: QtScreen on X11, or Unreadable anywhere. X11 where there is no X server
    // becomes Unreadable.
    explicit ScreenPixel(Route route);
    ~ScreenPixel();
    ScreenPixel(const ScreenPixel&) = delete;
    ScreenPixel& operator=(const ScreenPixel&) = delete;

    // How a session is read, from the Qt platform name and whether the X server is
    // Xwayland (whose root window shows only the X11 clients, not the screen).
    static Route ChooseRoute(std::string_view platformName, bool xwayland);

    Route CurrentRoute() const { return m_route; }
    // False when this session cannot read the screen: no route, or a screen refused a read.
    bool Available() const { return m_route != Route::Unreadable; }

    // The pointer position in device pixels; nullopt when the pointer cannot be located.
    std::optional<QPoint> PointerPosition();
    // The ColorValue of one device pixel; nullopt when no screen holds it or the screen
    // cannot be read.
    std::optional<std::int32_t> At(QPoint device);
    std::optional<std::int32_t> UnderPointer();

    // A screen's rectangle in device pixels (Qt keeps the top-left corner in device pixels
    // and scales only the size).
    static QRect DeviceGeometry(const QScreen& screen);

private:
    struct X11Server;

    std::optional<QPoint> PointerPositionFromQt() const;
    std::optional<std::int32_t> AtFromQt(QPoint device);

    Route m_route = Route::Unreadable;
    std::unique_ptr<X11Server> m_x11;
};

} // namespace lumetrix
