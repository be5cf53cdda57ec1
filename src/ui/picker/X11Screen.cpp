#include "X11Screen.h"

#include "ui/toolkit/Colors.h"

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <vector>

#ifdef LUMETRIX_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace lumetrix {

#ifdef LUMETRIX_HAVE_XCB

namespace {

struct FreeDeleter {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeDeleter>;

// Where one channel of a pixel lies: its mask's shift and largest value, found once per root
// window rather than for each pixel of each sample.
struct ChannelLayout {
    int shift = 0;
    std::uint32_t top = 0; // the channel's largest value; 0 when the mask is empty

    static ChannelLayout Of(std::uint32_t mask)
    {
        ChannelLayout layout;
        if (mask == 0)
            return layout;
        while (((mask >> layout.shift) & 1U) == 0)
            ++layout.shift;
        layout.top = mask >> layout.shift;
        return layout;
    }

    // The channel scaled from its mask's width to 0..255.
    int Value(std::uint32_t pixel) const
    {
        const std::uint32_t value = (pixel >> shift) & top;
        if (top == 255U || top == 0U)
            return static_cast<int>(value);
        return static_cast<int>((value * 255U + top / 2U) / top);
    }
};

} // namespace

// The X server that Qt talks to, with the pixel layout of each screen's root window.
struct X11Screen::Server {
    struct Root {
        xcb_window_t window = 0;
        int width = 0;
        int height = 0;
        int bitsPerPixel = 0;
        ChannelLayout red;
        ChannelLayout green;
        ChannelLayout blue;
        bool trueColor = false;
    };

    xcb_connection_t* connection = nullptr;
    xcb_connection_t* own = nullptr; // ours alone, when it could be opened
    bool lsbFirst = true;
    std::vector<Root> roots;
    std::size_t pointerRoot = 0;       // the root that held the pointer at the last look
    std::optional<QPoint> lastPointer; // where the pointer was at the last look
    bool wheelHeld = false;
    static constexpr std::uint8_t kWheelButtons[] = {4, 5}; // up, down

    explicit Server(xcb_connection_t* shared) : connection(shared)
    {
        // A connection of our own: Qt's is read by its event thread, and every reply on it
        // costs a hand-over between the two threads.
        own = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(own) == 0 && SameServer(shared, own))
            connection = own;
        const xcb_setup_t* setup = xcb_get_setup(connection);
        lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        for (auto screens = xcb_setup_roots_iterator(setup); screens.rem;
             xcb_screen_next(&screens)) {
            const xcb_screen_t* screen = screens.data;
            Root root;
            root.window = screen->root;
            root.width = screen->width_in_pixels;
            root.height = screen->height_in_pixels;
            for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
                 xcb_format_next(&formats)) {
                if (formats.data->depth == screen->root_depth)
                    root.bitsPerPixel = formats.data->bits_per_pixel;
            }
            for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem;
                 xcb_depth_next(&depths)) {
                for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                     xcb_visualtype_next(&visuals)) {
                    const xcb_visualtype_t* visual = visuals.data;
                    if (visual->visual_id != screen->root_visual)
                        continue;
                    root.red = ChannelLayout::Of(visual->red_mask);
                    root.green = ChannelLayout::Of(visual->green_mask);
                    root.blue = ChannelLayout::Of(visual->blue_mask);
                    root.trueColor = visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                                     visual->_class == XCB_VISUAL_CLASS_DIRECT_COLOR;
                }
            }
            roots.push_back(root);
        }
    }

    ~Server()
    {
        if (own != nullptr)
            xcb_disconnect(own);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // $DISPLAY names the server Qt uses unless Qt was told otherwise; compare the screens.
    static bool SameServer(xcb_connection_t* a, xcb_connection_t* b)
    {
        auto first = xcb_setup_roots_iterator(xcb_get_setup(a));
        auto second = xcb_setup_roots_iterator(xcb_get_setup(b));
        if (first.rem != second.rem)
            return false;
        for (; first.rem; xcb_screen_next(&first), xcb_screen_next(&second)) {
            if (first.data->root != second.data->root ||
                first.data->width_in_pixels != second.data->width_in_pixels ||
                first.data->height_in_pixels != second.data->height_in_pixels)
                return false;
        }
        return true;
    }

    // Xwayland announces itself with an extension of its own name.
    bool IsXwayland() const
    {
        static constexpr char kName[] = "XWAYLAND";
        const auto cookie = xcb_query_extension(connection, sizeof kName - 1, kName);
        const ReplyPtr<xcb_query_extension_reply_t> reply(
            xcb_query_extension_reply(connection, cookie, nullptr));
        return reply && reply->present;
    }

    std::optional<QPoint> Pointer()
    {
        if (roots.empty())
            return std::nullopt;
        ReplyPtr<xcb_query_pointer_reply_t> reply(xcb_query_pointer_reply(
            connection, xcb_query_pointer(connection, roots[pointerRoot].window), nullptr));
        if (reply && !reply->same_screen) {
            // The pointer is on another X screen: ask that screen's root instead.
            for (std::size_t i = 0; i < roots.size(); ++i) {
                if (roots[i].window == reply->root)
                    pointerRoot = i;
            }
            reply.reset(xcb_query_pointer_reply(
                connection, xcb_query_pointer(connection, roots[pointerRoot].window), nullptr));
        }
        if (!reply || !reply->same_screen)
            return std::nullopt;
        return QPoint(reply->root_x, reply->root_y);
    }

    // Asks for the square of side 2 * radius + 1 around `centre`, cut to the root window
    // (the server answers a request reaching past its edge with an error, not pixels).
    struct AreaRequest {
        xcb_get_image_cookie_t cookie;
        QRect asked; // the whole square
        QRect taken; // the part inside the root window
    };
    std::optional<AreaRequest> RequestArea(QPoint centre, int radius) const
    {
        if (roots.empty())
            return std::nullopt;
        const Root& root = roots[pointerRoot];
        const int bytes = root.bitsPerPixel / 8;
        const QRect asked(centre - QPoint(radius, radius), QSize(2 * radius + 1, 2 * radius + 1));
        const QRect taken = asked & QRect(0, 0, root.width, root.height);
        if (!root.trueColor || bytes < 2 || bytes > 4 || !taken.contains(centre))
            return std::nullopt;
        const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root.window,
                                          static_cast<std::int16_t>(taken.x()),
                                          static_cast<std::int16_t>(taken.y()),
                                          static_cast<std::uint16_t>(taken.width()),
                                          static_cast<std::uint16_t>(taken.height()), ~0U);
        return AreaRequest{cookie, asked, taken};
    }

    // The square as asked; pixels outside the root window stay transparent.
    std::optional<QImage> TakeArea(const std::optional<AreaRequest>& request) const
    {
        if (!request)
            return std::nullopt;
        const Root& root = roots[pointerRoot];
        const int bytes = root.bitsPerPixel / 8;
        xcb_generic_error_t* error = nullptr;
        const ReplyPtr<xcb_get_image_reply_t> reply(
            xcb_get_image_reply(connection, request->cookie, &error));
        std::free(error);
        if (!reply)
            return std::nullopt;
        // Rows are padded to the format's scanline unit.
        const int length = xcb_get_image_data_length(reply.get());
        const int rowBytes = request->taken.height() > 0 ? length / request->taken.height() : 0;
        if (rowBytes < request->taken.width() * bytes)
            return std::nullopt;
        const std::uint8_t* data = xcb_get_image_data(reply.get());
        QImage area(request->asked.size(), QImage::Format_ARGB32);
        area.fill(Qt::transparent);
        const QPoint shift = request->taken.topLeft() - request->asked.topLeft();
        for (int y = 0; y < request->taken.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(area.scanLine(y + shift.y()));
            for (int x = 0; x < request->taken.width(); ++x) {
                const std::uint8_t* at = data + y * rowBytes + x * bytes;
                std::uint32_t pixel = 0;
                for (int i = 0; i < bytes; ++i) {
                    const int bit = 8 * (lsbFirst ? i : bytes - 1 - i);
                    pixel |= static_cast<std::uint32_t>(at[i]) << bit;
                }
                line[x + shift.x()] =
                    qRgb(root.red.Value(pixel), root.green.Value(pixel), root.blue.Value(pixel));
            }
        }
        return area;
    }

    std::optional<QImage> Area(QPoint centre, int radius) const
    {
        return TakeArea(RequestArea(centre, radius));
    }

    // The area is asked for where the pointer was last, in the same trip as the pointer
    // itself; only a moved pointer costs a second trip. The server answers in order, so
    // the pixels are read after the pointer was found there.
    std::optional<ScreenPixel::Sight> UnderPointer(int radius)
    {
        if (roots.empty())
            return std::nullopt;
        const std::size_t root = pointerRoot;
        const auto pointerCookie = xcb_query_pointer(connection, roots[root].window);
        const std::optional<QPoint> guessed = lastPointer;
        const std::optional<AreaRequest> guess =
            guessed ? RequestArea(*guessed, radius) : std::nullopt;
        const ReplyPtr<xcb_query_pointer_reply_t> reply(
            xcb_query_pointer_reply(connection, pointerCookie, nullptr));
        std::optional<QImage> area;
        if (reply && reply->same_screen && guessed == QPoint(reply->root_x, reply->root_y)) {
            area = TakeArea(guess);
        } else {
            if (guess)
                xcb_discard_reply(connection, guess->cookie.sequence);
            lastPointer = reply && reply->same_screen
                              ? std::optional<QPoint>(QPoint(reply->root_x, reply->root_y))
                              : Pointer();
            if (lastPointer)
                area = Area(*lastPointer, radius);
        }
        if (!area)
            return std::nullopt;
        return ScreenPixel::Sight{*lastPointer, std::move(*area), static_cast<int>(pointerRoot)};
    }

    // The wheel's turns anywhere on the screen, by a passive grab of its buttons on every
    // root window: a turn then comes to us whatever window is under the pointer. Only on a
    // connection of our own, as Qt would take the events on its own for its windows.
    bool HoldWheel(bool hold)
    {
        if (hold == wheelHeld)
            return true;
        if (connection != own || roots.empty())
            return false;
        bool held = true;
        for (const Root& root : roots) {
            for (const std::uint8_t button : kWheelButtons) {
                if (!hold) {
                    xcb_ungrab_button(connection, button, root.window, XCB_MOD_MASK_ANY);
                    continue;
                }
                const xcb_void_cookie_t cookie = xcb_grab_button_checked(
                    connection, 0, root.window, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                    XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, button, XCB_MOD_MASK_ANY);
                // Another program may hold the same buttons: then they stay its own.
                if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
                    std::free(error);
                    held = false;
                }
            }
        }
        xcb_flush(connection);
        wheelHeld = hold;
        return held;
    }

    int TakeWheelSteps()
    {
        int steps = 0;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7F) == XCB_BUTTON_PRESS) {
                const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
                steps += press->detail == kWheelButtons[0]   ? 1
                         : press->detail == kWheelButtons[1] ? -1
                                                             : 0;
            }
            std::free(event);
        }
        return steps;
    }

    // Moves the pointer by whole device pixels, from where it is now.
    bool MovePointer(QPoint by)
    {
        if (roots.empty())
            return false;
        xcb_warp_pointer(connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0,
                         static_cast<std::int16_t>(by.x()), static_cast<std::int16_t>(by.y()));
        xcb_flush(connection);
        return true;
    }
};

std::unique_ptr<X11Screen> X11Screen::Open()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return nullptr;
    return std::unique_ptr<X11Screen>(new X11Screen(std::make_unique<Server>(x11->connection())));
}

bool X11Screen::IsXwayland() const
{
    return m_server->IsXwayland();
}

bool X11Screen::PlaceWindow(const QWidget& window, QPoint logical, const QScreen& screen)
{
    // The platform window's own id: a tool window's QWidget::winId() may name one that Qt
    // made and replaced before showing it.
    const QWindow* native = window.windowHandle();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !native || !native->handle())
        return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    // Qt's convention on X11: a screen's top-left corner is the same in logical and device
    // pixels, the rest is scaled.
    const QPoint origin = screen.geometry().topLeft();
    const QPoint device =
        origin + ((QPointF(logical - origin)) * screen.devicePixelRatio()).toPoint();
    const std::uint32_t values[] = {static_cast<std::uint32_t>(device.x()),
                                    static_cast<std::uint32_t>(device.y())};
    xcb_configure_window(x11->connection(), static_cast<xcb_window_t>(native->winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(x11->connection());
    return true;
}

std::optional<QPoint> X11Screen::PointerPosition()
{
    return m_server->Pointer();
}

std::optional<std::int32_t> X11Screen::At(QPoint device)
{
    if (const std::optional<QImage> area = m_server->Area(device, 0))
        return FromQColor(area->pixelColor(0, 0));
    return std::nullopt;
}

std::optional<ScreenPixel::Sight> X11Screen::Look(int radius)
{
    return m_server->UnderPointer(radius);
}

bool X11Screen::MovePointer(QPoint by)
{
    return m_server->MovePointer(by);
}

bool X11Screen::HoldWheel(bool hold)
{
    return m_server->HoldWheel(hold);
}

int X11Screen::TakeWheelSteps()
{
    return m_server->TakeWheelSteps();
}

#else

struct X11Screen::Server {};

std::unique_ptr<X11Screen> X11Screen::Open()
{
    return nullptr;
}

bool X11Screen::IsXwayland() const
{
    return false;
}

bool X11Screen::PlaceWindow(const QWidget&, QPoint, const QScreen&)
{
    return false;
}

std::optional<QPoint> X11Screen::PointerPosition()
{
    return std::nullopt;
}

std::optional<std::int32_t> X11Screen::At(QPoint)
{
    return std::nullopt;
}

std::optional<ScreenPixel::Sight> X11Screen::Look(int)
{
    return std::nullopt;
}

bool X11Screen::MovePointer(QPoint)
{
    return false;
}

bool X11Screen::HoldWheel(bool)
{
    return false;
}

int X11Screen::TakeWheelSteps()
{
    return 0;
}

#endif

X11Screen::X11Screen(std::unique_ptr<Server> server) : m_server(std::move(server)) {}

X11Screen::~X11Screen() = default;

} // namespace lumetrix
