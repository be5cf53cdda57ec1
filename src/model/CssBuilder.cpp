#include "CssBuilder.h"

namespace lumetrix {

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

constexpr std::string_view kStyleOpen = "\r\n<style type=\"text/css\">\r\n";
constexpr std::string_view kRuleClose = "\r\n}\r\n";
constexpr std::string_view kStyleClose = "</style>\r\n";

} // namespace

std::string CursorLine(const std::string& pointer)
{
    return JoinTexts({"      CURSOR:", pointer, ";"});
}

std::string ScrollBody(const StyleSettings& s)
{
    return JoinTexts({
        "      SCROLLBAR-FACE-COLOR:", s.Text(Field::c1),
        ";\r\n      SCROLLBAR-HIGHLIGHT-COLOR:", s.Text(Field::b1),
        ";\r\n      SCROLLBAR-SHADOW-COLOR:", s.Text(Field::e1),
        ";\r\n      SCROLLBAR-3DLIGHT-COLOR:", s.Text(Field::a1),
        ";\r\n      SCROLLBAR-ARROW-COLOR:", s.Text(Field::d1),
        ";\r\n      SCROLLBAR-TRACK-COLOR:", s.Text(Field::h1),
        ";\r\n      SCROLLBAR-DARKSHADOW-COLOR:", s.Text(Field::f1),
        ";\r\n", CursorLine(s.Text(Field::BodyCursor)),
    });
}

std::string ButtonBody(const StyleSettings& s)
{
    const std::string& width = s.Text(Field::LW);
    const std::string& style = s.Text(Field::LStyle);
    const std::string& topLeft = s.Text(Field::But3);
    const std::string& bottomRight = s.Text(Field::But4);
    return JoinTexts({
        "      BACKGROUND:", s.Text(Field::But1),
        ";\r\n      COLOR:", s.Text(Field::But2),
        ";\r\n      BORDER-TOP:", width, " ", style, " ", topLeft,
        ";\r\n      BORDER-LEFT:", width, " ", style, " ", topLeft,
        ";\r\n      BORDER-RIGHT:", width, " ", style, " ", bottomRight,
        ";\r\n      BORDER-BOTTOM:", width, " ", style, " ", bottomRight,
        ";\r\n      FONT-SIZE:", s.Text(Field::FontSize),
        "pt;\r\n      FONT-FAMILY:", s.Text(Field::FontName),
        ";\r\n      FONT-WEIGHT:", s.Text(Field::FontWidth),
        ";\r\n      TEXT-DECORATION: ", s.Text(Field::FontHeight),
        ";\r\n", CursorLine(s.Text(Field::ButCursor)),
    });
}

std::string EditBody(const StyleSettings& s)
{
    const std::string& width = s.Text(Field::EditLineKD);
    const std::string& style = s.Text(Field::EditBK);
    const std::string& topLeft = s.Text(Field::Edit3);
    const std::string& bottomRight = s.Text(Field::Edit4);
    return JoinTexts({
        "      BACKGROUND-COLOR:", s.Text(Field::Edit1),
        ";\r\n      COLOR:", s.Text(Field::Edit2),
        ";\r\n      FONT-SIZE:", s.Text(Field::EditFontSize),
        "pt;\r\n      FONT-WEIGHT:", s.Text(Field::FontCX),
        ";\r\n      TEXT-DECORATION:", s.Text(Field::FontSS),
        ";\r\n      FONT-FAMILY:", s.Text(Field::FontList),
        ";\r\n      TEXT-ALIGN:", s.Text(Field::Align),
        ";\r\n      BORDER-TOP:", width, " ", style, " ", topLeft,
        ";\r\n      BORDER-LEFT:", width, " ", style, " ", topLeft,
        ";\r\n      BORDER-RIGHT:", width, " ", style, " ", bottomRight,
        ";\r\n      BORDER-BOTTOM:", width, " ", style, " ", bottomRight,
        ";\r\n", CursorLine(s.Text(Field::editCursor)),
    });
}

std::string LinkRules(const StyleSettings& s)
{
    return JoinTexts({
        "A:link {\r\n      FONT-SIZE:", s.Text(Field::Link2FontSize),
        "pt;COLOR:", s.Text(Field::Link2),
        "; TEXT-DECORATION:", s.Text(Field::Link2SS),
        "\r\n}\r\nA:visited {\r\n      FONT-SIZE:", s.Text(Field::Link4FontSize),
        "pt; COLOR:", s.Text(Field::Link4),
        "; TEXT-DECORATION:", s.Text(Field::Link4SS),
        "\r\n}\r\nA:active {\r\n      FONT-SIZE:", s.Text(Field::Link3FontSize),
        "pt; COLOR:", s.Text(Field::Link3),
        "; TEXT-DECORATION:", s.Text(Field::Link3SS),
        "\r\n}\r\nA:hover {\r\n      FONT-SIZE:", s.Text(Field::Link1FontSize),
        "pt; COLOR:", s.Text(Field::Link1),
        "; TEXT-DECORATION:", s.Text(Field::Link1SS),
        "\r\n}\r\n",
    });
}

std::string ScrollBlock(const StyleSettings& s)
{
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
