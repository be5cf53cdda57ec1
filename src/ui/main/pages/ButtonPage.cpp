// Every control at its design place, relative to the page's picture box.
#include "ui/main/pages/ButtonPage.h"

#include "ui/main/fields/FontPointerTools.h"
#include "ui/main/pages/FormLayout.h"
#include "ui/main/pages/PageColumn.h"
#include "ui/main/pages/PageKit.h"
#include "ui/main/samples/ColorSamples.h"
#include "ui/toolkit/DrawingBoard.h"
#include "ui/toolkit/HoverLabel.h"

namespace lumetrix {

namespace {

constexpr RowShape kColour{62, 64, 64, 5, 2};
constexpr RowShape kPointer{66, 69, 161, 4, 1};
constexpr RowShape kFonts{66, 69, 161, 5, 1};
constexpr RowShape kSpin{56, 58, 89, 4, 0};

// Under the sample, top to bottom. Left: the four colours, then the pointer and the font
// list, with the font choice below them. Right: the font's and the border's settings.
constexpr int kColumnsTop = 136;
constexpr ColumnRow kColours[] = {
    {Field::ButtonBackground, kColour, 28},
    {Field::ButtonText, kColour, 28},
    {Field::ButtonTopLeftBorder, kColour, 28},
    {Field::ButtonBottomRightBorder, kColour, 28},
};
constexpr ColumnRow kTools[] = {
    {Field::ButtonCursor, kPointer, 31, 5},
    {Field::ButtonFonts, kFonts, 29},
};
constexpr ColumnRow kRight[] = {
    {Field::ButtonFontSize, kSpin, 23},    {Field::ButtonBorderWidth, kSpin, 23},
    {Field::ButtonBorderStyle, kSpin, 23}, {Field::ButtonFontWeight, kSpin, 23},
    {Field::ButtonDecoration, kSpin, 23},
};

} // namespace

ButtonPage::ButtonPage(QWidget* page, PageKit& kit)
    : SectionPage(Section::Button, page, "图片框2"),
      m_board(SampleBoard("画板3", 278, 126, ColorSamples::kButtonHint, "按钮示例"))
{
    QWidget* box = Box();
    QFont boardFont(QStringLiteral("Verdana"));
    boardFont.setBold(true);
    boardFont.setPixelSize(96);
    m_board->SetBoardFont(boardFont);
    m_caption = form::Named(new HoverLabel({}, m_board), "x");
    m_caption->setGeometry(100, 25, 72, 72);
    m_caption->setFocusPolicy(Qt::NoFocus);

    PageColumn left(kit, box, 5, kColumnsTop);
    left.Add(kColours);
    PageColumn right(kit, box, 192, kColumnsTop);
    right.Add(kRight);
    left.Add(kTools);
    kit.Tools().AddFontTool(Field::ButtonFonts, left.FontTool(),
                            FontChoice("But", left.Bottom(), 152, 120), left.FontList());

    BuildCommands(
        kit, "But",
        {CommandAt(343, 199), CommandAt(343, 232), CommandAt(343, 265), CommandAt(343, 298)});
}

} // namespace lumetrix
