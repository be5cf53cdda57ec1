/*
 * Builds the usage notes as a single string. Each fixed line of kLines is followed by CR LF, then
 * the maker's closing text is added, then the signature's dashes and stamp, each padded on the
 * left so that it ends at the signature column. The column is counted in GBK bytes, so a Chinese
 * character counts as two and an ASCII character as one. The stamp line gets no line end.
 */
#include "ui/main/pages/UsageNotes.h"

#include "ui/main/MakerTexts.h"
#include "model/TextCodec.h"

#include <string_view>

namespace lumetrix {

namespace {

// One entry per line: the empty strings become blank lines, and the entry written as two adjacent
// literals is joined into a single line by the compiler.
constexpr std::string_view kLines[] = {
    "说明",
    "--------------------------",
    "代码在HTML文件中的应用方法：",
    "",
    "滚动条：",
    "   把代码复制以后粘贴在HTML文件中的<Head></Head>或<Body></Body>或其它适当位置。",
    "",
    "按钮：",
    "   把代码复制以后粘贴到HTML文件的什么位置都可以，一般都能正确显示。",
    "   如果代码带有类名则应把相应表单的Class属性设置为该类名，这样才会作用于该表单。",
    "",
    "文本框（单行与多行）：",
    "    方法类似按钮。",
    "",
    "超级链接：",
    "    方法类似按钮。",
    "",
    "---------------------------------------------------------------------",
    "    如果保存为CSS文件则可在<BODY>之前用以下的语句把文件引用进去，然后再把相应表单的CLASS名称"
    "设置为相应的类型(如果有类名格式的话)。",
    "<link rel=\"stylesheet\" href=\"CSS文件名称(包含路径)\">",
    "此外还可以用：",
    "<!--#include file=\"CSS文件名称(包含路径)\"-->",
    "把文件包含进来。",
    "",
    "=====================格式说明====================",
    "有类名格式如下：",
    "<style type=\"text/css\">",
    "INPUT.buttonface  ---->Buttonface 为类名。",
    "{",
    " ……",
    " ……",
    "}",
    "</style>",
    "对类型是INPUT的表单并且其Class属性为Buttonface的起作用。",
    "",
    "无类名格式如下：",
    "<style type=\"text/css\">",
    "INPUT",
    "{",
    " ……",
    " ……",
    "}",
    "</style>",
    "这样对所有类型为INPUT的表单都起作用。",
    "",
    "注明：以上的表单类型名会根据不同的表单而不同。",
    "      类名在合法情况可以自行更改，这里没有特别要求。",
    "      …… 表示省略了其中的代码。",
    "      在这里其它的表单就不一一列举了，其实都差不多，不同的只是表单类型名与类名。",
    "=================================================",
    "",
    "=====================快捷键======================",
    "Ctrl+Z：撤消上一步修改。",
    "Ctrl+Shift+Z 或 Ctrl+Y：重做撤消的修改。",
    "Ctrl+S：当前方案文件含全部设置时，不经询问存回该文件；",
    "        否则保存当前页的方案（预览页与全部代码页：保存所有）。",
    "Ctrl+Shift+S：另存为，总是询问文件名。",
    "Ctrl+O：打开方案。",
    "Ctrl+Tab、Ctrl+PgDn：下一页；Ctrl+Shift+Tab、Ctrl+PgUp：上一页。",
    "Alt+1 至 Alt+6：切换到第1至第6页。",
    "Tab、Shift+Tab：在本页的控件间移动。",
    "把.QVN方案文件拖到窗口上即可打开；单击页签右侧的方案名可列出最近的方案。",
    "在预览页中单击网页后，按键交给网页本身。",
    "=================================================",
    "",
};

// Blanks that make the line end at the signature column (counted in GBK bytes).
std::string RightAligned(std::string_view text)
{
    // Example: with a column of 40 and a text of 10 Chinese and 4 ASCII characters, the width is
    // 24 bytes and 16 blanks go in front of the text. A text as wide as the column or wider gets
    // no blanks, so the subtraction never wraps.
    const std::size_t width = TextCodec::GbkLength(text);
    const auto column = static_cast<std::size_t>(MakerTexts::kSignatureColumn);
    return std::string(column > width ? column - width : 0, ' ') + std::string(text);
}

} // namespace

std::string UsageNotes()
{
    std::string notes;
    for (const std::string_view line : kLines) {
        notes += line;
        notes += "\r\n";
    }
    // The closing text follows directly after the blank line that ends kLines.
    notes += MakerTexts::UsageClosing();
    notes += RightAligned(MakerTexts::kSignatureDashes);
    notes += "\r\n";
    notes += RightAligned(MakerTexts::kSignatureStamp);
    return notes;
}

} // namespace lumetrix
