#pragma once

#include "PictureButton.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

namespace lumetrix {

class DrawingBoard;

// How icon and caption share a face. Values outside the four count as IconLeft.
enum class FaceLayout { IconLeft = 0, CaptionLeft = 1, IconAbove = 2, CaptionAbove = 3 };

// Frame and fill of one face; a colour left out takes the state's default.
struct FaceFrame {
    std::optional<QColor> topLeft;
    std::optional<QColor> bottomRight;
    std::optional<QColor> back;
};

// What one button's faces show. Every item may be left out.
struct FaceSpec {
    QString caption;                 // empty: icon-only face
    QColor captionColor = Qt::black; // normal, hot and pressed faces
    QImage icon;                     // null: caption-only face
    std::optional<int> iconWidth;    // drawn size; 32 when left out
    std::optional<int> iconHeight;   // drawn size; 32 when left out
    std::optional<int> gap;          // between icon and caption; 5 when left out, 0 if no caption
    FaceLayout layout = FaceLayout::IconLeft;
    std::array<FaceFrame, 4> frames; // indexed by FaceState
};

// Switches of ButtonFaceRenderer::PaintFace, which paints one face on its own.
struct SingleFaceOptions {
    bool sink = false;  // pressed face: move the content 1 pixel right and down
    bool emboss = true; // disabled face: white and grey caption, shifted icon
};

// A position in floating point as the arithmetic gives it; Pixel() truncates toward zero.
struct FacePosition {
    float x = 0.0F;
    float y = 0.0F;

    QPoint Pixel() const { return {static_cast<int>(x), static_cast<int>(y)}; }
    // The disabled face's second caption and its icon: half a pixel right, one up.
    FacePosition Embossed() const { return {x + 0.5F, y - 1.0F}; }
};

// The inputs of the position arithmetic once the defaults are applied.
struct FaceBox {
    int width = 0;
    int height = 0;
    float captionWidth = 0.0F;  // T: caption bytes × byte width
    float captionHeight = 0.0F; // TH
    bool hasIcon = false;
    int iconWidth = 0;
    int iconHeight = 0;
    int gap = 0;
    FaceLayout layout = FaceLayout::IconLeft;
};

struct FaceGeometry {
    FacePosition icon;
    FacePosition caption;
    FacePosition pressedIcon;
    FacePosition pressedCaption;
};

// Where icon and caption go. The pressed positions add 2 to the free space before halving,
// which moves the content 1 pixel right and down.
FaceGeometry ComputeFaceGeometry(const FaceBox& box);

// Applies the defaults of `inputs` for a face of `size` with the given caption height and byte
// width: an empty caption has no height and no gap, an icon without a size is 32 × 32, an
// icon next to a caption without a gap is 5 pixels from it.
FaceBox ResolveFaceBox(const FaceSpec& inputs, QSize size, float captionHeight, float byteWidth);

// The hidden scratch board a window paints its button faces on, with the caption height and
// byte width its captions are placed by. Each window keeps its own. A height or width of
// (nearly) 0 is settled to its default at the first paint.
struct FaceBoard {
    QPointer<DrawingBoard> surface;
    float captionHeight = 11.0F;
    float byteWidth = 5.5F;
};

// Paints the four state pictures of picture buttons on a window's face board. Faces are
// painted once and kept by the buttons.
namespace ButtonFaceRenderer {

// Hides `surface` and returns it as a face board. A caption height or byte width left out
// becomes 11 or 5.5 and sets the board's font to 宋体 9 pt; given ones keep the board's font.
FaceBoard Setup(DrawingBoard* surface, std::optional<float> captionHeight = std::nullopt,
                std::optional<float> byteWidth = std::nullopt);

// Paints the normal, hot, pressed and disabled faces at the button's size and stores them.
// Without a surface (none given, or its window is gone) nothing is painted.
void PaintFaces(FaceBoard& board, PictureButton* button, const FaceSpec& inputs);

// Paints and stores the face of one state only (a state outside the four counts as normal);
// the button's other pictures are not touched. The pressed face keeps the normal positions
// unless `options.sink` is on.
void PaintFace(FaceBoard& board, PictureButton* button, FaceState state, const FaceSpec& inputs,
               SingleFaceOptions options = {});

} // namespace ButtonFaceRenderer

} // namespace lumetrix
