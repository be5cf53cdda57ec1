// Every control at its design place, relative to the page's picture box.
#include "ui/main/pages/LinkPage.h"

#include "ui/main/MakerTexts.h"
#include "ui/main/pages/FormLayout.h"
#include "ui/main/pages/PageColumn.h"
#include "ui/main/pages/PageKit.h"
#include "ui/main/samples/ColorSamples.h"
#include "ui/toolkit/Fonts.h"
#include "ui/toolkit/HoverLabel.h"
#include "ui/toolkit/Utf8.h"

namespace lumetrix {

namespace {

constexpr RowShape kColour{96, 98, 64, 5, 2};
constexpr RowShape kSize{56, 58, 56, 4, 0};
constexpr RowShape kDecoration{56, 58, 100, 4, 0};

// Under the sample, one row per link state, top to bottom: its colour, and on the line below
// its font size and decoration, side by side. The three columns keep the rows' pitch.
constexpr int kStatePitch = 53;
constexpr int kColoursTop = 116;
constexpr int kLineBelow = 26;
constexpr struct {
    ColumnRow colour, size, decoration;
} kStates[] = {
    {{Field::LinkColor, kColour, kStatePitch},
     {Field::LinkFontSize, kSize, kStatePitch},
     {Field::LinkDecoration, kDecoration, kStatePitch}},
    {{Field::HoverColor, kColour, kStatePitch},
     {Field::HoverFontSize, kSize, kStatePitch},
     {Field::HoverDecoration, kDecoration, kStatePitch}},
    {{Field::ActiveColor, kColour, kStatePitch},
     {Field::ActiveFontSize, kSize, kStatePitch},
     {Field::ActiveDecoration, kDecoration, kStatePitch}},
    {{Field::VisitedColor, kColour, kStatePitch},
     {Field::VisitedFontSize, kSize, kStatePitch},
     {Field::VisitedDecoration, kDecoration, kStatePitch}},
};

} // namespace

LinkPage::LinkPage(QWidget* page, PageKit& kit) : SectionPage(Section::Link, page, "图片框4")
{
    QWidget* box = Box();
    m_sample = form::Named(new QWidget(box), "LinkBack");
    m_sample->setGeometry(7, 5, 256, 102);
    m_sample->setAutoFillBackground(true);
    m_sample->setMouseTracking(true);
    SetHint(m_sample, ColorSamples::kLinkHint);
    m_sample->setAccessibleDescription(QStringLiteral("超级链接示例"));
    m_sample->setFocusPolicy(Qt::NoFocus);

    const QString address = Utf8(MakerTexts::kSampleLinkAddress);
    static constexpr struct {
        const char* name;
        const char* caption;
        int top;
    } kLines[] = {
        {"L2", "未被访问前颜色:", 5},
        {"L1", "鼠标悬停时颜色:", 28},
        {"L3", "用户激活时颜色:", 51},
        {"L4", "被访问过时颜色:", 75},
    };
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        auto* label =
            form::Named(new HoverLabel(QString::fromUtf8(kLines[i].caption) + address, m_sample),
                        kLines[i].name);
        label->setGeometry(3, kLines[i].top, 248, 17);
        label->setFont(SongFontPixels(12));
        label->setFocusPolicy(Qt::NoFocus);
        m_lines[i] = label;
    }

    PageColumn colours(kit, box, 7, kColoursTop);
    PageColumn sizes(kit, box, 24, kColoursTop + kLineBelow);
    PageColumn decorations(kit, box, 150, kColoursTop + kLineBelow);
    for (const auto& state : kStates) {
        colours.Add(state.colour);
        sizes.Add(state.size);
        decorations.Add(state.decoration);
    }

    BuildCommands(kit, "Link",
                  {CommandAt(346, 4), CommandAt(346, 32), CommandAt(346, 60), CommandAt(346, 88)});
}

} // namespace lumetrix
