/*
 * Builds the code viewer's text for one section: a three-line header comment, then that section's
 * style block from the classic or the standard builder. A table of function pointers per code
 * style lets each case of Build pick its slot, whatever the style. The last block of a section
 * loses its closing line end, so the text ends at the tag.
 */
#include "SectionCode.h"

#include "CssBuilder.h"
#include "StandardCss.h"

namespace lumetrix::SectionCode {

namespace {

// The code page's blocks end with a line end after "</style>"; the viewer's last block
// stops at the tag.
std::string WithoutFinalLineEnd(std::string block)
{
    // Only a final CR LF pair is removed; a text ending in a lone LF, or shorter than two bytes,
    // comes back unchanged.
    if (block.size() >= 2 && block.compare(block.size() - 2, 2, "\r\n") == 0)
        block.resize(block.size() - 2);
    return block;
}

// The blocks of one code style.
struct Blocks {
    std::string (*scroll)(const StyleSettings&);
    std::string (*button)(const StyleSettings&);
    std::string (*multiLine)(const StyleSettings&);
    std::string (*singleLine)(const StyleSettings&);
    std::string (*linkRules)(const StyleSettings&);
};

constexpr Blocks kClassic{CssBuilder::ScrollBlock, CssBuilder::ButtonBlock,
                          CssBuilder::MultiLineBlock, CssBuilder::SingleLineBlock,
                          CssBuilder::LinkRules};
constexpr Blocks kStandard{StandardCss::ScrollBlock, StandardCss::ButtonBlock,
                           StandardCss::MultiLineBlock, StandardCss::SingleLineBlock,
                           StandardCss::LinkRules};

} // namespace

std::string SectionHeader(std::string_view title, const CodeHeader& header)
{
    return JoinTexts(
        {"<!--", title, "-->\r\n<!--", header.homepage, "-->\r\n<!--Email:", header.email, "-->"});
}

std::string Build(Section section, const StyleSettings& settings, const CodeHeader& header,
                  CodeStyle style)
{
    // Any style other than Standard uses the classic table.
    const Blocks& code = style == CodeStyle::Standard ? kStandard : kClassic;
    switch (section) {
    case Section::Scroll:
        return JoinTexts({SectionHeader("滚动条设置代码(Scroll Code)", header),
                          WithoutFinalLineEnd(code.scroll(settings))});
    case Section::Button:
        return JoinTexts({SectionHeader("按钮设置代码(Button Code)", header),
                          WithoutFinalLineEnd(code.button(settings))});
    case Section::Edit:
        // The multi-line block keeps its final CR LF and one more is added, so a blank line parts
        // it from the single-line header; only the last block is trimmed.
        return JoinTexts({SectionHeader("多行文本框设置代码(MultiLineEditBox Code)", header),
                          code.multiLine(settings), "\r\n",
                          SectionHeader("单行文本框设置代码(EditBox Code)", header),
                          WithoutFinalLineEnd(code.singleLine(settings))});
    case Section::Link:
        // The link rules come bare, so they are wrapped here in an upper-case STYLE element that
        // ends the text at its closing tag.
        return JoinTexts({SectionHeader("超级链接设置代码(Link Code)", header),
                          "\r\n<STYLE TYPE=\"text/css\">\r\n", code.linkRules(settings),
                          "</STYLE>"});
    case Section::Preview:
        break;
    }
    return {};
}

} // namespace lumetrix::SectionCode
