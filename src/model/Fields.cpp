#include "Fields.h"

namespace lumetrix {

namespace {

constexpr std::string_view kDecorationWords[] = {"None", "UnderLine", "Blink", "OverLine",
                                                 "Line-Through"};
constexpr std::string_view kWeightWords[] = {"Normal", "Bold", "Bolder", "Lighter", "100",
                                             "200",    "300",  "400",    "500",     "600",
                                             "700",    "800",  "900",    "1000"};
constexpr std::string_view kBorderStyleWords[] = {"None",   "Hidden", "Dotted", "Dashed", "Solid",
                                                  "Double", "Groove", "Ridge",  "Inset",  "Outset"};
constexpr std::string_view kAlignWords[] = {"Left", "Right", "Center", "Justify"};
constexpr std::string_view kPointerWords[] = {
    "Auto",      "Crosshair", "Default",   "Hand",      "Move",     "Help",
    "Wait",      "Text",      "W-Resize",  "S-Resize",  "N-Resize", "E-Resize",
    "Ne-Resize", "Sw-Resize", "Se-Resize", "Nw-Resize", "Pointer"};

template <std::size_t N> constexpr int Count(const std::string_view (&)[N])
{
    return static_cast<int>(N);
}

constexpr std::string_view kFontList = "宋体,verdana,Arial, Helvetica";

using S = Section;
using K = FieldKind;
using F = Field;

const WordList* const kDec = &WordLists::Decoration;
const WordList* const kWgt = &WordLists::Weight;
const WordList* const kBrd = &WordLists::BorderStyle;
const WordList* const kAln = &WordLists::Align;
const WordList* const kPtr = &WordLists::Pointer;

FieldInfo Colour(F f, std::string_view name, S s, std::string_view label, std::string_view start,
                 std::string_view tag, std::string_view reset = {})
{
    return {f, name, s, K::Colour, label, start, nullptr, 0, 0, reset, tag};
}

FieldInfo Spin(F f, std::string_view name, S s, K kind, std::string_view label,
               std::string_view start, int bound)
{
    return {f, name, s, kind, label, start, nullptr, 0, bound, {}, {}};
}

FieldInfo List(F f, std::string_view name, S s, K kind, std::string_view label,
               const WordList* words, int position, bool resettable)
{
    const std::string_view start = words->At(position);
    return {f, name, s, kind, label, start, words, position, 0, resettable ? start : "", {}};
}

FieldInfo Fonts(F f, std::string_view name, S s)
{
    return {f, name, s, K::FontList, "字体列表:", kFontList, nullptr, 0, 0, {}, {}};
}

const std::array<FieldInfo, kFieldCount> kFields = {{
    Colour(F::ScrollHighlight, "a1", S::Scroll, "滚动条亮边框颜色:", "#D4D0C8", "aa"),
    Colour(F::Scroll3dLight, "b1", S::Scroll, "滚动条3D界面的亮边颜色:", "#FFFFFF", "bb"),
    Colour(F::ScrollFace, "c1", S::Scroll, "滚动条3D表面颜色:", "#D4D0C8", "cc"),
    Colour(F::ScrollArrow, "d1", S::Scroll, "滚动条方向箭头颜色:", "#000000", "dd"),
    Colour(F::ScrollShadow, "e1", S::Scroll, "滚动条3D界面的暗边颜色:", "#808080", "ee"),
    Colour(F::ScrollDarkShadow, "f1", S::Scroll, "滚动条暗边框颜色:", "#000000", "ff"),
    Colour(F::ScrollBase, "h1", S::Scroll, "滚动条基准颜色:", "#D4D0C8", "hh"),
    List(F::PageCursor, "BodyCursor", S::Scroll, K::Pointer, "鼠标指针(BODY区):", kPtr, 3, false),

    Colour(F::ButtonBackground, "But1", S::Button, "背景颜色:", "#D4D0C8", "butaa", "transparent"),
    Colour(F::ButtonText, "But2", S::Button, "文本颜色:", "#000000", "butbb"),
    Colour(F::ButtonTopLeftBorder, "But3", S::Button, "左上边框:", "#FFFFFF", "butcc"),
    Colour(F::ButtonBottomRightBorder, "But4", S::Button, "右下边框:", "#808080", "butdd"),
    List(F::ButtonCursor, "ButCursor", S::Button, K::Pointer, "鼠标指针:", kPtr, 3, false),
    Fonts(F::ButtonFonts, "FontName", S::Button),
    Spin(F::ButtonFontSize, "FontSize", S::Button, K::Size, "字体大小:", "9", 100),
    Spin(F::ButtonBorderWidth, "LW", S::Button, K::Width, "边框宽度:", "1", 30),
    List(F::ButtonBorderStyle, "LStyle", S::Button, K::Word, "边框类型:", kBrd, 2, true),
    List(F::ButtonFontWeight, "FontWidth", S::Button, K::Word, "字体粗细:", kWgt, 1, true),
    List(F::ButtonDecoration, "FontHeight", S::Button, K::Word, "字体装饰:", kDec, 1, true),

    Colour(F::EditBackground, "Edit1", S::Edit, "背景颜色:", "#FFFFFF", "editaa", "transparent"),
    Colour(F::EditText, "Edit2", S::Edit, "文本颜色:", "#000000", "editbb"),
    Colour(F::EditTopLeftBorder, "Edit3", S::Edit, "左上边框:", "#808080", "editcc"),
    Colour(F::EditBottomRightBorder, "Edit4", S::Edit, "右下边框:", "#FFFFFF", "editdd"),
    List(F::EditFontWeight, "FontCX", S::Edit, K::Word, "字体粗细:", kWgt, 1, true),
    List(F::EditDecoration, "FontSS", S::Edit, K::Word, "字体装饰:", kDec, 1, true),
    List(F::EditCursor, "editCursor", S::Edit, K::Pointer, "鼠标指针:", kPtr, 8, false),
    Fonts(F::EditFonts, "FontList", S::Edit),
    Spin(F::EditFontSize, "EditFontSize", S::Edit, K::Size, "字体大小:", "9", 100),
    Spin(F::EditBorderWidth, "EditLineKD", S::Edit, K::Width, "边框宽度:", "1", 100),
    List(F::EditBorderStyle, "EditBK", S::Edit, K::Word, "边框类型:", kBrd, 2, true),
    List(F::EditAlign, "Align", S::Edit, K::Word, "文本对齐:", kAln, 1, false),

    Colour(F::LinkColor, "Link2", S::Link, "未被访问前样式:", "#000000", "linkaa"),
    Spin(F::LinkFontSize, "Link2FontSize", S::Link, K::Size, "字体大小:", "9", 400),
    List(F::LinkDecoration, "Link2SS", S::Link, K::Word, "字体装饰:", kDec, 1, false),
    Colour(F::HoverColor, "Link1", S::Link, "鼠标悬停时样式:", "#0099ff", "linkbb"),
    Spin(F::HoverFontSize, "Link1FontSize", S::Link, K::Size, "字体大小:", "9", 400),
    List(F::HoverDecoration, "Link1SS", S::Link, K::Word, "字体装饰:", kDec, 1, false),
    Colour(F::ActiveColor, "Link3", S::Link, "用户激活时样式:", "#000000", "linkcc"),
    Spin(F::ActiveFontSize, "Link3FontSize", S::Link, K::Size, "字体大小:", "9", 400),
    List(F::ActiveDecoration, "Link3SS", S::Link, K::Word, "字体装饰:", kDec, 1, false),
    Colour(F::VisitedColor, "Link4", S::Link, "被访问过时样式:", "#000000", "linkdd"),
    Spin(F::VisitedFontSize, "Link4FontSize", S::Link, K::Size, "字体大小:", "9", 400),
    List(F::VisitedDecoration, "Link4SS", S::Link, K::Word, "字体装饰:", kDec, 1, false),

    Colour(F::PreviewText, "ForeColor", S::Preview, "文本颜色:", "#000000", "pkmF"),
    Colour(F::PreviewBackground, "BackColor", S::Preview, "背景颜色:", "#FFB84D", "pkmB"),
}};

constexpr std::string_view kKindWords[] = {"scroll", "button", "edit", "link"};
constexpr SectionRange kRanges[] = {{0, 8}, {8, 11}, {19, 12}, {31, 12}, {43, 2}};

} // namespace

namespace WordLists {
const WordList Decoration{"DecorationWords", kDecorationWords, Count(kDecorationWords)};
const WordList Weight{"WeightWords", kWeightWords, Count(kWeightWords)};
const WordList BorderStyle{"BorderStyleWords", kBorderStyleWords, Count(kBorderStyleWords)};
const WordList Align{"AlignWords", kAlignWords, Count(kAlignWords)};
const WordList Pointer{"PointerWords", kPointerWords, Count(kPointerWords)};
} // namespace WordLists

const std::array<FieldInfo, kFieldCount>& AllFields()
{
    return kFields;
}

const FieldInfo& Info(Field field)
{
    return kFields[static_cast<std::size_t>(field)];
}

std::optional<Field> FieldByName(std::string_view name)
{
    for (const FieldInfo& info : kFields) {
        if (info.name == name)
            return info.field;
    }
    return std::nullopt;
}

std::optional<Field> FieldByColorTag(std::string_view tag)
{
    for (const FieldInfo& info : kFields) {
        if (!info.colorTag.empty() && info.colorTag == tag)
            return info.field;
    }
    return std::nullopt;
}

SectionRange FieldsOf(Section section)
{
    return kRanges[static_cast<std::size_t>(section)];
}

std::string_view SectionKindWord(Section section)
{
    const auto index = static_cast<std::size_t>(section);
    return index < 4 ? kKindWords[index] : std::string_view{};
}

std::optional<Section> SectionFromKindWord(std::string_view word)
{
    for (std::size_t i = 0; i < 4; ++i) {
        if (kKindWords[i] == word)
            return static_cast<Section>(i);
    }
    return std::nullopt;
}

} // namespace lumetrix
