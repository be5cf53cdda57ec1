// Every control at its design place, relative to the page's picture box, which lies at
// (2, 21) on the tab control, as in the design.
#include "ui/main/pages/ScrollPage.h"

#include "scheme/SchemeCommands.h"
#include "ui/main/pages/PageColumn.h"
#include "ui/main/pages/PageKit.h"
#include "ui/main/samples/ColorSamples.h"

namespace lumetrix {

namespace {

constexpr RowShape kColour{168, 170, 64, 5, 2};
constexpr RowShape kPointer{110, 112, 153, 5, 1};

// Right of the sample, top to bottom: the seven colours, then the page's pointer.
constexpr ColumnRow kFields[] = {
    {Field::ScrollHighlight, kColour, 28}, {Field::Scroll3dLight, kColour, 28},
    {Field::ScrollFace, kColour, 28},      {Field::ScrollArrow, kColour, 28},
    {Field::ScrollShadow, kColour, 28},    {Field::ScrollDarkShadow, kColour, 28},
    {Field::ScrollBase, kColour, 28},      {Field::PageCursor, kPointer, 33, 6},
};

// The commands under the fields, two lines of three.
constexpr int kCommandPitch = 32;

} // namespace

ScrollPage::ScrollPage(QWidget* page, PageKit& kit)
    : SectionPage(Section::Scroll, page, "图片框1"),
      m_board(SampleBoard("画板1", 120, 319, ColorSamples::kScrollHint, "滚动条示例"))
{
    QWidget* box = Box();
    PageKit::Label(box, "FormatHint", "颜色设置...    #XXXXXX格式(X可以0-9或A-F,长:7位)", 128, 8,
                   300);
    PageColumn fields(kit, box, 128, 30);
    fields.Add(kFields);

    const int top = fields.Bottom();
    const int second = top + kCommandPitch;
    BuildCommands(
        kit, "Body",
        {CommandAt(177, top), CommandAt(260, top), CommandAt(343, top), CommandAt(260, second)});
    m_saveAll =
        kit.Button(box, "SaveAll", SchemeButtonFor(SchemeAction::Save, SchemeKind::All).caption,
                   CommandAt(177, second), ButtonFace::SaveAll,
                   "保存所有的本色方案到一个文件中，可用打开方案打开此文件。");
    m_about = kit.Button(box, "About", "关于...", CommandAt(343, second), ButtonFace::About,
                         "显示关于信息...");
}

} // namespace lumetrix
