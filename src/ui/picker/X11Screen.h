#pragma once

#include "ScreenPixel.h"

class QWidget;

namespace lumetrix {

// The X server Qt talks to, asked directly for the pointer position and the pixels, in
// device pixels of the virtual desktop (all screens of one root window, whatever their
// scales), so that a scaled screen keeps every one of its pixels. The pointer and the square
// around it come in one trip.
class X11Screen final : public ScreenPixel {
public:
    // Nothing where Qt does not run on an X server.
    static std::unique_ptr<X11Screen> Open();
    ~X11Screen() override;

    // Xwayland's root window shows only its X clients, not the screen.
    bool IsXwayland() const;
    // Moves a window whose native window exists to a logical place on `screen`, with one
    // request to the server: Qt's own move also sets the window's size hints and screen each
    // time, which costs a sample as much again as its read. Qt learns the place from the
    // server's answer. False where Qt does not run on an X server.
    static bool PlaceWindow(const QWidget& window, QPoint logical, const QScreen& screen);

    Route CurrentRoute() const override { return Route::X11; }
    std::optional<QPoint> PointerPosition() override;
    std::optional<std::int32_t> At(QPoint device) override;
    std::optional<Sight> Look(int radius) override;
    bool MovePointer(QPoint by) override;
    bool HoldWheel(bool hold) override;
    int TakeWheelSteps() override;

private:
    struct Server;
    explicit X11Screen(std::unique_ptr<Server> server);

    std::unique_ptr<Server> m_server;
};

} // namespace lumetrix
