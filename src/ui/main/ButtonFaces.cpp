// Start-up step 8: the painted faces of every command button of the main window.
#include "MainWindow.h"
#include "icons/IconNames.h"
#include "ui/toolkit/ButtonFaceRenderer.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/IconImage.h"
#include "ui/toolkit/PictureButton.h"

#include <QHash>
#include <QRgb>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace lumetrix {

namespace {

// One row per group of buttons that share a face: their names (separated by spaces), the
// caption, its colour, the icon, the size it is drawn at, and the gap.
struct FaceRow {
    const char* buttons;
    const char* caption;
    QRgb captionColor;
    const char* icon;
    int iconSize;
    int gap;
};

constexpr QRgb kBlack = 0x000000;

// clang-format off
constexpr FaceRow kFaceRows[] = {
    {"BodyCust ButCust EditCust", "", kBlack, icons::kArrowPointer, 16, 0},
    {"SaveAll", "保存所有", 0x800000, icons::kDiskettes, 16, 2},
    {"About", "关于...", 0xC06000, icons::kAboutA, 16, 2},
    {"BodyGetCode ButGetCode EditGetCode LinkGetCode", "查看源码", 0x0000FF, icons::kWindowText, 16, 2},
    {"BodyLook ButLook EditLook LinkLook", "预览效果", 0x0088FF, icons::kPageMagnifier, 16, 2},
    {"a b c d e f h ButBackSel ButTextSel ButLTSel ButBRSel EditBackSel EditTxtSel EditLTSel "
     "EditBRSel Link1Sel Link2Set Link3Set Link4Set ForeSet BackSet",
     "", kBlack, icons::kPalette, 16, 0},
    {"aa bb cc dd ee ff hh ButBackGet ButTextGet ButLTGet ButBRGet EditBackGet EditTxtGet "
     "EditLTGet EditBRGet Link1Get Link2Get Link3Get Link4Get ForeGet BackGet",
     "", kBlack, icons::kPipette, 18, 0},
    {"ButFont EditFont", "", kBlack, icons::kFontTT, 16, 0},
    {"SaveCss", "保存...", 0x0000FF, icons::kDiskette, 16, 2},
    {"Copycss", "复制", 0x0000FF, icons::kTwoPages, 16, 3},
    {"BodySaveSrc ButSaveSrc EditSaveSrc LinkSaveSrc", "保存方案", kBlack, icons::kDiskette, 16, 2},
    {"BodyOpenSrc ButOpenSrc EditOpenSrc LinkOpenSrc", "打开方案", kBlack, icons::kFolderOpen, 16, 2},
};
// clang-format on

FaceSpec SpecOf(const char* caption, QRgb color, const char* icon, int size, int gap)
{
    FaceSpec inputs;
    inputs.caption = QString::fromUtf8(caption);
    inputs.captionColor = QColor::fromRgb(color);
    inputs.icon = IconImage(QString::fromUtf8(icon), QSize(size, size));
    inputs.iconWidth = size;
    inputs.iconHeight = size;
    inputs.gap = gap;
    return inputs;
}

} // namespace

void MainWindow::PaintButtonFaces()
{
    PaintButtonFaces({FaceState::Normal, FaceState::Hot, FaceState::Pressed, FaceState::Disabled});
}

// Paints the faces in `states` that the buttons which exist do not have yet. Before its first
// frame the first page needs only its normal faces: nothing can be hot, pressed or disabled
// until the rest of the window is built.
void MainWindow::PaintButtonFaces(std::initializer_list<FaceState> states)
{
    ButtonFaceRenderer::Setup(Control<DrawingBoard>("画板2"), 11.0F, 5.5F);

    // UD shows "代码" while the notes are out of view and "说明" while they cover the code;
    // both faces are flat, with the caption at the same place.
    if (m_ud && !m_ud->HasFaces()) {
        ButtonFaceRenderer::PaintFace(m_ud, FaceState::Normal,
                                      SpecOf("代码", kBlack, icons::kTriangleDown, 16, 5));
        FaceSpec notes = SpecOf("说明", kBlack, icons::kTriangleUp, 16, 5);
        FaceFrame& pressed = notes.frames[static_cast<int>(FaceState::Pressed)];
        pressed.topLeft = DefaultFaceColor();
        pressed.bottomRight = DefaultFaceColor();
        ButtonFaceRenderer::PaintFace(m_ud, FaceState::Pressed, notes);
    }

    QHash<QString, PictureButton*> buttons;
    for (PictureButton* button : findChildren<PictureButton*>())
        buttons.insert(button->objectName(), button);

    for (const FaceRow& row : kFaceRows) {
        const QStringList names =
            QString::fromUtf8(row.buttons).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Buttons of a row that have the same size share their pictures: QImage copies share
        // their pixels, and painting each again would only slow the start.
        std::vector<const PictureButton*> painted;
        std::optional<FaceSpec> inputs;
        for (const QString& name : names) {
            PictureButton* button = buttons.value(name);
            if (!button)
                continue;
            const auto twin = std::find_if(painted.begin(), painted.end(), [button](auto* other) {
                return other->size() == button->size() &&
                       other->devicePixelRatioF() == button->devicePixelRatioF();
            });
            for (const FaceState state : states) {
                if (!button->Face(state).isNull())
                    continue;
                if (twin != painted.end()) {
                    button->SetFace(state, (*twin)->Face(state));
                    continue;
                }
                if (!inputs)
                    inputs = SpecOf(row.caption, row.captionColor, row.icon, row.iconSize, row.gap);
                // As all four faces are painted together: the pressed content sunk, the
                // disabled one embossed.
                ButtonFaceRenderer::PaintFace(button, state, *inputs,
                                              SingleFaceOptions{true, true});
            }
            if (twin == painted.end())
                painted.push_back(button);
        }
    }
}

} // namespace lumetrix
