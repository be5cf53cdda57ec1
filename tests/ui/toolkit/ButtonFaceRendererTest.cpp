// The face arithmetic against worked examples, and the painted faces read back pixel by pixel.
#include "ui/toolkit/ButtonFaceRenderer.h"

#include "FaceTestSupport.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/IconImage.h"
#include "ui/toolkit/PictureButton.h"

#include <QPointer>
#include <QTest>
#include <QWidget>
#include <memory>

using namespace lumetrix;
using namespace lumetrix::facetest;

namespace {

// The colour of every solid test icon; reading back a face counts exactly the pixels of this
// colour as icon, so it must match no frame, fill or caption colour.
const QColor kIconColor(0x00, 0xC0, 0x00);
// White and grey are the raised and sunken frame colours and the two colours of the embossed
// caption on the disabled face.
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kGrey(0x80, 0x80, 0x80);

// Builds a QString from a UTF-8 literal so the CJK captions reach the renderer as the characters
// written here.
QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A caption beside an icon drawn at 18 x 18 from a picture stored at `stored` pixels.
FaceSpec CaptionAndIcon18(const QString& caption, QSize stored)
{
    // The picture is stored at `stored` but the face is asked to draw it at 18 x 18, so a stored
    // size other than 18 x 18 tests scaling.
    FaceSpec inputs;
    inputs.caption = caption;
    inputs.icon = SolidImage(stored, kIconColor);
    inputs.iconWidth = 18;
    inputs.iconHeight = 18;
    return inputs;
}

// The face less its one-pixel frame; for 62 x 21 that is the 60 x 19 rectangle starting at (1, 1).
QRect Interior(QSize size)
{
    return QRect(QPoint(1, 1), size - QSize(2, 2));
}

// Pixels that differ from `background` inside `area`.
Pixels PixelsNotOf(const QImage& image, const QColor& background, const QRect& area)
{
    // The area is first clipped to the image, so an area reaching past the edge adds no pixels
    // that were never painted.
    return Without(RectPixels(area.intersected(image.rect())), PixelsOf(image, background, area));
}

} // namespace

// Each test gets a fresh window, drawing board and face board from init(), and the window's
// deletion in cleanup() takes every board and button with it.
class ButtonFaceRendererTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void paintedFaces_data();
    void paintedFaces();
    void frames_data();
    void frames();
    void givenFrameColours();
    void iconKeepsTransparencyAndScales();
    void missingIconMakesCaptionOnlyFace();
    void singleFace_data();
    void singleFace();
    void singleFaceLeavesOtherPictures();
    void setupFontAndSettings_data();
    void setupFontAndSettings();
    void unsetCaptionHeightAndByteWidthTakeDefaults();
    void givenCaptionHeightOutlivesIconOnlyPaint();
    void lastSetupDecidesSurface();
    void surfaceHiddenAndKeepsLastFace();
    void goneSurfacePaintsNothing();
    void captionCellStartsAtItsPosition();
    void captionsAreSolidAndBoardKeepsItsFont();

private:
    // Buttons are children of the test window, so nothing made here outlives the test.
    PictureButton* AddButton(QSize size);
    // Both checks compare exact pixel sets, so a single stray or missing pixel fails the test and
    // is listed by Describe.
    void CheckPlainFace(const QImage& face, QSize iconSize, QPoint iconAt, const QString& caption,
                        const QColor& captionColor, QPoint captionAt);
    void CheckEmbossedFace(const QImage& face, QSize iconSize, QPoint iconAt,
                           const QString& caption, QPoint whiteAt, QPoint greyAt);

    // Owns the board and every button through Qt parenting; resetting it deletes them all.
    std::unique_ptr<QWidget> m_window;
    // Not owned here: the window deletes it, and tests that delete it early must clear this
    // pointer.
    DrawingBoard* m_board = nullptr;
    FaceBoard m_faces; // this test's window's face board
    // The font used to work out the expected caption ink, so expectations and faces rasterise
    // glyphs alike.
    QFont m_font;
};

// Runs once before all tests; the program fonts must be installed before any caption is measured
// or drawn.
void ButtonFaceRendererTest::initTestCase()
{
    InstallProgramFonts();
    m_font = CrispCaptionFont();
    const QColor face = DefaultFaceColor();
    // The reading back tells colours apart; the platform face colour must be none of them.
    QVERIFY(face != kWhite && face != kGrey && face != kIconColor && face != QColor(Qt::black));
}

// Setup is given caption height 11 and byte width 5.5, the values every expected position in the
// data tables is worked out from.
void ButtonFaceRendererTest::init()
{
    m_window = std::make_unique<QWidget>();
    m_board = new DrawingBoard(m_window.get());
    m_board->SetBoardFont(m_font);
    // Setup also hides the board, which later tests rely on when they show it again.
    m_faces = ButtonFaceRenderer::Setup(m_board, 11.0F, 5.5F);
}

void ButtonFaceRendererTest::cleanup()
{
    // Deleting the window deletes the board too, so the raw pointer is cleared to keep it from
    // dangling into the next test.
    m_window.reset();
    m_board = nullptr;
}

// The button is placed 30 pixels down in the window at the given size; only its size matters to
// the faces.
PictureButton* ButtonFaceRendererTest::AddButton(QSize size)
{
    auto* button = new PictureButton({}, m_window.get());
    button->setGeometry(QRect(QPoint(0, 30), size));
    return button;
}

// An invalid iconSize means no icon pixels may appear at all; otherwise the icon must fill exactly
// its rectangle at iconAt, clipped to the interior because the frame paints over it.
void ButtonFaceRendererTest::CheckPlainFace(const QImage& face, QSize iconSize, QPoint iconAt,
                                            const QString& caption, const QColor& captionColor,
                                            QPoint captionAt)
{
    // The frame is drawn last, over anything that reaches the edge.
    const QRect inside = Interior(face.size());
    // Searched over the whole face rather than the interior, so icon colour leaking into the frame
    // also fails.
    const Pixels icon = PixelsOf(face, kIconColor);
    const Pixels wantedIcon =
        iconSize.isValid() ? Within(RectPixels(QRect(iconAt, iconSize)), inside) : Pixels{};
    QVERIFY2(icon == wantedIcon, Describe(icon) + " != " + Describe(wantedIcon));

    // The ink is searched only inside the frame, so frame pixels are never counted as caption.
    const Pixels ink = PixelsOf(face, captionColor, inside);
    const Pixels wantedInk = caption.isEmpty()
                                 ? Pixels{}
                                 : Within(Shifted(CaptionInk(m_font, caption), captionAt), inside);
    QVERIFY2(ink == wantedInk, Describe(ink) + " != " + Describe(wantedInk));
}

// For the disabled face the caption is drawn twice, white at whiteAt and then grey at greyAt, so
// white survives only where the grey copy does not cover it.
void ButtonFaceRendererTest::CheckEmbossedFace(const QImage& face, QSize iconSize, QPoint iconAt,
                                               const QString& caption, QPoint whiteAt,
                                               QPoint greyAt)
{
    // The frame is drawn last, over anything that reaches the edge.
    const QRect inside = Interior(face.size());
    const Pixels icon = PixelsOf(face, kIconColor);
    const Pixels wantedIcon =
        iconSize.isValid() ? Within(RectPixels(QRect(iconAt, iconSize)), inside) : Pixels{};
    QVERIFY2(icon == wantedIcon, Describe(icon) + " != " + Describe(wantedIcon));

    // An empty caption expects neither white nor grey pixels.
    const Pixels ref = caption.isEmpty() ? Pixels{} : CaptionInk(m_font, caption);
    // The grey caption is drawn over the white one.
    const Pixels grey = Within(Shifted(ref, greyAt), inside);
    const Pixels white = Without(Within(Shifted(ref, whiteAt), inside), grey);
    const Pixels foundGrey = PixelsOf(face, kGrey, inside);
    const Pixels foundWhite = PixelsOf(face, kWhite, inside);
    QVERIFY2(foundGrey == grey, Describe(foundGrey) + " != " + Describe(grey));
    QVERIFY2(foundWhite == white, Describe(foundWhite) + " != " + Describe(white));
    // Black anywhere would mean the caption or something else was drawn in its normal colour on
    // the disabled face.
    QVERIFY(PixelsOf(face, Qt::black).empty());
}

// Expected points follow from caption width = bytes × 5.5 and caption height 11, with halves
// truncated toward zero; pressed positions are the normal ones moved one pixel right and down.
void ButtonFaceRendererTest::geometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<QSize>("iconSize"); // invalid: size not given
    QTest::addColumn<int>("gap");        // -1: not given
    // 0 puts the icon left of the caption, 1 the caption left of the icon, 2 the icon above, 3 the
    // caption above; other values are laid out as 0.
    QTest::addColumn<int>("layout");
    QTest::addColumn<QPoint>("icon");
    QTest::addColumn<QPoint>("captionAt");
    QTest::addColumn<QPoint>("pressedIcon");
    QTest::addColumn<QPoint>("pressedCaption");
    QTest::addColumn<QPoint>("greyCaption");
    // Where the embossed copy of the icon lands on the disabled face.
    QTest::addColumn<QPoint>("disabledIcon");

    // An invalid size stands for a size that was not given.
    const QSize none;
    // A placeholder for positions geometry() does not check, because the icon or caption is
    // absent.
    const QPoint unused;
    // clang-format off
    QTest::newRow("picker Ok, gap left out")
        << QSize(62, 21) << Text("确定") << true << QSize(18, 18) << -1 << 0
        << QPoint(8, 1) << QPoint(31, 5) << QPoint(9, 2) << QPoint(32, 6) << QPoint(32, 4) << QPoint(9, 0);
    // Icon 16, gap 2 and eight bytes of caption (44 pixels) make 62 of 79: left margin 8.5, icon
    // at x 8, caption at 8.5 + 16 + 2 = 26.5, truncated to 26, and y (24 - 11) / 2 = 6.
    QTest::newRow("SaveAll")
        << QSize(79, 24) << Text("保存所有") << true << QSize(16, 16) << 2 << 0
        << QPoint(8, 4) << QPoint(26, 6) << QPoint(9, 5) << QPoint(27, 7) << QPoint(27, 5) << QPoint(9, 3);
    // 18 + 5 + 22 = 45 of 48 leaves a margin of 1.5: icon at x 1, caption at 1.5 + 23 = 24.5, so
    // 24.
    QTest::newRow("UD")
        << QSize(48, 21) << Text("代码") << true << QSize(18, 18) << 5 << 0
        << QPoint(1, 1) << QPoint(24, 5) << QPoint(2, 2) << QPoint(25, 6) << QPoint(25, 4) << QPoint(2, 0);
    // With no caption the icon is centred: (24 - 16) / 2 = 4 each way.
    QTest::newRow("icon only 24 x 24, gap 0")
        << QSize(24, 24) << QString() << true << QSize(16, 16) << 0 << 0
        << QPoint(4, 4) << unused << QPoint(5, 5) << unused << unused << QPoint(4, 3);
    // A gap is space next to a caption: without one the icon stays centred.
    QTest::newRow("icon only, gap left out")
        << QSize(24, 24) << QString() << true << QSize(16, 16) << -1 << 0
        << QPoint(4, 4) << unused << QPoint(5, 5) << unused << unused << QPoint(4, 3);
    QTest::newRow("icon only, gap given")
        << QSize(24, 24) << QString() << true << QSize(16, 16) << 3 << 0
        << QPoint(4, 4) << unused << QPoint(5, 5) << unused << unused << QPoint(4, 3);
    // Unspecified icon size is 32, so (40 - 32) / 2 = 4.
    QTest::newRow("icon size left out is 32 x 32")
        << QSize(40, 40) << QString() << true << none << 0 << 0
        << QPoint(4, 4) << unused << QPoint(5, 5) << unused << unused << QPoint(4, 3);
    // Two CJK characters count two bytes each, plus three dots: 7 bytes × 5.5 = 38.5; x = (79 -
    // 38.5) / 2 = 20.25 → 20, y = 6.5 → 6.
    QTest::newRow("caption only 79 x 24, 7 bytes")
        << QSize(79, 24) << Text("关于...") << false << none << -1 << 0
        << unused << QPoint(20, 6) << unused << QPoint(21, 7) << QPoint(20, 5) << unused;
    // Two bytes make 11 pixels: x = (62 - 11) / 2 = 25.5 → 25.
    QTest::newRow("ASCII caption counts one byte a letter")
        << QSize(62, 21) << Text("OK") << false << none << -1 << 0
        << unused << QPoint(25, 5) << unused << QPoint(26, 6) << QPoint(26, 4) << unused;
    // Caption 44 wide in a 20 x 8 face: x = (20 - 44) / 2 = -12 and y = (8 - 11) / 2 = -1.5, which
    // truncates to -1, not the floor -2.
    QTest::newRow("caption wider than the face truncates toward zero")
        << QSize(20, 8) << Text("保存所有") << false << none << -1 << 0
        << unused << QPoint(-12, -1) << unused << QPoint(-11, 0) << QPoint(-11, -2) << unused;
    // Same 45-pixel row as the first row but reversed: caption at 8.5 → 8, icon at 8.5 + 22 + 5 =
    // 35.5 → 35.
    QTest::newRow("layout 1, caption left of the icon")
        << QSize(62, 21) << Text("确定") << true << QSize(18, 18) << 5 << 1
        << QPoint(35, 1) << QPoint(8, 5) << QPoint(36, 2) << QPoint(9, 6) << QPoint(9, 4) << QPoint(36, 0);
    // Vertically 16 + 2 + 11 = 29 of 40: icon at y 5.5 → 5, caption at 5.5 + 18 = 23.5 → 23;
    // horizontally icon (40 - 16) / 2 = 12, caption (40 - 22) / 2 = 9.
    QTest::newRow("layout 2, icon above the caption")
        << QSize(40, 40) << Text("确定") << true << QSize(16, 16) << 2 << 2
        << QPoint(12, 5) << QPoint(9, 23) << QPoint(13, 6) << QPoint(10, 24) << QPoint(9, 22) << QPoint(12, 4);
    // Caption at y 5.5 → 5, icon at 5.5 + 11 + 2 = 18.5 → 18.
    QTest::newRow("layout 3, caption above the icon")
        << QSize(40, 40) << Text("确定") << true << QSize(16, 16) << 2 << 3
        << QPoint(12, 18) << QPoint(9, 5) << QPoint(13, 19) << QPoint(10, 6) << QPoint(9, 4) << QPoint(12, 17);
    // Layout 7 gives exactly the positions of the first row.
    QTest::newRow("unknown layout counts as 0")
        << QSize(62, 21) << Text("确定") << true << QSize(18, 18) << 5 << 7
        << QPoint(8, 1) << QPoint(31, 5) << QPoint(9, 2) << QPoint(32, 6) << QPoint(32, 4) << QPoint(9, 0);
    // clang-format on
}

// Pure arithmetic, no painting: only whether an icon is present matters, so a 4 x 4 picture is
// enough.
void ButtonFaceRendererTest::geometry()
{
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(bool, withIcon);
    QFETCH(QSize, iconSize);
    QFETCH(int, gap);
    QFETCH(int, layout);

    FaceSpec inputs;
    inputs.caption = caption;
    if (withIcon)
        inputs.icon = SolidImage(QSize(4, 4), kIconColor);
    if (iconSize.isValid()) {
        inputs.iconWidth = iconSize.width();
        inputs.iconHeight = iconSize.height();
    }
    if (gap >= 0)
        inputs.gap = gap;
    // Out-of-range numbers are cast on purpose to reach the renderer's handling of unknown
    // layouts.
    inputs.layout = static_cast<FaceLayout>(layout);

    // ResolveFaceBox fills left-out settings from the given caption height and byte width before
    // the positions are computed; Pixel() yields the truncated integer point.
    const FaceGeometry g = ComputeFaceGeometry(ResolveFaceBox(inputs, size, 11.0F, 5.5F));
    // Positions are checked only for parts the face has, matching the placeholder points in the
    // table.
    if (withIcon) {
        QTEST(g.icon.Pixel(), "icon");
        QTEST(g.pressedIcon.Pixel(), "pressedIcon");
        QTEST(g.icon.Embossed().Pixel(), "disabledIcon");
    }
    if (!caption.isEmpty()) {
        QTEST(g.caption.Pixel(), "captionAt");
        QTEST(g.pressedCaption.Pixel(), "pressedCaption");
        QTEST(g.caption.Embossed().Pixel(), "greyCaption");
    }
}

// The rows repeat positions from geometry_data, now checked on painted pixels, with caption
// colours that differ from every other colour read back.
void ButtonFaceRendererTest::paintedFaces_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("captionColor");
    QTest::addColumn<QSize>("iconSize"); // invalid: no icon
    QTest::addColumn<int>("gap");        // -1: not given
    QTest::addColumn<QPoint>("icon");
    QTest::addColumn<QPoint>("captionAt");
    QTest::addColumn<QPoint>("pressedIcon");
    QTest::addColumn<QPoint>("pressedCaption");
    QTest::addColumn<QPoint>("greyCaption");
    QTest::addColumn<QPoint>("disabledIcon");

    const QPoint unused;
    // clang-format off
    QTest::newRow("picker Ok")
        << QSize(62, 21) << Text("确定") << QColor(Qt::black) << QSize(18, 18) << -1
        << QPoint(8, 1) << QPoint(31, 5) << QPoint(9, 2) << QPoint(32, 6) << QPoint(32, 4) << QPoint(9, 0);
    QTest::newRow("SaveAll")
        << QSize(79, 24) << Text("保存所有") << QColor(0x80, 0x00, 0x00) << QSize(16, 16) << 2
        << QPoint(8, 4) << QPoint(26, 6) << QPoint(9, 5) << QPoint(27, 7) << QPoint(27, 5) << QPoint(9, 3);
    QTest::newRow("icon only 24 x 24")
        << QSize(24, 24) << QString() << QColor(Qt::black) << QSize(16, 16) << 0
        << QPoint(4, 4) << unused << QPoint(5, 5) << unused << unused << QPoint(4, 3);
    QTest::newRow("caption only 79 x 24")
        << QSize(79, 24) << Text("关于...") << QColor(0xC0, 0x60, 0x00) << QSize() << -1
        << unused << QPoint(20, 6) << unused << QPoint(21, 7) << QPoint(20, 5) << unused;
    // clang-format on
}

// Paints all four faces in one call and checks each against the positions from the table.
void ButtonFaceRendererTest::paintedFaces()
{
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(QColor, captionColor);
    QFETCH(QSize, iconSize);
    QFETCH(int, gap);
    QFETCH(QPoint, icon);
    QFETCH(QPoint, captionAt);
    QFETCH(QPoint, pressedIcon);
    QFETCH(QPoint, pressedCaption);
    QFETCH(QPoint, greyCaption);
    QFETCH(QPoint, disabledIcon);

    PictureButton* button = AddButton(size);
    FaceSpec inputs;
    inputs.caption = caption;
    inputs.captionColor = captionColor;
    if (iconSize.isValid()) {
        // The picture is stored at the size it is drawn, so no scaling blurs its edges.
        inputs.icon = SolidImage(iconSize, kIconColor);
        inputs.iconWidth = iconSize.width();
        inputs.iconHeight = iconSize.height();
    }
    if (gap >= 0)
        inputs.gap = gap;
    ButtonFaceRenderer::PaintFaces(m_faces, button, inputs);

    // Every face picture must have exactly the button's size.
    for (const FaceState state :
         {FaceState::Normal, FaceState::Hot, FaceState::Pressed, FaceState::Disabled})
        QCOMPARE(button->Face(state).size(), size);

    CheckPlainFace(button->Face(FaceState::Normal), iconSize, icon, caption, captionColor,
                   captionAt);
    // The later faces are skipped once one check fails, so only the first broken face is reported.
    if (QTest::currentTestFailed())
        return;
    CheckPlainFace(button->Face(FaceState::Hot), iconSize, icon, caption, captionColor, captionAt);
    if (QTest::currentTestFailed())
        return;
    CheckPlainFace(button->Face(FaceState::Pressed), iconSize, pressedIcon, caption, captionColor,
                   pressedCaption);
    if (QTest::currentTestFailed())
        return;
    // The white copy sits where the normal caption does; greyCaption gives the grey one.
    CheckEmbossedFace(button->Face(FaceState::Disabled), iconSize, disabledIcon, caption, captionAt,
                      greyCaption);
}

// States are numbered as frames() casts them to FaceState; hot and pressed swap the white and grey
// of the frame.
void ButtonFaceRendererTest::frames_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("bottomRight");

    const QColor face = DefaultFaceColor();
    QTest::newRow("normal, flat") << 0 << face << face;
    QTest::newRow("hot, raised") << 1 << kWhite << kGrey;
    QTest::newRow("pressed, sunken") << 2 << kGrey << kWhite;
    QTest::newRow("disabled, flat") << 3 << face << face;
}

// A caption-only face is enough, as only the frame and the fill beside it are read.
void ButtonFaceRendererTest::frames()
{
    QFETCH(int, state);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, bottomRight);

    PictureButton* button = AddButton(QSize(79, 24));
    FaceSpec inputs;
    inputs.caption = Text("查看源码");
    ButtonFaceRenderer::PaintFaces(m_faces, button, inputs);
    const QImage face = button->Face(static_cast<FaceState>(state));
    const int w = face.width();
    const int h = face.height();

    // Top row but its last pixel and the whole left column: top-left colour; the whole right
    // column and the bottom row but its first pixel: bottom-right colour.
    for (int x = 0; x < w - 1; ++x)
        QCOMPARE(face.pixelColor(x, 0), topLeft);
    // The top-right pixel belongs to the right column and the bottom-left one to the left column,
    // so each corner is checked with the colour of its column.
    for (int y = 0; y < h; ++y) {
        QCOMPARE(face.pixelColor(0, y), topLeft);
        QCOMPARE(face.pixelColor(w - 1, y), bottomRight);
    }
    for (int x = 1; x < w; ++x)
        QCOMPARE(face.pixelColor(x, h - 1), bottomRight);
    // One pixel wide: inside the frame is the fill.
    QCOMPARE(face.pixelColor(1, 1), DefaultFaceColor());
    // The inner corner opposite (1, 1) shows the fill too, so the frame is no wider at the bottom
    // right.
    QCOMPARE(face.pixelColor(w - 2, h - 2), DefaultFaceColor());
}

// A frame entry gives top-left, bottom-right and fill colours in that order; a partly given entry
// keeps the state's own colours for the rest.
void ButtonFaceRendererTest::givenFrameColours()
{
    const QColor red(0xFF, 0x00, 0x00);
    const QColor blue(0x00, 0x00, 0xFF);
    const QColor yellow(0xFF, 0xFF, 0x00);
    PictureButton* button = AddButton(QSize(40, 20));
    FaceSpec inputs;
    inputs.caption = Text("OK");
    inputs.frames[static_cast<int>(FaceState::Hot)] = {red, blue, yellow};
    // Only the pressed top-left colour changes: bottom-right stays white and the fill stays the
    // face colour.
    inputs.frames[static_cast<int>(FaceState::Pressed)].topLeft = red; // the rest left out
    ButtonFaceRenderer::PaintFaces(m_faces, button, inputs);

    const QImage hot = button->Face(FaceState::Hot);
    QCOMPARE(hot.pixelColor(0, 0), red);
    QCOMPARE(hot.pixelColor(39, 19), blue);
    QCOMPARE(hot.pixelColor(1, 1), yellow);
    const QImage pressed = button->Face(FaceState::Pressed);
    QCOMPARE(pressed.pixelColor(0, 0), red);
    QCOMPARE(pressed.pixelColor(39, 19), kWhite);
    QCOMPARE(pressed.pixelColor(1, 1), DefaultFaceColor());
    // The normal frame is untouched by colours given for other states.
    QCOMPARE(button->Face(FaceState::Normal).pixelColor(0, 0), DefaultFaceColor());
}

// The icon is composed over the fill rather than copied, so transparent pixels leave the face
// colour visible.
void ButtonFaceRendererTest::iconKeepsTransparencyAndScales()
{
    // Left half opaque, right half transparent: the face shows through on the right.
    QImage half(16, 16, QImage::Format_ARGB32_Premultiplied);
    half.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x)
            half.setPixelColor(x, y, kIconColor);
    }
    PictureButton* iconOnly = AddButton(QSize(24, 24));
    FaceSpec inputs;
    inputs.icon = half;
    inputs.iconWidth = 16;
    inputs.iconHeight = 16;
    inputs.gap = 0;
    ButtonFaceRenderer::PaintFaces(m_faces, iconOnly, inputs);
    const QImage normal = iconOnly->Face(FaceState::Normal);
    // The opaque half lands at x 4 to 11 of the centred 16 x 16 icon.
    QVERIFY(PixelsOf(normal, kIconColor) == RectPixels(QRect(4, 4, 8, 16)));
    QVERIFY(PixelsOf(normal, DefaultFaceColor(), QRect(12, 4, 8, 16)) ==
            RectPixels(QRect(12, 4, 8, 16)));

    // A picture stored at another size is drawn at the size given.
    PictureButton* ok = AddButton(QSize(62, 21));
    const FaceSpec scaled = CaptionAndIcon18(Text("确定"), QSize(9, 9));
    ButtonFaceRenderer::PaintFaces(m_faces, ok, scaled);
    // Nine-pixel picture stretched to 18 x 18 covers the same rectangle as the picker Ok icon in
    // geometry_data.
    QVERIFY(PixelsOf(ok->Face(FaceState::Normal), kIconColor) == RectPixels(QRect(8, 1, 18, 18)));
}

// A null picture counts as no icon, even with an icon size and gap given, so the caption centres
// as in the caption-only row at (20, 6).
void ButtonFaceRendererTest::missingIconMakesCaptionOnlyFace()
{
    PictureButton* button = AddButton(QSize(79, 24));
    FaceSpec inputs;
    inputs.caption = Text("关于...");
    inputs.icon = IconImage(QStringLiteral(":/icons/no-such-icon.svg"), QSize(16, 16));
    inputs.iconWidth = 16;
    inputs.iconHeight = 16;
    inputs.gap = 2;
    // Guards the premise: the resource must really fail to load.
    QVERIFY(inputs.icon.isNull());
    ButtonFaceRenderer::PaintFaces(m_faces, button, inputs);
    CheckPlainFace(button->Face(FaceState::Normal), QSize(), QPoint(), inputs.caption, Qt::black,
                   QPoint(20, 6));
}

// storedAs is the face slot the picture lands in; sink moves pressed content one pixel and sinks
// the frame, emboss draws the disabled face embossed, flatFrame gives the pressed frame the face
// colour.
void ButtonFaceRendererTest::singleFace_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("gap"); // -1: not given
    QTest::addColumn<bool>("flatFrame");
    QTest::addColumn<bool>("sink");
    QTest::addColumn<bool>("emboss");
    QTest::addColumn<int>("storedAs");
    QTest::addColumn<bool>("embossed");
    QTest::addColumn<QPoint>("icon");
    QTest::addColumn<QPoint>("captionAt");
    QTest::addColumn<QPoint>("greyCaption");
    QTest::addColumn<QColor>("topLeft");
    QTest::addColumn<QColor>("bottomRight");

    const QColor face = DefaultFaceColor();
    const QPoint unused;
    // UD, 48 x 21, icon 18 x 18: the normal face and a flat pressed face with the caption at
    // the same place, then the options one by one.
    // clang-format off
    QTest::newRow("UD normal") << 0 << Text("代码") << 5 << false << false << true << 0 << false
        << QPoint(1, 1) << QPoint(24, 5) << unused << face << face;
    // Without sink and with a flat frame the pressed face matches the normal one; the other
    // caption has the same four bytes, so its position is unchanged.
    QTest::newRow("UD pressed, flat, no sink") << 2 << Text("说明") << 5 << true << false << true << 2
        << false << QPoint(1, 1) << QPoint(24, 5) << unused << face << face;
    QTest::newRow("pressed with sink") << 2 << Text("说明") << 5 << false << true << true << 2 << false
        << QPoint(2, 2) << QPoint(25, 6) << unused << kGrey << kWhite;
    QTest::newRow("hot") << 1 << Text("代码") << 5 << false << false << true << 1 << false
        << QPoint(1, 1) << QPoint(24, 5) << unused << kWhite << kGrey;
    // The icon's embossed position and the grey caption come from geometry; the white copy stays
    // at the normal caption position.
    QTest::newRow("disabled, embossed") << 3 << Text("代码") << 5 << false << false << true << 3 << true
        << QPoint(2, 0) << QPoint(24, 5) << QPoint(25, 4) << face << face;
    QTest::newRow("disabled, emboss off") << 3 << Text("代码") << 5 << false << false << false << 3
        << false << QPoint(1, 1) << QPoint(24, 5) << unused << face << face;
    // State 9 is painted and stored as the normal face.
    QTest::newRow("state outside the four is normal") << 9 << Text("代码") << 5 << false << false
        << true << 0 << false << QPoint(1, 1) << QPoint(24, 5) << unused << face << face;
    QTest::newRow("gap left out is 5") << 0 << Text("代码") << -1 << false << false << true << 0
        << false << QPoint(1, 1) << QPoint(24, 5) << unused << face << face;
    // Gap 0 makes the row 40 wide: margin (48 - 40) / 2 = 4, caption at 4 + 18 = 22.
    QTest::newRow("gap given is kept") << 0 << Text("代码") << 0 << false << false << true << 0
        << false << QPoint(4, 1) << QPoint(22, 5) << unused << face << face;
    // clang-format on
}

// PaintFace paints a single face with the options; the button starts empty, so every other slot
// must stay null.
void ButtonFaceRendererTest::singleFace()
{
    QFETCH(int, state);
    QFETCH(QString, caption);
    QFETCH(int, gap);
    QFETCH(bool, flatFrame);
    QFETCH(bool, sink);
    QFETCH(bool, emboss);
    QFETCH(int, storedAs);
    QFETCH(bool, embossed);
    QFETCH(QPoint, icon);
    QFETCH(QPoint, captionAt);
    QFETCH(QPoint, greyCaption);
    QFETCH(QColor, topLeft);
    QFETCH(QColor, bottomRight);

    PictureButton* button = AddButton(QSize(48, 21));
    FaceSpec inputs = CaptionAndIcon18(caption, QSize(18, 18));
    if (gap >= 0)
        inputs.gap = gap;
    if (flatFrame) {
        inputs.frames[static_cast<int>(FaceState::Pressed)].topLeft = DefaultFaceColor();
        inputs.frames[static_cast<int>(FaceState::Pressed)].bottomRight = DefaultFaceColor();
    }
    ButtonFaceRenderer::PaintFace(m_faces, button, static_cast<FaceState>(state), inputs,
                                  SingleFaceOptions{sink, emboss});

    for (int s = 0; s < 4; ++s)
        QCOMPARE(button->Face(static_cast<FaceState>(s)).isNull(), s != storedAs);
    const QImage face = button->Face(static_cast<FaceState>(storedAs));
    QCOMPARE(face.size(), QSize(48, 21));
    // (0, 20) lies in the left column and (47, 0) in the right column, so each corner takes the
    // colour of its column.
    QCOMPARE(face.pixelColor(0, 0), topLeft);
    QCOMPARE(face.pixelColor(0, 20), topLeft);
    QCOMPARE(face.pixelColor(47, 0), bottomRight);
    QCOMPARE(face.pixelColor(47, 20), bottomRight);
    if (embossed)
        CheckEmbossedFace(face, QSize(18, 18), icon, caption, captionAt, greyCaption);
    else
        CheckPlainFace(face, QSize(18, 18), icon, caption, Qt::black, captionAt);
}

// Painting one face later replaces only that slot; the other three stay the pictures from the
// first PaintFaces call.
void ButtonFaceRendererTest::singleFaceLeavesOtherPictures()
{
    PictureButton* button = AddButton(QSize(48, 21));
    FaceSpec first;
    first.caption = Text("代码");
    first.icon = SolidImage(QSize(18, 18), kIconColor);
    ButtonFaceRenderer::PaintFaces(m_faces, button, first);
    const QImage normal = button->Face(FaceState::Normal);
    const QImage hot = button->Face(FaceState::Hot);
    const QImage pressed = button->Face(FaceState::Pressed);
    const QImage disabled = button->Face(FaceState::Disabled);

    FaceSpec second;
    second.caption = Text("说明");
    ButtonFaceRenderer::PaintFace(m_faces, button, FaceState::Pressed, second);
    QCOMPARE(button->Face(FaceState::Normal), normal);
    QCOMPARE(button->Face(FaceState::Hot), hot);
    QCOMPARE(button->Face(FaceState::Disabled), disabled);
    // The second spec has no icon and another caption, so the new pressed face must differ.
    QVERIFY(button->Face(FaceState::Pressed) != pressed);
}

// Leaving out either setting makes Setup put SongTi at 9 points on the board; a missing height
// becomes 11 and a missing width 5.5.
void ButtonFaceRendererTest::setupFontAndSettings_data()
{
    QTest::addColumn<bool>("giveHeight");
    QTest::addColumn<bool>("giveWidth");
    QTest::addColumn<bool>("songFont");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("width");

    QTest::newRow("both given: the board keeps its font") << true << true << false << 13.0F << 6.0F;
    QTest::newRow("height left out") << false << true << true << 11.0F << 6.0F;
    QTest::newRow("width left out") << true << false << true << 13.0F << 5.5F;
    QTest::newRow("both left out") << false << false << true << 11.0F << 5.5F;
}

void ButtonFaceRendererTest::setupFontAndSettings()
{
    QFETCH(bool, giveHeight);
    QFETCH(bool, giveWidth);
    QFETCH(bool, songFont);

    // A 20-pixel DejaVu Sans marker tells a kept board font apart from the SongTi one.
    QFont marker(QStringLiteral("DejaVu Sans"));
    marker.setPixelSize(20);
    m_board->SetBoardFont(marker);
    // The board is shown first so that Setup hiding it is observable.
    m_window->show();
    m_board->show(); // init's Setup hid it
    QVERIFY(m_board->isVisible());
    m_faces =
        ButtonFaceRenderer::Setup(m_board, giveHeight ? std::optional<float>(13.0F) : std::nullopt,
                                  giveWidth ? std::optional<float>(6.0F) : std::nullopt);

    // The face board refers to the board it was set up with.
    QCOMPARE(m_faces.surface.data(), m_board);
    QVERIFY(m_board->isHidden());
    QTEST(m_faces.captionHeight, "height");
    QTEST(m_faces.byteWidth, "width");
    const QFont font = m_board->BoardFont();
    if (songFont) {
        QCOMPARE(font.family(), QString::fromUtf8(kSongTi));
        QCOMPARE(font.pointSize(), 9);
    } else {
        QCOMPARE(font, marker);
    }
}

// Setup keeps the marker font because both values are given, but the paint treats 0 and the
// near-zero width as unset, writes 11 and 5.5 back into the face board and switches the board to
// SongTi.
void ButtonFaceRendererTest::unsetCaptionHeightAndByteWidthTakeDefaults()
{
    QFont marker(QStringLiteral("DejaVu Sans"));
    marker.setPixelSize(20);
    m_board->SetBoardFont(marker);
    m_faces = ButtonFaceRenderer::Setup(m_board, 0.0F, 0.00000001F);
    QCOMPARE(m_board->BoardFont(), marker);

    PictureButton* button = AddButton(QSize(62, 21));
    const FaceSpec inputs = CaptionAndIcon18(Text("确定"), QSize(18, 18));
    ButtonFaceRenderer::PaintFaces(m_faces, button, inputs);

    QCOMPARE(m_faces.captionHeight, 11.0F);
    QCOMPARE(m_faces.byteWidth, 5.5F);
    QCOMPARE(m_board->BoardFont().family(), QString::fromUtf8(kSongTi));
    QCOMPARE(m_board->BoardFont().pointSize(), 9);
    // The caption is where TH 11 and CW 5.5 put it, in the font the paint set.
    const QImage face = button->Face(FaceState::Normal);
    QVERIFY(PixelsOf(face, kIconColor) == RectPixels(QRect(8, 1, 18, 18)));
    // The area right of the 18-pixel icon at x 8 to 25, inside the frame.
    const QRect captionArea(27, 1, 34, 19);
    // An unframed reference board with the caption drawn at (31, 5), where height 11 and width 5.5
    // put it.
    DrawingBoard reference;
    reference.SetBoardFont(CrispCaptionFont());
    reference.SetBoardSize(62, 21);
    reference.Clear(DefaultFaceColor());
    reference.DrawTextCell(31, 5, inputs.caption, Qt::black);
    const Pixels ink = PixelsNotOf(face, DefaultFaceColor(), captionArea);
    // Non-empty ink keeps the comparison below from passing on two empty sets.
    QVERIFY(!ink.empty());
    QVERIFY(ink == PixelsNotOf(reference.Image(), DefaultFaceColor(), captionArea));
}

// A caption height given to Setup must survive an icon-only paint in between, unlike the defaults
// taken from unset values.
void ButtonFaceRendererTest::givenCaptionHeightOutlivesIconOnlyPaint()
{
    m_faces = ButtonFaceRenderer::Setup(m_board, 13.0F, 5.5F);
    FaceSpec captionOnly;
    captionOnly.caption = Text("确定");
    FaceSpec iconOnly;
    iconOnly.icon = SolidImage(QSize(16, 16), kIconColor);
    iconOnly.gap = 0;

    PictureButton* before = AddButton(QSize(62, 21));
    ButtonFaceRenderer::PaintFaces(m_faces, before, captionOnly);
    PictureButton* icon = AddButton(QSize(24, 24));
    ButtonFaceRenderer::PaintFaces(m_faces, icon, iconOnly);
    QCOMPARE(m_faces.captionHeight, 13.0F);
    PictureButton* after = AddButton(QSize(62, 21));
    ButtonFaceRenderer::PaintFaces(m_faces, after, captionOnly);

    // dx = 62 - 22 = 40, dy = 21 - 13 = 8: the caption at (20, 4) both times.
    const Pixels wanted = Shifted(CaptionInk(m_font, captionOnly.caption), QPoint(20, 4));
    QVERIFY(PixelsOf(before->Face(FaceState::Normal), Qt::black, Interior(QSize(62, 21))) ==
            wanted);
    QVERIFY(PixelsOf(after->Face(FaceState::Normal), Qt::black, Interior(QSize(62, 21))) == wanted);
}

// With two boards set up in turn, painting uses only the second.
void ButtonFaceRendererTest::lastSetupDecidesSurface()
{
    auto* other = new DrawingBoard(m_window.get());
    other->SetBoardFont(m_font);
    m_faces = ButtonFaceRenderer::Setup(m_board, 11.0F, 5.5F);
    m_faces = ButtonFaceRenderer::Setup(other, 11.0F, 5.5F);
    PictureButton* button = AddButton(QSize(62, 21));
    FaceSpec inputs;
    inputs.caption = Text("取消");
    ButtonFaceRenderer::PaintFaces(m_faces, button, inputs);

    // The board painted on takes the button's size; the first board's image stays at 16 x 16.
    QCOMPARE(other->size(), QSize(62, 21));
    QCOMPARE(m_board->Image().size(), QSize(16, 16));
}

// After painting, the board is hidden again, has the size of the last button and holds the last
// face painted, the disabled one.
void ButtonFaceRendererTest::surfaceHiddenAndKeepsLastFace()
{
    m_window->show();
    m_board->show(); // shown again after Setup hid it
    PictureButton* button = AddButton(QSize(79, 24));
    FaceSpec inputs;
    inputs.caption = Text("保存方案");
    inputs.icon = SolidImage(QSize(16, 16), kIconColor);
    inputs.gap = 2;
    ButtonFaceRenderer::PaintFaces(m_faces, button, inputs);

    QVERIFY(m_board->isHidden());
    QCOMPARE(m_board->size(), QSize(79, 24));
    QCOMPARE(m_board->Image(), button->Face(FaceState::Disabled));
}

// The face board holds a guarding pointer, so deleting the board clears it, and both paint calls
// then give the button no faces.
void ButtonFaceRendererTest::goneSurfacePaintsNothing()
{
    PictureButton* button = AddButton(QSize(62, 21));
    // Deleting it here means cleanup() must not see the old pointer, hence the reset.
    delete m_board; // its window closed
    m_board = nullptr;
    QCOMPARE(m_faces.surface.data(), nullptr);
    FaceSpec inputs;
    inputs.caption = Text("确定");
    ButtonFaceRenderer::PaintFaces(m_faces, button, inputs);
    ButtonFaceRenderer::PaintFace(m_faces, button, FaceState::Pressed, inputs);
    QVERIFY(!button->HasFaces());
}

// Reads the caption ink bounds at the cell origin: the top within one pixel of 0, the bottom no
// lower than 12, and the left at 0 or 1.
void ButtonFaceRendererTest::captionCellStartsAtItsPosition()
{
    // The CJK faces standing in for 宋体 have a line much taller than their characters;
    // the caption must still fill the 11-pixel band below its position, not sit below it.
    for (const char* caption : {"确定", "保存所有", "关于..."}) {
        const QRect ink = Bounds(CaptionInk(SongFontPoints(9), Text(caption)));
        QVERIFY2(ink.top() >= -1 && ink.top() <= 1, caption);
        QVERIFY2(ink.bottom() <= 12, caption);
        QVERIFY2(ink.left() >= 0 && ink.left() <= 1, caption);
    }
}

// Every interior pixel must be either fill or caption colour, so no smoothed in-between shades
// remain; more than 20 ink pixels keeps this from passing on an empty caption.
void ButtonFaceRendererTest::captionsAreSolidAndBoardKeepsItsFont()
{
    // Smoothed, the thin strokes of a 12-pixel CJK face fade to pale mixtures of caption and
    // fill; the faces keep them in the caption colour.
    const QFont own = SongFontPoints(9);
    m_board->SetBoardFont(own);
    PictureButton* button = AddButton(QSize(79, 24));
    FaceSpec inputs;
    inputs.caption = Text("关于...");
    inputs.captionColor = QColor(0xC0, 0x60, 0x00);
    ButtonFaceRenderer::PaintFaces(m_faces, button, inputs);

    const QImage face = button->Face(FaceState::Normal);
    const QRect inside = Interior(face.size());
    const Pixels fill = PixelsOf(face, DefaultFaceColor(), inside);
    const Pixels ink = PixelsOf(face, inputs.captionColor, inside);
    QVERIFY(ink.size() > 20);
    QCOMPARE(fill.size() + ink.size(), static_cast<std::size_t>(inside.width() * inside.height()));
    // The board's font, down to its style strategy, is still the one set before painting.
    QCOMPARE(m_board->BoardFont(), own);
    QCOMPARE(m_board->BoardFont().styleStrategy(), own.styleStrategy());
}

// Supplies main() to create the application and run every private slot as a test.
QTEST_MAIN(ButtonFaceRendererTest)
#include "ButtonFaceRendererTest.moc"
