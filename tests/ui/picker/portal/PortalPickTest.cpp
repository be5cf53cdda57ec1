// Picking through the desktop's real screenshot portal, in a headless sway session set up
// by sway-session.sh: the screen shows two known colours, the portal's picture of it is
// picked from with a pointer of the compositor's own seat (our virtual pointer client).
#include "ui/picker/CrosshairBox.h"
#include "ui/picker/PickerHost.h"
#include "ui/picker/PickerPicture.h"
#include "ui/picker/PickerState.h"
#include "ui/picker/PickerWindow.h"
#include "ui/picker/ScreenPixel.h"
#include "ui/picker/ScreenPortal.h"
#include "ui/toolkit/Colors.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace lumetrix;

namespace {

const QColor kLeft(200, 30, 40);
const QColor kRight(20, 160, 90);
const QColor kLine(0, 0, 255);

class FakeHost final : public PickerHost {
public:
    int restored = 0;
    QList<QPair<QString, std::int32_t>> applied;
    PickerState state;
    void MinimizeMainWindow() override {}
    void RestoreMainWindow() override { ++restored; }
    // Recorded by the field's form name.
    void ApplyPickedColor(Field field, std::int32_t color) override
    {
        const std::string_view name = Info(field).name;
        applied.append({QString::fromUtf8(name.data(), qsizetype(name.size())), color});
    }
    PickerState& Picking() override { return state; }
};

// Fills its screen: the left half one colour, the right half another, and a vertical line
// one device pixel wide at the middle of the right half.
class Halves final : public QWidget {
public:
    Halves() { setWindowTitle(QStringLiteral("halves")); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        QImage image(QSize(width(), height()) * ratio, QImage::Format_RGB32);
        image.fill(kLeft);
        QPainter painter(&image);
        painter.fillRect(
            QRect(image.width() / 2, 0, image.width() - image.width() / 2, image.height()), kRight);
        painter.fillRect(QRect(image.width() * 3 / 4, 0, 1, image.height()), kLine);
        painter.end();
        image.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(0, 0, image);
    }
};

// Fills one screen: a colour of its own and, at a known logical place, a vertical line one
// device pixel wide (the device pixel a pointer at that whole logical place is on).
class Lines final : public QWidget {
public:
    Lines(QColor background, int lineLogical) : m_background(background), m_lineLogical(lineLogical)
    {
        setWindowTitle(QStringLiteral("lines"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        QImage image(QSize(width(), height()) * ratio, QImage::Format_RGB32);
        image.fill(m_background);
        QPainter painter(&image);
        painter.fillRect(
            QRect(static_cast<int>(std::floor(m_lineLogical * ratio)), 0, 1, image.height()),
            kLine);
        painter.end();
        image.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(0, 0, image);
    }

private:
    QColor m_background;
    int m_lineLogical;
};

// The compositor's pointer, moved and clicked by our virtual pointer client, which lives as
// long as the test so that the seat keeps its pointer. Positions are logical pixels.
class SeatPointer final {
public:
    bool Start()
    {
        // Absolute motion spans the whole layout of the outputs.
        const QSize size = ScreenPixel::DesktopGeometry().size();
        m_client.start(qEnvironmentVariable("LUMETRIX_VIRTUAL_POINTER"),
                       {QString::number(size.width()), QString::number(size.height())});
        return m_client.waitForStarted(5000);
    }
    ~SeatPointer()
    {
        m_client.closeWriteChannel();
        if (!m_client.waitForFinished(3000)) {
            m_client.kill();
            m_client.waitForFinished(3000);
        }
    }
    SeatPointer() = default;
    SeatPointer(const SeatPointer&) = delete;
    SeatPointer& operator=(const SeatPointer&) = delete;

    bool Do(const QString& commands)
    {
        m_client.write(commands.toUtf8() + '\n');
        // The answer comes once the compositor has the events; Qt then has them to read.
        if (!m_client.waitForReadyRead(10000))
            return false;
        const QByteArray answer = m_client.readLine().trimmed();
        if (answer != "ok")
            qWarning() << "virtual pointer:" << answer << m_client.readAllStandardError();
        return answer == "ok";
    }
    bool Move(QPoint to, const QString& then = {})
    {
        return Do(QStringLiteral("move %1 %2 %3").arg(to.x()).arg(to.y()).arg(then));
    }

private:
    QProcess m_client;
};

// One sway command; its answer is shown when it fails, if `say`.
bool Sway(const QString& command, bool say = true)
{
    QProcess sway;
    sway.start(QStringLiteral("swaymsg"), {command});
    if (!sway.waitForFinished(10000) || sway.exitCode() != 0) {
        if (say)
            qWarning() << "swaymsg" << command << sway.readAllStandardOutput()
                       << sway.readAllStandardError();
        return false;
    }
    return true;
}

PickerWindow* OpenPicker()
{
    // The picker is shown on the picture, as part of its window.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* picker = qobject_cast<PickerWindow*>(widget); picker && picker->isVisible())
            return picker;
    }
    return nullptr;
}

// Runs `script` once the picker of the next opening is shown. It looks every 50 ms rather
// than waiting, since the picker first waits for the portal in an event loop of its own.
class WhilePickerOpen final {
public:
    explicit WhilePickerOpen(std::function<void(PickerWindow&)> script)
        : m_script(std::move(script))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            PickerWindow* picker = OpenPicker();
            if (picker == nullptr)
                return;
            m_poll.stop();
            m_script(*picker);
            if (picker->isVisible())
                picker->reject();
        });
        m_poll.start(50);
    }

private:
    std::function<void(PickerWindow&)> m_script;
    QTimer m_poll;
};

// A picture of the whole session for people to look at, when asked for.
void Shoot(const QString& name)
{
    const QString dir = qEnvironmentVariable("LUMETRIX_SHOT_DIR");
    if (dir.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("grim")).isEmpty())
        return;
    QProcess::execute(QStringLiteral("grim"),
                      {qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + name});
}

} // namespace

class PortalPickTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void portalIsTheRoute();
    void screenshotFileIsDeleted();
    void picksThroughThePicture();
    void picksALineOnEveryOutput();

private:
    Halves m_halves;
    SeatPointer m_pointer;
};

void PortalPickTest::initTestCase()
{

    QVERIFY(!qEnvironmentVariable("LUMETRIX_VIRTUAL_POINTER").isEmpty());
    QVERIFY(m_pointer.Start());
    QVERIFY(m_pointer.Move({1, 1}));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    // The only tiled window: it fills the output (the session draws no borders).
    m_halves.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_halves));
    QTest::qWait(500); // the compositor's next frame shows it
}

void PortalPickTest::portalIsTheRoute()
{
    QCOMPARE(int(ScreenPixel::ForSession()->CurrentRoute()), int(ScreenPixel::Route::Portal));
}

void PortalPickTest::screenshotFileIsDeleted()
{
    // The user asked for a colour, not a screenshot: the file the portal named is gone.
    ScreenPortal portal;
    const ScreenPortal::Shot shot = portal.TakeScreenshot(PickerWindow::kScreenshotTimeout);
    QCOMPARE(int(shot.outcome), int(ScreenPortal::Outcome::Done));
    QVERIFY(!shot.picture.isNull());
    QVERIFY(!shot.file.isEmpty());
    QVERIFY(shot.removed);
    QVERIFY2(!QFile::exists(shot.file), qPrintable(shot.file));
}

void PortalPickTest::picksThroughThePicture()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    // Low on the screen, clear of the picker, which sway centres (and which covers much of a
    // screen scaled by 2).
    const int low = screen.height() * 7 / 8;
    const QPoint left(screen.width() / 4, low);
    const QPoint right(screen.width() * 5 / 8, low);
    // A few device pixels left of the border between the halves: the arrow keys then walk
    // onto it, and on to the one-pixel line, by a known number of device pixels.
    const int borderDevice = static_cast<int>(screen.width() * ratio) / 2;
    const int lineDevice = static_cast<int>(screen.width() * ratio) * 3 / 4;
    const QPoint nearBorder(static_cast<int>((borderDevice - 3) / ratio), low);
    const int startDevice = static_cast<int>(nearBorder.x() * ratio);
    FakeHost host;
    bool ran = false;
    const WhilePickerOpen whileOpen([&](PickerWindow& picker) {
        ran = true;
        const std::vector<PickerPicture*> pictures = picker.Pictures();
        QCOMPARE(pictures.size(), std::size_t(1));
        QVERIFY(QTest::qWaitForWindowExposed(pictures.front()));
        QTest::qWait(300);
        auto* hexs = picker.findChild<QLineEdit*>(QStringLiteral("Hexs"));
        // Press on the picture and drag: the colour follows the pointer.
        QVERIFY(m_pointer.Move(left, QStringLiteral("press")));
        QTRY_COMPARE_WITH_TIMEOUT(hexs->text(), QStringLiteral("#C81E28"), 5000);
        QVERIFY(picker.Dragging());
        QVERIFY(pictures.front()->MagnifierShown());
        QVERIFY(m_pointer.Move(right));
        QTRY_COMPARE_WITH_TIMEOUT(hexs->text(), QStringLiteral("#14A05A"), 5000);
        // The arrow keys walk device pixel by device pixel: onto the border, then to the
        // one-pixel line, ten at a time with Shift.
        QVERIFY(m_pointer.Move(nearBorder));
        QTRY_COMPARE_WITH_TIMEOUT(hexs->text(), QStringLiteral("#C81E28"), 5000);
        const auto key = [&](Qt::Key which, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyPress(pictures.front(), which, modifiers);
            QTest::keyRelease(pictures.front(), which, modifiers);
        };
        for (int x = startDevice; x < borderDevice - 1; ++x)
            key(Qt::Key_Right);
        QCOMPARE(hexs->text(), QStringLiteral("#C81E28"));
        key(Qt::Key_Right);
        QCOMPARE(hexs->text(), QStringLiteral("#14A05A"));
        key(Qt::Key_Left);
        QCOMPARE(hexs->text(), QStringLiteral("#C81E28"));
        key(Qt::Key_Right);
        const int toLine = lineDevice - borderDevice;
        for (int i = 0; i < toLine / 10; ++i)
            key(Qt::Key_Right, Qt::ShiftModifier);
        for (int i = 0; i < toLine % 10 - 1; ++i)
            key(Qt::Key_Right);
        QCOMPARE(hexs->text(), QStringLiteral("#14A05A"));
        key(Qt::Key_Right);
        QCOMPARE(hexs->text(), QStringLiteral("#0000FF"));
        key(Qt::Key_Right);
        QCOMPARE(hexs->text(), QStringLiteral("#14A05A"));
        key(Qt::Key_Left);
        QCOMPARE(hexs->text(), QStringLiteral("#0000FF"));
        QTest::qWait(200);
        Shoot(QStringLiteral("picker-sway.png"));
        // Releasing confirms (AutoOK is on) with the pixel under the pointer at that moment,
        // which is where the compositor's pointer is: back in the right half.
        QVERIFY(m_pointer.Move(right, QStringLiteral("release")));
        QTRY_VERIFY_WITH_TIMEOUT(!picker.isVisible(), 5000);
    });
    PickerWindow::Open(host, Field::ScrollHighlight);
    QVERIFY(ran);
    QCOMPARE(host.applied,
             (QList<QPair<QString, std::int32_t>>{{QStringLiteral("a1"), FromQColor(kRight)}}));
    QCOMPARE(host.restored, 1);
}

void PortalPickTest::picksALineOnEveryOutput()
{
    // Each output full of a colour of its own, with a line one device pixel wide; on every
    // output, whatever its scale, the pointer on the line picks the line and one logical pixel
    // beside it picks the background.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QColor backgrounds[] = {QColor(250, 200, 0), QColor(120, 0, 160), QColor(0, 90, 70)};
    std::vector<std::unique_ptr<Lines>> windows;
    std::vector<QPoint> lines; // global logical places on the lines
    for (int i = 0; i < screens.size() && i < 3; ++i) {
        const QRect geometry = screens[i]->geometry();
        // Qt 6.4 draws at the next whole scale and the compositor scales that down to a
        // fractional one, so some columns of the window do not reach the screen at all. A
        // line shows as one device pixel where its logical place is a whole device pixel:
        // a multiple of 4 is one at 1, 1.25, 1.5 and 2.
        const int lineLogical = (geometry.width() / 3 / 4 + i) * 4;
        auto window = std::make_unique<Lines>(backgrounds[i], lineLogical);
        window->setWindowTitle(QStringLiteral("lines %1").arg(i));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Sway puts a new window on the output that has the focus, and a full-screen one
        // where Qt 6.4 does not say: it is moved there by its title.
        const QString criteria = QStringLiteral("[title=\"^lines %1\"]").arg(i);
        // Shown to Qt before sway lists it.
        QTRY_VERIFY_WITH_TIMEOUT(
            Sway(criteria + QStringLiteral(" move container to output ") + screens[i]->name(),
                 false),
            5000);
        QVERIFY(Sway(criteria + QStringLiteral(" fullscreen enable")));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        lines.push_back(geometry.topLeft() + QPoint(lineLogical, geometry.height() * 7 / 8));
        windows.push_back(std::move(window));
    }
    QTest::qWait(500); // the compositor's next frame shows them
    Shoot(QStringLiteral("picker-sway-outputs.png"));
    FakeHost host;
    bool ran = false;
    const WhilePickerOpen whileOpen([&](PickerWindow& picker) {
        ran = true;
        QCOMPARE(picker.Pictures().size(), std::size_t(screens.size()));
        for (PickerPicture* picture : picker.Pictures())
            QVERIFY(QTest::qWaitForWindowExposed(picture));
        QTest::qWait(300);
        auto* hexs = picker.findChild<QLineEdit*>(QStringLiteral("Hexs"));
        const auto text = [](const QColor& color) {
            return color.name(QColor::HexRgb).toUpper();
        };
        QVERIFY(m_pointer.Move(lines.back() + QPoint(1, 0), QStringLiteral("press")));
        QTRY_COMPARE_WITH_TIMEOUT(hexs->text(), text(backgrounds[lines.size() - 1]), 5000);
        qreal highest = 0;
        for (const QScreen* screen : screens)
            highest = std::max(highest, screen->devicePixelRatio());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The portal's picture of the desktop is drawn at its highest scale, and an output
            // of a lower scale is smoothed as it is enlarged into it: a one-pixel line there
            // bleeds into its neighbours, and no pixel of the picture holds it alone.
            const bool smoothed = screens[int(i)]->devicePixelRatio() < highest;
            const auto expectSmoothed = [&] {
                if (smoothed)
                    QEXPECT_FAIL("", "the picture smooths an output below its scale", Continue);
            };
            QVERIFY(m_pointer.Move(lines[i]));
            expectSmoothed();
            QTRY_COMPARE_WITH_TIMEOUT(hexs->text(), text(kLine), 3000);
            QVERIFY(m_pointer.Move(lines[i] + QPoint(1, 0)));
            expectSmoothed();
            QTRY_COMPARE_WITH_TIMEOUT(hexs->text(), text(backgrounds[i]), 3000);
        }
        QVERIFY(m_pointer.Move(lines.back()));
        QTRY_COMPARE_WITH_TIMEOUT(hexs->text(), text(kLine), 3000);
        QVERIFY(m_pointer.Move(lines.back(), QStringLiteral("release")));
        QTRY_VERIFY_WITH_TIMEOUT(!picker.isVisible(), 5000);
    });
    PickerWindow::Open(host, Field::ScrollHighlight);
    QVERIFY(ran);
    QCOMPARE(host.applied,
             (QList<QPair<QString, std::int32_t>>{{QStringLiteral("a1"), FromQColor(kLine)}}));
}

QTEST_MAIN(PortalPickTest)
#include "PortalPickTest.moc"
