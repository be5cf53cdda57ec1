/*
 * Keeps the status-bar hints and the tooltips as static tables and looks hints up by window and
 * control name. HintTable builds its vector on the first call and returns that same object on
 * every later call. FindHint scans it in order for an entry matching both names. Texts shared by
 * many controls are named constants, so those rows point at one string. TooltipTable is a fixed
 * array of five entries whose texts break lines with CR LF.
 */
#include "Hints.h"

namespace lumetrix {

namespace {

// Short names for the two window keys from Hints.h, so the table's rows stay readable.
constexpr std::string_view kMain = kHintMainWindow;
constexpr std::string_view kViewer = kHintCodeViewWindow;

// Hints that many controls share.
constexpr std::string_view kReady = kReadyHint;
// For the colour-dialog buttons, the `select` names of the colour button pairs.
constexpr std::string_view kChooseColor = "单击可以选择颜色。";
// For the screen-picker buttons, the `get` names of the colour button pairs.
constexpr std::string_view kCaptureColor = "单击可以全屏捕获颜色。";
// Only the two background colour fields, But1 and Edit1, use this one.
constexpr std::string_view kBackground = "设置所用背景颜色，双击可以设置为透明颜色。";
// The append and replace choices decide whether a chosen font is added to the list or replaces it,
// on both the button and the text-box pages.
constexpr std::string_view kFontAppend = "设置字体添加方式（追加）。";
constexpr std::string_view kFontReplace = "设置字体添加方式（替代）。";
constexpr std::string_view kChooseFont = "单击可以选择所用字体。";
// Shared by FontHeight and the four link decoration lists.
constexpr std::string_view kDecoration = "设置字体修饰方式。";
// Shared by EditFontSize and the four link size fields.
constexpr std::string_view kSizeValue = "设置字体大小值（单位pt）。";
// Each of these four texts serves the same command on the four section pages, whose names begin
// Body, But, Edit and Link.
constexpr std::string_view kOpenScheme = "打开配色方案...";
constexpr std::string_view kSaveScheme = "保存本配色方案...";
constexpr std::string_view kViewSource = "查看配置方案源代码...";
constexpr std::string_view kPreview = "预览设置方案效果...";
// For the predefined-pointer lists; the browse hint below is for the buttons that pick a pointer
// file.
constexpr std::string_view kPredefinedPointer = "选择预定义指针。";
constexpr std::string_view kBrowsePointer = "浏览自定义鼠标指针。";

} // namespace

// A function-local static, built once on first use. Every entry's views point at string literals,
// so the returned reference stays valid for the whole run.
const std::vector<HintEntry>& HintTable()
{
    // Control names are form names, compared exactly and case included, so "editCursor" only
    // matches as written. "Code" appears under both windows, and only the window key tells the two
    // apart.
    static const std::vector<HintEntry> table = {
        {kMain, "Tab", kReady},
        {kMain, "图片框1", kReady},
        {kMain, "图片框2", kReady},
        {kMain, "图片框3", kReady},
        {kMain, "图片框4", kReady},
        {kMain, "a", kChooseColor},
        {kMain, "b", kChooseColor},
        {kMain, "c", kChooseColor},
        {kMain, "d", kChooseColor},
        {kMain, "e", kChooseColor},
        {kMain, "f", kChooseColor},
        {kMain, "h", kChooseColor},
        {kMain, "ButBackSel", kChooseColor},
        {kMain, "ButTextSel", kChooseColor},
        {kMain, "ButLTSel", kChooseColor},
        {kMain, "ButBRSel", kChooseColor},
        {kMain, "EditBackSel", kChooseColor},
        {kMain, "EditTxtSel", kChooseColor},
        {kMain, "EditLTSel", kChooseColor},
        {kMain, "EditBRSel", kChooseColor},
        {kMain, "Link2Set", kChooseColor},
        {kMain, "Link1Sel", kChooseColor},
        {kMain, "Link4Set", kChooseColor},
        {kMain, "ForeSet", kChooseColor},
        {kMain, "BackSet", kChooseColor},
        {kMain, "aa", kCaptureColor},
        {kMain, "bb", kCaptureColor},
        {kMain, "cc", kCaptureColor},
        {kMain, "dd", kCaptureColor},
        {kMain, "ee", kCaptureColor},
        {kMain, "ff", kCaptureColor},
        {kMain, "hh", kCaptureColor},
        {kMain, "ButBackGet", kCaptureColor},
        {kMain, "ButTextGet", kCaptureColor},
        {kMain, "ButLTGet", kCaptureColor},
        {kMain, "ButBRGet", kCaptureColor},
        {kMain, "EditBackGet", kCaptureColor},
        {kMain, "EditTxtGet", kCaptureColor},
        {kMain, "EditLTGet", kCaptureColor},
        {kMain, "EditBRGet", kCaptureColor},
        {kMain, "Link2Get", kCaptureColor},
        {kMain, "Link1Get", kCaptureColor},
        {kMain, "Link3Get", kCaptureColor},
        {kMain, "Link4Get", kCaptureColor},
        {kMain, "ForeGet", kCaptureColor},
        {kMain, "BackGet", kCaptureColor},
        {kMain, "But1", kBackground},
        {kMain, "Edit1", kBackground},
        {kMain, "ButAdd", kFontAppend},
        {kMain, "EditAdd", kFontAppend},
        {kMain, "ButRelpAll", kFontReplace},
        {kMain, "EditRelpAll", kFontReplace},
        {kMain, "ButFont", kChooseFont},
        {kMain, "EditFont", kChooseFont},
        {kMain, "FontHeight", kDecoration},
        {kMain, "Link1SS", kDecoration},
        {kMain, "Link2SS", kDecoration},
        {kMain, "Link3SS", kDecoration},
        {kMain, "Link4SS", kDecoration},
        {kMain, "EditFontSize", kSizeValue},
        {kMain, "Link1FontSize", kSizeValue},
        {kMain, "Link2FontSize", kSizeValue},
        {kMain, "Link3FontSize", kSizeValue},
        {kMain, "Link4FontSize", kSizeValue},
        {kMain, "BodyOpenSrc", kOpenScheme},
        {kMain, "ButOpenSrc", kOpenScheme},
        {kMain, "EditOpenSrc", kOpenScheme},
        {kMain, "LinkOpenSrc", kOpenScheme},
        {kMain, "BodySaveSrc", kSaveScheme},
        {kMain, "ButSaveSrc", kSaveScheme},
        {kMain, "EditSaveSrc", kSaveScheme},
        {kMain, "LinkSaveSrc", kSaveScheme},
        {kMain, "BodyGetCode", kViewSource},
        {kMain, "ButGetCode", kViewSource},
        {kMain, "EditGetCode", kViewSource},
        {kMain, "LinkGetCode", kViewSource},
        {kMain, "BodyLook", kPreview},
        {kMain, "ButLook", kPreview},
        {kMain, "EditLook", kPreview},
        {kMain, "LinkLook", kPreview},
        {kMain, "BodyCursor", kPredefinedPointer},
        {kMain, "ButCursor", kPredefinedPointer},
        {kMain, "editCursor", kPredefinedPointer},
        {kMain, "BodyCust", kBrowsePointer},
        {kMain, "ButCust", kBrowsePointer},
        {kMain, "EditCust", kBrowsePointer},
        {kMain, "画板1", "滚动条界面区域，在其上单击可以定位属性。"},
        {kMain, "画板3", "按钮界面区域，在其上单击可以定位属性。"},
        {kMain, "画板4", "文本框界面区域，在其上单击可以定位属性。"},
        {kMain, "LinkBack", "超级链接界面区域，在其上单击可以定位属性。"},
        {kMain, "a1", "设置指定滚动条亮边框颜色。"},
        {kMain, "b1", "设置指定滚动条3D界面的亮边颜色。"},
        {kMain, "c1", "设置指定滚动条3D界面表面颜色。"},
        {kMain, "d1", "设置滚动条方向箭头颜色。"},
        {kMain, "e1", "设置滚动条3D界面的暗边颜色。"},
        {kMain, "f1", "设置滚动条暗边框颜色。"},
        {kMain, "h1", "设置滚动条基准颜色。"},
        {kMain, "But2", "设置按钮文字颜色。"},
        {kMain, "But3", "设置按钮左上边框颜色。"},
        {kMain, "But4", "设置按钮右下边框颜色。"},
        {kMain, "FontName", "设置按钮所用字体列表。"},
        {kMain, "FontSize", "设置字体大小（单位pt）。"},
        {kMain, "LW", "设置按钮边框大小值。"},
        {kMain, "LStyle", "设置按钮的边框类型。"},
        {kMain, "FontWidth", "设置字体的精细方式。"},
        {kMain, "EditLineKD", "设置边框大小。"},
        {kMain, "EditBK", "设置边框类型。"},
        {kMain, "Align", "设置文本的对齐方式。"},
        {kMain, "FontCX", "设置字体的粗细方式。"},
        {kMain, "FontSS", "设置字体的修饰方式。"},
        {kMain, "FontList", "设置所用的字体列表。"},
        {kMain, "Edit2", "设置所用文本颜色值。"},
        {kMain, "Edit3", "设置所用左上边框颜色值。"},
        {kMain, "Edit4", "设置所用右下颜色值。"},
        {kMain, "ForeColor", "设置预览时的文本颜色。"},
        {kMain, "BackColor", "设置预览时的背景颜色。"},
        {kMain, "Ie", "预览……。"},
        {kMain, "Vision", "选择预览以何种色觉显示：正常、红色盲、绿色盲、蓝色盲或全色盲（Alt+V）。"},
        {kMain, "Code", "代码查看。"},
        {kMain, "SaveCss", "保存为CSS文件。"},
        {kMain, "Copycss", "复制代码到系统剪贴板。"},
        {kMain, "UD", "切换查看内容。"},
        {kMain, "About", "显示关于信息..."},
        {kMain, "SaveAll", "保存所有的本色方案到一个文件中，可用打开方案打开此文件。"},
        {kViewer, "Copy", "复制源代码到系统剪贴板。"},
        {kViewer, "Save", "将源代码保存为CSS文件。"},
        {kViewer, "Close", "关闭窗口。"},
        {kViewer, "Code", "源代码区。"},
    };
    return table;
}

// Scans in table order and returns the first entry whose window and control both match. An
// unlisted control gives nullopt, and no hint is written for it.
std::optional<std::string_view> FindHint(std::string_view window, std::string_view control)
{
    for (const HintEntry& entry : HintTable()) {
        if (entry.window == window && entry.control == control)
            return entry.hint;
    }
    return std::nullopt;
}

// The size 5 is part of the return type, so adding or removing a tooltip means changing the array
// type here and in Hints.h.
const std::array<TooltipEntry, 5>& TooltipTable()
{
    // Controls are names from the main window only; their order is the order of registration.
    static constexpr std::array<TooltipEntry, 5> table = {{
        {"画板1", "滚动条界面定位区,\r\n单击可定位相应属性。"},
        {"画板3", "按钮界面定位区,\r\n单击可定位相应属性。"},
        {"画板4", "文本框界面定位区,\r\n单击可定位相应属性。"},
        {"UD", "单击即可切换页面。"},
        {"LinkBack", "超级链接界面定位区,\r\n单击可定位相应属性。"},
    }};
    return table;
}

} // namespace lumetrix
