/*
 * Builds, at compile time, the one table describing every field: its name, section, kind, caption,
 * starting text, word list and position, bound, reset text, two scheme keys and the texts of its
 * view. The helpers Colour, Spin, List and Fonts fill in the parts that each kind leaves fixed.
 * Static checks require the rows to stand in enumerator order and each section's rows to form one
 * run in section order. That lets Info index the table directly and FieldsOf return ranges
 * computed once, while FieldByName is the only lookup that searches.
 */
#include "Fields.h"

namespace lumetrix {

namespace {

// The words the List rows offer; a row's position picks its starting word through WordList::At.
constexpr std::string_view kDecorationWords[] = {"None", "UnderLine", "Blink", "OverLine",
                                                 "Line-Through"};
constexpr std::string_view kWeightWords[] = {"Normal", "Bold", "Bolder", "Lighter", "100",
                                             "200",    "300",  "400",    "500",     "600",
                                             "700",    "800",  "900",    "1000"};
constexpr std::string_view kBorderStyleWords[] = {"None",   "Hidden", "Dotted", "Dashed", "Solid",
                                                  "Double", "Groove", "Ridge",  "Inset",  "Outset"};
constexpr std::string_view kAlignWords[] = {"Left", "Right", "Center", "Justify"};
// The pointer rows start at position 3 for the page and button rows and at position 8 for the edit
// row.
constexpr std::string_view kPointerWords[] = {
    "Auto",      "Crosshair", "Default",   "Hand",      "Move",     "Help",
    "Wait",      "Text",      "W-Resize",  "S-Resize",  "N-Resize", "E-Resize",
    "Ne-Resize", "Sw-Resize", "Se-Resize", "Nw-Resize", "Pointer"};

// The array's length as an int, taken from its type, so a WordList's count cannot drift from its
// array.
template <std::size_t N> constexpr int Count(const std::string_view (&)[N])
{
    return static_cast<int>(N);
}

} // namespace

namespace WordLists {
// Each list carries a name text besides its words and their count.
constexpr WordList Decoration{"DecorationWords", kDecorationWords, Count(kDecorationWords)};
constexpr WordList Weight{"WeightWords", kWeightWords, Count(kWeightWords)};
constexpr WordList BorderStyle{"BorderStyleWords", kBorderStyleWords, Count(kBorderStyleWords)};
constexpr WordList Align{"AlignWords", kAlignWords, Count(kAlignWords)};
constexpr WordList Pointer{"PointerWords", kPointerWords, Count(kPointerWords)};
} // namespace WordLists

namespace {

// The starting text of both font-list rows.
constexpr std::string_view kFontList = "宋体,verdana,Arial, Helvetica";

// Hints that many fields and buttons share.
constexpr std::string_view kChooseColor = "单击可以选择颜色。";
constexpr std::string_view kBackgroundHint = "设置所用背景颜色，双击可以设置为透明颜色。";
constexpr std::string_view kChooseFont = "单击可以选择所用字体。";
constexpr std::string_view kDecorationHint = "设置字体修饰方式。";
constexpr std::string_view kSizeHint = "设置字体大小值（单位pt）。";
constexpr std::string_view kPointerHint = "选择预定义指针。";
// Given to List as the tool hint for every list row; Plain keeps it only for rows with a tool
// button, which in this table are the three pointer rows.
constexpr std::string_view kBrowsePointer = "浏览自定义鼠标指针。";

using S = Section;
using K = FieldKind;
using F = Field;

// Short aliases keep each table row's arguments compact.
constexpr const WordList* kDec = &WordLists::Decoration;
constexpr const WordList* kWgt = &WordLists::Weight;
constexpr const WordList* kBrd = &WordLists::BorderStyle;
constexpr const WordList* kAln = &WordLists::Align;
constexpr const WordList* kPtr = &WordLists::Pointer;

// A field's two scheme keys: one numbered across all fields and one within its section.
// ButtonBackground has VALUE9 and VALUE1, while the scroll and preview rows use the same key for
// both.
struct SchemeKeys {
    std::string_view all;
    std::string_view section;
};

constexpr SchemeKeys Keys(std::string_view all, std::string_view section)
{
    return {all, section};
}

// The view of a colour field: hint, spoken name, button subject, caption, colour-dialog
// button, screen-picker button, the dialog button's hint.
struct ColourView {
    // The member order differs from FieldView's: Colour passes select, selectHint and then get, so
    // a new member here must be placed in that call by name, not by position.
    std::string_view hint, spokenName, buttonSubject, labelName, select, get, selectHint;
};

// The view of any other field: hint, spoken name, button subject, caption, tool button.
struct PlainView {
    std::string_view hint, spokenName, buttonSubject, labelName, tool;
};

// A colour row has no word list, position 0 and bound 0. Reset holds the given text, "transparent"
// for the two background rows and empty for every other colour row in this table.
constexpr FieldInfo Colour(F f, std::string_view name, S s, SchemeKeys keys, std::string_view label,
                           std::string_view start, std::string_view reset, ColourView v)
{
    return {f,
            name,
            s,
            K::Colour,
            label,
            start,
            nullptr,
            0,
            0,
            reset,
            keys.all,
            keys.section,
            {v.hint, v.spokenName, v.buttonSubject, v.labelName, v.select, v.selectHint, v.get}};
}

// The tool hint is kept only when the row has a tool button; the last view slot stays empty for
// every non-colour row.
constexpr FieldView Plain(const PlainView& v, std::string_view toolHint)
{
    return {v.hint,      v.spokenName, v.buttonSubject,
            v.labelName, v.tool,       v.tool.empty() ? std::string_view{} : toolHint,
            {}};
}

constexpr FieldInfo Spin(F f, std::string_view name, S s, SchemeKeys keys, K kind,
                         std::string_view label, std::string_view start, int bound, PlainView v)
{
    // A spin row has no word list, no reset text and no tool hint; bound is stored as given, which
    // is 30, 100 or 400 in this table.
    return {f, name,  s,  kind,     label,        start,       nullptr,
            0, bound, {}, keys.all, keys.section, Plain(v, {})};
}

constexpr FieldInfo List(F f, std::string_view name, S s, SchemeKeys keys, K kind,
                         std::string_view label, const WordList* words, int position,
                         bool resettable, PlainView v)
{
    // The starting text is the list's word at position. With resettable the reset text equals it,
    // otherwise reset stays empty, so the border-style and weight rows reset to the word they
    // start with.
    const std::string_view start = words->At(position);
    return {f,
            name,
            s,
            kind,
            label,
            start,
            words,
            position,
            0,
            resettable ? start : std::string_view{},
            keys.all,
            keys.section,
            Plain(v, kBrowsePointer)};
}

constexpr FieldInfo Fonts(F f, std::string_view name, S s, SchemeKeys keys, PlainView v)
{
    // Font-list rows share one caption, start from kFontList and take kChooseFont as their tool
    // hint.
    return {f, name, s,        K::FontList,  "字体列表:",          kFontList, nullptr, 0,
            0, {},   keys.all, keys.section, Plain(v, kChooseFont)};
}

// clang-format off
constexpr std::array<FieldInfo, kFieldCount> kFields = {{
    Colour(F::ScrollHighlight, "a1", S::Scroll, Keys("VALUE1", "VALUE1"), "滚动条亮边框颜色:", "#D4D0C8", {},
           {"设置指定滚动条亮边框颜色。", "滚动条亮边框颜色", "滚动条亮边框颜色", "bt1", "a", "aa", kChooseColor}),
    Colour(F::Scroll3dLight, "b1", S::Scroll, Keys("VALUE2", "VALUE2"), "滚动条3D界面的亮边颜色:", "#FFFFFF", {},
           {"设置指定滚动条3D界面的亮边颜色。", "滚动条3D界面的亮边颜色", "滚动条3D界面的亮边颜色", "bt2", "b", "bb", kChooseColor}),
    Colour(F::ScrollFace, "c1", S::Scroll, Keys("VALUE3", "VALUE3"), "滚动条3D表面颜色:", "#D4D0C8", {},
           {"设置指定滚动条3D界面表面颜色。", "滚动条3D表面颜色", "滚动条3D表面颜色", "bt3", "c", "cc", kChooseColor}),
    Colour(F::ScrollArrow, "d1", S::Scroll, Keys("VALUE4", "VALUE4"), "滚动条方向箭头颜色:", "#000000", {},
           {"设置滚动条方向箭头颜色。", "滚动条方向箭头颜色", "滚动条方向箭头颜色", "bt4", "d", "dd", kChooseColor}),
    Colour(F::ScrollShadow, "e1", S::Scroll, Keys("VALUE5", "VALUE5"), "滚动条3D界面的暗边颜色:", "#808080", {},
           {"设置滚动条3D界面的暗边颜色。", "滚动条3D界面的暗边颜色", "滚动条3D界面的暗边颜色", "bt5", "e", "ee", kChooseColor}),
    Colour(F::ScrollDarkShadow, "f1", S::Scroll, Keys("VALUE6", "VALUE6"), "滚动条暗边框颜色:", "#000000", {},
           {"设置滚动条暗边框颜色。", "滚动条暗边框颜色", "滚动条暗边框颜色", "bt6", "f", "ff", kChooseColor}),
    Colour(F::ScrollBase, "h1", S::Scroll, Keys("VALUE7", "VALUE7"), "滚动条基准颜色:", "#D4D0C8", {},
           {"设置滚动条基准颜色。", "滚动条基准颜色", "滚动条基准颜色", "bt7", "h", "hh", kChooseColor}),
    List(F::PageCursor, "BodyCursor", S::Scroll, Keys("VALUE8", "VALUE8"), K::Pointer, "鼠标指针(BODY区):", kPtr, 3, false,
         {kPointerHint, "鼠标指针(BODY区)", "鼠标指针(BODY区)", "BodyCursorLabel", "BodyCust"}),

    Colour(F::ButtonBackground, "But1", S::Button, Keys("VALUE9", "VALUE1"), "背景颜色:", "#D4D0C8", "transparent",
           {kBackgroundHint, "背景颜色", "按钮背景颜色", "Buts1", "ButBackSel", "ButBackGet", kChooseColor}),
    Colour(F::ButtonText, "But2", S::Button, Keys("VALUE10", "VALUE2"), "文本颜色:", "#000000", {},
           {"设置按钮文字颜色。", "文本颜色", "按钮文本颜色", "Buts2", "ButTextSel", "ButTextGet", kChooseColor}),
    Colour(F::ButtonTopLeftBorder, "But3", S::Button, Keys("VALUE11", "VALUE3"), "左上边框:", "#FFFFFF", {},
           {"设置按钮左上边框颜色。", "左上边框", "按钮左上边框", "Buts3", "ButLTSel", "ButLTGet", kChooseColor}),
    Colour(F::ButtonBottomRightBorder, "But4", S::Button, Keys("VALUE12", "VALUE4"), "右下边框:", "#808080", {},
           {"设置按钮右下边框颜色。", "右下边框", "按钮右下边框", "Buts4", "ButBRSel", "ButBRGet", kChooseColor}),
    List(F::ButtonCursor, "ButCursor", S::Button, Keys("VALUE13", "VALUE5"), K::Pointer, "鼠标指针:", kPtr, 3, false,
         {kPointerHint, "鼠标指针", "按钮鼠标指针", "ButCursorLabel", "ButCust"}),
    Fonts(F::ButtonFonts, "FontName", S::Button, Keys("VALUE14", "VALUE6"),
          {"设置按钮所用字体列表。", "字体列表", "按钮字体列表", "FontNameLabel", "ButFont"}),
    Spin(F::ButtonFontSize, "FontSize", S::Button, Keys("VALUE15", "VALUE7"), K::Size, "字体大小:", "9", 100,
         {"设置字体大小（单位pt）。", "字体大小", "按钮字体大小", "FontSizeLabel", {}}),
    Spin(F::ButtonBorderWidth, "LW", S::Button, Keys("VALUE16", "VALUE8"), K::Width, "边框宽度:", "1", 30,
         {"设置按钮边框大小值。", "边框宽度", "按钮边框宽度", "LWLabel", {}}),
    List(F::ButtonBorderStyle, "LStyle", S::Button, Keys("VALUE17", "VALUE9"), K::Word, "边框类型:", kBrd, 2, true,
         {"设置按钮的边框类型。", "边框类型", "按钮边框类型", "LStyleLabel", {}}),
    List(F::ButtonFontWeight, "FontWidth", S::Button, Keys("VALUE18", "VALUE10"), K::Word, "字体粗细:", kWgt, 1, true,
         {"设置字体的精细方式。", "字体粗细", "按钮字体粗细", "FontWidthLabel", {}}),
    List(F::ButtonDecoration, "FontHeight", S::Button, Keys("VALUE19", "VALUE11"), K::Word, "字体装饰:", kDec, 1, true,
         {kDecorationHint, "字体装饰", "按钮字体装饰", "FontHeightLabel", {}}),

    Colour(F::EditBackground, "Edit1", S::Edit, Keys("VALUE20", "VALUE1"), "背景颜色:", "#FFFFFF", "transparent",
           {kBackgroundHint, "背景颜色", "文本框背景颜色", "EditBt1", "EditBackSel", "EditBackGet", kChooseColor}),
    Colour(F::EditText, "Edit2", S::Edit, Keys("VALUE21", "VALUE2"), "文本颜色:", "#000000", {},
           {"设置所用文本颜色值。", "文本颜色", "文本框文本颜色", "EditBt2", "EditTxtSel", "EditTxtGet", kChooseColor}),
    Colour(F::EditTopLeftBorder, "Edit3", S::Edit, Keys("VALUE22", "VALUE3"), "左上边框:", "#808080", {},
           {"设置所用左上边框颜色值。", "左上边框", "文本框左上边框", "EditBt3", "EditLTSel", "EditLTGet", kChooseColor}),
    Colour(F::EditBottomRightBorder, "Edit4", S::Edit, Keys("VALUE23", "VALUE4"), "右下边框:", "#FFFFFF", {},
           {"设置所用右下颜色值。", "右下边框", "文本框右下边框", "EditBt4", "EditBRSel", "EditBRGet", kChooseColor}),
    List(F::EditFontWeight, "FontCX", S::Edit, Keys("VALUE24", "VALUE5"), K::Word, "字体粗细:", kWgt, 1, true,
         {"设置字体的粗细方式。", "字体粗细", "文本框字体粗细", "FontCXLabel", {}}),
    List(F::EditDecoration, "FontSS", S::Edit, Keys("VALUE25", "VALUE6"), K::Word, "字体装饰:", kDec, 1, true,
         {"设置字体的修饰方式。", "字体装饰", "文本框字体装饰", "FontSSLabel", {}}),
    List(F::EditCursor, "editCursor", S::Edit, Keys("VALUE26", "VALUE7"), K::Pointer, "鼠标指针:", kPtr, 8, false,
         {kPointerHint, "鼠标指针", "文本框鼠标指针", "editCursorLabel", "EditCust"}),
    Fonts(F::EditFonts, "FontList", S::Edit, Keys("VALUE27", "VALUE8"),
          {"设置所用的字体列表。", "字体列表", "文本框字体列表", "FontListLabel", "EditFont"}),
    Spin(F::EditFontSize, "EditFontSize", S::Edit, Keys("VALUE28", "VALUE9"), K::Size, "字体大小:", "9", 100,
         {kSizeHint, "字体大小", "文本框字体大小", "EditFontSizeLabel", {}}),
    Spin(F::EditBorderWidth, "EditLineKD", S::Edit, Keys("VALUE29", "VALUE10"), K::Width, "边框宽度:", "1", 100,
         {"设置边框大小。", "边框宽度", "文本框边框宽度", "EditLineKDLabel", {}}),
    List(F::EditBorderStyle, "EditBK", S::Edit, Keys("VALUE30", "VALUE11"), K::Word, "边框类型:", kBrd, 2, true,
         {"设置边框类型。", "边框类型", "文本框边框类型", "EditBKLabel", {}}),
    List(F::EditAlign, "Align", S::Edit, Keys("VALUE31", "VALUE12"), K::Word, "文本对齐:", kAln, 1, false,
         {"设置文本的对齐方式。", "文本对齐", "文本框文本对齐", "AlignLabel", {}}),

    Colour(F::LinkColor, "Link2", S::Link, Keys("VALUE32", "VALUE1"), "未被访问前样式:", "#000000", {},
           {{}, "未被访问前样式", "超级链接未被访问前样式", "LL1", "Link2Set", "Link2Get", kChooseColor}),
    Spin(F::LinkFontSize, "Link2FontSize", S::Link, Keys("VALUE33", "VALUE2"), K::Size, "字体大小:", "9", 400,
         {kSizeHint, "未被访问前样式：字体大小", "超级链接未被访问前样式：字体大小", "Link2FontSizeLabel", {}}),
    List(F::LinkDecoration, "Link2SS", S::Link, Keys("VALUE34", "VALUE3"), K::Word, "字体装饰:", kDec, 1, false,
         {kDecorationHint, "未被访问前样式：字体装饰", "超级链接未被访问前样式：字体装饰", "Link2SSLabel", {}}),
    Colour(F::HoverColor, "Link1", S::Link, Keys("VALUE35", "VALUE4"), "鼠标悬停时样式:", "#0099ff", {},
           {{}, "鼠标悬停时样式", "超级链接鼠标悬停时样式", "LL2", "Link1Sel", "Link1Get", kChooseColor}),
    Spin(F::HoverFontSize, "Link1FontSize", S::Link, Keys("VALUE36", "VALUE5"), K::Size, "字体大小:", "9", 400,
         {kSizeHint, "鼠标悬停时样式：字体大小", "超级链接鼠标悬停时样式：字体大小", "Link1FontSizeLabel", {}}),
    List(F::HoverDecoration, "Link1SS", S::Link, Keys("VALUE37", "VALUE6"), K::Word, "字体装饰:", kDec, 1, false,
         {kDecorationHint, "鼠标悬停时样式：字体装饰", "超级链接鼠标悬停时样式：字体装饰", "Link1SSLabel", {}}),
    Colour(F::ActiveColor, "Link3", S::Link, Keys("VALUE38", "VALUE7"), "用户激活时样式:", "#000000", {},
           {{}, "用户激活时样式", "超级链接用户激活时样式", "LL3", "Link3Set", "Link3Get", kChooseColor}),
    Spin(F::ActiveFontSize, "Link3FontSize", S::Link, Keys("VALUE39", "VALUE8"), K::Size, "字体大小:", "9", 400,
         {kSizeHint, "用户激活时样式：字体大小", "超级链接用户激活时样式：字体大小", "Link3FontSizeLabel", {}}),
    List(F::ActiveDecoration, "Link3SS", S::Link, Keys("VALUE40", "VALUE9"), K::Word, "字体装饰:", kDec, 1, false,
         {kDecorationHint, "用户激活时样式：字体装饰", "超级链接用户激活时样式：字体装饰", "Link3SSLabel", {}}),
    Colour(F::VisitedColor, "Link4", S::Link, Keys("VALUE41", "VALUE10"), "被访问过时样式:", "#000000", {},
           {{}, "被访问过时样式", "超级链接被访问过时样式", "LL4", "Link4Set", "Link4Get", kChooseColor}),
    Spin(F::VisitedFontSize, "Link4FontSize", S::Link, Keys("VALUE42", "VALUE11"), K::Size, "字体大小:", "9", 400,
         {kSizeHint, "被访问过时样式：字体大小", "超级链接被访问过时样式：字体大小", "Link4FontSizeLabel", {}}),
    List(F::VisitedDecoration, "Link4SS", S::Link, Keys("VALUE43", "VALUE12"), K::Word, "字体装饰:", kDec, 1, false,
         {kDecorationHint, "被访问过时样式：字体装饰", "超级链接被访问过时样式：字体装饰", "Link4SSLabel", {}}),

    Colour(F::PreviewText, "ForeColor", S::Preview, Keys("FORECOLORVALUE", "FORECOLORVALUE"), "文本颜色:", "#000000", {},
           {"设置预览时的文本颜色。", "文本颜色", "预览文本颜色", "ForeColorLabel", "ForeSet", "ForeGet", kChooseColor}),
    Colour(F::PreviewBackground, "BackColor", S::Preview, Keys("BACKCOLORVALUE", "BACKCOLORVALUE"), "背景颜色:", "#FFB84D", {},
           {"设置预览时的背景颜色。", "背景颜色", "预览背景颜色", "BackColorLabel", "BackSet", "BackGet", kChooseColor}),
}};
// clang-format on

constexpr bool RowsInEnumOrder()
{
    // Each row's enumerator must equal its index, because Info reads the table by that index;
    // reordering either the rows or the enum stops the build.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (static_cast<std::size_t>(kFields[i].field) != i)
            return false;
    }
    return true;
}
static_assert(RowsInEnumOrder(), "each field's row stands at its enumerator's place");

// A section's fields stand together, the sections in their order, the preview colours last.
constexpr std::array<SectionRange, kSectionCount> Ranges()
{
    // Collects, for each section, the index of its first row and its row count, indexed by the
    // Section value. Scroll's eight rows give first 0 and count 8; Button's eleven give first 8
    // and count 11.
    std::array<SectionRange, kSectionCount> ranges{};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        SectionRange& range = ranges[static_cast<std::size_t>(kFields[i].section)];
        // A count of 0 means the section has not been seen yet. A section split into two runs
        // would keep the first run's start while counting both, which SectionsTogether then
        // rejects.
        if (range.count == 0)
            range.first = i;
        ++range.count;
    }
    return ranges;
}
constexpr std::array<SectionRange, kSectionCount> kRanges = Ranges();

constexpr bool SectionsTogether()
{
    // next is where the following section must start: each range must begin there and hold rows,
    // and together the ranges must cover the whole table.
    std::size_t next = 0;
    for (const SectionRange& range : kRanges) {
        if (range.first != next || range.count == 0)
            return false;
        next += range.count;
    }
    return next == kFields.size();
}
static_assert(SectionsTogether(), "every section has fields, in one run, in section order");
// Requires kSectionFieldCount to equal the number of rows standing before the preview colours.
static_assert(kRanges[static_cast<std::size_t>(Section::Preview)].first == kSectionFieldCount,
              "the preview colours come after every section field");

} // namespace

const std::array<FieldInfo, kFieldCount>& AllFields()
{
    // Rows in enumerator order, built at compile time; the reference stays valid for the whole
    // run.
    return kFields;
}

const FieldInfo& Info(Field field)
{
    // A direct index with no search, valid because RowsInEnumOrder holds.
    return kFields[static_cast<std::size_t>(field)];
}

std::optional<Field> FieldByName(std::string_view name)
{
    // A linear scan with an exact, case-sensitive compare; the first row whose name matches wins,
    // and an unknown name gives nothing.
    for (const FieldInfo& info : kFields) {
        if (info.name == name)
            return info.field;
    }
    return std::nullopt;
}

SectionRange FieldsOf(Section section)
{
    // A copy of the range that Ranges computed at compile time.
    return kRanges[static_cast<std::size_t>(section)];
}

} // namespace lumetrix
