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

// Reads pixels of the screen: the one small interface behind which each way of reading a
// session's screen is a class of its own (X11Screen, PortalScreen, QtGrabScreen,
// UnreadableScreen). `ForSession` decides which one a session calls for. Every answer is
// honest: where a route cannot read a pixel it says so (nullopt), and no colour is made up.
class ScreenPixel {
public:
    enum class Route { X11, QtScreen, Portal, Unreadable };

    // The pointer's place in device pixels and the square of pixels around it, with the
    // pointer's pixel at its centre. Pixels beyond the screen's edge are transparent.
    struct Sight {
        QPoint pointer;
        QImage area;
        // The X screen whose root window holds the pointer, where a server has several
        // (each a desktop of its own, with its own origin); 0 otherwise.
        int desktop = 0;
        std::int32_t Centre() const;
    };

    virtual ~ScreenPixel() = default;
    ScreenPixel(const ScreenPixel&) = delete;
    ScreenPixel& operator=(const ScreenPixel&) = delete;

    // The route this session calls for (asks the session bus for the portal on Wayland).
    static std::unique_ptr<ScreenPixel> ForSession();
    // A given route. X11 where there is no X server becomes Unreadable; Portal starts with
    // no picture.
    static std::unique_ptr<ScreenPixel> ForRoute(Route route);
    // How a session is read, from the Qt platform name, whether the X server is Xwayland
    // (whose root window shows only the X11 clients, not the screen) and whether the
    // desktop offers the screenshot portal.
    static Route ChooseRoute(std::string_view platformName, bool xwayland, bool portalOffered);

    virtual Route CurrentRoute() const = 0;
    // False when this route cannot read the screen (none, or the screen refused).
    virtual bool Available() const { return true; }
    // The pointer position in device pixels; nullopt when the pointer cannot be located.
    virtual std::optional<QPoint> PointerPosition() = 0;
    // The ColorValue of one device pixel; nullopt when no screen holds it or the screen
    // cannot be read.
    virtual std::optional<std::int32_t> At(QPoint device) = 0;
    // The pointer and the square of side 2 * radius + 1 around it, read together.
    virtual std::optional<Sight> Look(int radius) = 0;
    // Moves the pointer by whole device pixels; false where this route cannot move it.
    virtual bool MovePointer(QPoint by) = 0;
    // While the picker samples without a button held, the wheel's turns go to whatever
    // window is under the pointer; a route that can take them for the picker does so from
    // HoldWheel(true) to HoldWheel(false). False where it cannot.
    virtual bool HoldWheel(bool) { return false; }
    // The steps the held wheel turned since the last call; up is positive.
    virtual int TakeWheelSteps() { return 0; }

    std::optional<std::int32_t> UnderPointer();

    // A screen's rectangle in device pixels (Qt keeps the top-left corner in device pixels
    // and scales only the size).
    static QRect DeviceGeometry(const QScreen& screen);
    // The logical rectangle that all screens together span.
    static QRect DesktopGeometry();

    // The screen that shows a sight's pointer, read directly from a root window, and the
    // logical place of its device pixel there.
    struct ScreenPlace {
        QScreen* screen = nullptr;
        QPoint logical;
    };
    static std::optional<ScreenPlace> PlaceOf(const Sight& sight);

protected:
    ScreenPixel() = default;
};

} // namespace lumetrix
