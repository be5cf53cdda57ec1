/*
 * Builds style-sheet text by placing field texts between fixed fragments, each result made by one
 * JoinTexts call, with no state shared between calls. The body functions give the declarations of
 * a single rule and end on its cursor line with no line break. The block functions wrap a body in
 * its selector, closing brace and its own style element. BuildCodePage and BuildCssFile assemble
 * every rule into the two full texts.
 */
#include "CssBuilder.h"

namespace lumetrix {

// Two passes over the list: the first sums the lengths so the result is allocated once, the second
// appends. The views may point into temporaries built inside the caller's braced list, such as the
// string a nested CursorLine call returns. Those temporaries live until the end of the full
// expression that holds the call, so they outlast the join.
std::string JoinTexts(std::initializer_list<std::string_view> texts)
{
    std::size_t size = 0;
    for (const std::string_view text : texts)
        size += text.size();
    std::string joined;
    joined.reserve(size);
    for (const std::string_view text : texts)
        joined += text;
    return joined;
}

// The templates read as tables: keep one declaration per line.
// clang-format off
namespace CssBuilder {

namespace {

// Starts with CR LF, so each block begins on the line after whatever precedes it, such as the code
// page's HTML comment labels.
constexpr std::string_view kStyleOpen = "\r\n<style type=\"text/css\">\r\n";
constexpr std::string_view kRuleClose = "\r\n}\r\n";
constexpr std::string_view kStyleClose = "</style>\r\n";

} // namespace

// Ends without a line break; each body ends with this line, and the caller's closing text supplies
// the break before the brace.
std::string CursorLine(const std::string& pointer)
{
    return JoinTexts({"      CURSOR:", pointer, ";"});
}

std::string ScrollBody(const StyleSettings& s)
{
    return JoinTexts({
        "      SCROLLBAR-FACE-COLOR:", s.Text(Field::ScrollFace),
        ";\r\n      SCROLLBAR-HIGHLIGHT-COLOR:", s.Text(Field::Scroll3dLight),
        ";\r\n      SCROLLBAR-SHADOW-COLOR:", s.Text(Field::ScrollShadow),
        ";\r\n      SCROLLBAR-3DLIGHT-COLOR:", s.Text(Field::ScrollHighlight),
        ";\r\n      SCROLLBAR-ARROW-COLOR:", s.Text(Field::ScrollArrow),
        ";\r\n      SCROLLBAR-TRACK-COLOR:", s.Text(Field::ScrollBase),
        ";\r\n      SCROLLBAR-DARKSHADOW-COLOR:", s.Text(Field::ScrollDarkShadow),
        ";\r\n", CursorLine(s.Text(Field::PageCursor)),
    });
}

std::string ButtonBody(const StyleSettings& s)
{
    const std::string& width = s.Text(Field::ButtonBorderWidth);
    const std::string& style = s.Text(Field::ButtonBorderStyle);
    const std::string& topLeft = s.Text(Field::ButtonTopLeftBorder);
    const std::string& bottomRight = s.Text(Field::ButtonBottomRightBorder);
    // FONT-SIZE appends "pt", so the size field holds a bare number. Top and left take the
    // top-left colour and right and bottom the bottom-right one, each written as "width style
    // colour".
    return JoinTexts({
        "      BACKGROUND:", s.Text(Field::ButtonBackground),
        ";\r\n      COLOR:", s.Text(Field::ButtonText),
        ";\r\n      BORDER-TOP:", width, " ", style, " ", topLeft,
        ";\r\n      BORDER-LEFT:", width, " ", style, " ", topLeft,
        ";\r\n      BORDER-RIGHT:", width, " ", style, " ", bottomRight,
        ";\r\n      BORDER-BOTTOM:", width, " ", style, " ", bottomRight,
        ";\r\n      FONT-SIZE:", s.Text(Field::ButtonFontSize),
        "pt;\r\n      FONT-FAMILY:", s.Text(Field::ButtonFonts),
        ";\r\n      FONT-WEIGHT:", s.Text(Field::ButtonFontWeight),
        ";\r\n      TEXT-DECORATION: ", s.Text(Field::ButtonDecoration),
        ";\r\n", CursorLine(s.Text(Field::ButtonCursor)),
    });
}

std::string EditBody(const StyleSettings& s)
{
    const std::string& width = s.Text(Field::EditBorderWidth);
    const std::string& style = s.Text(Field::EditBorderStyle);
    const std::string& topLeft = s.Text(Field::EditTopLeftBorder);
    const std::string& bottomRight = s.Text(Field::EditBottomRightBorder);
    // Serves both the multi-line and the single-line text box, so the two always get identical
    // declarations from the same Edit fields.
    return JoinTexts({
        "      BACKGROUND-COLOR:", s.Text(Field::EditBackground),
        ";\r\n      COLOR:", s.Text(Field::EditText),
        ";\r\n      FONT-SIZE:", s.Text(Field::EditFontSize),
        "pt;\r\n      FONT-WEIGHT:", s.Text(Field::EditFontWeight),
        ";\r\n      TEXT-DECORATION:", s.Text(Field::EditDecoration),
        ";\r\n      FONT-FAMILY:", s.Text(Field::EditFonts),
        ";\r\n      TEXT-ALIGN:", s.Text(Field::EditAlign),
        ";\r\n      BORDER-TOP:", width, " ", style, " ", topLeft,
        ";\r\n      BORDER-LEFT:", width, " ", style, " ", topLeft,
        ";\r\n      BORDER-RIGHT:", width, " ", style, " ", bottomRight,
        ";\r\n      BORDER-BOTTOM:", width, " ", style, " ", bottomRight,
        ";\r\n", CursorLine(s.Text(Field::EditCursor)),
    });
}

std::string LinkRules(const StyleSettings& s)
{
    // The rules run link, visited, active, hover; with equal specificity the later CSS rule wins,
    // so a link that is hovered and active at once takes the hover values.
    return JoinTexts({
        "A:link {\r\n      FONT-SIZE:", s.Text(Field::LinkFontSize),
        "pt;COLOR:", s.Text(Field::LinkColor),
        "; TEXT-DECORATION:", s.Text(Field::LinkDecoration),
        "\r\n}\r\nA:visited {\r\n      FONT-SIZE:", s.Text(Field::VisitedFontSize),
        "pt; COLOR:", s.Text(Field::VisitedColor),
        "; TEXT-DECORATION:", s.Text(Field::VisitedDecoration),
        "\r\n}\r\nA:active {\r\n      FONT-SIZE:", s.Text(Field::ActiveFontSize),
        "pt; COLOR:", s.Text(Field::ActiveColor),
        "; TEXT-DECORATION:", s.Text(Field::ActiveDecoration),
        "\r\n}\r\nA:hover {\r\n      FONT-SIZE:", s.Text(Field::HoverFontSize),
        "pt; COLOR:", s.Text(Field::HoverColor),
        "; TEXT-DECORATION:", s.Text(Field::HoverDecoration),
        "\r\n}\r\n",
    });
}

std::string ScrollBlock(const StyleSettings& s)
{
    // The body rule closes with an indented brace instead of kRuleClose, so this block's layout
    // differs from the other three.
    return JoinTexts({kStyleOpen, "body{\r\n", ScrollBody(s), "\r\n    }\r\n", kStyleClose});
}

std::string ButtonBlock(const StyleSettings& s)
{
    return JoinTexts(
        {kStyleOpen, "INPUT.buttonface\r\n{\r\n", ButtonBody(s), kRuleClose, kStyleClose});
}

std::string MultiLineBlock(const StyleSettings& s)
{
    return JoinTexts(
        {kStyleOpen, "TEXTAREA.MultiLineText\r\n{\r\n", EditBody(s), kRuleClose, kStyleClose});
}

std::string SingleLineBlock(const StyleSettings& s)
{
    return JoinTexts(
        {kStyleOpen, "INPUT.smallInput\r\n{\r\n", EditBody(s), kRuleClose, kStyleClose});
}

std::string BuildCodePage(const StyleSettings& s)
{
    // The edit body is built once and pasted under both text-box selectors, giving the same text
    // as MultiLineBlock and SingleLineBlock. The link rules get an upper-case STYLE element with
    // no line end after it.
    const std::string editBody = EditBody(s);
    return JoinTexts({
        "                            ＣＳＳ代码",
        "===================================================================\r\n\r\n",
        "\r\n<!--滚动条设置代码-->", ScrollBlock(s),
        "\r\n<!--按钮设置代码-->", ButtonBlock(s),
        "\r\n<!--多行文本框设置代码-->",
        kStyleOpen, "TEXTAREA.MultiLineText\r\n{\r\n", editBody, kRuleClose, kStyleClose,
        "\r\n<!--单行文本框设置代码-->",
        kStyleOpen, "INPUT.smallInput\r\n{\r\n", editBody, kRuleClose, kStyleClose,
        "\r\n<!--超级链接设置代码-->",
        "\r\n<STYLE TYPE=\"text/css\">\r\n", LinkRules(s), "</STYLE>",
    });
}

std::string BuildCssFile(const StyleSettings& s)
{
    const std::string editBody = EditBody(s);
    // One STYLE element holds every rule, with no labels and no per-rule style tags.
    return JoinTexts({
        "<STYLE TYPE=\"text/css\">\r\n",
        "body{\r\n", ScrollBody(s), "\r\n    }\r\n",
        "\r\nINPUT.buttonface\r\n{\r\n", ButtonBody(s), kRuleClose,
        "\r\nTEXTAREA.MultiLineText\r\n{\r\n", editBody, kRuleClose,
        "\r\nINPUT.smallInput\r\n{\r\n", editBody, kRuleClose,
        LinkRules(s),
        "</STYLE>",
    });
}

} // namespace CssBuilder
// clang-format on
} // namespace lumetrix
