// The standard code: the classic sections in the form today's browsers accept.
#include "model/StandardCss.h"

#include "Golden.h"
#include "model/CssBuilder.h"
#include "model/PreviewPageBuilder.h"
#include "model/SectionCode.h"
#include "model/TextCodec.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <string>

namespace lumetrix {
namespace {

using test::ReadGolden;

// Substring test used below; an empty part always counts as found, since find of an empty string
// returns 0.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The start-up settings go through the standard builders and are converted to GBK bytes, then
// compared byte for byte with the stored golden files; a mismatch prints the file name followed by
// test::kRegenerate.
TEST(StandardCss, StartUpTextsGiveTheGoldenFilesInGbk)
{
    const StyleSettings s;
    EXPECT_EQ(TextCodec::ToGbk(StandardCss::BuildCodePage(s)),
              ReadGolden("standard-code-page-startup.txt"))
        << "standard-code-page-startup.txt" << test::kRegenerate;
    EXPECT_EQ(TextCodec::ToGbk(StandardCss::BuildCssFile(s)),
              ReadGolden("standard-css-file-startup.css"))
        << "standard-css-file-startup.css" << test::kRegenerate;
    // An empty third argument with CodeStyle::Standard gives the button section's standard code on
    // its own.
    EXPECT_EQ(TextCodec::ToGbk(SectionCode::Build(Section::Button, s, {}, CodeStyle::Standard)),
              ReadGolden("standard-section-button-startup.txt"))
        << "standard-section-button-startup.txt" << test::kRegenerate;
}

TEST(StandardCss, ClassicStaysTheDefaultAndUnchanged)
{
    StyleSettings s;
    // A "Hand" cursor is a setting the two styles write differently, so the comparisons would
    // catch a swap of the two builders.
    s.SetText(Field::ButtonCursor, "Hand");
    // The free BuildCodePage and BuildCssFile choose the builder by style: Classic must equal
    // CssBuilder's output exactly and Standard must equal StandardCss's output exactly.
    EXPECT_EQ(BuildCodePage(s, CodeStyle::Classic), CssBuilder::BuildCodePage(s));
    EXPECT_EQ(BuildCssFile(s, CodeStyle::Classic), CssBuilder::BuildCssFile(s));
    EXPECT_EQ(BuildCodePage(s, CodeStyle::Standard), StandardCss::BuildCodePage(s));
    EXPECT_EQ(BuildCssFile(s, CodeStyle::Standard), StandardCss::BuildCssFile(s));
    // Leaving out the trailing arguments must match an explicit Classic call for each of the four
    // sections, which makes Classic the default.
    for (const Section section : {Section::Scroll, Section::Button, Section::Edit, Section::Link})
        EXPECT_EQ(SectionCode::Build(section, s),
                  SectionCode::Build(section, s, {}, CodeStyle::Classic));
    EXPECT_EQ(PreviewPageBuilder::BuildFile(s),
              PreviewPageBuilder::BuildFile(s, CodeStyle::Classic));
}

TEST(StandardCss, CodePageKeepsTheSectionsCommentsAndOrder)
{
    const std::string classic = CssBuilder::BuildCodePage(StyleSettings());
    const std::string standard = StandardCss::BuildCodePage(StyleSettings());
    // The header is the same, and so is everything outside the rules: the comments and the
    // style elements, in the same order.
    EXPECT_EQ(standard.substr(0, standard.find("<!--")), classic.substr(0, classic.find("<!--")));
    // Matches the page's skeleton: HTML comments, style tags in either case, and selectors of
    // letters, dots and colons at a line start, up to an optional space and CRLF before the brace.
    // Selectors such as "::-webkit-scrollbar" and "@supports" start with no letter, so they stay
    // out of the outline.
    const std::regex markup(
        "<!--[^>]*-->|</?(style|STYLE)[^>]*>|(^|\\n)[A-Za-z][A-Za-z.:]* ?(\\r\\n)?\\{");
    // Joins every match in order with a "|" after each, so two outlines are equal only when the
    // same markers come in the same sequence.
    const auto outline = [&](const std::string& text) {
        std::string shape;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), markup);
             it != std::sregex_iterator(); ++it) {
            const std::string piece = it->str();
            // Only the standard code has the html rule, which carries scrollbar-color, so it is
            // left out to keep the outline comparable with the classic one.
            if (piece != "\nhtml{")
                shape += piece + "|";
        }
        return shape;
    };
    // Only the link rules differ: the standard code puts hover before active, so that the
    // active colour shows while the pointer is over the link.
    std::string expected = outline(classic);
    const std::string classicLinks = "\nA:active {|\nA:hover {|";
    const std::size_t links = expected.find(classicLinks);
    // Stops here if the classic pair is not adjacent, because replace with a position of npos
    // would throw.
    ASSERT_NE(links, std::string::npos) << expected;
    expected.replace(links, classicLinks.size(), "\nA:hover {|\nA:active {|");
    EXPECT_EQ(outline(standard), expected);
    // The last eight characters are the upper-case closing tag, with no line end after it.
    EXPECT_EQ(standard.substr(standard.size() - 8), "</STYLE>");
}

TEST(StandardCss, WritesNothingOnlyTheOldBrowserUnderstood)
{
    StyleSettings s;
    // These settings are the cases the classic code writes in old forms: a Hand cursor and border
    // widths without a unit, including zero.
    s.SetText(Field::PageCursor, "Hand");
    s.SetText(Field::ButtonBorderWidth, "3");
    s.SetText(Field::EditBorderWidth, "0");
    for (const std::string& text : {StandardCss::BuildCodePage(s), StandardCss::BuildCssFile(s)}) {
        // Old scrollbar properties must be absent both in upper case and as the lower-case
        // face-colour property.
        EXPECT_FALSE(Contains(text, "SCROLLBAR-"));
        EXPECT_FALSE(Contains(text, "scrollbar-face-color"));
        EXPECT_FALSE(Contains(text, "hand"));
        EXPECT_FALSE(Contains(text, "Hand"));
        // No length without a unit: every number in a border is followed by "px".
        EXPECT_FALSE(std::regex_search(text, std::regex("border-[a-z]+:[0-9]+[ ;]"))) << text;
        // Properties and keywords in lower case.
        EXPECT_FALSE(std::regex_search(text, std::regex("\\n +[A-Z-]+:")));
        // The page cursor Hand comes out as "pointer" at a six-space indent.
        EXPECT_TRUE(Contains(text, "      cursor:pointer;"));
        // Width 3 becomes "3px" and width 0 becomes "0px"; the style and colour after it are the
        // start-up texts.
        EXPECT_TRUE(Contains(text, "border-top:3px hidden #FFFFFF;"));
        EXPECT_TRUE(Contains(text, "border-bottom:0px hidden #FFFFFF;"));
    }
}

TEST(StandardCss, ScrollbarColoursGoOnTheRootWithAFallbackForOtherEngines)
{
    StyleSettings s;
    s.SetText(Field::ScrollFace, "#FF0000");  // face
    s.SetText(Field::ScrollBase, "lime");     // track
    s.SetText(Field::ScrollArrow, "#0000FF"); // arrow
    const std::string block = StandardCss::ScrollBlock(s);
    // scrollbar-color takes the face colour, then the track colour, on the html rule.
    EXPECT_TRUE(Contains(block, "html{\r\n      scrollbar-color:#FF0000 lime;\r\n    }\r\n"));
    const auto fallback = block.find("@supports not (scrollbar-color: auto){\r\n");
    ASSERT_NE(fallback, std::string::npos);
    // Every engine-specific rule sits inside the fallback block, which closes before the
    // style element ends.
    EXPECT_GT(block.find("::-webkit-scrollbar"), fallback);
    EXPECT_EQ(block.substr(block.size() - std::string("}\r\n</style>\r\n").size()),
              "}\r\n</style>\r\n");
    // The track colour is reused as the background of the webkit track.
    EXPECT_TRUE(Contains(block, "::-webkit-scrollbar-track{\r\n      background-color:lime;"));
    // Both gradient stops sit at 50%, giving a hard edge, so the arrow colour fills half of the
    // box as a triangle.
    EXPECT_TRUE(Contains(block, "linear-gradient(to top left,#0000FF 50%,transparent 50%)"));
}

TEST(StandardCss, EmptyFieldsLeaveTheirDeclarationOut)
{
    StyleSettings s;
    s.SetText(Field::ButtonFontSize, "");
    s.SetText(Field::ButtonBorderWidth, "");
    s.SetText(Field::ButtonText, "");
    s.SetText(Field::ScrollFace, "");
    const std::string css = StandardCss::BuildCssFile(s);
    // Cut from the button selector to the first closing brace after it, so the checks on rule see
    // only the button rule.
    const std::string button = css.substr(css.find("INPUT.buttonface"));
    const std::string rule = button.substr(0, button.find('}'));
    EXPECT_FALSE(Contains(rule, "font-size"));
    EXPECT_FALSE(Contains(rule, "      color:"));
    // With the width empty the border declaration keeps its style and colour and simply omits the
    // width.
    EXPECT_TRUE(Contains(rule, "border-top:hidden #FFFFFF;"));
    EXPECT_FALSE(Contains(css, "      scrollbar-color:"));
    // Only the emptied button fields lose their declarations; the start-up font size elsewhere is
    // still written.
    EXPECT_TRUE(Contains(css, "      font-size:9pt;")); // the text boxes keep theirs
    // No declaration is written with an empty value.
    EXPECT_FALSE(Contains(css, ":;"));
}

struct ValueCase {
    const char* text;
    const char* expected;
};

class CursorValue : public testing::TestWithParam<ValueCase> {};
TEST_P(CursorValue, IsAFormTodaysBrowsersAccept)
{
    EXPECT_EQ(StandardCss::CursorValue(GetParam().text), GetParam().expected);
}
// Keywords are lower-cased and an unknown one such as "grab" passes through unchanged. A url of
// any case becomes "url(" with single quotes, doubled backslashes and each single quote escaped,
// followed by ", auto". Empty text stays empty.
INSTANTIATE_TEST_SUITE_P(
    Pointers, CursorValue,
    testing::Values(ValueCase{"Hand", "pointer"}, ValueCase{"Default", "default"},
                    ValueCase{"Ne-Resize", "ne-resize"}, ValueCase{"Pointer", "pointer"},
                    ValueCase{"Url('/home/a/b.cur')", "url('/home/a/b.cur'), auto"},
                    ValueCase{"URL(\"x y.ani\")", "url('x y.ani'), auto"},
                    ValueCase{"Url('C:\\a\\it''s.cur')", "url('C:\\\\a\\\\it\\'\\'s.cur'), auto"},
                    ValueCase{"grab", "grab"}, ValueCase{"", ""}));

class FontFamilyValue : public testing::TestWithParam<ValueCase> {};
TEST_P(FontFamilyValue, QuotesOnlyWhatMustBeQuoted)
{
    EXPECT_EQ(StandardCss::FontFamilyValue(GetParam().text), GetParam().expected);
}
// Names that are valid identifiers stay bare, including Chinese names and runs of words. A name
// with a word starting with a digit or containing a dot gets double quotes, and so does "inherit"
// inside a list. An already quoted name is kept, and a double quote inside a name is
// backslash-escaped.
INSTANTIATE_TEST_SUITE_P(
    Fonts, FontFamilyValue,
    testing::Values(ValueCase{"宋体,verdana,Arial, Helvetica", "宋体,verdana,Arial, Helvetica"},
                    ValueCase{"Times New Roman, serif", "Times New Roman, serif"},
                    ValueCase{"3ds Font,Arial", "\"3ds Font\",Arial"},
                    ValueCase{"Arial, Font.1", "Arial, \"Font.1\""},
                    ValueCase{"'Already Quoted',inherit", "'Already Quoted',\"inherit\""},
                    ValueCase{"a\"b", "\"a\\\"b\""}, ValueCase{"", ""}));

class LengthValue : public testing::TestWithParam<ValueCase> {};
TEST_P(LengthValue, PlainNumbersGetPixels)
{
    EXPECT_EQ(StandardCss::LengthValue(GetParam().text), GetParam().expected);
}
// Only a complete plain number gains "px": integers and decimals such as 1.5. Values with a unit
// and keywords stay, and so does "1." with its trailing dot; empty stays empty.
INSTANTIATE_TEST_SUITE_P(Widths, LengthValue,
                         testing::Values(ValueCase{"1", "1px"}, ValueCase{"0", "0px"},
                                         ValueCase{"30", "30px"}, ValueCase{"1.5", "1.5px"},
                                         ValueCase{"2px", "2px"}, ValueCase{"thin", "thin"},
                                         ValueCase{"1.", "1."}, ValueCase{"", ""}));

TEST(StandardCss, PreviewIsInStandardsModeAndHoldsTheStandardCode)
{
    StyleSettings s;
    // The edit cursor set to Hand checks that the old upper-case "CURSOR:" declaration does not
    // reach the preview.
    s.SetText(Field::EditCursor, "Hand");
    const std::string page = PreviewPageBuilder::BuildFile(s, CodeStyle::Standard);
    // rfind at position 0 is a starts-with test: the HTML5 doctype must come first, which puts
    // browsers in standards mode.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\r\n<html>", 0), 0u);
    // Each block the StandardCss helpers build must appear verbatim in the preview.
    EXPECT_TRUE(Contains(page, StandardCss::ScrollBlock(s)));
    EXPECT_TRUE(Contains(page, StandardCss::ButtonBlock(s)));
    EXPECT_TRUE(Contains(page, StandardCss::MultiLineBlock(s)));
    EXPECT_TRUE(Contains(page, StandardCss::SingleLineBlock(s)));
    EXPECT_TRUE(Contains(page, StandardCss::LinkRules(s)));
    EXPECT_FALSE(Contains(page, "SCROLLBAR-"));
    EXPECT_FALSE(Contains(page, "CURSOR:"));
    EXPECT_TRUE(Contains(page, "<BODY text=#000000 bgcolor=#FFB84D><BODY>\r\n</html>"));
}

TEST(StandardCss, CssFileHoldsRulesOnly)
{
    const std::string css = StandardCss::BuildCssFile(StyleSettings());
    // The file must start with the GBK charset rule, then a body rule setting the default cursor.
    EXPECT_EQ(css.rfind("@charset \"GBK\";\r\nbody{\r\n      cursor:default;\r\n    }\r\n", 0), 0u);
    // A "<" anywhere would mean a style tag or HTML comment got into the file.
    EXPECT_FALSE(Contains(css, "<"));
    EXPECT_EQ(css.substr(css.size() - 3), "}\r\n");
}

// A page links the file and reads it in the encoding its @charset names: the first bytes, as
// written, name the encoding they are in, and the link rules follow the order in which a
// later rule wins (link, visited, hover, active) wherever the standard code has them.
TEST(StandardCss, TheFileNamesItsEncodingAndLinkRulesFollowTheirOrder)
{
    StyleSettings s;
    s.SetText(Field::EditFonts, "宋体");
    // The charset rule must open the file and appear nowhere else; searching from position 1 skips
    // the one at the start.
    for (const std::string_view charset : {std::string_view("GBK"), std::string_view("UTF-8")}) {
        const std::string css = StandardCss::BuildCssFile(s, charset);
        EXPECT_EQ(css.rfind(JoinTexts({"@charset \"", charset, "\";\r\n"}), 0), 0u) << charset;
        EXPECT_EQ(css.find("@charset", 1), std::string::npos) << charset;
    }
    // With no charset given, the Standard dispatch uses GBK. For Classic the charset is ignored
    // and CssBuilder's output comes back unchanged.
    EXPECT_EQ(BuildCssFile(s, CodeStyle::Standard), StandardCss::BuildCssFile(s, "GBK"));
    EXPECT_EQ(BuildCssFile(s, CodeStyle::Classic, "UTF-8"), CssBuilder::BuildCssFile(s));

    const struct {
        const char* name;
        std::string text;
    } outputs[] = {
        {"code page", StandardCss::BuildCodePage(s)},
        {"css file", StandardCss::BuildCssFile(s)},
        {"preview page", PreviewPageBuilder::BuildFile(s, CodeStyle::Standard)},
        {"link section", SectionCode::Build(Section::Link, s, {}, CodeStyle::Standard)},
    };
    // Each rule is searched from where the previous one was found, so a rule placed before its
    // predecessor is not found and fails the assertion.
    for (const auto& output : outputs) {
        std::size_t at = 0;
        for (const char* rule : {"A:link {", "A:visited {", "A:hover {", "A:active {"}) {
            const std::size_t next = output.text.find(rule, at);
            ASSERT_NE(next, std::string::npos) << output.name << ": " << rule << " out of order";
            at = next;
        }
    }
}

} // namespace
} // namespace lumetrix
