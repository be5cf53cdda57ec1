// The picker window and the screen reading under a real X server: windows of known colours
// at known places, the pointer moved there, the picker driven as the user would.
#include "ui/picker/PickerWindow.h"

#include "../PrivateSettings.h"
#include "../main/WindowFixture.h"
#include "model/ColorValue.h"
#include "ui/main/MainWindow.h"
#include "ui/picker/ColorTexts.h"
#include "ui/picker/CrosshairBox.h"
#include "ui/picker/Magnifier.h"
#include "ui/picker/PickerChoices.h"
#include "ui/picker/PickerCrosshair.h"
#include "ui/picker/PickerHost.h"
#include "ui/picker/PickerPicture.h"
#include "ui/picker/PickerState.h"
#include "ui/picker/PortalScreen.h"
#include "ui/picker/ScreenPixel.h"
#include "ui/picker/UnreadableScreen.h"
#include "ui/toolkit/ColorEdit.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/PictureButton.h"

#include <QAccessible>
#include <QApplication>
#include <QBitmap>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#ifdef LUMETRIX_HAVE_XCB
#include <xcb/xcb.h>
#endif

using namespace lumetrix;

namespace {

// The colours of the two test windows. kGreen's 200 is why the tests expect the text "#00C800".
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 200, 0);

// Stands in for the main window: counts minimise and restore calls and records each applied
// colour. Tests seed state before opening a picker and read it back afterwards.
class FakeHost final : public PickerHost {
public:
    int minimised = 0;
    int restored = 0;
    // One pair per ApplyPickedColor call, in order. The tests expect names such as "b1" or "d1"
    // for the fields they open the picker on.
    QList<QPair<QString, std::int32_t>> applied;
    PickerState state;

    void MinimizeMainWindow() override { ++minimised; }
    void RestoreMainWindow() override { ++restored; }
    // Recorded by the field's form name.
    void ApplyPickedColor(Field field, std::int32_t color) override
    {
        // The name is a string_view, so it is copied with its explicit length rather than read up
        // to a terminator.
        const std::string_view name = Info(field).name;
        applied.append({QString::fromUtf8(name.data(), qsizetype(name.size())), color});
    }
    // Returns a reference to the host's own state, so whatever the picker writes there is what the
    // test reads back.
    PickerState& Picking() override { return state; }
};

// A frameless window of one colour at a fixed place on the screen.
class ColourWindow final : public QWidget {
public:
    // Frameless, outside the window manager's placement, and a tool window, so it sits exactly at
    // the geometry given. It shows itself in the constructor.
    ColourWindow(const QColor& color, QRect geometry)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::Tool)
    {
        // Showing it must not take activation from a picker that is already up.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
        QPalette p = palette();
        p.setColor(QPalette::Window, color);
        setPalette(p);
        // The whole window is filled with the palette's Window colour, which gives one flat
        // colour.
        setAutoFillBackground(true);
        setGeometry(geometry);
        show();
    }
    // Tests point at the centre, well inside the 60 by 40 window, so PointAt's few pixels of
    // offset still land on it.
    QPoint Centre() const { return geometry().center(); }
};

// Device pixels of the primary screen (the tests run on one screen at the origin).
QPoint Device(QPoint logical)
{
    // Scales and truncates. At ratio 2, logical (150, 75) gives device (300, 150); at 1.5, logical
    // (3, 3) gives (4, 4), since 4.5 truncates.
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    return QPoint(static_cast<int>(logical.x() * ratio), static_cast<int>(logical.y() * ratio));
}

// Packs a QColor into the int32 form that the picker and the host use.
std::int32_t Value(const QColor& color)
{
    return FromQColor(color);
}

// Waits until the screen shows `color` at the logical point.
bool ShowsColour(QPoint logical, const QColor& color)
{
    // Makes one reader for whatever route the session picks and asks it up to 100 times, 20 ms
    // apart: about two seconds in all.
    const std::unique_ptr<ScreenPixel> session = ScreenPixel::ForSession();
    ScreenPixel& screen = *session;
    for (int i = 0; i < 100; ++i) {
        if (screen.At(Device(logical)) == Value(color))
            return true;
        QTest::qWait(20);
    }
    return false;
}

// Finds a descendant by object name, searching recursively. Returns nullptr when nothing of that
// name and type exists.
template <typename T> T* Child(QWidget& window, const char* name)
{
    return window.findChild<T*>(QString::fromUtf8(name));
}

// Sends a release only, with no press before it; the picker's confirming keys are tested on their
// release.
void KeyRelease(QWidget* widget, Qt::Key key)
{
    QTest::keyRelease(widget, key);
}

// One-device-pixel checks of four colours, so that every step of one pixel changes the
// colour and a step of ten does not.
QColor CheckerColour(QPoint local)
{
    // The index is x parity plus twice y parity. (10,10) gives 0 (red), (21,30) gives 1 (blue),
    // (20,25) gives 2 (light) and (1,1) gives 3 (dark). A one-pixel step flips one parity and so
    // changes the colour; a step of ten keeps both parities.
    static const QColor colours[4] = {QColor(250, 0, 0), QColor(0, 0, 250), QColor(250, 250, 250),
                                      QColor(10, 10, 10)};
    return colours[(local.x() & 1) + 2 * (local.y() & 1)];
}

// A checkerboard window painted per device pixel, so a read at any device offset from its origin
// can be checked with CheckerColour.
class Checker final : public QWidget {
public:
    // `side` logical pixels across, in the middle of the primary screen.
    explicit Checker(int side)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::Tool)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centred with integer halves: side 40 puts the top-left 20 logical pixels up and left of
        // the screen's centre.
        setGeometry(QRect(screen.center() - QPoint(side / 2, side / 2), QSize(side, side)));
        show();
    }
    // Offsets added to this are device pixels. That matches the painting, which colours each
    // device pixel by its own coordinates.
    QPoint DeviceOrigin() const { return Device(geometry().topLeft()); }
    // Shown, and on the screen's pixels as the picker reads them.
    bool OnScreen()
    {
        // Exposed is not enough. This also waits until a read at device (1,1), check 3, returns
        // the dark colour, which shows the paint has reached the screen's pixels.
        const std::unique_ptr<ScreenPixel> screen = ScreenPixel::ForSession();
        return QTest::qWaitForWindowExposed(this) && QTest::qWaitFor([&] {
                   return screen->At(DeviceOrigin() + QPoint(1, 1)) ==
                          std::optional<std::int32_t>(Value(CheckerColour({1, 1})));
               });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        // The image is the widget's size in device pixels, so each image pixel is one device
        // pixel.
        QImage image(QSize(width(), height()) * ratio, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, CheckerColour({x, y}));
        }
        // With the ratio set, drawing at (0,0) lays image pixels on device pixels one to one
        // instead of scaling them up.
        image.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(0, 0, image);
    }
};

// Puts the X pointer on a device pixel, exactly (QCursor::setPos knows logical pixels only).
void WarpTo(QPoint device)
{
#ifdef LUMETRIX_HAVE_XCB
    // The X connection Qt itself uses, so the warp reaches the same server as Qt's own requests.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    // The first screen's root window; the pointer is warped on it to an absolute place.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, std::int16_t(device.x()),
                     std::int16_t(device.y()));
    // Sends the request now rather than leaving it in the connection's buffer.
    xcb_flush(connection);
#else
    QCursor::setPos(device);
#endif
}

// Fills one screen with a colour and a vertical line one device pixel wide.
class LineScreen final : public QWidget {
public:
    // setScreen comes before setGeometry, so the window lands on the given screen and covers all
    // of it.
    LineScreen(QScreen* screen, QColor background, int lineDevice)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::Tool),
          m_background(background), m_lineDevice(lineDevice)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setScreen(screen);
        setGeometry(screen->geometry());
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        QImage image(QSize(width(), height()) * ratio, QImage::Format_RGB32);
        image.fill(m_background);
        QPainter painter(&image);
        // A single device column, the full height, in kLineColour over the background.
        painter.fillRect(QRect(m_lineDevice, 0, 1, image.height()), kLineColour);
        painter.end();
        image.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(0, 0, image);
    }

public:
    // The test compares Hexs with this blue's upper-case hex; neither background has it.
    static constexpr QColor kLineColour{0, 0, 255};

private:
    QColor m_background;
    // A column in this screen's device pixels, not in logical pixels.
    int m_lineDevice;
};

// Runs `script` once a picker shows, modal or not, and closes it if the script did not.
class WhenPickerShows final {
public:
    // Polls every 20 ms from the event loop and searches all widgets, because on the portal's
    // picture the picker sits inside the picture's window instead of being a modal dialog of its
    // own.
    explicit WhenPickerShows(std::function<void(PickerWindow&)> script)
        : m_script(std::move(script))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            // On the portal's picture the picker is part of the picture's window.
            for (QWidget* widget : QApplication::allWidgets()) {
                auto* picker = qobject_cast<PickerWindow*>(widget);
                if (picker == nullptr || !picker->isVisible())
                    continue;
                // Stopped before the script runs. The script's waits spin the event loop, and a
                // live timer would start the script again on top of itself.
                m_poll.stop();
                m_ran = true;
                m_script(*picker);
                // Rejecting a picker the script left open lets Run return, even after a failed
                // check inside the script.
                if (picker->isVisible())
                    picker->reject();
                return;
            }
        });
        m_poll.start(20);
    }
    // Stays false if no picker was ever seen visible; callers check it after Run.
    bool Ran() const { return m_ran; }

private:
    std::function<void(PickerWindow&)> m_script;
    QTimer m_poll;
    bool m_ran = false;
};

// A picture of the desktop in which every device pixel has a colour of its own.
QColor PatternAt(QPoint pixel)
{
    // Red is x's low byte, green is y's low byte, and blue holds x's high bits in its upper nibble
    // and y's in its lower. Device pixel (300, 200) gives (44, 200, 16). Pixels stay distinct
    // while both coordinates are under 4096.
    return QColor(pixel.x() & 0xFF, pixel.y() & 0xFF, ((pixel.x() >> 8) << 4) | (pixel.y() >> 8));
}

QImage Pattern(QSize size)
{
    // Built at the size given; callers pass the desktop's size in device pixels.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, PatternAt({x, y}));
    }
    return image;
}

// Runs `script` inside the modal loop of the picker that opens next, and makes sure that the
// picker closes even when the script stops at a failed check.
void WhilePickerOpen(std::function<void(PickerWindow&)> script)
{
    // Queued with no delay, so it runs once the caller's next call has entered the picker's modal
    // loop. It must therefore be set up before the call that opens the picker.
    QTimer::singleShot(0, [script = std::move(script)] {
        auto* picker = qobject_cast<PickerWindow*>(QApplication::activeModalWidget());
        QVERIFY(picker != nullptr);
        script(*picker);
        // A failed check returns from the script early; rejecting afterwards still ends the modal
        // loop so that Open returns.
        if (picker->isVisible())
            picker->reject();
    });
}

} // namespace

class PickerWindowTest final : public QObject {
    Q_OBJECT

private:
    // Created once in initTestCase and shared by every test, which moves the pointer onto them
    // with PointAt.
    std::unique_ptr<ColourWindow> m_red;
    std::unique_ptr<ColourWindow> m_green;

    // Cycles 1, 2, 3, 4, 0, so consecutive PointAt calls differ by at least one pixel.
    int m_nudge = 0;

    // Qt drops a pointer movement to the position it saw last, so each call lands on a
    // slightly different pixel of the same window.
    void PointAt(QPoint logical)
    {
        // The offset is 0 to 4 logical pixels to the right, small beside the windows' 60-pixel
        // width.
        m_nudge = (m_nudge + 1) % 5;
        QCursor::setPos(logical + QPoint(m_nudge, 0));
    }

private slots:
    void initTestCase()
    {
        // Remembered choices, recent schemes, colours and folders: a settings file of its own.
        testing::UsePrivateSettings();
        // Down in the corner, clear of the main window (centred) and the picker (top left).
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Red spans 60 pixels from here, and green starts 100 pixels to the right, so both end at
        // least 40 pixels inside the screen's right edge.
        const QPoint corner = screen.bottomRight() - QPoint(200, 80);
        m_red = std::make_unique<ColourWindow>(kRed, QRect(corner, QSize(60, 40)));
        m_green =
            std::make_unique<ColourWindow>(kGreen, QRect(corner + QPoint(100, 0), QSize(60, 40)));
        // Each window must be shown, and then seen on the screen in its colour, before any test
        // relies on it.
        QVERIFY(QTest::qWaitForWindowExposed(m_red.get()));
        QVERIFY(QTest::qWaitForWindowExposed(m_green.get()));
        QVERIFY(ShowsColour(m_red->Centre(), kRed));
        QVERIFY(ShowsColour(m_green->Centre(), kGreen));
    }
    void cleanupTestCase()
    {
        // Removes the colour windows once every test has run.
        m_red.reset();
        m_green.reset();
    }
    void init()
    {
        // Every test starts from the picker's first-run choices.
        Magnifier::Remember(true);
        // Zoom 8 and side 1 are what the tests expect a fresh picker to start with.
        PickerChoices::RememberZoom(8);
        PickerChoices::RememberSide(1);
        PickerChoices::RememberAutomatic(false);
        PickerChoices::RememberAutoConfirm(true);
        // Moves the pointer away from the colour windows, so no test begins with it resting on a
        // known colour.
        PointAt({5, 5});
    }

    // Each slot ending in _data supplies the rows for the slot of the same name without that
    // suffix; QtTest runs that slot once per row.
    void routeByPlatform_data();
    void routeByPlatform();
    void readsKnownPixels_data();
    void readsKnownPixels();
    void scaledScreenKeepsEveryDevicePixel();

    void crosshairCursor();
    void crosshairInvertsPicture();

    void layout_data();
    void layout();
    void startState();
    void autoOkKeepsOkInStep();

    void dragSamplesAndConfirms();
    void dragWithoutAutoOk();
    void automaticModeAndF2();
    void f2WithoutAutoOkFreezes();
    void dragClickStopsAutomaticSampling();
    void neverSamplesOwnWindows_data();
    void neverSamplesOwnWindows();
    void wheelZoomsWhileSamplingAutomatically();
    void confirmBeforeAnySampleWritesNothing_data();
    void confirmBeforeAnySampleWritesNothing();
    void escapeCancels_data();
    void escapeCancels();
    void keysOnButtonsDoNothing();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void lostFocusReleasesCapture();
    void unreadableScreen_data();
    void unreadableScreen();

    void openSetsSectionAndMinimises_data();
    void openSetsSectionAndMinimises();
    void choicesAreRemembered();
    void mainWindowPicks();
    void mainWindowCancel();

    void magnifierPlacement_data();
    void magnifierPlacement();
    void magnifierShowsPixelsAroundPointer_data();
    void magnifierShowsPixelsAroundPointer();
    void magnifierChoiceIsRemembered();
    void arrowKeysMoveByDevicePixels_data();
    void arrowKeysMoveByDevicePixels();
    void picksFromPortalPicture();
    void portalCrosshairDragFollowsThePointer();
    void portalNudgeHoldsThroughRelease_data();
    void portalNudgeHoldsThroughRelease();
    void portalPicksTheDevicePixelOfAFraction();
    void portalEscapeRemovesThePicture();
    void picksALineOnEveryScreen();
    void zoomByWheelAndKeys_data();
    void zoomByWheelAndKeys();
    void averagedSquareFramedAndAveraged_data();
    void averagedSquareFramedAndAveraged();
    void copiesColourTexts_data();
    void copiesColourTexts();
    void copyMenu();
    void accessibleNames_data();
    void accessibleNames();
    void keyboardOrder();
};

void PickerWindowTest::routeByPlatform_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("xwayland");
    QTest::addColumn<bool>("portal"); // the desktop offers the screenshot portal
    QTest::addColumn<int>("route");
    // Routes are compared as ints, the type of the data column.
    const int x11 = int(ScreenPixel::Route::X11);
    const int portal = int(ScreenPixel::Route::Portal);
    const int none = int(ScreenPixel::Route::Unreadable);
    const int qt = int(ScreenPixel::Route::QtScreen);
    QTest::newRow("X11") << "xcb" << false << false << x11;
    // On plain X11 the server is read directly even when a portal is offered.
    QTest::newRow("X11, portal too: the server is read directly") << "xcb" << false << true << x11;
    QTest::newRow("Xwayland with a portal") << "xcb" << true << true << portal;
    // Under Xwayland without a portal the expected route is Unreadable, not X11.
    QTest::newRow("Xwayland without") << "xcb" << true << false << none;
    QTest::newRow("Wayland with a portal") << "wayland" << false << true << portal;
    QTest::newRow("Wayland without") << "wayland" << false << false << none;
    QTest::newRow("Wayland EGL with a portal") << "wayland-egl" << false << true << portal;
    QTest::newRow("Wayland EGL without") << "wayland-egl" << false << false << none;
    // Windows and offscreen read Qt's screens whatever the portal flag says.
    QTest::newRow("Windows") << "windows" << false << false << qt;
    QTest::newRow("offscreen") << "offscreen" << false << true << qt;
}

void PickerWindowTest::routeByPlatform()
{
    QFETCH(QString, platform);
    QFETCH(bool, xwayland);
    QFETCH(bool, portal);
    QFETCH(int, route);
    // Kept in a named array so the bytes behind the string_view stay alive through the call.
    const QByteArray name = platform.toUtf8();
    QCOMPARE(int(ScreenPixel::ChooseRoute(std::string_view(name.constData(), name.size()), xwayland,
                                          portal)),
             route);
}

void PickerWindowTest::readsKnownPixels_data()
{
    QTest::addColumn<int>("route");
    QTest::newRow("X server") << int(ScreenPixel::Route::X11);
    QTest::newRow("Qt screens") << int(ScreenPixel::Route::QtScreen);
}

void PickerWindowTest::readsKnownPixels()
{
    QFETCH(int, route);
    // Built for the route asked, not the session's own choice, so both readers are tested on the
    // same pixels.
    const std::unique_ptr<ScreenPixel> routed = ScreenPixel::ForRoute(ScreenPixel::Route(route));
    ScreenPixel& screen = *routed;
    QCOMPARE(int(screen.CurrentRoute()), route);
    QVERIFY(screen.Available());
    const QRect red = m_red->geometry();
    // The window's own edge pixels, and the pixels just outside.
    QCOMPARE(screen.At(Device(red.topLeft())), Value(kRed));
    QCOMPARE(screen.At(Device(red.bottomRight())), Value(kRed));
    // One logical pixel left of the window, and one below it, must no longer be red.
    QVERIFY(screen.At(Device(red.topLeft() - QPoint(1, 0))) != Value(kRed));
    QVERIFY(screen.At(Device(red.bottomRight() + QPoint(0, 1))) != Value(kRed));
    QCOMPARE(screen.At(Device(m_green->Centre())), Value(kGreen));
    // Off the screen there is no pixel.
    QCOMPARE(screen.At(QPoint(-1, 10)), std::nullopt);
    QCOMPARE(screen.At(QPoint(10, 100000)), std::nullopt);

    QCursor::setPos(red.topLeft() + QPoint(3, 4));
    // QTRY, because the pointer move goes through the server before the reader can see it.
    QTRY_COMPARE(screen.PointerPosition(),
                 std::optional<QPoint>(Device(red.topLeft() + QPoint(3, 4))));
    QCOMPARE(screen.UnderPointer(), Value(kRed));

    // The pointer stays; the colour beneath it changes, and is read anew.
    const QColor blue(0, 0, 255);
    QPalette palette = m_red->palette();
    palette.setColor(QPalette::Window, blue);
    // A palette change repaints the window in the new colour while the pointer stays put.
    m_red->setPalette(palette);
    QTRY_COMPARE(screen.UnderPointer(), std::optional<std::int32_t>(Value(blue)));
    palette.setColor(QPalette::Window, kRed);
    m_red->setPalette(palette);
    QTRY_COMPARE(screen.UnderPointer(), std::optional<std::int32_t>(Value(kRed)));
    // Then the pointer moves (Qt moves it on a connection of its own: wait for the server).
    QCursor::setPos(m_green->Centre());
    QTRY_COMPARE(screen.UnderPointer(), std::optional<std::int32_t>(Value(kGreen)));
}

void PickerWindowTest::scaledScreenKeepsEveryDevicePixel()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    // The checks below need two device pixels per logical pixel, so lower ratios skip.
    if (primary->devicePixelRatio() < 2)
        QSKIP("needs a screen scaled by 2 (QT_SCALE_FACTOR=2)");
#ifndef LUMETRIX_HAVE_XCB
    QSKIP("needs the X server");
#else
    // Stripes one device pixel wide: red on even columns, blue on odd ones.
    class Stripes final : public QWidget {
    public:
        Stripes() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
        {
            // Logical geometry; at ratio 2 the 40 by 20 window covers 80 by 40 device pixels.
            setGeometry(100, 100, 40, 20);
            show();
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            const qreal ratio = devicePixelRatioF();
            QImage image(int(width() * ratio), int(height() * ratio), QImage::Format_RGB32);
            // Colour depends on the device column's parity: column 10 is red, 11 and 13 are blue,
            // on every row.
            for (int x = 0; x < image.width(); ++x) {
                for (int y = 0; y < image.height(); ++y)
                    image.setPixelColor(x, y, x % 2 == 0 ? QColor(255, 0, 0) : QColor(0, 0, 255));
            }
            image.setDevicePixelRatio(ratio);
            QPainter(this).drawImage(0, 0, image);
        }
    } stripes;
    QVERIFY(QTest::qWaitForWindowExposed(&stripes));
    const QPoint origin = Device(stripes.geometry().topLeft());
    const std::int32_t blue = ColorValue::FromRgb(0, 0, 255);
    // Blue at an odd device column shows the stripes reached the screen unscaled, before either
    // route is asked.
    QTRY_COMPARE(ScreenPixel::ForSession()->At(origin + QPoint(11, 5)),
                 std::optional<std::int32_t>(blue));

    // Both routes must return the same device pixels, not one colour per logical pixel.
    for (const ScreenPixel::Route route : {ScreenPixel::Route::X11, ScreenPixel::Route::QtScreen}) {
        const std::unique_ptr<ScreenPixel> screen = ScreenPixel::ForRoute(route);
        QCOMPARE(screen->At(origin + QPoint(10, 5)), Value(kRed));
        QCOMPARE(screen->At(origin + QPoint(11, 5)), blue);
        QCOMPARE(screen->At(origin + QPoint(13, 7)), blue);
    }

    // The pointer on an odd device pixel: the X route finds it there and reads blue.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Device (15, 9) from the origin is an odd column, so blue. A warp in logical pixels could not
    // land there at ratio 2.
    const QPoint odd = origin + QPoint(15, 9);
    xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, std::int16_t(odd.x()),
                     std::int16_t(odd.y()));
    xcb_flush(connection);
    const std::unique_ptr<ScreenPixel> server = ScreenPixel::ForRoute(ScreenPixel::Route::X11);
    ScreenPixel& screen = *server;
    // The X route's pointer position must be the exact device pixel warped to.
    QTRY_COMPARE(screen.PointerPosition(), std::optional<QPoint>(odd));
    QCOMPARE(screen.UnderPointer(), blue);
#endif
}

void PickerWindowTest::crosshairCursor()
{
    const QCursor cursor = PickerCrosshair::Cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    // (15,15) is a line pixel, as checked below, so the hotspot sits on the cross.
    QCOMPARE(cursor.hotSpot(), QPoint(15, 15));
    const QImage bits = cursor.bitmap().toImage();
    const QImage mask = cursor.mask().toImage();
    QCOMPARE(bits.size(), QSize(32, 32));
    // Counts line pixels; the total is checked against 37 after the loop.
    int lines = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool line = PickerCrosshair::IsLinePixel(x, y);
            lines += line ? 1 : 0;
            // Bitmap 1 (black) exactly on the line; on X11 the mask shows the line and
            // its white rim only.
            QCOMPARE(bits.pixelIndex(x, y) == 1, line);
            // True if the pixel or any of its eight neighbours is on the line: the line plus a rim
            // one pixel wide.
            bool nearLine = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    nearLine = nearLine || PickerCrosshair::IsLinePixel(x + dx, y + dy);
            }
            QCOMPARE(mask.pixelIndex(x, y) == 1, nearLine);
        }
    }
    // The arm ends checked below run from 6 to 24 on row 15 and column 15, 19 pixels each way. Two
    // such arms sharing (15,15) come to 37.
    QCOMPARE(lines, 37);
    for (const QPoint p :
         {QPoint(6, 15), QPoint(24, 15), QPoint(15, 6), QPoint(15, 24), QPoint(15, 15)})
        QVERIFY(PickerCrosshair::IsLinePixel(p.x(), p.y()));
    // One past each arm's end, and a diagonal neighbour of the centre, are off the line.
    for (const QPoint p :
         {QPoint(5, 15), QPoint(25, 15), QPoint(15, 5), QPoint(15, 25), QPoint(16, 16)})
        QVERIFY(!PickerCrosshair::IsLinePixel(p.x(), p.y()));
}

void PickerWindowTest::crosshairInvertsPicture()
{
    CrosshairBox box;
    box.resize(32, 32);
    box.SetBackground(QColor(0x12, 0x34, 0x56));
    // Each channel is 255 minus the background's: 0x12 becomes 0xED, 0x34 becomes 0xCB, 0x56
    // becomes 0xA9.
    const QColor inverted(0xED, 0xCB, 0xA9);
    // Grabbed without being shown. Every pixel must be the background except the line, which is
    // inverted.
    QImage image = box.grab().toImage();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor expected =
                PickerCrosshair::IsLinePixel(x, y) ? inverted : QColor(0x12, 0x34, 0x56);
            QCOMPARE(image.pixelColor(x, y), expected);
        }
    }
    // With the picture hidden, even the centre of the cross shows the background.
    box.SetPictureShown(false);
    image = box.grab().toImage();
    QCOMPARE(image.pixelColor(15, 15), QColor(0x12, 0x34, 0x56));
}

void PickerWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // Each row checks one child by object name: its geometry within the picker and its text.
    const auto row = [](const char* name, QRect geometry, const char* text) {
        QTest::newRow(name) << QString::fromUtf8(name) << geometry << QString::fromUtf8(text);
    };
    row("透明标签1", {5, 2, 41, 12}, "颜色值:");
    row("Hexs", {4, 15, 152, 20}, "");
    row("透明标签2", {160, 12, 72, 24}, "请在右边单击图标并拖动:");
    row("画板1", {212, 7, 16, 16}, "");
    row("P", {235, 7, 32, 32}, "");
    row("AutoOK", {4, 44, 96, 16}, "自动确定");
    row("Drag", {4, 64, 88, 14}, "拖动模式");
    row("AutoGet", {4, 80, 168, 16}, "自动获取颜色值(按F2确定)");
    row("Cancle", {206, 46, 62, 21}, "取消");
    row("Ok", {206, 72, 62, 21}, "确定");
}

void PickerWindowTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    FakeHost host;
    // Geometry is set from construction on, so the picker need not be shown.
    PickerWindow picker(host, Field::ScrollHighlight);
    auto* control = picker.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // The face renderer sizes its hidden board to each button it paints.
    if (name == QStringLiteral("画板1"))
        QCOMPARE(control->pos(), geometry.topLeft());
    else
        QCOMPARE(control->geometry(), geometry);
    // Text is read according to the widget's kind; a child of none of these kinds has only its
    // geometry checked.
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        QCOMPARE(edit->text(), text);
}

void PickerWindowTest::startState()
{
    FakeHost host;
    // A colour left from an earlier opening must not show in a new one.
    host.state.sampledColor = Value(kGreen); // from an earlier opening
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    // Active, not just exposed, because the focus check below needs it.
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    QCOMPARE(picker.windowTitle(), QStringLiteral("全屏拾取颜色..."));
    QCOMPARE(picker.size(), PickerWindow::kClientSize);
    QCOMPARE(picker.Target(), Field::ScrollHighlight);
    QVERIFY(!picker.Dragging());
    // Not owned by the main window, so that it stays up while that one is minimised.
    QCOMPARE(picker.parentWidget(), nullptr);
    QCOMPARE(picker.windowHandle()->transientParent(), nullptr);
    // Application modal even though it has no parent.
    QCOMPARE(picker.windowModality(), Qt::ApplicationModal);
    auto* hexs = Child<QLineEdit>(picker, "Hexs");
    QVERIFY(hexs->text().isEmpty());
    // Hexs takes the focus on opening.
    QCOMPARE(QApplication::focusWidget(), hexs);
    QVERIFY(Child<QCheckBox>(picker, "AutoOK")->isChecked());
    QVERIFY(Child<QRadioButton>(picker, "Drag")->isChecked());
    QVERIFY(!Child<QRadioButton>(picker, "AutoGet")->isChecked());
    // With AutoOK checked, Ok starts disabled.
    QVERIFY(!Child<PictureButton>(picker, "Ok")->isEnabled());
    QVERIFY(Child<PictureButton>(picker, "Cancle")->isEnabled());
    QVERIFY(Child<PictureButton>(picker, "Ok")->HasFaces());
    QVERIFY(Child<PictureButton>(picker, "Cancle")->HasFaces());
    QVERIFY(!Child<DrawingBoard>(picker, "画板1")->isVisible());
    auto* p = Child<CrosshairBox>(picker, "P");
    QVERIFY(p->PictureShown());
    // No background yet, even with an earlier sampledColor in the host state.
    QCOMPARE(p->Background(), std::nullopt);
    // The cross-hair cursor replaces the arrow only once P is pressed, as dragWithoutAutoOk shows.
    QCOMPARE(p->cursor().shape(), Qt::ArrowCursor);
    auto* timer = picker.findChild<QTimer*>(QStringLiteral("时钟1"));
    QVERIFY(timer != nullptr);
    // The sampling timer runs only in automatic mode, so it is off in drag mode.
    QVERIFY(!timer->isActive());
    QCOMPARE(host.state.sampledColor, Value(kGreen));
    // Showing the picker directly does not minimise the main window; Open does, as
    // openSetsSectionAndMinimises checks.
    QCOMPARE(host.minimised, 0);
}

void PickerWindowTest::autoOkKeepsOkInStep()
{
    FakeHost host;
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    auto* autoOk = Child<QCheckBox>(picker, "AutoOK");
    auto* ok = Child<PictureButton>(picker, "Ok");
    // Ok must be enabled exactly when AutoOK is unchecked; this is checked in both directions.
    QTest::mouseClick(autoOk, Qt::LeftButton);
    QVERIFY(!autoOk->isChecked());
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(autoOk, Qt::LeftButton);
    QVERIFY(autoOk->isChecked());
    QVERIFY(!ok->isEnabled());
}

void PickerWindowTest::dragSamplesAndConfirms()
{
    FakeHost host;
    // Field::Scroll3dLight, which the host records as "b1".
    PickerWindow picker(host, Field::Scroll3dLight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto* p = Child<CrosshairBox>(picker, "P");
    auto* hexs = Child<QLineEdit>(picker, "Hexs");

    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(15, 15));
    QVERIFY(picker.Dragging());
    // P grabs the mouse, so moves over other windows still reach it during the drag.
    QCOMPARE(QWidget::mouseGrabber(), p);
    // While dragging, the cross-hair picture leaves P and the cursor carries it instead.
    QVERIFY(!p->PictureShown());
    QCOMPARE(p->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(p->cursor().hotSpot(), QPoint(15, 15));

    // QCursor::setPos moves the real pointer. Because of the grab, Qt hands the move to P, which
    // samples.
    PointAt(m_red->Centre());
    QTRY_COMPARE(host.state.sampledColor, Value(kRed));
    QCOMPARE(hexs->text(), QStringLiteral("#FF0000"));
    QCOMPARE(p->Background(), std::optional<QColor>(kRed));
    PointAt(m_green->Centre());
    QTRY_COMPARE(host.state.sampledColor, Value(kGreen));
    QCOMPARE(hexs->text(), QStringLiteral("#00C800"));
    QCOMPARE(p->Background(), std::optional<QColor>(kGreen));

    // Released at the green window's place mapped into P, where the pointer last was.
    QTest::mouseRelease(p, Qt::LeftButton, {}, p->mapFromGlobal(m_green->Centre()));
    QVERIFY(!picker.Dragging());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QVERIFY(p->PictureShown());
    // AutoOK is on: the release confirms.
    QCOMPARE(host.applied,
             (QList<QPair<QString, std::int32_t>>{{QStringLiteral("b1"), Value(kGreen)}}));
    // Confirming restores the main window, once.
    QCOMPARE(host.restored, 1);
    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.result(), int(QDialog::Accepted));
}

void PickerWindowTest::dragWithoutAutoOk()
{
    FakeHost host;
    PickerWindow picker(host, Field::ScrollFace);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    // Unchecks AutoOK, so the release below only freezes the colour.
    QTest::mouseClick(Child<QCheckBox>(picker, "AutoOK"), Qt::LeftButton);
    auto* p = Child<CrosshairBox>(picker, "P");

    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(15, 15));
    PointAt(m_red->Centre());
    QTRY_COMPARE(host.state.sampledColor, Value(kRed));
    QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(15, 15));
    QVERIFY(host.applied.isEmpty());
    QVERIFY(picker.isVisible());
    // Frozen: moving without a drag samples nothing.
    PointAt(m_green->Centre());
    // Gives any sampling that might happen time to happen, before checking that none did.
    QTest::qWait(100);
    QCOMPARE(host.state.sampledColor, Value(kRed));
    // The pointer of P stays the cross-hair after the first press.
    QCOMPARE(p->cursor().shape(), Qt::BitmapCursor);

    // Ok, enabled now that AutoOK is off, applies the frozen red to "c1".
    QTest::mouseClick(Child<PictureButton>(picker, "Ok"), Qt::LeftButton);
    QCOMPARE(host.applied,
             (QList<QPair<QString, std::int32_t>>{{QStringLiteral("c1"), Value(kRed)}}));
    QCOMPARE(host.restored, 1);
}

void PickerWindowTest::automaticModeAndF2()
{
    FakeHost host;
    PickerWindow picker(host, Field::ScrollArrow);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto* timer = picker.findChild<QTimer*>(QStringLiteral("时钟1"));
    // Choosing AutoGet starts the sampling timer at kAutoInterval.
    QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), PickerWindow::kAutoInterval);

    // No button held: the colour follows the pointer.
    PointAt(m_red->Centre());
    QTRY_COMPARE(host.state.sampledColor, Value(kRed));
    QCOMPARE(Child<QLineEdit>(picker, "Hexs")->text(), QStringLiteral("#FF0000"));
    PointAt(m_green->Centre());
    QTRY_COMPARE(host.state.sampledColor, Value(kGreen));

    // Sent to Hexs, which holds the focus; F2 acts on its release.
    KeyRelease(Child<QLineEdit>(picker, "Hexs"), Qt::Key_F2);
    QVERIFY(!timer->isActive());
    // F2 leaves automatic mode for drag mode and, with AutoOK on, applies the last sample.
    QVERIFY(Child<QRadioButton>(picker, "Drag")->isChecked());
    QVERIFY(!Child<QRadioButton>(picker, "AutoGet")->isChecked());
    QCOMPARE(host.applied,
             (QList<QPair<QString, std::int32_t>>{{QStringLiteral("d1"), Value(kGreen)}}));
    QVERIFY(!picker.isVisible());
}

void PickerWindowTest::f2WithoutAutoOkFreezes()
{
    FakeHost host;
    PickerWindow picker(host, Field::ScrollShadow);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto* timer = picker.findChild<QTimer*>(QStringLiteral("时钟1"));
    // AutoOK goes off first, so the F2 below freezes the colour rather than confirming it.
    QTest::mouseClick(Child<QCheckBox>(picker, "AutoOK"), Qt::LeftButton);
    QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
    PointAt(m_red->Centre());
    QTRY_COMPARE(host.state.sampledColor, Value(kRed));

    // F2 from the check box, which has the focus after its click.
    KeyRelease(Child<QCheckBox>(picker, "AutoOK"), Qt::Key_F2);
    // Timer off and drag mode, as with AutoOK on, but the picker stays up and nothing is applied.
    QVERIFY(!timer->isActive());
    QVERIFY(Child<QRadioButton>(picker, "Drag")->isChecked());
    QVERIFY(picker.isVisible());
    QVERIFY(host.applied.isEmpty());
    PointAt(m_green->Centre());
    QTest::qWait(100);
    // The colour is frozen: moving the pointer onto green changes nothing.
    QCOMPARE(host.state.sampledColor, Value(kRed));

    // Return's release confirms the frozen red to "e1".
    KeyRelease(Child<QLineEdit>(picker, "Hexs"), Qt::Key_Return);
    QCOMPARE(host.applied,
             (QList<QPair<QString, std::int32_t>>{{QStringLiteral("e1"), Value(kRed)}}));
}

void PickerWindowTest::dragClickStopsAutomaticSampling()
{
    // The mode in force is the one shown: after 拖动模式 is chosen, moving the pointer over a
    // known picture samples nothing until a drag from P.
    Checker checks(80);
    // The checkerboard must be on the screen's pixels before anything samples it.
    QVERIFY(checks.OnScreen());
    const QPoint origin = checks.DeviceOrigin();
    FakeHost host;
    PickerWindow picker(host, Field::ScrollDarkShadow);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto* timer = picker.findChild<QTimer*>(QStringLiteral("时钟1"));
    // Device (10,10) of the board is check 0, red, which automatic mode samples first.
    WarpTo(origin + QPoint(10, 10));
    QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
    QTRY_COMPARE(host.state.sampledColor, Value(CheckerColour({10, 10})));
    QTest::mouseClick(Child<QRadioButton>(picker, "Drag"), Qt::LeftButton);
    QVERIFY(Child<QRadioButton>(picker, "Drag")->isChecked());
    QVERIFY(!Child<QRadioButton>(picker, "AutoGet")->isChecked());
    QVERIFY(!timer->isActive());
    // In drag mode with no drag, the picker is not picking and no magnifier is up.
    QVERIFY(!picker.IsPicking());
    QVERIFY(picker.MagnifierView() == nullptr || !picker.MagnifierView()->isVisible());
    // (11,10) is check 1, (10,11) is check 2 and (31,40) is check 1. All differ from the red at
    // (10,10), so any sampling would change the colour.
    for (const QPoint at : {QPoint(11, 10), QPoint(10, 11), QPoint(31, 40)}) {
        WarpTo(origin + at);
        QTest::qWait(60);
        QCOMPARE(host.state.sampledColor, Value(CheckerColour({10, 10})));
        QCOMPARE(Child<QLineEdit>(picker, "Hexs")->text(),
                 QString::fromStdString(ColorValue::ToText(Value(CheckerColour({10, 10})))));
    }
    // A drag samples again, and its release confirms what it sampled.
    auto* p = Child<CrosshairBox>(picker, "P");
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(15, 15));
    // (21,30) is check 1, blue, which differs from the red sampled before.
    WarpTo(origin + QPoint(21, 30));
    QTRY_COMPARE(host.state.sampledColor, Value(CheckerColour({21, 30})));
    QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(15, 15));
    // With AutoOK on, the release applies the drag's blue to "f1".
    QCOMPARE(host.applied, (QList<QPair<QString, std::int32_t>>{
                               {QStringLiteral("f1"), Value(CheckerColour({21, 30}))}}));
}

void PickerWindowTest::neverSamplesOwnWindows_data()
{
    QTest::addColumn<QString>("mode"); // "automatic" or "drag" (from P)
    QTest::addColumn<QString>("over"); // the picker's control or window the pointer goes to
    QTest::addColumn<QString>("confirm");
    // An "Ok" confirmation needs AutoOK off, which the test arranges; a "release" ends a drag from
    // P.
    QTest::newRow("automatic, onto 确定, which is clicked") << "automatic"
                                                            << "Ok"
                                                            << "Ok";
    QTest::newRow("automatic, onto the value box, F2") << "automatic"
                                                       << "Hexs"
                                                       << "F2";
    QTest::newRow("automatic, onto the dialog's top edge, Enter") << "automatic"
                                                                  << "top"
                                                                  << "Enter";
    QTest::newRow("automatic, onto the magnifier, F2") << "automatic"
                                                       << "magnifier"
                                                       << "F2";
    QTest::newRow("dragging, onto 取消, released there") << "drag"
                                                         << "Cancle"
                                                         << "release";
    QTest::newRow("dragging, onto 拖动模式") << "drag"
                                             << "Drag"
                                             << "release";
}

void PickerWindowTest::neverSamplesOwnWindows()
{
    // Over a checkerboard every colour shown is one of its four; over the picker's dialog or
    // its magnifier the last of them stays, and that is what is written.
    QFETCH(QString, mode);
    QFETCH(QString, over);
    QFETCH(QString, confirm);
    Checker checks(300);
    QVERIFY(checks.OnScreen());
    const QPoint origin = checks.DeviceOrigin();
    FakeHost host;
    PickerWindow picker(host, Field::ScrollArrow);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto* hexs = Child<QLineEdit>(picker, "Hexs");
    // Collects every text Hexs shows, in order, so the test can later check that each one was a
    // checker colour.
    QStringList shown;
    connect(hexs, &QLineEdit::textChanged, &picker,
            [&shown](const QString& text) { shown << text; });
    // Ok is enabled only with AutoOK off.
    if (confirm == QLatin1String("Ok"))
        QTest::mouseClick(Child<QCheckBox>(picker, "AutoOK"), Qt::LeftButton);
    // Below the picker, with room for the magnifier on the board, at any scale.
    const QPoint first = Device(QPoint(40, 150));
    const QPoint last = first + QPoint(1, 0); // the last checker pixel the pointer rests on
    // Device (40,150) from the board's origin, below the picker.
    WarpTo(origin + first);
    // Waits until the server reports the pointer at that device pixel.
    QTRY_COMPARE(ScreenPixel::ForSession()->PointerPosition(),
                 std::optional<QPoint>(origin + first));
    if (mode == QLatin1String("automatic")) {
        QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
        // Automatic mode samples the first pixel by itself.
        QTRY_COMPARE(host.state.sampledColor, Value(CheckerColour(first)));
    } else {
        // A press on P starts a drag, and moves from now on sample.
        QTest::mousePress(Child<CrosshairBox>(picker, "P"), Qt::LeftButton, {}, QPoint(15, 15));
    }
    // One device pixel to the right flips the x parity, so the colour after this move proves a
    // fresh sample.
    WarpTo(origin + last);
    QTRY_COMPARE(host.state.sampledColor, Value(CheckerColour(last)));
    // The magnifier must be up, because one row points at it.
    QTRY_VERIFY(picker.MagnifierView() != nullptr && picker.MagnifierView()->isVisible());

    // Onto the picker's own window: a place whose own colour is none of the checkerboard's.
    QPoint logical;
    // Three kinds of target: the magnifier's white strip; a point one pixel below the picker's top
    // edge, near its right end; or the left end of a named control at its vertical middle.
    if (over == QLatin1String("magnifier")) {
        const QRect view = picker.MagnifierView()->geometry();
        logical = view.bottomLeft() + QPoint(4, -4); // the white strip under the pixels
    } else if (over == QLatin1String("top")) {
        logical = picker.mapToGlobal(QPoint(picker.width() - 4, 1));
    } else {
        auto* control = picker.findChild<QWidget*>(over);
        QVERIFY(control != nullptr);
        logical = control->mapToGlobal(QPoint(3, control->height() / 2));
    }
    // The screen's colour at the target. It must be none of the board's four colours, so a sample
    // taken there would show.
    const QColor ownColour = ToQColor(*ScreenPixel::ForSession()->At(Device(logical)));
    // i runs over (0,0), (1,0), (0,1) and (1,1), one position for each checker colour.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(ownColour != CheckerColour(QPoint(i & 1, i >> 1)), qPrintable(ownColour.name()));
    // setPos takes logical pixels; the check below waits for the device position they map to.
    QCursor::setPos(logical);
    QTRY_COMPARE(ScreenPixel::ForSession()->PointerPosition(),
                 std::optional<QPoint>(Device(logical)));
    QTest::qWait(120); // a dozen ticks in automatic mode
    // In drag mode P also gets a synthetic move to the new place, so the drag sees the pointer
    // over the picker's own window.
    if (mode == QLatin1String("drag"))
        QTest::mouseMove(Child<CrosshairBox>(picker, "P"),
                         Child<CrosshairBox>(picker, "P")->mapFromGlobal(logical));
    // Over the magnifier, the view may move out of the pointer's way and leave it resting on the
    // board. Only the other targets must keep the last sample.
    if (over != QLatin1String("magnifier"))
        QCOMPARE(host.state.sampledColor, Value(CheckerColour(last)));

    // Confirms the way the row names: an Ok click, the drag's release at the target, or F2 or
    // Enter released on Hexs.
    if (confirm == QLatin1String("Ok"))
        QTest::mouseClick(Child<PictureButton>(picker, "Ok"), Qt::LeftButton);
    else if (confirm == QLatin1String("release"))
        QTest::mouseRelease(Child<CrosshairBox>(picker, "P"), Qt::LeftButton, {},
                            Child<CrosshairBox>(picker, "P")->mapFromGlobal(logical));
    else
        KeyRelease(hexs, confirm == QLatin1String("F2") ? Qt::Key_F2 : Qt::Key_Return);
    QVERIFY(!picker.isVisible());
    // Every colour shown was the checkerboard's; beside the magnifier the pointer may have
    // rested on the board's own pixels once the view moved out of its way.
    for (const QString& text : shown) {
        // Parses the shown text back into a colour to compare with the four.
        const std::int32_t color = ColorValue::FromText(text.toStdString());
        bool checker = false;
        for (int i = 0; i < 4; ++i)
            checker = checker || color == Value(CheckerColour(QPoint(i & 1, i >> 1)));
        QVERIFY2(checker, qPrintable(text));
    }
    // Exactly one application, to "d1".
    QCOMPARE(host.applied.size(), 1);
    QCOMPARE(host.applied.front().first, QStringLiteral("d1"));
    // For the magnifier row, the applied colour only has to be one that Hexs showed, not the
    // specific last one.
    if (over == QLatin1String("magnifier"))
        QVERIFY(shown.contains(ColorTexts::Hex(host.applied.front().second)));
    else
        QCOMPARE(host.applied.front().second, Value(CheckerColour(last)));
}

void PickerWindowTest::wheelZoomsWhileSamplingAutomatically()
{
    // In automatic mode the pointer rests on other programs' windows, which would take the
    // wheel: it is the picker's while it samples, and theirs again once it stops.
#ifndef LUMETRIX_HAVE_XCB
    QSKIP("needs the X server");
#else
    // The pointer rests on the board's centre, not on the picker.
    Checker checks(100);
    QVERIFY(checks.OnScreen());
    FakeHost host;
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    WarpTo(checks.DeviceOrigin() + QPoint(50, 50));
    // Clicks a pointer button through xdotool, and the process must exit with 0. X reports the
    // wheel's up and down as buttons 4 and 5.
    const auto turn = [](const char* button) {
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   {QStringLiteral("click"), QString::fromLatin1(button)}),
                 0);
    };
    // Whether another program can take the wheel's buttons on the root window now.
    const auto othersCanTakeTheWheel = [] {
        // A separate connection acts as another client of the same server.
        xcb_connection_t* other = xcb_connect(nullptr, nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
        // Tries to grab button 4 with any modifiers on the root window. The server answers with an
        // error when another client already holds that grab.
        xcb_generic_error_t* error = xcb_request_check(
            other, xcb_grab_button_checked(other, 0, root, XCB_EVENT_MASK_BUTTON_PRESS,
                                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                                           XCB_NONE, 4, XCB_MOD_MASK_ANY));
        const bool free = error == nullptr;
        // xcb hands back the error reply for the caller to free, and std::free accepts null, so no
        // check is needed.
        std::free(error);
        // Disconnecting drops any grab this probe made, so the probe leaves the wheel as it found
        // it.
        xcb_disconnect(other);
        return free;
    };
    QVERIFY(othersCanTakeTheWheel());
    QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
    QTRY_VERIFY(picker.MagnifierView() != nullptr && picker.MagnifierView()->isVisible());
    // While sampling automatically, the picker holds the wheel.
    QVERIFY(!othersCanTakeTheWheel());
    // Wheel up from 8 doubles the zoom to 16.
    turn("4");
    QTRY_COMPARE(picker.Zoom(), 16);
    QTRY_COMPARE(picker.MagnifierView()->Zoom(), 16);
    turn("5");
    turn("5");
    // Two steps down: 16 to 8, then 8 to 4.
    QTRY_COMPARE(picker.Zoom(), 4);
    // Remembered as soon as it changes, not only when the picker closes.
    QCOMPARE(PickerChoices::Zoom(), 4);
    // Back in drag mode the wheel is the other windows' again.
    QTest::mouseClick(Child<QRadioButton>(picker, "Drag"), Qt::LeftButton);
    // Drag mode releases the wheel.
    QVERIFY(othersCanTakeTheWheel());
    turn("4");
    QTest::qWait(100);
    // The wheel no longer reaches the picker, so the zoom stays at 4.
    QCOMPARE(picker.Zoom(), 4);
    // And however the picker closes.
    QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
    QVERIFY(!othersCanTakeTheWheel());
    // Cancel releases the wheel as well.
    picker.Cancel();
    QVERIFY(othersCanTakeTheWheel());
#endif
}

void PickerWindowTest::confirmBeforeAnySampleWritesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<std::int32_t>("earlier"); // sampledColor from earlier in the run
    QTest::newRow("Enter at once, first opening") << "Enter" << 0;
    QTest::newRow("Enter at once, after an earlier pick")
        << "Enter" << ColorValue::FromRgb(1, 2, 3);
    // Text typed into Hexs does not count as a sample.
    QTest::newRow("Enter after typing into Hexs") << "typed" << ColorValue::FromRgb(1, 2, 3);
    QTest::newRow("Ok with AutoOK off") << "Ok" << ColorValue::FromRgb(1, 2, 3);
    // A press and release on P with no move between them reads nothing.
    QTest::newRow("release on P without a move") << "release" << 0;
}

void PickerWindowTest::confirmBeforeAnySampleWritesNothing()
{
    // No colour reaches a field that was not sampled in this opening: the picker stays open
    // and says so. After a sample, the same confirmation writes that sample.
    QFETCH(QString, how);
    QFETCH(std::int32_t, earlier);
    FakeHost host;
    // An earlier sampledColor that must not be what gets applied.
    host.state.sampledColor = earlier;
    PickerWindow picker(host, Field::ScrollBase);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto* hexs = Child<QLineEdit>(picker, "Hexs");
    auto* p = Child<CrosshairBox>(picker, "P");
    // The same confirmation runs twice: before any sample, where it must do nothing, and after
    // one, where it must apply it.
    const auto confirm = [&] {
        if (how == QLatin1String("Ok")) {
            QTest::mouseClick(Child<PictureButton>(picker, "Ok"), Qt::LeftButton);
        } else if (how == QLatin1String("release")) {
            QTest::mousePress(p, Qt::LeftButton, {}, QPoint(15, 15));
            QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(15, 15));
        } else {
            // keyClick sends a press and then a release, so this confirms on Return's release.
            QTest::keyClick(hexs, Qt::Key_Return);
        }
    };
    if (how == QLatin1String("Ok"))
        QTest::mouseClick(Child<QCheckBox>(picker, "AutoOK"), Qt::LeftButton);
    // Typed before confirming; the check below finds Hexs empty again anyway.
    if (how == QLatin1String("typed"))
        QTest::keyClicks(hexs, QStringLiteral("#ABCDEF"));
    confirm();
    QVERIFY(host.applied.isEmpty());
    QVERIFY(picker.isVisible());
    // The hint label shows kNothingSampled.
    QCOMPARE(Child<QLabel>(picker, "透明标签2")->text(),
             QString::fromUtf8(PickerWindow::kNothingSampled));
    QVERIFY(hexs->text().isEmpty());
    // The main window is not restored while the picker stays open.
    QCOMPARE(host.restored, 0);

    // A sample in this opening, then the same confirmation writes it.
    QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
    // Automatic sampling with the pointer on red gives this opening its first sample.
    PointAt(m_red->Centre());
    QTRY_COMPARE(host.state.sampledColor, Value(kRed));
    // The release row confirms with F2 instead. The other rows stop the timer and repeat their own
    // confirmation.
    if (how == QLatin1String("release")) {
        KeyRelease(hexs, Qt::Key_F2);
    } else {
        picker.findChild<QTimer*>(QStringLiteral("时钟1"))->stop();
        confirm();
    }
    // "h1" is Field::ScrollBase's name.
    QCOMPARE(host.applied,
             (QList<QPair<QString, std::int32_t>>{{QStringLiteral("h1"), Value(kRed)}}));
    QCOMPARE(host.restored, 1);
    // Once closed, a second Enter applies nothing more.
    KeyRelease(hexs, Qt::Key_Enter);
    // Still a single application after the extra Enter.
    QCOMPARE(host.applied.size(), 1);
}

void PickerWindowTest::escapeCancels_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("in Hexs") << "Hexs";
    QTest::newRow("on Cancle") << "Cancle";
    QTest::newRow("while sampling automatically") << "automatic";
}

void PickerWindowTest::escapeCancels()
{
    QFETCH(QString, where);
    FakeHost host;
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    // Escape goes to Hexs unless the row names another place.
    QWidget* target = Child<QLineEdit>(picker, "Hexs");
    if (where == QLatin1String("Cancle")) {
        target = Child<PictureButton>(picker, "Cancle");
        // The focus moves to Cancle, so the key reaches that button.
        target->setFocus();
    } else if (where == QLatin1String("automatic")) {
        QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
        PointAt(m_red->Centre());
        QTRY_COMPARE(host.state.sampledColor, Value(kRed));
        // After its click AutoGet holds the focus, so Escape arrives through it while the timer
        // runs.
        target = Child<QRadioButton>(picker, "AutoGet");
    }
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.result(), int(QDialog::Rejected));
    QVERIFY(host.applied.isEmpty());
    // Cancelling restores the main window, once.
    QCOMPARE(host.restored, 1);
    // The timer stops on cancel.
    QVERIFY(!picker.findChild<QTimer*>(QStringLiteral("时钟1"))->isActive());
}

void PickerWindowTest::keysOnButtonsDoNothing()
{
    FakeHost host;
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto* cancel = Child<PictureButton>(picker, "Cancle");
    cancel->setFocus();
    QCOMPARE(QApplication::focusWidget(), cancel);
    // Return and F2 on the focused Cancle button neither confirm nor cancel.
    QTest::keyClick(cancel, Qt::Key_Return);
    QTest::keyClick(cancel, Qt::Key_F2);
    auto* hexs = Child<QLineEdit>(picker, "Hexs");
    hexs->setFocus();
    // A plain letter in Hexs does nothing either.
    QTest::keyClick(hexs, Qt::Key_A);
    QVERIFY(picker.isVisible());
    QVERIFY(host.applied.isEmpty());
    QCOMPARE(host.restored, 0);
}

void PickerWindowTest::cancelWritesNothing_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Cancle clicked") << 0;
    QTest::newRow("closed by the title bar") << 1;
    QTest::newRow("destroyed while open") << 2;
}

void PickerWindowTest::cancelWritesNothing()
{
    QFETCH(int, how);
    FakeHost host;
    // Owned through unique_ptr, so the third row can destroy it while it is open.
    auto picker = std::make_unique<PickerWindow>(host, Field::ScrollHighlight);
    picker->show();
    QVERIFY(QTest::qWaitForWindowActive(picker.get()));
    QTest::mouseClick(Child<QRadioButton>(*picker, "AutoGet"), Qt::LeftButton);
    PointAt(m_red->Centre());
    QTRY_COMPARE(host.state.sampledColor, Value(kRed));
    // Row 0 clicks Cancle and row 1 closes the window; row 2 leaves it open until it is destroyed.
    if (how == 0)
        QTest::mouseClick(Child<PictureButton>(*picker, "Cancle"), Qt::LeftButton);
    else if (how == 1)
        picker->close();
    // Only a closed picker has a result to check, and a second close must change nothing.
    if (how != 2) {
        QVERIFY(!picker->isVisible());
        QCOMPARE(picker->result(), int(QDialog::Rejected));
        // Closing a closed window does nothing more.
        picker->close();
    }
    // Destroys the picker; for row 2, this is what ends it.
    picker.reset();
    QVERIFY(host.applied.isEmpty());
    // Restored exactly once, whichever way the picker ended.
    QCOMPARE(host.restored, 1);
}

void PickerWindowTest::lostFocusReleasesCapture()
{
    FakeHost host;
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto* p = Child<CrosshairBox>(picker, "P");
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(15, 15));
    QCOMPARE(QWidget::mouseGrabber(), p);
#ifdef LUMETRIX_HAVE_XCB
    // The keyboard focus goes to no window at all, as when another program takes it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Moves the X keyboard focus to no window, as another program taking the focus would.
    xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_NONE, XCB_NONE, XCB_CURRENT_TIME);
    xcb_flush(x11->connection());
#else
    QSKIP("needs the X server");
#endif
    // Waits until Qt sees the picker as inactive.
    QTRY_VERIFY(!picker.isActiveWindow());
    // Losing activation releases the mouse grab, but the drag itself is still in progress.
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QVERIFY(picker.Dragging());
}

void PickerWindowTest::unreadableScreen_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("release after a drag") << "release";
    QTest::newRow("F2 in automatic mode") << "F2";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Ok with AutoOK off") << "Ok";
}

void PickerWindowTest::unreadableScreen()
{
    // A colour from earlier in the run must not be passed off as a pick from a screen that
    // gave nothing: every way of confirming closes the picker and writes nothing.
    QFETCH(QString, how);
    FakeHost host;
    // A colour from earlier in the run that must come through untouched.
    host.state.sampledColor = ColorValue::FromRgb(7, 8, 9);
    // An UnreadableScreen takes the place of the session's reader.
    PickerWindow picker(host, Field::ScrollHighlight, std::make_unique<UnreadableScreen>());
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto* hint = Child<QLabel>(picker, "透明标签2");
    // The hint says so as soon as the picker is up.
    QCOMPARE(hint->text(), QStringLiteral("无法读取屏幕颜色"));
    auto* hexs = Child<QLineEdit>(picker, "Hexs");
    auto* p = Child<CrosshairBox>(picker, "P");
    // Each row confirms a different way, and all must pass the same checks afterwards.
    if (how == QLatin1String("release")) {
        QTest::mousePress(p, Qt::LeftButton, {}, QPoint(15, 15));
        PointAt(m_red->Centre());
        // Lets several reads fail before the release.
        QTest::qWait(100);
        QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(15, 15));
    } else if (how == QLatin1String("F2")) {
        QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
        PointAt(m_red->Centre());
        QTest::qWait(100);
        KeyRelease(hexs, Qt::Key_F2);
    } else if (how == QLatin1String("Enter")) {
        KeyRelease(hexs, Qt::Key_Return);
    } else {
        // AutoOK goes off to enable Ok, and then Ok is clicked.
        QTest::mouseClick(Child<QCheckBox>(picker, "AutoOK"), Qt::LeftButton);
        QTest::mouseClick(Child<PictureButton>(picker, "Ok"), Qt::LeftButton);
    }
    QVERIFY(host.applied.isEmpty());
    QVERIFY(!picker.isVisible());
    // Rejected, not accepted, even though a confirmation was asked for.
    QCOMPARE(picker.result(), int(QDialog::Rejected));
    QCOMPARE(host.restored, 1);
    // The earlier colour is neither overwritten nor applied.
    QCOMPARE(host.state.sampledColor, ColorValue::FromRgb(7, 8, 9));
    QVERIFY(hexs->text().isEmpty());
    QCOMPARE(p->Background(), std::nullopt);
}

void PickerWindowTest::openSetsSectionAndMinimises_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("section"); // expected currentSection while open; -1 unchanged
    // Each row pairs a field's tag with the section the host's state is expected to show while the
    // picker is open.
    QTest::newRow("scroll") << "h1" << int(Section::Scroll);
    QTest::newRow("button") << "But3" << int(Section::Button);
    QTest::newRow("edit") << "Edit2" << int(Section::Edit);
    QTest::newRow("link") << "Link2" << int(Section::Link);
    // The preview fields leave currentSection as it was.
    QTest::newRow("preview text") << "ForeColor" << -1;
    QTest::newRow("preview background") << "BackColor" << -1;
}

void PickerWindowTest::openSetsSectionAndMinimises()
{
    QFETCH(QString, tag);
    QFETCH(int, section);
    // Set before opening, so the preview rows can find it unchanged.
    const std::optional<Section> before = Section::Edit;
    FakeHost host;
    host.state.currentSection = before;
    bool ran = false;
    // Queued before Open, which enters the modal loop that the script then runs in.
    WhilePickerOpen([&](PickerWindow& picker) {
        ran = true;
        // The picker targets the field named by the row's tag.
        QCOMPARE(Info(picker.Target()).name, tag.toStdString());
        // Open has minimised the main window once and not yet restored it.
        QCOMPARE(host.minimised, 1);
        QCOMPARE(host.restored, 0);
        QVERIFY(picker.isVisible());
        QCOMPARE(host.state.currentSection,
                 section < 0 ? before : std::optional<Section>(Section(section)));
        // Clicking Cancle ends the modal loop and lets Open return.
        QTest::mouseClick(Child<PictureButton>(picker, "Cancle"), Qt::LeftButton);
    });
    // FieldByName must find the tag; Open blocks until the picker closes.
    PickerWindow::Open(host, *FieldByName(tag.toStdString()));
    QVERIFY(ran);
    // Restored once the picker has closed.
    QCOMPARE(host.restored, 1);
    QVERIFY(host.applied.isEmpty());
}

void PickerWindowTest::choicesAreRemembered()
{
    // The mode, 自动确定, the zoom and the averaged square of one opening are those of the
    // next, as 放大镜 is; the colour sampled stays with the run but is not the new opening's.
    FakeHost host;
    // First opening: AutoOK off, automatic mode, side 5 by key, zoom up to 16 by "+", and a red
    // sample, then Cancle.
    WhilePickerOpen([&](PickerWindow& picker) {
        QTest::mouseClick(Child<QCheckBox>(picker, "AutoOK"), Qt::LeftButton);
        QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
        QTest::keyClick(Child<QLineEdit>(picker, "Hexs"), Qt::Key_5);
        QTest::keyClick(Child<QLineEdit>(picker, "Hexs"), Qt::Key_Plus);
        PointAt(m_red->Centre());
        QTRY_COMPARE(host.state.sampledColor, Value(kRed));
        QTest::mouseClick(Child<PictureButton>(picker, "Cancle"), Qt::LeftButton);
    });
    PickerWindow::Open(host, Field::ScrollHighlight);
    // Moves the pointer off the red window before the second opening.
    PointAt({5, 5});
    bool ran = false;
    WhilePickerOpen([&](PickerWindow& picker) {
        ran = true;
        // Hexs starts empty, even though the host's sampledColor is still red.
        QVERIFY(Child<QLineEdit>(picker, "Hexs")->text().isEmpty());
        QVERIFY(Child<QRadioButton>(picker, "AutoGet")->isChecked());
        // Automatic mode was remembered, so its timer runs from the moment of opening.
        QVERIFY(picker.findChild<QTimer*>(QStringLiteral("时钟1"))->isActive());
        QVERIFY(!Child<QCheckBox>(picker, "AutoOK")->isChecked());
        QVERIFY(Child<PictureButton>(picker, "Ok")->isEnabled());
        QCOMPARE(picker.Side(), 5);
        QCOMPARE(Child<QComboBox>(picker, "Average")->currentData().toInt(), 5);
        QCOMPARE(picker.Zoom(), 16);
        // The run keeps the colour in the host state.
        QCOMPARE(host.state.sampledColor, Value(kRed));
        // Back to drag mode: remembered too.
        QTest::mouseClick(Child<QRadioButton>(picker, "Drag"), Qt::LeftButton);
        QTest::mouseClick(Child<PictureButton>(picker, "Cancle"), Qt::LeftButton);
    });
    // The second opening, inside which the script queued just above runs.
    PickerWindow::Open(host, Field::Scroll3dLight);
    QVERIFY(ran);
    // Drag mode, chosen in the second opening, is remembered.
    QVERIFY(!PickerChoices::Automatic());
    // AutoOK off, set in the first opening, still holds.
    QVERIFY(!PickerChoices::AutoConfirm());
    // Every opening ended with Cancle, so nothing was applied.
    QVERIFY(host.applied.isEmpty());
}

void PickerWindowTest::mainWindowPicks()
{
    testing::WindowFixture fx;
    fx.Create();
    // Create reports its problems through the test's checks, so a failure there ends the test
    // here.
    if (QTest::currentTestFailed())
        return;
    // The scroll page, which the picker is opened from.
    fx.window->SetCurrentPage(MainWindow::ScrollPage);
    bool ran = false;
    WhilePickerOpen([&](PickerWindow& picker) {
        ran = true;
        QVERIFY(fx.window->isMinimized());
        // Waits for the picker to become active, not just visible.
        QTRY_VERIFY(picker.isActiveWindow());
        auto* p = Child<CrosshairBox>(picker, "P");
        QTest::mousePress(p, Qt::LeftButton, {}, QPoint(15, 15));
        PointAt(m_red->Centre());
        // The sample lands in the main window's own picker state.
        QTRY_COMPARE(fx.window->AsPickerHost().Picking().sampledColor, Value(kRed));
        QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(15, 15));
        QVERIFY(!picker.isVisible());
    });
    // The click on "aa" opens the picker; the checks after it expect Field::ScrollHighlight as its
    // target.
    fx.Click("aa");
    QVERIFY(ran);
    QVERIFY(!fx.window->isMinimized());
    // The field shows red as upper-case hex.
    QCOMPARE(fx.window->FieldText(Field::ScrollHighlight), QStringLiteral("#FF0000"));
    auto* board = fx.Find<DrawingBoard>("画板1");
    // Two pixels of 画板1 must now show the picked red.
    QCOMPARE(board->Pixel(11, 10), kRed);
    QCOMPARE(board->Pixel(11, 104), kRed);
    // The section stays at Scroll after the picker closes.
    QCOMPARE(fx.window->AsPickerHost().Picking().currentSection,
             std::optional<Section>(Section::Scroll));
}

void PickerWindowTest::mainWindowCancel()
{
    testing::WindowFixture fx;
    fx.Create();
    if (QTest::currentTestFailed())
        return;
    // Settings and a picture of 画板3 are taken before opening and compared after the cancel.
    const StyleSettings before = fx.window->Settings();
    const QImage board = fx.Find<DrawingBoard>("画板3")->Snapshot();
    bool ran = false;
    WhilePickerOpen([&](PickerWindow& picker) {
        ran = true;
        QVERIFY(fx.window->isMinimized());
        // Green is sampled, so a cancel that let a colour through would change something.
        QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
        PointAt(m_green->Centre());
        QTRY_COMPARE(fx.window->AsPickerHost().Picking().sampledColor, Value(kGreen));
        // Closing with close() rejects, just as the title bar does.
        picker.close();
    });
    // The click on "ButBackGet" opens the picker; the state afterwards expects the Button section.
    fx.Click("ButBackGet");
    QVERIFY(ran);
    QVERIFY(!fx.window->isMinimized());
    // Neither the settings nor the board changed.
    QVERIFY(fx.window->Settings() == before);
    QCOMPARE(fx.Find<DrawingBoard>("画板3")->Snapshot(), board);
    QCOMPARE(fx.window->AsPickerHost().Picking().currentSection,
             std::optional<Section>(Section::Button));
}

void PickerWindowTest::magnifierPlacement_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("place");
    // The view's size, and the gap kept between the pointer and the view.
    const QSize size = Magnifier::Size();
    const int gap = Magnifier::kGap;
    const QRect screen(0, 0, 1280, 1024);
    // With enough room, the view goes gap pixels to the right of and below the pointer.
    QTest::newRow("room below right") << QPoint(400, 300) << screen << QPoint(400 + gap, 300 + gap);
    // Against the right edge, the view flips to the pointer's left, still a gap away, and stays
    // below.
    QTest::newRow("right edge: left of the pointer")
        << QPoint(1250, 300) << screen << QPoint(1250 - gap - size.width(), 300 + gap);
    // Against the bottom edge, it flips above the pointer.
    QTest::newRow("bottom edge: above the pointer")
        << QPoint(400, 1000) << screen << QPoint(400 + gap, 1000 - gap - size.height());
    // In the corner, it flips both ways.
    QTest::newRow("bottom-right corner")
        << QPoint(1279, 1023) << screen
        << QPoint(1279 - gap - size.width(), 1023 - gap - size.height());
    // Here pointer plus gap is exactly 1280 minus the width, so the view's right and bottom edges
    // meet the screen's and it stays below right.
    QTest::newRow("exactly fits below right")
        << QPoint(1280 - gap - size.width(), 1024 - gap - size.height()) << screen
        << QPoint(1280 - size.width(), 1024 - size.height());
    // Placement is relative to the given screen, which here starts at x 1280.
    QTest::newRow("second screen, at its left edge")
        << QPoint(1282, 10) << QRect(1280, 0, 800, 600) << QPoint(1282 + gap, 10 + gap);
    // That screen ends at x 2079, so a pointer at 2075 is near its right edge.
    QTest::newRow("second screen, at its right edge")
        << QPoint(2075, 10) << QRect(1280, 0, 800, 600)
        << QPoint(2075 - gap - size.width(), 10 + gap);
    // On a screen smaller than the view, the view goes to the screen's top-left.
    QTest::newRow("screen smaller than the view")
        << QPoint(30, 30) << QRect(0, 0, 60, 60) << QPoint(0, 0);
}

void PickerWindowTest::magnifierPlacement()
{
    QFETCH(QPoint, pointer);
    QFETCH(QRect, screen);
    QFETCH(QPoint, place);
    // Pure placement: pointer, size and screen go in, and the top-left comes out.
    const QPoint at = Magnifier::Place(pointer, Magnifier::Size(), screen);
    QCOMPARE(at, place);
    const QRect view(at, Magnifier::Size());
    // Checked only when the view fits: it lies inside the screen, and even grown by kRadius on
    // every side it does not cover the pointer.
    if (screen.width() >= view.width() && screen.height() >= view.height()) {
        QVERIFY(screen.contains(view));
        QVERIFY(!view.adjusted(-Magnifier::kRadius, -Magnifier::kRadius, Magnifier::kRadius,
                               Magnifier::kRadius)
                     .contains(pointer));
    }
}

void PickerWindowTest::magnifierShowsPixelsAroundPointer_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("automatic"); // else a drag from P
    QTest::newRow("on the checks, automatic") << "checks" << true;
    QTest::newRow("on the checks, dragging") << "checks" << false;
    QTest::newRow("top-left corner of the screen") << "top-left" << true;
    QTest::newRow("bottom-right corner of the screen") << "bottom-right" << true;
}

void PickerWindowTest::magnifierShowsPixelsAroundPointer()
{
    QFETCH(QString, where);
    QFETCH(bool, automatic);
    // Logical geometry is used for the view's place, device geometry for the cells.
    const QRect logicalScreen = QGuiApplication::primaryScreen()->geometry();
    const QRect deviceScreen = ScreenPixel::DeviceGeometry(*QGuiApplication::primaryScreen());
    Checker checks(40);
    QVERIFY(checks.OnScreen());
    const QPoint checksOrigin = checks.DeviceOrigin();

    FakeHost host;
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    QVERIFY(Child<QCheckBox>(picker, "Magnifier")->isChecked());
    // Device offset (17,22) on the board; the corner rows replace it.
    QPoint pointer = checksOrigin + QPoint(17, 22);
    // The corner rows put the pointer on the screen's first or last device pixel, so part of the
    // view's area falls outside the screen.
    if (where == QLatin1String("top-left"))
        pointer = deviceScreen.topLeft();
    else if (where == QLatin1String("bottom-right"))
        pointer =
            deviceScreen.topLeft() + QPoint(deviceScreen.width() - 1, deviceScreen.height() - 1);
    // Not picking yet: no magnifier.
    WarpTo(pointer);
    // Long enough for a sample to happen, if one wrongly would.
    QTest::qWait(50);
    // Outside picking, no view has been made at all.
    QCOMPARE(picker.MagnifierView(), nullptr);
    if (automatic) {
        QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
    } else {
        QTest::mousePress(Child<CrosshairBox>(picker, "P"), Qt::LeftButton, {}, QPoint(15, 15));
        // Two moves apart in time: the second alone would be dropped as no move at all.
        WarpTo(pointer + QPoint(1, 0));
        // The two warps are 50 ms apart.
        QTest::qWait(50);
        WarpTo(pointer);
    }
    // The view appears once picking starts sampling.
    QTRY_VERIFY(picker.MagnifierView() != nullptr && picker.MagnifierView()->isVisible());
    MagnifierWindow* view = picker.MagnifierView();
    // The pointer is at the exact device pixel it was warped to.
    QTRY_COMPARE(ScreenPixel::ForSession()->PointerPosition(), std::optional<QPoint>(pointer));
    const std::unique_ptr<ScreenPixel> session = ScreenPixel::ForSession();
    ScreenPixel& screen = *session;
    // The centre cell, kRadius in from each side, is the pixel under the pointer.
    QTRY_COMPARE(view->Area().pixelColor(Magnifier::kRadius, Magnifier::kRadius),
                 ToQColor(*screen.At(pointer)));
    // The sample is that same pixel.
    QCOMPARE(host.state.sampledColor, *screen.At(pointer));

    // Every cell is the device pixel at its offset from the pointer; beyond the screen the
    // cells are empty.
    const QImage area = view->Area();
    // 2 × kRadius + 1 cells each way, with the pointer in the middle.
    QCOMPARE(area.size(), QSize(2 * Magnifier::kRadius + 1, 2 * Magnifier::kRadius + 1));
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            // Cell (x, y) is the device pixel at (x − kRadius, y − kRadius) from the pointer.
            const QPoint at =
                pointer + QPoint(x, y) - QPoint(Magnifier::kRadius, Magnifier::kRadius);
            if (deviceScreen.contains(at)) {
                QCOMPARE(area.pixelColor(x, y), ToQColor(*screen.At(at)));
                if (where == QLatin1String("checks"))
                    QCOMPARE(area.pixelColor(x, y), CheckerColour(at - checksOrigin));
            } else {
                // Cells off the screen are transparent rather than a guessed colour.
                QCOMPARE(area.pixelColor(x, y).alpha(), 0);
            }
        }
    }

    // Beside the pointer, on the screen, clear of the pixels it shows (the view is moved
    // straight at the server, and learns its place from the server's answer).
    const QPoint logicalPointer = QCursor::pos();
    // The view's place comes from the logical pointer and screen, just as magnifierPlacement
    // checks.
    QTRY_COMPARE(view->pos(), Magnifier::Place(logicalPointer, view->size(), logicalScreen));
    QVERIFY(logicalScreen.contains(view->geometry()));
    // The view leaves the pointer uncovered.
    QVERIFY(!view->geometry().contains(logicalPointer));

    // The picture: cells 8 pixels wide, the centre framed black and white.
    const QImage shot = view->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    // Maps logical coordinates in the view to pixels of the grab, which is at the view's device
    // scale.
    const auto pixel = [&](int x, int y) {
        return shot.pixelColor(int(x * ratio), int(y * ratio));
    };
    const int z = Magnifier::kZoom;
    // Each cell is kZoom pixels wide after a one-pixel border, so its middle is at 1 + cell ×
    // kZoom + kZoom / 2. With a zoom of 8, cell (3, 7) gives (29, 61).
    for (const QPoint cell : {QPoint(0, 0), QPoint(3, 7), QPoint(10, 10)}) {
        // Transparent cells are drawn as grey 128.
        const QColor expected =
            area.pixelColor(cell).alpha() == 0 ? QColor(128, 128, 128) : area.pixelColor(cell);
        QCOMPARE(pixel(1 + cell.x() * z + z / 2, 1 + cell.y() * z + z / 2), expected);
    }
    // The first screen pixel of the centre cell.
    const int centre = 1 + Magnifier::kRadius * z;
    QCOMPARE(pixel(centre + z / 2, centre + z / 2), area.pixelColor(5, 5));
    // The pixel just left of the centre cell is black, and its first and last columns are white:
    // the frame's two rings.
    QCOMPARE(pixel(centre - 1, centre + z / 2), QColor(Qt::black));
    QCOMPARE(pixel(centre, centre + z / 2), QColor(Qt::white));
    QCOMPARE(pixel(centre + z - 1, centre + z / 2), QColor(Qt::white));

    // Picking ends: the magnifier goes.
    if (automatic) {
        // AutoOK goes off, so the F2 release ends automatic sampling without closing the picker.
        QTest::mouseClick(Child<QCheckBox>(picker, "AutoOK"), Qt::LeftButton);
        KeyRelease(Child<QLineEdit>(picker, "Hexs"), Qt::Key_F2);
    } else {
        QTest::mouseRelease(Child<CrosshairBox>(picker, "P"), Qt::LeftButton, {}, QPoint(15, 15));
    }
    // In both cases picking has stopped and the view is hidden.
    QVERIFY(!view->isVisible());
}

void PickerWindowTest::magnifierChoiceIsRemembered()
{
    FakeHost host;
    {
        // Scoped, so this picker is gone before the second opening.
        PickerWindow picker(host, Field::ScrollHighlight);
        picker.show();
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        auto* box = Child<QCheckBox>(picker, "Magnifier");
        QCOMPARE(box->text(), QStringLiteral("放大镜"));
        QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
        PointAt(m_red->Centre());
        QTRY_VERIFY(picker.MagnifierView() != nullptr && picker.MagnifierView()->isVisible());
        // Unchecked while picking, the view hides at once.
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        QVERIFY(!picker.MagnifierView()->isVisible());
        PointAt(m_green->Centre());
        QTRY_COMPARE(host.state.sampledColor, Value(kGreen));
        // Sampling goes on while the view stays hidden.
        QVERIFY(!picker.MagnifierView()->isVisible());
    }
    // The choice was stored when it changed.
    QVERIFY(!Magnifier::Wanted());
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto* box = Child<QCheckBox>(picker, "Magnifier");
    QVERIFY(!box->isChecked());
    QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
    PointAt(m_red->Centre());
    QTRY_COMPARE(host.state.sampledColor, Value(kRed));
    // With the magnifier off, no view is made even while sampling.
    QCOMPARE(picker.MagnifierView(), nullptr);
    // Turned on while picking, it shows at once.
    QTest::mouseClick(box, Qt::LeftButton);
    // Turning it on stores the choice as well.
    QVERIFY(Magnifier::Wanted());
    QVERIFY(picker.MagnifierView() != nullptr && picker.MagnifierView()->isVisible());
    // Its place leaves the form's controls where they were.
    QCOMPARE(box->geometry(), QRect(104, 44, 96, 16));
    // No other visible direct child of the picker may overlap the box.
    for (QWidget* other : picker.findChildren<QWidget*>()) {
        if (other != box && other->parentWidget() == &picker && other->isVisible())
            QVERIFY2(!other->geometry().intersects(box->geometry()),
                     qPrintable(other->objectName()));
    }
}

void PickerWindowTest::arrowKeysMoveByDevicePixels_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("move");
    // Six rows for each of automatic and drag mode, named "<mode>, <key>".
    for (const char* mode : {"automatic", "drag"}) {
        const auto row = [mode](const char* name, Qt::Key key, bool shift, QPoint move) {
            QTest::addRow("%s, %s", mode, name)
                << QString::fromLatin1(mode) << int(key) << shift << move;
        };
        row("right", Qt::Key_Right, false, {1, 0});
        row("left", Qt::Key_Left, false, {-1, 0});
        row("down", Qt::Key_Down, false, {0, 1});
        row("up", Qt::Key_Up, false, {0, -1});
        row("shift right", Qt::Key_Right, true, {10, 0});
        row("shift up", Qt::Key_Up, true, {0, -10});
    }
    // Without picking, an arrow key must not move the pointer.
    QTest::newRow("not picking: the pointer stays")
        << QStringLiteral("idle") << int(Qt::Key_Right) << false << QPoint(0, 0);
}

void PickerWindowTest::arrowKeysMoveByDevicePixels()
{
    QFETCH(QString, mode);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QPoint, move);
    Checker checks(40);
    QVERIFY(checks.OnScreen());
    const QPoint checksOrigin = checks.DeviceOrigin();

    FakeHost host;
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto* hexs = Child<QLineEdit>(picker, "Hexs");
    // Device (25,25) on the board, which is check 3.
    const QPoint start = checksOrigin + QPoint(25, 25);
    WarpTo(start);
    const std::unique_ptr<ScreenPixel> session = ScreenPixel::ForSession();
    ScreenPixel& screen = *session;
    QTRY_COMPARE(screen.PointerPosition(), std::optional<QPoint>(start));
    if (mode == QLatin1String("automatic")) {
        QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
        // Automatic mode reads the start pixel first.
        QTRY_COMPARE(host.state.sampledColor, Value(CheckerColour(start - checksOrigin)));
    } else if (mode == QLatin1String("drag")) {
        QTest::mousePress(Child<CrosshairBox>(picker, "P"), Qt::LeftButton, {}, QPoint(15, 15));
        // A drag from P, with the pointer still at the start.
        QVERIFY(picker.Dragging());
    }
    // Keys go to Hexs, as the user's would with the focus there.
    hexs->setFocus();
    // In the idle row this must not change.
    const std::int32_t before = host.state.sampledColor;
    // A press only: the move happens on the press, and the release is sent at the end.
    QTest::keyPress(hexs, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    const QPoint end = start + move;
    // Waits for the server to report the new device pixel. In the idle row the end equals the
    // start, so the wait passes at once, and the 50 ms check below is what proves nothing moved.
    QTRY_COMPARE(screen.PointerPosition(), std::optional<QPoint>(end));
    if (mode == QLatin1String("idle")) {
        QTest::qWait(50);
        QCOMPARE(screen.PointerPosition(), std::optional<QPoint>(start));
        QCOMPARE(host.state.sampledColor, before);
        QVERIFY(hexs->text().isEmpty());
    } else {
        // Read at once, at the pixel the pointer was moved to.
        QCOMPARE(host.state.sampledColor, Value(CheckerColour(end - checksOrigin)));
        // One step right from (25,25) reaches (26,25), check 2, not the start's check 3. A Shift
        // step of ten keeps the start's check, so for those rows the position check above is what
        // shows the distance.
        QCOMPARE(hexs->text(), QString::fromStdString(
                                   ColorValue::ToText(Value(CheckerColour(end - checksOrigin)))));
    }
    // Releasing the arrow neither closes the picker nor applies anything.
    QTest::keyRelease(hexs, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(picker.isVisible());
    QVERIFY(host.applied.isEmpty());
}

void PickerWindowTest::picksFromPortalPicture()
{
    // The portal's route without the portal: the picture is given, and the picture windows,
    // the picker above them and the mapping from the pointer to the picture's device pixel
    // are what is tested. (The real portal is tested under sway.)
    const QRect desktop = ScreenPixel::DesktopGeometry();
    // Both the picture and the pointer mapping use the primary screen's ratio.
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    // The picture is the desktop in device pixels.
    const QSize pictureSize(int(desktop.width() * ratio), int(desktop.height() * ratio));
    auto screen = std::make_unique<PortalScreen>();
    // A synthetic picture replaces one from the portal, along with the desktop's logical geometry
    // that it covers.
    screen->SetPicture(Pattern(pictureSize), desktop);
    FakeHost host;
    // The picker owns the reader from here on.
    PickerWindow picker(host, Field::ButtonBackground, std::move(screen));
    const auto device = [&](QPoint logical) {
        return QPoint(int(logical.x() * ratio), int(logical.y() * ratio));
    };
    const auto text = [](QPoint pixel) {
        return QString::fromStdString(ColorValue::ToText(Value(PatternAt(pixel))));
    };
    // Three quarters across and down, plus one: the point where the release lets go.
    const QPoint letGo(desktop.width() * 3 / 4 + 1, desktop.height() * 3 / 4 + 1);
    // The picker runs on a picture window, not as a modal dialog of its own, so it is found by
    // polling.
    const WhenPickerShows script([&](PickerWindow& shown) {
        QCOMPARE(&shown, &picker);
        // One picture per screen.
        const std::vector<PickerPicture*> pictures = picker.Pictures();
        QCOMPARE(int(pictures.size()), QGuiApplication::screens().size());
        PickerPicture* picture = pictures.front();
        QVERIFY(QTest::qWaitForWindowExposed(picture));
        // The front picture covers the primary screen.
        QCOMPARE(picture->geometry(), QGuiApplication::primaryScreen()->geometry());
        QVERIFY(picture->isFullScreen());
        // The picture is modal over the main window; the picker is shown on it, part of its
        // window, so that a drag from P stays in a window whose place is known.
        QCOMPARE(picture->windowModality(), Qt::ApplicationModal);
        QCOMPARE(picker.parentWidget(), picture);
        QCOMPARE(picker.window(), picture);
        QVERIFY(picker.isVisible());
        // The hint tells the user to drag on the picture.
        QCOMPARE(Child<QLabel>(picker, "透明标签2")->text(),
                 QStringLiteral("请在画面上的颜色处拖动:"));
        // The picture shows the desktop's device pixels one to one.
        const QImage drawn = picture->grab().toImage();
        // At any device point, the grab shows the pattern's colour for that same device point.
        QCOMPARE(drawn.pixelColor(device({300, 200})), PatternAt(device({300, 200})));

        auto* hexs = Child<QLineEdit>(picker, "Hexs");
        // A press on the picture starts a drag and samples at once; no move is needed.
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(301, 157));
        QVERIFY(picker.Dragging());
        QCOMPARE(hexs->text(), text(device({301, 157})));
        QTest::mouseMove(picture, QPoint(500, 260));
        QCOMPARE(hexs->text(), text(device({500, 260})));
        QVERIFY(picture->MagnifierShown());
        // Keys typed on the picture: one picture pixel, ten with Shift.
        QTest::keyPress(picture, Qt::Key_Right);
        // One key step is one picture pixel: one device pixel to the right of the last place.
        QCOMPARE(hexs->text(), text(device({500, 260}) + QPoint(1, 0)));
        QTest::keyPress(picture, Qt::Key_Down, Qt::ShiftModifier);
        // Shift steps ten, starting from the already nudged place, so (1, 10) in all.
        QCOMPARE(hexs->text(), text(device({500, 260}) + QPoint(1, 10)));
        QTest::keyRelease(picture, Qt::Key_Down, Qt::ShiftModifier);
        // Nothing is applied before the release.
        QVERIFY(host.applied.isEmpty());
        // Release confirms (AutoOK): the pixel under the pointer where it was let go.
        QTest::mouseRelease(picture, Qt::LeftButton, {}, letGo);
        // The release ends the picker, and Run then returns.
        QVERIFY(!picker.isVisible());
    });
    // Run blocks until the picture session ends, and returns Accepted here.
    QCOMPARE(picker.Run(), int(QDialog::Accepted));
    QVERIFY(script.Ran());
    // "But1" is Field::ButtonBackground. The colour is the pattern's at the release point, not at
    // the nudged one.
    QCOMPARE(host.applied, (QList<QPair<QString, std::int32_t>>{
                               {QStringLiteral("But1"), Value(PatternAt(device(letGo)))}}));
    QCOMPARE(host.restored, 1);
    // The pictures are gone once Run returns.
    QVERIFY(picker.Pictures().empty());
}

namespace {

// A picker on a given picture of the desktop, run until `script` is done with it.
struct PortalRun {
    FakeHost host;
    // Read once, at construction; both the picture's size and Device use it.
    qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    QRect desktop = ScreenPixel::DesktopGeometry();

    QPoint Device(QPointF logical) const
    {
        // Floors each scaled coordinate: at ratio 2, 100.75 gives 201.5, so device pixel 201.
        return {int(std::floor(logical.x() * ratio)), int(std::floor(logical.y() * ratio))};
    }
    // Builds a fresh picker over a new pattern picture on each call. host outlives the picker, so
    // its applied list can be checked afterwards.
    int Run(const std::function<void(PickerWindow&, PickerPicture&)>& script)
    {
        auto screen = std::make_unique<PortalScreen>();
        screen->SetPicture(
            Pattern(QSize(int(desktop.width() * ratio), int(desktop.height() * ratio))), desktop);
        PickerWindow picker(host, Field::ScrollHighlight, std::move(screen));
        // The script gets the picker and its first picture once that picture is exposed.
        const WhenPickerShows shows([&](PickerWindow& shown) {
            PickerPicture* picture = shown.Pictures().front();
            QVERIFY(QTest::qWaitForWindowExposed(picture));
            script(shown, *picture);
        });
        // Returns the picker's result; the picker is destroyed when this call returns.
        return picker.Run();
    }
};

QString PatternText(QPoint pixel)
{
    // The text Hexs is expected to show for a pattern pixel.
    return QString::fromStdString(ColorValue::ToText(FromQColor(PatternAt(pixel))));
}

} // namespace

void PickerWindowTest::portalCrosshairDragFollowsThePointer()
{
    // Dragging from P over the picture: the compositor sends the whole drag to the window
    // that had the press, and the picture's pixel under the pointer is read at every move
    // and on release.
    PortalRun run;
    // Filled in by the script and used after Run returns, for the expected application.
    QPoint letGo;
    const int result = run.Run([&](PickerWindow& picker, PickerPicture& picture) {
        auto* p = Child<CrosshairBox>(picker, "P");
        auto* hexs = Child<QLineEdit>(picker, "Hexs");
        QTest::mousePress(p, Qt::LeftButton, {}, QPoint(15, 15));
        QVERIFY(picker.Dragging());
        // The P-local point (200, 300), far outside P, expressed in the picture's coordinates
        // through its global position.
        const QPoint first = picture.mapFromGlobal(p->mapToGlobal(QPoint(200, 300)));
        // Sent to P, which holds the drag, even though the point lies over the picture.
        QTest::mouseMove(p, QPoint(200, 300));
        QCOMPARE(hexs->text(), PatternText(run.Device(first)));
        QVERIFY(picture.MagnifierShown());
        QTest::mouseMove(p, QPoint(260, 310));
        const QPoint second = picture.mapFromGlobal(p->mapToGlobal(QPoint(260, 310)));
        QCOMPARE(hexs->text(), PatternText(run.Device(second)));
        // The release point in the picture's coordinates, kept for the check after Run.
        letGo = picture.mapFromGlobal(p->mapToGlobal(QPoint(300, 320)));
        QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(300, 320));
        QVERIFY(!picker.isVisible());
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // "a1" is Field::ScrollHighlight's name.
    QCOMPARE(run.host.applied, (QList<QPair<QString, std::int32_t>>{
                                   {QStringLiteral("a1"), Value(PatternAt(run.Device(letGo)))}}));
}

void PickerWindowTest::portalNudgeHoldsThroughRelease_data()
{
    QTest::addColumn<bool>("moveAfter"); // the real pointer moves after the nudge
    QTest::newRow("release where the pointer was") << false;
    QTest::newRow("the pointer moves on, then release") << true;
}

void PickerWindowTest::portalNudgeHoldsThroughRelease()
{
    QFETCH(bool, moveAfter);
    PortalRun run;
    const QPoint at(400, 300);
    const QPoint later(420, 330);
    const int result = run.Run([&](PickerWindow& picker, PickerPicture& picture) {
        auto* hexs = Child<QLineEdit>(picker, "Hexs");
        // A press somewhere else first, then a move to the point the nudge starts from.
        QTest::mousePress(&picture, Qt::LeftButton, {}, QPoint(350, 280));
        QTest::mouseMove(&picture, at);
        QTest::keyPress(&picture, Qt::Key_Right);
        QTest::keyRelease(&picture, Qt::Key_Right);
        // One device pixel to the right of the place moved to.
        QCOMPARE(hexs->text(), PatternText(run.Device(at) + QPoint(1, 0)));
        // The compositor repeats the pointer's place: the nudge holds.
        QTest::mouseMove(&picture, at);
        // A move to the same point keeps the nudge.
        QCOMPARE(hexs->text(), PatternText(run.Device(at) + QPoint(1, 0)));
        if (moveAfter)
            QTest::mouseMove(&picture, later);
        // Released where the pointer last was.
        QTest::mouseRelease(&picture, Qt::LeftButton, {}, moveAfter ? later : at);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // Without a later move the nudged pixel is picked; with one, the pixel under the new place.
    const QPoint picked = moveAfter ? run.Device(later) : run.Device(at) + QPoint(1, 0);
    QCOMPARE(run.host.applied, (QList<QPair<QString, std::int32_t>>{
                                   {QStringLiteral("a1"), Value(PatternAt(picked))}}));
}

void PickerWindowTest::portalPicksTheDevicePixelOfAFraction()
{
    // Qt Widgets hands a widget whole logical pixels (its global place too); the window's
    // event keeps the fraction. On a screen scaled by 2, logical 100.75 is device pixel 201.
    PortalRun run;
    // Fractions of a logical pixel, which only the window's event carries.
    const QPointF global(100.75, 250.75);
    run.Run([&](PickerWindow& picker, PickerPicture& picture) {
        auto* hexs = Child<QLineEdit>(picker, "Hexs");
        // The same point relative to the picture, which covers the screen from its top-left.
        const QPointF local = global - QPointF(picture.geometry().topLeft());
        // The widget-relative positions are rounded to whole pixels; only the global position
        // keeps the fraction.
        const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
            QMouseEvent event(type, local.toPoint(), local.toPoint(), global, Qt::LeftButton,
                              buttons, Qt::NoModifier);
            // To the window, as the platform hands it over: Qt Widgets rounds on from there.
            QApplication::sendEvent(picture.windowHandle(), &event);
        };
        // The press alone samples, at the device pixel of the fractional global position.
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        QCOMPARE(hexs->text(), PatternText(run.Device(global)));
        // P's background shows the same sampled pattern colour.
        QCOMPARE(Child<CrosshairBox>(picker, "P")->Background(),
                 std::optional<QColor>(PatternAt(run.Device(global))));
        // Ends the run without confirming; only the sample is checked.
        picker.Cancel();
    });
    // The worked example holds only on a screen scaled by 2: (100.75, 250.75) times 2 floors to
    // (201, 501).
    if (run.ratio == 2)
        QCOMPARE(run.Device(global), QPoint(201, 501));
}

void PickerWindowTest::portalEscapeRemovesThePicture()
{
    PortalRun run;
    // Becomes null when the picture is deleted, which the last check waits for.
    QPointer<PickerPicture> shown;
    const int result = run.Run([&](PickerWindow& picker, PickerPicture& picture) {
        shown = &picture;
        // Escape during a drag.
        QTest::mousePress(&picture, Qt::LeftButton, {}, QPoint(200, 200));
        QTest::keyClick(&picture, Qt::Key_Escape);
        // The picker and its picture both hide at once, and the picker drops its pictures.
        QVERIFY(!picker.isVisible());
        QVERIFY(!picture.isVisible());
        QVERIFY(picker.Pictures().empty());
    });
    // Escape is a rejection: nothing is applied, and the main window is restored once.
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(run.host.applied.isEmpty());
    QCOMPARE(run.host.restored, 1);
    // The picture is deleted some time after Run returns, hence the wait.
    QTRY_VERIFY(shown.isNull());
}

void PickerWindowTest::picksALineOnEveryScreen()
{
    // Screens of different sizes, each an X screen with a root window of its own
    // (test_picker_window_screens), or side by side on one X screen, each at a scale of its
    // own (test_picker_window_monitors_*): on each, the pointer on a line one device pixel wide
    // picks the line, one device pixel beside it the screen's colour, and the magnifier shows
    // on the screen the pointer is on.
#ifndef LUMETRIX_HAVE_XCB
    QSKIP("needs the X server");
#else
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Fewer than two screens skip.
    if (screens.size() < 2)
        QSKIP("needs two screens (with-display -s ... -s ..., or -m ... -m ...)");
    // One background per screen, both different from the line's blue.
    const QColor backgrounds[] = {QColor(250, 200, 0), QColor(120, 0, 160)};
    std::vector<std::unique_ptr<LineScreen>> windows;
    std::vector<QPoint> lines; // device pixels of the root window the screen is on
    for (int i = 0; i < 2; ++i) {
        const QRect device = ScreenPixel::DeviceGeometry(*screens[i]);
        // A third of the way across plus the screen's index, so the two lines sit at different
        // device columns: 640 and 641 on two screens 1920 device pixels wide.
        const int lineDevice = device.width() / 3 + i;
        windows.push_back(std::make_unique<LineScreen>(screens[i], backgrounds[i], lineDevice));
        QVERIFY(QTest::qWaitForWindowExposed(windows.back().get()));
        // The point to warp to: the line's column, seven eighths of the way down the screen, in
        // device pixels of the root.
        lines.push_back(device.topLeft() + QPoint(lineDevice, device.height() * 7 / 8));
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::vector<xcb_window_t> roots;
    // Every root window the server has, in screen order.
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it))
        roots.push_back(it.data->root);
    // One root for every screen, or one for all of them.
    QVERIFY(roots.size() == std::size_t(screens.size()) || roots.size() == 1);
    // Warps on the screen's own root when each screen has one, and on the single root otherwise.
    const auto warp = [&](std::size_t screen, QPoint device) {
        xcb_warp_pointer(connection, XCB_NONE, roots[roots.size() == 1 ? 0 : screen], 0, 0, 0, 0,
                         std::int16_t(device.x()), std::int16_t(device.y()));
        xcb_flush(connection);
    };

    FakeHost host;
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // Automatic mode, so the pointer is sampled wherever it is warped.
    QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
    auto* hexs = Child<QLineEdit>(picker, "Hexs");
    // The expected text: upper-case #RRGGBB.
    const auto text = [](const QColor& color) {
        return color.name(QColor::HexRgb).toUpper();
    };
    // For each screen: on the line, one pixel right of it, one pixel left of it, and back on it.
    // Only the line's own column gives blue.
    for (std::size_t i = 0; i < 2; ++i) {
        warp(i, lines[i]);
        QTRY_COMPARE(hexs->text(), text(LineScreen::kLineColour));
        warp(i, lines[i] + QPoint(1, 0));
        QTRY_COMPARE(hexs->text(), text(backgrounds[i]));
        warp(i, lines[i] - QPoint(1, 0));
        QTRY_COMPARE(hexs->text(), text(backgrounds[i]));
        warp(i, lines[i]);
        QTRY_COMPARE(hexs->text(), text(LineScreen::kLineColour));
        QVERIFY(picker.MagnifierView() != nullptr);
        // The view moves to the screen the pointer is on, and fits inside it.
        QTRY_COMPARE(picker.MagnifierView()->screen(), screens[int(i)]);
        QVERIFY(screens[int(i)]->geometry().contains(picker.MagnifierView()->geometry()));
    }
    picker.Cancel();
#endif
}

void PickerWindowTest::zoomByWheelAndKeys_data()
{
    QTest::addColumn<QString>("how"); // "wheel on P", "wheel on the window" or a key
    QTest::addColumn<int>("steps");   // wheel steps, or key presses
    QTest::addColumn<int>("zoom");
    // Each step doubles or halves the zoom from 8, within 4 to 32. One step up gives 16, three up
    // stop at 32, and two down stop at 4.
    QTest::newRow("wheel up on P") << "wheel on P" << 1 << 16;
    QTest::newRow("wheel down on P") << "wheel on P" << -1 << 4;
    QTest::newRow("wheel up three steps: at most 32") << "wheel on P" << 3 << 32;
    QTest::newRow("wheel down two steps: at least 4") << "wheel on P" << -2 << 4;
    QTest::newRow("wheel up on the window") << "wheel on the window" << 2 << 32;
    QTest::newRow("+") << "+" << 1 << 16;
    // "=" zooms in like "+": twice from 8 gives 32.
    QTest::newRow("= (+ without Shift)") << "=" << 2 << 32;
    QTest::newRow("-") << "-" << 1 << 4;
    // Each character is pressed in turn: "-" then "+" goes 8, 4, 8.
    QTest::newRow("- then +") << "-+" << 1 << 8;
}

void PickerWindowTest::zoomByWheelAndKeys()
{
    // While picking with the magnifier: the wheel and +/- set the zoom, the view shows the
    // pixels at it (fewer at a larger zoom), and the next opening starts with it.
    QFETCH(QString, how);
    QFETCH(int, steps);
    QFETCH(int, zoom);
    FakeHost host;
    {
        PickerWindow picker(host, Field::ScrollHighlight);
        picker.show();
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
        PointAt(m_red->Centre());
        QTRY_VERIFY(picker.MagnifierView() != nullptr && picker.MagnifierView()->isVisible());
        // The zoom that init remembered.
        QCOMPARE(picker.MagnifierView()->Zoom(), 8);
        auto* p = Child<CrosshairBox>(picker, "P");
        auto* hexs = Child<QLineEdit>(picker, "Hexs");
        const auto wheel = [](QWidget* target, int delta) {
            // The event lands at the target's centre.
            const QPointF at(target->width() / 2.0, target->height() / 2.0);
            // A vertical angle delta only, as a mouse wheel gives.
            QWheelEvent event(at, target->mapToGlobal(at), {}, {0, delta}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &event);
        };
        if (how.startsWith(QLatin1String("wheel"))) {
            QWidget* target = how == QLatin1String("wheel on P") ? static_cast<QWidget*>(p)
                                                                 : static_cast<QWidget*>(&picker);
            // One event of DefaultDeltasPerStep (120) per step, its sign set by the direction.
            for (int i = 0; i < std::abs(steps); ++i)
                wheel(target, steps > 0 ? QWheelEvent::DefaultDeltasPerStep
                                        : -QWheelEvent::DefaultDeltasPerStep);
        } else {
            // Each character of how is typed steps times, in order.
            for (const QChar key : how) {
                for (int i = 0; i < steps; ++i)
                    QTest::keyClick(hexs, key.toLatin1());
            }
        }
        QCOMPARE(picker.Zoom(), zoom);
        // The field's value box shows the colour, never the key typed.
        QCOMPARE(hexs->text(), QStringLiteral("#FF0000"));
        MagnifierWindow* view = picker.MagnifierView();
        QTRY_COMPARE(view->Zoom(), zoom);
        // The view's size follows the zoom.
        QCOMPARE(view->size(), Magnifier::Size(zoom));
        // Radius(zoom) cells on each side of the centre.
        QCOMPARE(view->Area().size(),
                 QSize(2 * Magnifier::Radius(zoom) + 1, 2 * Magnifier::Radius(zoom) + 1));
        picker.Cancel();
    }
    // The final zoom is remembered after the cancel.
    QCOMPARE(PickerChoices::Zoom(), zoom);
    PickerWindow again(host, Field::ScrollHighlight);
    // A new picker starts at the remembered zoom.
    QCOMPARE(again.Zoom(), zoom);
}

void PickerWindowTest::averagedSquareFramedAndAveraged_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("byKey"); // else chosen in the 取色范围 box
    QTest::addColumn<int>("zoom");
    // All sides are odd, so the square spans side/2 pixels on each side of the pointer.
    QTest::newRow("1 x 1 by key, 8 times") << 1 << true << 8;
    QTest::newRow("3 x 3 by key, 8 times") << 3 << true << 8;
    QTest::newRow("5 x 5 in the box, 16 times") << 5 << false << 16;
    QTest::newRow("9 x 9 by key, 32 times") << 9 << true << 32;
    QTest::newRow("9 x 9 in the box, 4 times") << 9 << false << 4;
}

void PickerWindowTest::averagedSquareFramedAndAveraged()
{
    // On the X server's pixels of a checkerboard: the colour is the linear-light average of
    // the square around the pointer, and the magnifier frames that square.
    QFETCH(int, side);
    QFETCH(bool, byKey);
    QFETCH(int, zoom);
    // Remembered before the picker is built, so it opens at the row's zoom.
    PickerChoices::RememberZoom(zoom);
    Checker checks(60);
    QVERIFY(checks.OnScreen());
    const QPoint checksOrigin = checks.DeviceOrigin();
    FakeHost host;
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    // The averages below are checked against the X server's pixels.
    QCOMPARE(int(picker.Screen().CurrentRoute()), int(ScreenPixel::Route::X11));
    if (byKey) {
        // '0' + side types the side's digit, for example '9'.
        QTest::keyClick(Child<QLineEdit>(picker, "Hexs"), char('0' + side));
    } else {
        auto* box = Child<QComboBox>(picker, "Average");
        box->setCurrentIndex(box->findData(side));
        // setCurrentIndex alone does not emit activated, which only a user's choice does, so the
        // signal is emitted by hand.
        emit box->activated(box->currentIndex());
    }
    QCOMPARE(picker.Side(), side);
    QCOMPARE(Child<QComboBox>(picker, "Average")->currentData().toInt(), side);
    QCOMPARE(PickerChoices::Side(), side);
    QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
    // Device (20,25) on the board, which is check 2.
    const QPoint pointer = checksOrigin + QPoint(20, 25);
    WarpTo(pointer);
    QTRY_VERIFY(picker.MagnifierView() != nullptr && picker.MagnifierView()->isVisible());
    MagnifierWindow* view = picker.MagnifierView();
    // The centre cell shows the pointer's own pixel once the view has caught up.
    QTRY_COMPARE(view->Area().pixelColor(view->Area().width() / 2, view->Area().height() / 2),
                 CheckerColour(pointer - checksOrigin));

    // Worked out here from the checkerboard's colours, as sRGB to linear and back.
    const auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // Linear light back to sRGB, scaled to 0..255 but not rounded.
    const auto encoded = [](double l) {
        return l <= 0.0031308 ? l * 12.92 * 255 : (1.055 * std::pow(l, 1 / 2.4) - 0.055) * 255;
    };
    double sum[3] = {0, 0, 0};
    // Offsets run from −side/2 to side/2: side 3 covers −1 to 1, nine pixels, and side 1 covers
    // only the pointer.
    for (int dy = -side / 2; dy <= side / 2; ++dy) {
        for (int dx = -side / 2; dx <= side / 2; ++dx) {
            const QColor c = CheckerColour(pointer - checksOrigin + QPoint(dx, dy));
            sum[0] += linear(c.red());
            sum[1] += linear(c.green());
            sum[2] += linear(c.blue());
        }
    }
    const QColor sampled = ToQColor(host.state.sampledColor);
    const double n = side * side;
    // Each channel must be within 1 of the encoded mean, allowing for rounding.
    QVERIFY2(std::abs(sampled.red() - encoded(sum[0] / n)) <= 1.0 &&
                 std::abs(sampled.green() - encoded(sum[1] / n)) <= 1.0 &&
                 std::abs(sampled.blue() - encoded(sum[2] / n)) <= 1.0,
             qPrintable(sampled.name()));
    // Hexs shows the sampled colour as upper-case #RRGGBB.
    QCOMPARE(Child<QLineEdit>(picker, "Hexs")->text(), sampled.name(QColor::HexRgb).toUpper());

    // The frame: black just outside the square's cells, white on their outer ring of screen
    // pixels, the cells' own colours inside.
    QTRY_COMPARE(view->Side(), side);
    QCOMPARE(view->Zoom(), zoom);
    const QImage shot = view->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const auto pixel = [&](int x, int y) {
        return shot.pixelColor(int(x * ratio), int(y * ratio));
    };
    const int radius = Magnifier::Radius(zoom, side);
    const int first = 1 + (radius - side / 2) * zoom; // the square's first screen pixel
    // With side 3 and zoom 8 the square covers 24 screen pixels, so last is first + 23.
    const int last = first + side * zoom - 1;
    // The middle screen pixel of the centre cell, on both axes.
    const int middle = 1 + radius * zoom + zoom / 2;
    for (const int edge : {first, last}) {
        // On the row and column through the centre, the square's outermost screen pixels are
        // white.
        QCOMPARE(pixel(edge, middle), QColor(Qt::white));
        QCOMPARE(pixel(middle, edge), QColor(Qt::white));
    }
    // Just outside them, the pixels are black.
    QCOMPARE(pixel(first - 1, middle), QColor(Qt::black));
    QCOMPARE(pixel(middle, first - 1), QColor(Qt::black));
    // A black line between the pixels and the colour text, which a white row would meet.
    QCOMPARE(pixel(middle, 1 + (2 * radius + 1) * zoom), QColor(Qt::black));
    // The cell just outside the square shows its own pixel beyond the frame.
    const QPoint outside(radius - side / 2 - 1, radius);
    // One pixel left of the middle of the cell just left of the square. The area is indexed from
    // its centre, offset by area.width()/2 − radius.
    QCOMPARE(pixel(1 + outside.x() * zoom + zoom / 2 - 1, middle),
             view->Area().pixelColor(outside + QPoint(view->Area().width() / 2 - radius,
                                                      view->Area().height() / 2 - radius)));
    picker.Cancel();
}

void PickerWindowTest::copiesColourTexts_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("copied");
    QTest::newRow("C: #RRGGBB") << int(Qt::Key_C) << "#FF0000";
    QTest::newRow("R: rgb()") << int(Qt::Key_R) << "rgb(255, 0, 0)";
    QTest::newRow("H: hsl()") << int(Qt::Key_H) << "hsl(0, 100%, 50%)";
    // The oklch text comes from ColorTexts itself rather than being written out.
    QTest::newRow("O: oklch()") << int(Qt::Key_O) << ColorTexts::Oklch(Value(kRed));
}

void PickerWindowTest::copiesColourTexts()
{
    // The keys copy the sampled colour as text; the value box and the field keep #RRGGBB.
    QFETCH(int, key);
    QFETCH(QString, copied);
    FakeHost host;
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto* hexs = Child<QLineEdit>(picker, "Hexs");
    auto* hint = Child<QLabel>(picker, "透明标签2");
    // A known clipboard text, so copying nothing can be told apart from copying.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Nothing sampled yet: nothing copied, and the picker says so.
    QTest::keyClick(hexs, Qt::Key(key));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    // The hint says that nothing has been sampled yet.
    QCOMPARE(hint->text(), QStringLiteral("尚未取色"));
    // The pointer is on red before automatic mode starts, so the first tick reads red.
    PointAt(m_red->Centre());
    QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
    QTRY_COMPARE(hexs->text(), QStringLiteral("#FF0000"));
    QTest::keyClick(hexs, Qt::Key(key));
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // After a copy, the hint starts with the copied-message prefix.
    QVERIFY(hint->text().startsWith(QStringLiteral("已复制 ")));
    // Copying leaves Hexs as #RRGGBB.
    QCOMPARE(hexs->text(), QStringLiteral("#FF0000"));
    // Confirming hands the field the colour, which the field shows as #RRGGBB.
    QTest::keyClick(hexs, Qt::Key_Return);
    // With AutoOK on, Return confirms; this waits for the close.
    QTRY_VERIFY(!picker.isVisible());
    QCOMPARE(host.applied,
             (QList<QPair<QString, std::int32_t>>{{QStringLiteral("a1"), Value(kRed)}}));
    picker.Cancel();
}

void PickerWindowTest::copyMenu()
{
    // The value box's own menu offers the four texts, each with its key; before a sample
    // they are there but cannot be chosen.
    FakeHost host;
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    auto* hexs = Child<QLineEdit>(picker, "Hexs");
    QStringList captions;
    QList<bool> enabled;
    QString chosen;
    // Queues the menu check 100 ms ahead, then asks for the menu. The check reads every action and
    // clicks the one captioned choose if it is enabled; otherwise it closes the menu.
    const auto openMenu = [&](const QString& choose) {
        captions.clear();
        enabled.clear();
        QTimer::singleShot(100, [&, choose] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            QCOMPARE(menu->objectName(), QStringLiteral("CopyMenu"));
            QAction* pick = nullptr;
            for (QAction* action : menu->actions()) {
                // Caption plus shortcut, for example "复制 #RRGGBB C".
                captions << action->text() + QLatin1Char(' ') + action->shortcut().toString();
                enabled << action->isEnabled();
                if (action->text() == choose)
                    pick = action;
            }
            if (pick != nullptr && pick->isEnabled())
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pick).center());
            else
                menu->close();
        });
        // Raised directly, as a right click on Hexs would raise it.
        emit hexs->customContextMenuRequested(hexs->rect().center());
    };
    // An empty choice only reads the menu and closes it.
    openMenu(QString());
    QCOMPARE(captions,
             (QStringList{QStringLiteral("复制 #RRGGBB C"), QStringLiteral("复制为 rgb() R"),
                          QStringLiteral("复制为 hsl() H"), QStringLiteral("复制为 oklch() O")}));
    // Before any sample, all four actions are present but disabled.
    QCOMPARE(enabled, (QList<bool>{false, false, false, false}));

    PointAt(m_green->Centre());
    QTest::mouseClick(Child<QRadioButton>(picker, "AutoGet"), Qt::LeftButton);
    QTRY_COMPARE(hexs->text(), QStringLiteral("#00C800"));
    // Reset, so the copy below is what changes it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    openMenu(QStringLiteral("复制为 hsl()"));
    QCOMPARE(enabled, (QList<bool>{true, true, true, true}));
    // (0,200,0) as HSL: hue 120; saturation 100%, since the smallest channel is 0; lightness (0 +
    // 200/255) / 2 ≈ 39.2%.
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hsl(120, 100%, 39.2%)"));
    QCOMPARE(hexs->text(), QStringLiteral("#00C800"));
    picker.Cancel();
}

void PickerWindowTest::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    const auto row = [](const char* name, const char* spoken) {
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(spoken);
    };
    row("Hexs", "颜色值");
    row("Average", "取色范围");
    row("Magnifier", "放大镜");
    row("AutoOK", "自动确定");
    row("Drag", "拖动模式");
    row("AutoGet", "自动获取颜色值(按F2确定)");
    row("Ok", "确定");
    row("Cancle", "取消");
}

void PickerWindowTest::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    FakeHost host;
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    auto* control = picker.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // The control's accessibility interface, as assistive tools see it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), spoken);
    // A combo box is named by what it is for, tied to its label; its item is its value.
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        // Exactly one label is tied to the box, and it speaks the same name.
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), spoken);
        // The box's value is the text of its current item.
        QCOMPARE(accessible->text(QAccessible::Value), box->currentText());
        QCOMPARE(accessible->role(), QAccessible::ComboBox);
        // The name stays when the item changes.
        QTest::keyClick(Child<QLineEdit>(picker, "Hexs"), Qt::Key_9);
        // Pressing 9 in Hexs sets the box to 9.
        QCOMPARE(box->currentData().toInt(), 9);
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
        QCOMPARE(accessible->text(QAccessible::Value), box->currentText());
    }
}

void PickerWindowTest::keyboardOrder()
{
    // Tab goes through the controls as they are read, top to bottom and left to right, the
    // new ones where they stand: 放大镜 after 自动确定, 取色范围 after the mode's buttons.
    FakeHost host;
    PickerWindow picker(host, Field::ScrollHighlight);
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    // Hexs starts with the focus, so tabbing starts from it.
    QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(picker, "Hexs"));
    // Presses Tab count times, collecting the object name of each control that receives the focus.
    const auto tabs = [](int count) {
        QStringList order;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        return order;
    };
    // 确定 is off while 自动确定 is on (a release confirms), and takes no focus then.
    QCOMPARE(tabs(6), (QStringList{QStringLiteral("AutoOK"), QStringLiteral("Magnifier"),
                                   QStringLiteral("Drag"), QStringLiteral("Average"),
                                   QStringLiteral("Cancle"), QStringLiteral("Hexs")}));
    // AutoOK off enables Ok, which then takes a stop of its own.
    QTest::mouseClick(Child<QCheckBox>(picker, "AutoOK"), Qt::LeftButton);
    // Back to Hexs, so the second round starts from the same place.
    Child<QLineEdit>(picker, "Hexs")->setFocus();
    // The mode's two buttons are one stop; the arrows move between them.
    QCOMPARE(tabs(7),
             (QStringList{QStringLiteral("AutoOK"), QStringLiteral("Magnifier"),
                          QStringLiteral("Drag"), QStringLiteral("Average"),
                          QStringLiteral("Cancle"), QStringLiteral("Ok"), QStringLiteral("Hexs")}));
    // Three Backtabs from Hexs step back through Ok and Cancle to Average.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Average"));
}

// A full application, because the widgets tested here need one.
QTEST_MAIN(PickerWindowTest)
#include "PickerWindowTest.moc"
