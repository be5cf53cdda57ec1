// The picker's plain arithmetic, without a display: area averages in linear light, the
// colour texts to copy, and the pointer's device pixel from logical places and scales.
#include "model/ColorValue.h"
#include "ui/picker/AreaAverage.h"
#include "ui/picker/ColorTexts.h"
#include "ui/picker/PickerChoices.h"
#include "ui/picker/PointerPlace.h"

#include <QColor>
#include <QImage>
#include <QTest>
#include <cmath>
#include <functional>

using namespace lumetrix;

namespace {

using Painter = std::function<QColor(int x, int y)>; // a pixel of the area, or transparent

// The reference average, written straight from the sRGB transfer functions in floating
// point, with no table and no shortcut.
QColor ReferenceAverage(const QImage& area, int side)
{
    const auto toLinear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const auto toSrgb = [](double l) {
        const double v = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
        return v * 255.0;
    };
    double sum[3] = {0, 0, 0};
    int n = 0;
    const int c = area.width() / 2;
    for (int y = c - side / 2; y <= c + side / 2; ++y) {
        for (int x = c - side / 2; x <= c + side / 2; ++x) {
            const QColor p = area.pixelColor(x, y);
            if (p.alpha() == 0)
                continue;
            sum[0] += toLinear(p.red());
            sum[1] += toLinear(p.green());
            sum[2] += toLinear(p.blue());
            ++n;
        }
    }
    if (n == 0)
        return {};
    return QColor::fromRgbF(float(toSrgb(sum[0] / n) / 255), float(toSrgb(sum[1] / n) / 255),
                            float(toSrgb(sum[2] / n) / 255));
}

QImage Area(int radius, const Painter& paint)
{
    QImage area(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x)
            area.setPixelColor(x, y, paint(x, y));
    }
    return area;
}

} // namespace

class PickerArithmeticTest final : public QObject {
    Q_OBJECT

private slots:
    void averages_data();
    void averages();
    void linearRoundTrip();
    void colourTexts_data();
    void colourTexts();
    void hslReadsBack();
    void pictureSpot_data();
    void pictureSpot();
    void devicePixel_data();
    void devicePixel();
    void nextZoom();
};

void PickerArithmeticTest::averages_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<Painter>("paint");
    QTest::addColumn<QColor>("known"); // where the answer is known by heart; else invalid
    const Painter checker = [](int x, int y) {
        return (x + y) % 2 == 0 ? QColor(Qt::black) : QColor(Qt::white);
    };
    const Painter redGreen = [](int x, int y) {
        return (x + y) % 2 == 0 ? QColor(255, 0, 0) : QColor(0, 255, 0);
    };
    const Painter gradient = [](int x, int) {
        return QColor(x * 20, 128, 255 - x * 20);
    };
    const Painter vertical = [](int, int y) {
        return QColor(7 * y, 3 * y, 200);
    };
    const Painter photo = [](int x, int y) {
        return QColor((x * 37 + y * 11) % 256, (x * 5 + y * 71) % 256, (x * y * 13) % 256);
    };
    // The pointer at the screen's top-left corner: only the pixels on the screen count.
    const Painter corner = [](int x, int y) {
        return x < 5 || y < 5 ? QColor(Qt::transparent) : ((x + y) % 2 ? Qt::white : Qt::black);
    };
    const Painter edge = [](int x, int) {
        return x > 6 ? QColor(Qt::transparent) : QColor(x * 30, 0, 0);
    };
    for (const int side : {1, 3, 5, 9}) {
        QTest::addRow("checkerboard %d", side)
            << side << checker << (side == 1 ? QColor(Qt::black) : QColor());
        QTest::addRow("red and green checks %d", side) << side << redGreen << QColor();
        QTest::addRow("horizontal gradient %d", side) << side << gradient << QColor();
        QTest::addRow("vertical gradient %d", side) << side << vertical << QColor();
        QTest::addRow("photo-like %d", side) << side << photo << QColor();
        QTest::addRow("top-left corner of the screen %d", side) << side << corner << QColor();
        QTest::addRow("right edge of the screen %d", side) << side << edge << QColor();
    }
    // Black and white checks average to the grey of half the light: 188, not 128.
    QTest::newRow("checks of two: half the light")
        << 3 << Painter([](int x, int) { return x % 2 ? QColor(Qt::white) : QColor(Qt::black); })
        << QColor();
    QTest::newRow("one colour stays itself")
        << 9 << Painter([](int, int) { return QColor(12, 34, 56); }) << QColor(12, 34, 56);
}

void PickerArithmeticTest::averages()
{
    QFETCH(int, side);
    QFETCH(Painter, paint);
    QFETCH(QColor, known);
    // The area as the magnifier reads it at 8 times: 11 × 11 around the pointer.
    const QImage area = Area(5, paint);
    const std::optional<std::int32_t> average = AreaAverage::Average(area, side);
    QVERIFY(average.has_value());
    const QColor reference = ReferenceAverage(area, side);
    const QColor got(ColorValue::Red(*average), ColorValue::Green(*average),
                     ColorValue::Blue(*average));
    // Within 1/255 of the exact linear-light average, per channel.
    QVERIFY2(std::abs(got.redF() - reference.redF()) <= 1.0 / 255 + 1e-6 &&
                 std::abs(got.greenF() - reference.greenF()) <= 1.0 / 255 + 1e-6 &&
                 std::abs(got.blueF() - reference.blueF()) <= 1.0 / 255 + 1e-6,
             qPrintable(got.name() + QStringLiteral(" vs ") + reference.name()));
    if (known.isValid())
        QCOMPARE(got, known);
    // The same square read at another zoom (a larger area) gives the same average.
    const QImage wider = Area(11, [&](int x, int y) {
        const int ax = x - 6;
        const int ay = y - 6;
        return ax >= 0 && ay >= 0 && ax < 11 && ay < 11 ? paint(ax, ay) : QColor(Qt::transparent);
    });
    QCOMPARE(AreaAverage::Average(wider, side), average);
}

void PickerArithmeticTest::linearRoundTrip()
{
    for (int c = 0; c < 256; ++c)
        QCOMPARE(AreaAverage::FromLinear(AreaAverage::ToLinear(c)), c);
    // Half the light of white is 188 in sRGB.
    QCOMPARE(AreaAverage::FromLinear(0.5), 188);
    // Nothing on the screen, or a square of no odd side, gives no colour.
    QImage beyond(3, 3, QImage::Format_ARGB32);
    beyond.fill(Qt::transparent);
    QCOMPARE(AreaAverage::Average(beyond, 3), std::nullopt);
    beyond.fill(Qt::red);
    QCOMPARE(AreaAverage::Average(beyond, 2), std::nullopt);
    QCOMPARE(AreaAverage::Average(beyond, 0), std::nullopt);
}

void PickerArithmeticTest::colourTexts_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("oklch"); // null where no reference value is at hand
    // Reference values of the CSS Color 4 examples (Oklch to four places of chroma).
    QTest::newRow("red") << QColor(255, 0, 0) << "#FF0000"
                         << "rgb(255, 0, 0)"
                         << "hsl(0, 100%, 50%)"
                         << "oklch(62.8% 0.2577 29.23)";
    QTest::newRow("white") << QColor(255, 255, 255) << "#FFFFFF"
                           << "rgb(255, 255, 255)"
                           << "hsl(0, 0%, 100%)"
                           << "oklch(100% 0 0)";
    QTest::newRow("black") << QColor(0, 0, 0) << "#000000"
                           << "rgb(0, 0, 0)"
                           << "hsl(0, 0%, 0%)"
                           << "oklch(0% 0 0)";
    QTest::newRow("grey: no hue") << QColor(128, 128, 128) << "#808080"
                                  << "rgb(128, 128, 128)"
                                  << "hsl(0, 0%, 50.2%)"
                                  << "oklch(59.99% 0 0)";
    QTest::newRow("lime") << QColor(0, 255, 0) << "#00FF00"
                          << "rgb(0, 255, 0)"
                          << "hsl(120, 100%, 50%)"
                          << "oklch(86.64% 0.2948 142.5)";
    QTest::newRow("blue") << QColor(0, 0, 255) << "#0000FF"
                          << "rgb(0, 0, 255)"
                          << "hsl(240, 100%, 50%)"
                          << "oklch(45.2% 0.3132 264.05)";
    QTest::newRow("dodger blue") << QColor(30, 144, 255) << "#1E90FF"
                                 << "rgb(30, 144, 255)"
                                 << "hsl(209.6, 100%, 55.9%)" << QString();
}

void PickerArithmeticTest::colourTexts()
{
    QFETCH(QColor, color);
    QFETCH(QString, hex);
    QFETCH(QString, rgb);
    QFETCH(QString, hsl);
    QFETCH(QString, oklch);
    const std::int32_t value = ColorValue::FromRgb(color.red(), color.green(), color.blue());
    QCOMPARE(ColorTexts::Text(value, ColorTexts::Form::Hex), hex);
    QCOMPARE(ColorTexts::Text(value, ColorTexts::Form::Rgb), rgb);
    QCOMPARE(ColorTexts::Text(value, ColorTexts::Form::Hsl), hsl);
    if (!oklch.isNull())
        QCOMPARE(ColorTexts::Text(value, ColorTexts::Form::Oklch), oklch);
}

void PickerArithmeticTest::hslReadsBack()
{
    // Every hsl() text, read back by Qt's own conversion, is the colour it was made from.
    for (int i = 0; i < 4096; ++i) {
        const int r = (i * 37) % 256;
        const int g = (i * 101) % 256;
        const int b = (i * 13 + i / 16) % 256;
        const QString text = ColorTexts::Hsl(ColorValue::FromRgb(r, g, b));
        const QStringList parts =
            text.mid(4, text.size() - 5).remove(QLatin1Char('%')).split(QStringLiteral(", "));
        QCOMPARE(parts.size(), 3);
        const QColor back =
            QColor::fromHslF(float(parts[0].toDouble() / 360), float(parts[1].toDouble() / 100),
                             float(parts[2].toDouble() / 100));
        QVERIFY2(std::abs(back.red() - r) <= 1 && std::abs(back.green() - g) <= 1 &&
                     std::abs(back.blue() - b) <= 1,
                 qPrintable(text));
    }
}

void PickerArithmeticTest::pictureSpot_data()
{
    QTest::addColumn<QPointF>("logical");
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("spot");
    const QRect hd(0, 0, 1920, 1200);
    QTest::newRow("scale 1") << QPointF(100.75, 550.75) << hd << QSize(1920, 1200)
                             << QPoint(100, 550);
    // A GTK client at scale 2 is told 100.75, 550.75 for device pixel 201, 1101.
    QTest::newRow("scale 2, a fraction")
        << QPointF(100.75, 550.75) << hd << QSize(3840, 2400) << QPoint(201, 1101);
    QTest::newRow("scale 2, whole")
        << QPointF(100, 550) << hd << QSize(3840, 2400) << QPoint(200, 1100);
    QTest::newRow("scale 2, just short of the next")
        << QPointF(100.49, 550.99) << hd << QSize(3840, 2400) << QPoint(200, 1101);
    // 1024 × 768 device pixels at 1.25 are 819.2 × 614.4 logical, told as 819 × 614: the
    // scale stays 1.25, so the far pixels are not moved.
    QTest::newRow("scale 1.25, far right")
        << QPointF(818.4, 613.6) << QRect(0, 0, 819, 614) << QSize(1024, 768) << QPoint(1023, 767);
    QTest::newRow("scale 1.25, a fraction")
        << QPointF(100.8, 0.4) << QRect(0, 0, 819, 614) << QSize(1024, 768) << QPoint(126, 0);
    QTest::newRow("scale 1.5") << QPointF(100.7, 10) << QRect(0, 0, 1280, 720) << QSize(1920, 1080)
                               << QPoint(151, 15);
    // Two outputs side by side, at 1 and 2: the picture is at the larger scale.
    QTest::newRow("two outputs, on the second")
        << QPointF(1024 + 10.5, 20.75) << QRect(0, 0, 1024 + 512, 768) << QSize(3072, 1536)
        << QPoint(2069, 41);
    QTest::newRow("desktop not at the origin")
        << QPointF(-90.5, 10.5) << QRect(-100, 0, 200, 100) << QSize(400, 200) << QPoint(19, 21);
    QTest::newRow("beyond the edge: kept on the picture")
        << QPointF(5000, -3) << hd << QSize(3840, 2400) << QPoint(3839, 0);
}

void PickerArithmeticTest::pictureSpot()
{
    QFETCH(QPointF, logical);
    QFETCH(QRect, desktop);
    QFETCH(QSize, picture);
    QFETCH(QPoint, spot);
    QCOMPARE(PointerPlace::PictureSpot(logical, desktop, picture), spot);
}

void PickerArithmeticTest::devicePixel_data()
{
    QTest::addColumn<QPointF>("logical");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPoint>("device");
    QTest::newRow("scale 1") << QPointF(10.9, 20.2) << QRect(0, 0, 800, 600) << 1.0
                             << QPoint(10, 20);
    QTest::newRow("scale 2, odd pixel")
        << QPointF(100.75, 550.75) << QRect(0, 0, 960, 600) << 2.0 << QPoint(201, 1101);
    // Qt on X11: the second screen's corner is the same in logical and device pixels.
    QTest::newRow("second screen at 2")
        << QPointF(1280 + 5.5, 7.25) << QRect(1280, 0, 400, 300) << 2.0 << QPoint(1280 + 11, 14);
    QTest::newRow("scale 1.5") << QPointF(10, 10) << QRect(0, 0, 800, 600) << 1.5 << QPoint(15, 15);
}

void PickerArithmeticTest::devicePixel()
{
    QFETCH(QPointF, logical);
    QFETCH(QRect, screen);
    QFETCH(double, ratio);
    QFETCH(QPoint, device);
    QCOMPARE(PointerPlace::DevicePixel(logical, screen, ratio), device);
    // And back: the device pixel's corner holds the logical point's device pixel.
    QCOMPARE(
        PointerPlace::DevicePixel(PointerPlace::LogicalPoint(device, screen, ratio), screen, ratio),
        device);
}

void PickerArithmeticTest::nextZoom()
{
    QCOMPARE(PickerChoices::NextZoom(8, 1), 16);
    QCOMPARE(PickerChoices::NextZoom(8, -1), 4);
    QCOMPARE(PickerChoices::NextZoom(4, -1), 4);
    QCOMPARE(PickerChoices::NextZoom(16, 5), 32);
    QCOMPARE(PickerChoices::NextZoom(7, 0), 8); // not offered: the default
}

QTEST_MAIN(PickerArithmeticTest)
#include "PickerArithmeticTest.moc"
