#include "ScreenPixel.h"

#include "ui/toolkit/Colors.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <cmath>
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

// One channel of a pixel, scaled from its mask's width to 0..255.
int Channel(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1U) == 0)
        ++shift;
    const std::uint32_t top = mask >> shift;
    const std::uint32_t value = (pixel & mask) >> shift;
    return static_cast<int>((value * 255U + top / 2U) / top);
}

} // namespace

// The X server that Qt talks to, with the pixel layout of each screen's root window.
struct ScreenPixel::X11Server {
    struct Root {
        xcb_window_t window = 0;
        int bitsPerPixel = 0;
        std::uint32_t red = 0;
        std::uint32_t green = 0;
        std::uint32_t blue = 0;
        bool trueColor = false;
    };

    xcb_connection_t* connection = nullptr;
    xcb_connection_t* own = nullptr; // ours alone, when it could be opened
    bool lsbFirst = true;
    std::vector<Root> roots;
    std::size_t pointerRoot = 0;       // the root that held the pointer at the last look
    std::optional<QPoint> lastPointer; // where the pointer was at the last look

    explicit X11Server(xcb_connection_t* shared) : connection(shared)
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
                    root.red = visual->red_mask;
                    root.green = visual->green_mask;
                    root.blue = visual->blue_mask;
                    root.trueColor = visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR ||
                                     visual->_class == XCB_VISUAL_CLASS_DIRECT_COLOR;
                }
            }
            roots.push_back(root);
        }
    }

    ~X11Server()
    {
        if (own != nullptr)
            xcb_disconnect(own);
    }
    X11Server(const X11Server&) = delete;
    X11Server& operator=(const X11Server&) = delete;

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

    std::optional<xcb_get_image_cookie_t> RequestPixel(QPoint device) const
    {
        if (roots.empty())
            return std::nullopt;
        const Root& root = roots[pointerRoot];
        const int bytes = root.bitsPerPixel / 8;
        if (!root.trueColor || bytes < 2 || bytes > 4 || device.x() < 0 || device.y() < 0 ||
            device.x() > 0x7FFF || device.y() > 0x7FFF)
            return std::nullopt;
        return xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root.window,
                             static_cast<std::int16_t>(device.x()),
                             static_cast<std::int16_t>(device.y()), 1, 1, ~0U);
    }

    std::optional<std::int32_t> TakePixel(std::optional<xcb_get_image_cookie_t> cookie) const
    {
        if (!cookie)
            return std::nullopt;
        const Root& root = roots[pointerRoot];
        const int bytes = root.bitsPerPixel / 8;
        xcb_generic_error_t* error = nullptr;
        const ReplyPtr<xcb_get_image_reply_t> reply(
            xcb_get_image_reply(connection, *cookie, &error));
        std::free(error); // outside the root window: no pixel there
        if (!reply || xcb_get_image_data_length(reply.get()) < bytes)
            return std::nullopt;
        const std::uint8_t* data = xcb_get_image_data(reply.get());
        std::uint32_t pixel = 0;
        for (int i = 0; i < bytes; ++i) {
            const int shift = 8 * (lsbFirst ? i : bytes - 1 - i);
            pixel |= static_cast<std::uint32_t>(data[i]) << shift;
        }
        return ColorValue::FromRgb(Channel(pixel, root.red), Channel(pixel, root.green),
                                   Channel(pixel, root.blue));
    }

    std::optional<std::int32_t> Pixel(QPoint device) const
    {
        return TakePixel(RequestPixel(device));
    }

    // The pixel is asked for where the pointer was last, in the same trip as the pointer
    // itself; only a moved pointer costs a second trip. The server answers in order, so
    // the pixel is read after the pointer was found there.
    std::optional<std::int32_t> UnderPointer()
    {
        if (roots.empty())
            return std::nullopt;
        const std::size_t root = pointerRoot;
        const auto pointerCookie = xcb_query_pointer(connection, roots[root].window);
        const std::optional<QPoint> guessed = lastPointer;
        const std::optional<xcb_get_image_cookie_t> guess =
            guessed ? RequestPixel(*guessed) : std::nullopt;
        const ReplyPtr<xcb_query_pointer_reply_t> reply(
            xcb_query_pointer_reply(connection, pointerCookie, nullptr));
        if (reply && reply->same_screen && guessed == QPoint(reply->root_x, reply->root_y))
            return TakePixel(guess);
        if (guess)
            xcb_discard_reply(connection, guess->sequence);
        lastPointer = reply && reply->same_screen
                          ? std::optional<QPoint>(QPoint(reply->root_x, reply->root_y))
                          : Pointer();
        return lastPointer ? Pixel(*lastPointer) : std::nullopt;
    }
};

#else

struct ScreenPixel::X11Server {};

#endif

ScreenPixel::ScreenPixel()
{
    const QByteArray platform = QGuiApplication::platformName().toUtf8();
    bool xwayland = false;
#ifdef LUMETRIX_HAVE_XCB
    if (platform == "xcb") {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 && x11->connection()) {
            m_x11 = std::make_unique<X11Server>(x11->connection());
            xwayland = m_x11->IsXwayland();
        }
    }
#endif
    m_route = ChooseRoute(std::string_view(platform.constData(), platform.size()), xwayland);
    if (m_route == Route::X11 && !m_x11)
        m_route = Route::QtScreen;
}

ScreenPixel::ScreenPixel(Route route) : m_route(route)
{
    if (route != Route::X11)
        return;
    m_route = Route::Unreadable;
#ifdef LUMETRIX_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 && x11->connection()) {
            m_x11 = std::make_unique<X11Server>(x11->connection());
            m_route = Route::X11;
        }
    }
#endif
}

ScreenPixel::~ScreenPixel() = default;

ScreenPixel::Route ScreenPixel::ChooseRoute(std::string_view platformName, bool xwayland)
{
    if (platformName == "xcb")
        return xwayland ? Route::Unreadable : Route::X11;
    // Wayland lets no client read the screen; only a portal's interactive picker could.
    if (platformName.substr(0, 7) == "wayland")
        return Route::Unreadable;
    return Route::QtScreen;
}

QRect ScreenPixel::DeviceGeometry(const QScreen& screen)
{
    const QRect logical = screen.geometry();
    const qreal ratio = screen.devicePixelRatio();
    return {logical.topLeft(), QSize(static_cast<int>(std::ceil(logical.width() * ratio)),
                                     static_cast<int>(std::ceil(logical.height() * ratio)))};
}

std::optional<QPoint> ScreenPixel::PointerPosition()
{
    switch (m_route) {
    case Route::X11:
#ifdef LUMETRIX_HAVE_XCB
        return m_x11->Pointer();
#else
        return std::nullopt;
#endif
    case Route::QtScreen:
        return PointerPositionFromQt();
    case Route::Unreadable:
        break;
    }
    return std::nullopt;
}

std::optional<std::int32_t> ScreenPixel::At(QPoint device)
{
    switch (m_route) {
    case Route::X11:
#ifdef LUMETRIX_HAVE_XCB
        return m_x11->Pixel(device);
#else
        return std::nullopt;
#endif
    case Route::QtScreen:
        return AtFromQt(device);
    case Route::Unreadable:
        break;
    }
    return std::nullopt;
}

std::optional<std::int32_t> ScreenPixel::UnderPointer()
{
#ifdef LUMETRIX_HAVE_XCB
    if (m_route == Route::X11)
        return m_x11->UnderPointer();
#endif
    const std::optional<QPoint> position = PointerPosition();
    if (!position)
        return std::nullopt;
    return At(*position);
}

std::optional<QPoint> ScreenPixel::PointerPositionFromQt() const
{
    // QCursor gives whole logical pixels only; on a scaled screen this route therefore
    // reaches the first device pixel of each logical one.
    const QPoint logical = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(logical);
    if (!screen)
        return std::nullopt;
    const QPoint origin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    const QPoint offset = logical - origin;
    return origin +
           QPoint(static_cast<int>(offset.x() * ratio), static_cast<int>(offset.y() * ratio));
}

std::optional<std::int32_t> ScreenPixel::AtFromQt(QPoint device)
{
    QScreen* holder = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (DeviceGeometry(*screen).contains(device)) {
            holder = screen;
            break;
        }
    }
    if (!holder)
        return std::nullopt;
    const qreal ratio = holder->devicePixelRatio();
    const QPoint offset = device - holder->geometry().topLeft();
    // QScreen grabs in logical pixels relative to the screen: take the logical pixel that
    // holds the device pixel (two on a scaled screen, to be sure to cover it) and pick the
    // device pixel out of the result.
    const int x = static_cast<int>(offset.x() / ratio);
    const int y = static_cast<int>(offset.y() / ratio);
    const int cells = ratio == 1.0 ? 1 : 2;
    const QPixmap grabbed = holder->grabWindow(0, x, y, cells, cells);
    if (grabbed.isNull()) {
        m_route = Route::Unreadable;
        return std::nullopt;
    }
    const QImage image = grabbed.toImage();
    const QPoint inCell(offset.x() - qRound(x * ratio), offset.y() - qRound(y * ratio));
    if (!image.valid(inCell))
        return std::nullopt;
    return FromQColor(image.pixelColor(inCell));
}

} // namespace lumetrix
