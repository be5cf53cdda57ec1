// Start-up step 8: the painted faces of every command button of the main window.
#include "ui/main/samples/ButtonFaces.h"

#include "icons/IconNames.h"
#include "ui/toolkit/ButtonFaceRenderer.h"
#include "ui/toolkit/Colors.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/IconImage.h"
#include "ui/toolkit/PictureButton.h"

#include <QRgb>
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <vector>

namespace lumetrix {

namespace {

// How each face looks beside its button's own caption: the caption's colour, the icon, the
// size it is drawn at, and the gap.
struct FaceLook {
    QRgb captionColor;
    const char* icon;
    int iconSize;
    int gap;
};

constexpr QRgb kBlack = 0x000000;

// Indexed by ButtonFace.
constexpr FaceLook kLooks[] = {
    {kBlack, icons::kArrowPointer, 16, 0},    // Pointer
    {0x800000, icons::kDiskettes, 16, 2},     // SaveAll
    {0xC06000, icons::kAboutA, 16, 2},        // About
    {0x0000FF, icons::kWindowText, 16, 2},    // ViewCode
    {0x0088FF, icons::kPageMagnifier, 16, 2}, // Look
    {kBlack, icons::kPalette, 16, 0},         // Palette
    {kBlack, icons::kPipette, 18, 0},         // Pipette
    {kBlack, icons::kFontTT, 16, 0},          // Font
    {0x0000FF, icons::kDiskette, 16, 2},      // SaveCss
    {0x0000FF, icons::kTwoPages, 16, 3},      // Copy
    {kBlack, icons::kDiskette, 16, 2},        // SaveScheme
    {kBlack, icons::kFolderOpen, 16, 2},      // OpenScheme
    {0x0000FF, icons::kPalette, 16, 2},       // Export
};
static_assert(std::size(kLooks) == static_cast<std::size_t>(ButtonFace::Export) + 1);

FaceSpec SpecOf(const QString& caption, QRgb color, const char* icon, int size, int gap)
{
    FaceSpec inputs;
    inputs.caption = caption;
    inputs.captionColor = QColor::fromRgb(color);
    inputs.icon = IconImage(QString::fromUtf8(icon), QSize(size, size));
    inputs.iconWidth = size;
    inputs.iconHeight = size;
    inputs.gap = gap;
    return inputs;
}

} // namespace

void ButtonFaces::Add(PictureButton* button, ButtonFace face)
{
    m_buttons.emplace_back(button, face);
}

// Before its first frame the first page needs only its normal faces: nothing can be hot,
// pressed or disabled until the rest of the window is built. The other pages get theirs when
// they are first shown.
void ButtonFaces::Paint(DrawingBoard& scratch, std::initializer_list<FaceState> states,
                        const QWidget& page)
{
    FaceBoard board = ButtonFaceRenderer::Setup(&scratch, 11.0F, 5.5F);

    // Both UD faces are flat, with the caption at the same place.
    if (m_notesToggle && page.isAncestorOf(m_notesToggle) && !m_notesToggle->HasFaces()) {
        ButtonFaceRenderer::PaintFace(
            board, m_notesToggle, FaceState::Normal,
            SpecOf(m_toggleCaptions.first, kBlack, icons::kTriangleDown, 16, 5));
        FaceSpec notes = SpecOf(m_toggleCaptions.second, kBlack, icons::kTriangleUp, 16, 5);
        FaceFrame& pressed = notes.frames[static_cast<int>(FaceState::Pressed)];
        pressed.topLeft = DefaultFaceColor();
        pressed.bottomRight = DefaultFaceColor();
        ButtonFaceRenderer::PaintFace(board, m_notesToggle, FaceState::Pressed, notes);
    }

    // Buttons of a face that have the same size share their pictures: QImage copies share
    // their pixels, and painting each again would only slow the start.
    std::array<std::vector<const PictureButton*>, std::size(kLooks)> painted;
    for (const auto& [button, face] : m_buttons) {
        if (!page.isAncestorOf(button))
            continue;
        const auto index = static_cast<std::size_t>(face);
        std::vector<const PictureButton*>& twins = painted[index];
        const auto twin = std::find_if(twins.begin(), twins.end(), [button = button](auto* other) {
            return other->size() == button->size() &&
                   other->devicePixelRatioF() == button->devicePixelRatioF();
        });
        for (const FaceState state : states) {
            if (!button->Face(state).isNull())
                continue;
            if (twin != twins.end()) {
                button->SetFace(state, (*twin)->Face(state));
                continue;
            }
            auto inputs = m_specs.find(face);
            if (inputs == m_specs.end()) {
                const FaceLook& look = kLooks[index];
                inputs = m_specs
                             .emplace(face, SpecOf(button->text(), look.captionColor, look.icon,
                                                   look.iconSize, look.gap))
                             .first;
            }
            // As all four faces are painted together, one state at a time.
            ButtonFaceRenderer::PaintFaces(board, button, inputs->second, {state});
        }
        if (twin == twins.end())
            twins.push_back(button);
    }
}

} // namespace lumetrix
