#include "ButtonFaceRenderer.h"

#include "Colors.h"
#include "DrawingBoard.h"
#include "Fonts.h"
#include "model/TextCodec.h"

#include <QPointer>
#include <cmath>
#include <string_view>

namespace lumetrix {

namespace {

constexpr float kDefaultCaptionHeight = 11.0F;
constexpr float kDefaultByteWidth = 5.5F;
constexpr float kUnset = 0.0000001F;
constexpr int kDefaultIconSize = 32;
constexpr int kDefaultGap = 5;

void UseCaptionFont(DrawingBoard& surface)
{
    surface.SetBoardFont(SongFontPoints(9));
}

struct Placement {
    FacePosition icon;
    FacePosition caption;
};

// `extra` is added to every free space before halving: 0 for the normal positions, 2 for
// the pressed ones.
Placement Place(const FaceBox& box, float extra)
{
    const float w = static_cast<float>(box.width);
    const float h = static_cast<float>(box.height);
    const float t = box.captionWidth;
    const float th = box.captionHeight;
    const float iw = static_cast<float>(box.iconWidth);
    const float ih = static_cast<float>(box.iconHeight);
    const float g = static_cast<float>(box.gap);

    if (!box.hasIcon) {
        const float dx = w - t;
        const float dy = h - th;
        return {{}, {(dx + extra) / 2.0F, (dy + extra) / 2.0F}};
    }
    switch (box.layout) {
    case FaceLayout::CaptionLeft: {
        const float half = (w - (iw + g + t) + extra) / 2.0F;
        return {{half + t + g, (h - ih + extra) / 2.0F}, {half, (h - th + extra) / 2.0F}};
    }
    case FaceLayout::IconAbove: {
        const float half = (h - (ih + g + th) + extra) / 2.0F;
        return {{(w - iw + extra) / 2.0F, half}, {(w - t + extra) / 2.0F, half + ih + g}};
    }
    case FaceLayout::CaptionAbove: {
        const float half = (h - (ih + g + th) + extra) / 2.0F;
        return {{(w - iw + extra) / 2.0F, half + th + g}, {(w - t + extra) / 2.0F, half}};
    }
    case FaceLayout::IconLeft:
    default: {
        const float half = (w - (iw + g + t) + extra) / 2.0F;
        return {{half, (h - ih + extra) / 2.0F}, {half + iw + g, (h - th + extra) / 2.0F}};
    }
    }
}

FaceState KnownState(FaceState state)
{
    switch (state) {
    case FaceState::Normal:
    case FaceState::Hot:
    case FaceState::Pressed:
    case FaceState::Disabled:
        return state;
    }
    return FaceState::Normal;
}

// Flat normal and disabled faces, a raised hot face, a sunken pressed face.
FaceFrame ResolveFrame(FaceState state, const FaceFrame& given)
{
    const QColor face = DefaultFaceColor();
    const QColor light(0xFF, 0xFF, 0xFF);
    const QColor shadow(0x80, 0x80, 0x80);
    FaceFrame frame{face, face, face};
    if (state == FaceState::Hot)
        frame = {light, shadow, face};
    else if (state == FaceState::Pressed)
        frame = {shadow, light, face};
    return {given.topLeft ? given.topLeft : frame.topLeft,
            given.bottomRight ? given.bottomRight : frame.bottomRight,
            given.back ? given.back : frame.back};
}

void DrawFrame(DrawingBoard& board, const FaceFrame& frame, int w, int h)
{
    // Each line leaves out its end point: the top-right pixel is the bottom-right colour's,
    // the bottom-left pixel the top-left colour's.
    board.SetPenColor(*frame.topLeft);
    board.DrawLine(0, 0, w, 0);
    board.DrawLine(0, 1, 0, h);
    board.SetPenColor(*frame.bottomRight);
    board.DrawLine(w - 1, h - 1, 0, h - 1);
    board.DrawLine(w - 1, 0, w - 1, h);
}

struct FaceJob {
    const FaceSpec& inputs;
    const FaceBox& box;
    const FaceGeometry& geometry;
};

void DrawContent(DrawingBoard& board, const FaceJob& job, const FacePosition& icon,
                 const FacePosition& caption)
{
    if (job.box.hasIcon) {
        const QPoint at = icon.Pixel();
        board.DrawPicture(job.inputs.icon, at.x(), at.y(), job.box.iconWidth, job.box.iconHeight);
    }
    if (!job.inputs.caption.isEmpty()) {
        const QPoint at = caption.Pixel();
        board.DrawTextCell(at.x(), at.y(), job.inputs.caption, job.inputs.captionColor);
    }
}

void DrawEmbossed(DrawingBoard& board, const FaceJob& job)
{
    // The caption colour is not used: white, then grey half a pixel right and one up.
    if (!job.inputs.caption.isEmpty()) {
        const QPoint white = job.geometry.caption.Pixel();
        board.DrawTextCell(white.x(), white.y(), job.inputs.caption, QColor(0xFF, 0xFF, 0xFF));
        const QPoint grey = job.geometry.caption.Embossed().Pixel();
        board.DrawTextCell(grey.x(), grey.y(), job.inputs.caption, QColor(0x80, 0x80, 0x80));
    }
    if (job.box.hasIcon) {
        const QPoint at = job.geometry.icon.Embossed().Pixel();
        board.DrawPicture(job.inputs.icon, at.x(), at.y(), job.box.iconWidth, job.box.iconHeight);
    }
}

QImage PaintOneFace(DrawingBoard& board, const FaceJob& job, FaceState state,
                    SingleFaceOptions options)
{
    const FaceFrame frame = ResolveFrame(state, job.inputs.frames[static_cast<int>(state)]);
    board.Clear(*frame.back);
    switch (state) {
    case FaceState::Pressed:
        if (options.sink)
            DrawContent(board, job, job.geometry.pressedIcon, job.geometry.pressedCaption);
        else
            DrawContent(board, job, job.geometry.icon, job.geometry.caption);
        break;
    case FaceState::Disabled:
        if (options.emboss)
            DrawEmbossed(board, job);
        else
            DrawContent(board, job, job.geometry.icon, job.geometry.caption);
        break;
    case FaceState::Normal:
    case FaceState::Hot:
        DrawContent(board, job, job.geometry.icon, job.geometry.caption);
        break;
    }
    DrawFrame(board, frame, job.box.width, job.box.height);
    return board.Snapshot();
}

// Steps shared by both paints: the board at the button's size, the caption height and byte
// width settled. Returns the board, or null when no window has set one up (or it is gone).
DrawingBoard* PrepareSurface(FaceBoard& settings, const PictureButton& button)
{
    DrawingBoard* board = settings.surface.data();
    if (!board)
        return nullptr;
    if (board->isVisible())
        board->hide();
    // At the button's pixel ratio the faces need no scaling on its screen.
    board->SetPixelRatio(button.devicePixelRatioF());
    board->SetBoardSize(button.width(), button.height());
    if (std::fabs(settings.captionHeight) < kUnset) {
        settings.captionHeight = kDefaultCaptionHeight;
        UseCaptionFont(*board);
    }
    if (std::fabs(settings.byteWidth) < kUnset)
        settings.byteWidth = kDefaultByteWidth;
    return board;
}

// Draws the captions in the board's own font without smoothing while the board is at hand.
// A CJK face at 12 pixels has strokes thinner than a pixel: smoothed they fade to a pale
// blur, unsmoothed they stay solid, as the bitmap strikes of 宋体 do. From twice the pixels
// on, smoothing reads better.
class CaptionFontScope final {
public:
    explicit CaptionFontScope(DrawingBoard& board) : m_board(board), m_own(board.BoardFont())
    {
        QFont caption = m_own;
        caption.setStyleStrategy(board.PixelRatio() < 2.0 ? QFont::NoAntialias
                                                          : QFont::PreferAntialias);
        m_board.SetBoardFont(caption);
    }
    ~CaptionFontScope() { m_board.SetBoardFont(m_own); }
    Q_DISABLE_COPY_MOVE(CaptionFontScope)

private:
    DrawingBoard& m_board;
    QFont m_own;
};

void PaintStates(FaceBoard& settings, PictureButton* button, const FaceSpec& inputs,
                 std::initializer_list<FaceState> states, SingleFaceOptions options)
{
    if (!button)
        return;
    DrawingBoard* board = PrepareSurface(settings, *button);
    if (!board)
        return;
    const FaceBox box =
        ResolveFaceBox(inputs, button->size(), settings.captionHeight, settings.byteWidth);
    const FaceGeometry geometry = ComputeFaceGeometry(box);
    const FaceJob job{inputs, box, geometry};
    const CaptionFontScope captionFont(*board);
    for (const FaceState state : states)
        button->SetFace(state, PaintOneFace(*board, job, state, options));
}

} // namespace

FaceGeometry ComputeFaceGeometry(const FaceBox& box)
{
    const Placement normal = Place(box, 0.0F);
    const Placement pressed = Place(box, 2.0F);
    return {normal.icon, normal.caption, pressed.icon, pressed.caption};
}

FaceBox ResolveFaceBox(const FaceSpec& inputs, QSize size, float captionHeight, float byteWidth)
{
    FaceBox box;
    box.width = size.width();
    box.height = size.height();
    const bool hasCaption = !inputs.caption.isEmpty();
    const QByteArray utf8 = inputs.caption.toUtf8();
    const std::size_t bytes = TextCodec::GbkLength(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    box.captionWidth = static_cast<float>(bytes) * byteWidth;
    box.captionHeight = hasCaption ? captionHeight : 0.0F;
    box.hasIcon = !inputs.icon.isNull();
    if (box.hasIcon) {
        box.iconWidth = inputs.iconWidth.value_or(kDefaultIconSize);
        box.iconHeight = inputs.iconHeight.value_or(kDefaultIconSize);
    }
    // Without a caption there is nothing to keep a gap from: an icon-only face is centred.
    box.gap = hasCaption && box.hasIcon ? inputs.gap.value_or(kDefaultGap) : 0;
    box.layout = inputs.layout;
    return box;
}

namespace ButtonFaceRenderer {

FaceBoard Setup(DrawingBoard* surface, std::optional<float> captionHeight,
                std::optional<float> byteWidth)
{
    FaceBoard settings;
    settings.surface = surface;
    settings.captionHeight = captionHeight.value_or(kDefaultCaptionHeight);
    settings.byteWidth = byteWidth.value_or(kDefaultByteWidth);
    if (!surface)
        return settings;
    if (!captionHeight || !byteWidth)
        UseCaptionFont(*surface);
    surface->hide();
    return settings;
}

void PaintFaces(FaceBoard& board, PictureButton* button, const FaceSpec& inputs)
{
    PaintStates(board, button, inputs,
                {FaceState::Normal, FaceState::Hot, FaceState::Pressed, FaceState::Disabled},
                SingleFaceOptions{true, true});
}

void PaintFace(FaceBoard& board, PictureButton* button, FaceState state, const FaceSpec& inputs,
               SingleFaceOptions options)
{
    PaintStates(board, button, inputs, {KnownState(state)}, options);
}

} // namespace ButtonFaceRenderer

} // namespace lumetrix
