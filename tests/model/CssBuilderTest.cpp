/*
 * Checks the text CssBuilder produces from StyleSettings. The whole code page and CSS file are
 * compared with golden files after GBK conversion, then their shape is checked. Further tests
 * cover the link rules' order and spacing, how each field's text is pasted in, and the last line
 * of each rule body. Count and string searches carry most checks, and rfind(x, 0) == 0 tests that
 * a text starts with x.
 */
#include "model/CssBuilder.h"

#include "Golden.h"
#include "model/TextCodec.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace lumetrix {
namespace {

using test::ReadGolden;

// Counts occurrences of what, restarting one byte after each hit, so overlapping matches are all
// counted.
std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1))
        ++n;
    return n;
}

// Start-up settings only. The builders' output is converted to GBK and compared byte for byte with
// the golden files, and kRegenerate is added to the failure message.
TEST(CssBuilder, StartUpTextsGiveTheGoldenCodePageAndCssFileInGbk)
{
    const StyleSettings settings;
    EXPECT_EQ(TextCodec::ToGbk(CssBuilder::BuildCodePage(settings)),
              ReadGolden("code-page-startup.txt"))
        << "code-page-startup.txt" << test::kRegenerate;
    EXPECT_EQ(TextCodec::ToGbk(CssBuilder::BuildCssFile(settings)),
              ReadGolden("css-file-startup.css"))
        << "css-file-startup.css" << test::kRegenerate;
}

TEST(CssBuilder, CodePageShape)
{
    const std::string page = CssBuilder::BuildCodePage(StyleSettings());
    // 28 blanks, the title, then the rule on the same line; the first comment follows.
    EXPECT_EQ(
        page.rfind(std::string(28, ' ') + "ＣＳＳ代码" + std::string(67, '=') + "\r\n\r\n\r\n<!--",
                   0),
        0u);
    // The page's first comment is the scrollbar one, so the scrollbar code comes first.
    EXPECT_EQ(page.find("<!--"), page.find("<!--滚动条设置代码-->"));
    EXPECT_EQ(page.substr(page.size() - 8), "</STYLE>");
    // Equal counts mean every LF is preceded by a CR.
    EXPECT_EQ(Count(page, "\n"), Count(page, "\r\n")); // CR LF only
    EXPECT_NE(page.find("\r\n<!--超级链接设置代码-->\r\n<STYLE TYPE=\"text/css\">\r\nA:link {"),
              std::string::npos);
}

TEST(CssBuilder, CssFileHasOneStyleElementAndNoComments)
{
    const std::string css = CssBuilder::BuildCssFile(StyleSettings());
    // The CSS file starts straight at the STYLE element and the scrollbar body, with no title or
    // comment before it.
    EXPECT_EQ(css.rfind("<STYLE TYPE=\"text/css\">\r\nbody{\r\n      SCROLLBAR-FACE-COLOR:", 0),
              0u);
    EXPECT_EQ(Count(css, "<STYLE"), 1u);
    // The count is case-sensitive: the single element must be written in upper case only.
    EXPECT_EQ(Count(css, "<style"), 0u);
    EXPECT_EQ(Count(css, "<!--"), 0u);
    // The link rules follow the single-line rule's closing line directly.
    EXPECT_NE(css.find("CURSOR:Text;\r\n}\r\nA:link {"), std::string::npos);
    // The file ends at the hover rule's closing brace and the closing tag, with no line end after
    // it.
    const std::string end = "TEXT-DECORATION:None\r\n}\r\n</STYLE>";
    EXPECT_EQ(css.substr(css.size() - end.size()), end);
}

TEST(CssBuilder, HoverRuleWithStartUpTexts)
{
    const std::string rules = CssBuilder::LinkRules(StyleSettings());
    EXPECT_NE(rules.find(
                  "A:hover {\r\n      FONT-SIZE:9pt; COLOR:#0099ff; TEXT-DECORATION:None\r\n}\r\n"),
              std::string::npos);
    // The first rule has no blank after "pt;".
    EXPECT_EQ(rules.rfind("A:link {\r\n      FONT-SIZE:9pt;COLOR:#000000; TEXT-DECORATION:None\r\n}"
                          "\r\nA:visited {",
                          0),
              0u);
    // All four rules must be present in the order link, visited, active, hover; a missing one
    // yields npos and breaks the ordering checks.
    const auto link = rules.find("A:link"), visited = rules.find("A:visited"),
               active = rules.find("A:active"), hover = rules.find("A:hover");
    EXPECT_LT(link, visited);
    EXPECT_LT(visited, active);
    EXPECT_LT(active, hover);
}

TEST(CssBuilder, SingleLineRuleCarriesTheMultiLineDeclarations)
{
    // Values other than the start-up ones make the edit body distinct, so finding it under both
    // selectors shows it is shared.
    StyleSettings settings;
    settings.SetText(Field::EditBackground, "transparent");
    settings.SetText(Field::EditFontWeight, "650");
    const std::string page = CssBuilder::BuildCodePage(settings);
    const std::string body = CssBuilder::EditBody(settings);
    EXPECT_NE(page.find("TEXTAREA.MultiLineText\r\n{\r\n" + body + "\r\n}"), std::string::npos);
    EXPECT_NE(page.find("INPUT.smallInput\r\n{\r\n" + body + "\r\n}"), std::string::npos);
}

// One field changed from its start-up text: the declaration that must appear, and one that
// must not appear any more.
struct FieldCase {
    // The name becomes the test suffix, and absent may be empty to skip the negative check.
    const char* name;
    Field field;
    std::string text;
    std::string present;
    std::string absent;
};

class CssBuilderField : public testing::TestWithParam<FieldCase> {};

TEST_P(CssBuilderField, TextGoesIntoTheCodeAsItStands)
{
    const FieldCase& c = GetParam();
    StyleSettings settings;
    settings.SetText(c.field, c.text);
    const std::string css = CssBuilder::BuildCssFile(settings);
    EXPECT_NE(css.find(c.present), std::string::npos) << css;
    if (!c.absent.empty()) {
        EXPECT_EQ(css.find(c.absent), std::string::npos) << css;
    }
}

// EmptySize leaves the unit behind as "FONT-SIZE:pt;", and SizeBeyondBounds keeps 250 as typed.
// VisitedOnly and LinkOnly show that each decoration field changes only its own link rule.
INSTANTIATE_TEST_SUITE_P(
    Fields, CssBuilderField,
    testing::Values(
        FieldCase{"EmptyColour", Field::ButtonText, "",
                  ";\r\n      COLOR:;\r\n      BORDER-TOP:", ""},
        FieldCase{"TypedWeight", Field::ButtonFontWeight, "bold", "FONT-WEIGHT:bold;", ""},
        FieldCase{"NumericWeight", Field::EditFontWeight, "650", "FONT-WEIGHT:650;", ""},
        FieldCase{"SizeBeyondBounds", Field::ButtonFontSize, "250", "FONT-SIZE:250pt;", ""},
        FieldCase{"EmptySize", Field::ButtonFontSize, "",
                  ";\r\n      FONT-SIZE:pt;\r\n      FONT-FAMILY:", ""},
        FieldCase{"Transparent", Field::ButtonBackground, "transparent",
                  "      BACKGROUND:transparent;", ""},
        FieldCase{"PointerFile", Field::ButtonCursor, "Url('C:\\a b\\x.cur')",
                  "      CURSOR:Url('C:\\a b\\x.cur');\r\n}", ""},
        FieldCase{"VisitedOnly", Field::VisitedDecoration, "Blink",
                  "A:visited {\r\n      FONT-SIZE:9pt; COLOR:#000000; TEXT-DECORATION:Blink\r\n}",
                  "A:link {\r\n      FONT-SIZE:9pt;COLOR:#000000; TEXT-DECORATION:Blink"},
        FieldCase{"LinkOnly", Field::LinkDecoration, "UnderLine",
                  "A:link {\r\n      FONT-SIZE:9pt;COLOR:#000000; TEXT-DECORATION:UnderLine\r\n}",
                  "A:visited {\r\n      FONT-SIZE:9pt; COLOR:#000000; TEXT-DECORATION:UnderLine"},
        FieldCase{"ButtonDecorationHasABlank", Field::ButtonDecoration, "OverLine",
                  "TEXT-DECORATION: OverLine;", ""},
        FieldCase{"EditDecorationHasNoBlank", Field::EditDecoration, "OverLine",
                  "TEXT-DECORATION:OverLine;", ""},
        FieldCase{"ChineseFontList", Field::ButtonFonts, "黑体, Tahoma",
                  "FONT-FAMILY:黑体, Tahoma;", ""}),
    [](const testing::TestParamInfo<FieldCase>& param) { return param.param.name; });

// Border width goes out as a bare 1 before the style and colour: white at top and left, #808080 at
// right and bottom at start-up.
TEST(CssBuilder, BordersGoOutWithoutAUnit)
{
    const std::string body = CssBuilder::ButtonBody(StyleSettings());
    EXPECT_NE(
        body.find("BORDER-TOP:1 Hidden #FFFFFF;\r\n      BORDER-LEFT:1 Hidden #FFFFFF;\r\n"
                  "      BORDER-RIGHT:1 Hidden #808080;\r\n      BORDER-BOTTOM:1 Hidden #808080;"),
        std::string::npos);
}

TEST(CssBuilder, BodiesEndWithTheCursorLineAndNoLineEnd)
{
    const StyleSettings s;
    // CursorLine indents by six blanks and ends at the semicolon.
    EXPECT_EQ(CssBuilder::CursorLine("Default"), "      CURSOR:Default;");
    for (const std::string& body :
         {CssBuilder::ScrollBody(s), CssBuilder::ButtonBody(s), CssBuilder::EditBody(s)}) {
        // The last CR LF sits right before the cursor line, so that line is the body's last.
        EXPECT_EQ(body.rfind("      CURSOR:"), body.rfind("\r\n") + 2);
        EXPECT_EQ(body.back(), ';');
    }
}

TEST(JoinTexts, JoinsInOrderWithNothingBetween)
{
    EXPECT_EQ(JoinTexts({}), "");
    // Empty texts, including a default string_view, add nothing; an empty list gives the empty
    // string.
    EXPECT_EQ(JoinTexts({"a", "", "bc", std::string_view{}}), "abc");
}

} // namespace
} // namespace lumetrix
