#include "ScreenPixel.h"

#include "PointerPlace.h"
#include "PortalScreen.h"
#include "QtGrabScreen.h"
#include "ScreenPortal.h"
#include "UnreadableScreen.h"
#include "X11Screen.h"
#include "ui/toolkit/Colors.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

namespace lumetrix {

std::int32_t ScreenPixel::Sight::Centre() const
{
    return FromQColor(area.pixelColor(area.width() / 2, area.height() / 2));
}

std::unique_ptr<ScreenPixel> ScreenPixel::ForSession()
{
    const QByteArray platform = QGuiApplication::platformName().toUtf8();
    const std::string_view name(platform.constData(), static_cast<std::size_t>(platform.size()));
    std::unique_ptr<X11Screen> x11 = X11Screen::Open();
    const bool xwayland = x11 && x11->IsXwayland();
    // The session bus is asked only where the screen cannot be read directly.
    const bool direct = ChooseRoute(name, xwayland, false) != Route::Unreadable;
    const Route route =
        ChooseRoute(name, xwayland, !direct && ScreenPortal::ScreenshotVersion() > 0);
    // The X server opened above serves its route; any other route is made as ForRoute makes it.
    if (route == Route::X11 && x11)
        return x11;
    return ForRoute(route == Route::X11 ? Route::QtScreen : route);
}

std::unique_ptr<ScreenPixel> ScreenPixel::ForRoute(Route route)
{
    switch (route) {
    case Route::X11:
        if (std::unique_ptr<X11Screen> x11 = X11Screen::Open())
            return x11;
        break;
    case Route::QtScreen:
        return std::make_unique<QtGrabScreen>();
    case Route::Portal:
        return std::make_unique<PortalScreen>();
    case Route::Unreadable:
        break;
    }
    return std::make_unique<UnreadableScreen>();
}

ScreenPixel::Route ScreenPixel::ChooseRoute(std::string_view platformName, bool xwayland,
                                            bool portalOffered)
{
    const bool wayland = platformName.substr(0, 7) == "wayland";
    if (platformName == "xcb" && !xwayland)
        return Route::X11;
    // Wayland lets no client read the screen, and Xwayland's root window shows only the X
    // clients: there only the desktop portal can hand over a picture of the screen.
    if (platformName == "xcb" || wayland)
        return portalOffered ? Route::Portal : Route::Unreadable;
    return Route::QtScreen;
}

std::optional<std::int32_t> ScreenPixel::UnderPointer()
{
    const std::optional<Sight> sight = Look(0);
    if (!sight)
        return std::nullopt;
    return sight->Centre();
}

QRect ScreenPixel::DeviceGeometry(const QScreen& screen)
{
    const QRect logical = screen.geometry();
    const qreal ratio = screen.devicePixelRatio();
    return {logical.topLeft(), QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                                     static_cast<int>(std::ceil(logical.height() * ratio)))};
}

QRect ScreenPixel::DesktopGeometry()
{
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    return desktop;
}

std::optional<ScreenPixel::ScreenPlace> ScreenPixel::PlaceOf(const Sight& sight)
{
    // Each X screen of a server is a desktop of its own, whose screens Qt lists together, in
    // the server's order.
    std::vector<QList<QScreen*>> desktops;
    for (QScreen* screen : QGuiApplication::screens()) {
        const bool listed =
            std::any_of(desktops.begin(), desktops.end(),
                        [&](const QList<QScreen*>& d) { return d.contains(screen); });
        if (!listed)
            desktops.push_back(screen->virtualSiblings());
    }
    const auto desktop = static_cast<std::size_t>(sight.desktop);
    for (QScreen* screen :
         desktop < desktops.size() ? desktops[desktop] : QGuiApplication::screens()) {
        if (DeviceGeometry(*screen).contains(sight.pointer)) {
            return ScreenPlace{screen, PointerPlace::LogicalPoint(sight.pointer, screen->geometry(),
                                                                  screen->devicePixelRatio())
                                           .toPoint()};
        }
    }
    return std::nullopt;
}

} // namespace lumetrix
