// Faces on a screen scaled to twice the pixels (run with QT_SCALE_FACTOR=2): painted at the
// button's pixel ratio, so that frames stay one board pixel wide and icons stay sharp.
#include "FaceTestSupport.h"
#include "icons/IconNames.h"
#include "ui/toolkit/ButtonFaceRenderer.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/IconImage.h"
#include "ui/toolkit/PictureButton.h"

#include <QTest>
#include <QWidget>
#include <memory>

using namespace lumetrix;
using namespace lumetrix::facetest;

namespace {

const QColor kIconColor(0x00, 0xC0, 0x00);

QImage SolidIcon(QSize size, qreal ratio)
{
    QImage image = SolidImage(size * ratio, kIconColor);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

class ScaledFacesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void facesCarryTheButtonsRatio();
    void iconsAreRenderedAtTheScreensRatio();
};

void ScaledFacesTest::initTestCase()
{
    InstallProgramFonts();
    QWidget probe;
    QVERIFY2(probe.devicePixelRatioF() >= 2.0, "run with QT_SCALE_FACTOR=2");
}

void ScaledFacesTest::facesCarryTheButtonsRatio()
{
    QWidget window;
    auto* board = new DrawingBoard(&window);
    FaceBoard faces = ButtonFaceRenderer::Setup(board, 11.0F, 5.5F);
    auto* button = new PictureButton({}, &window);
    button->setGeometry(0, 0, 62, 21);
    const qreal ratio = button->devicePixelRatioF();
    FaceSpec inputs;
    inputs.caption = QString::fromUtf8("确定");
    inputs.icon = SolidIcon(QSize(18, 18), ratio);
    inputs.iconWidth = 18;
    inputs.iconHeight = 18;
    ButtonFaceRenderer::PaintFaces(faces, button, inputs);

    const QImage hot = button->Face(FaceState::Hot);
    QCOMPARE(hot.devicePixelRatio(), ratio);
    QCOMPARE(hot.deviceIndependentSize(), QSizeF(62, 21));
    QCOMPARE(button->sizeHint(), QSize(62, 21));
    // One board pixel of frame is `ratio` device pixels: the raised edge is two rows thick.
    const int r = static_cast<int>(ratio);
    for (int d = 0; d < r; ++d) {
        QCOMPARE(hot.pixelColor(10, d), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(hot.pixelColor(d, 10), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(hot.pixelColor(hot.width() - 1 - d, 10), QColor(0x80, 0x80, 0x80));
        QCOMPARE(hot.pixelColor(10, hot.height() - 1 - d), QColor(0x80, 0x80, 0x80));
    }
    QCOMPARE(hot.pixelColor(10, r), DefaultFaceColor());

    // The icon at (8, 1) board pixels, 18 x 18, covers its device pixels exactly; the frame
    // covers its top row.
    const QRect device(8 * r, 1 * r, 18 * r, 18 * r);
    QVERIFY(PixelsOf(hot, kIconColor) == RectPixels(device));
    // The caption, smoothed at this ratio, starts near (31, 5) board pixels.
    const QRect captionBand(27 * r, r, (62 - 28) * r, (21 - 2) * r);
    const Pixels fill = PixelsOf(hot, DefaultFaceColor(), captionBand);
    const QRect ink = Bounds(Without(RectPixels(captionBand), fill));
    QVERIFY(ink.left() >= 31 * r && ink.left() <= 33 * r);
    QVERIFY(ink.top() >= 4 * r && ink.top() <= 6 * r);
}

void ScaledFacesTest::iconsAreRenderedAtTheScreensRatio()
{
    const QImage icon = IconImage(QString::fromUtf8(icons::kDiskette), QSize(16, 16));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.devicePixelRatio(), qGuiApp->devicePixelRatio());
    QCOMPARE(icon.deviceIndependentSize(), QSizeF(16, 16));
    QCOMPARE(icon.size(), QSize(16, 16) * qGuiApp->devicePixelRatio());
}

QTEST_MAIN(ScaledFacesTest)
#include "ScaledFacesTest.moc"
