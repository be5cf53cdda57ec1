// Which builds the shown page can take in place: the same markup, only style texts and body
// colours changed. A field text that reaches the markup must send the page to a reload.
#include "ui/preview/LivePage.h"

#include "model/PreviewPageBuilder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace lumetrix {
namespace {

// Builds a real page from s and hands LivePage::Of the same fore and back colour texts the builder
// used, so every test checks Of's split against an actual build; an empty optional means the page
// cannot be updated in place.
std::optional<LivePage> Split(const StyleSettings& s, CodeStyle style = CodeStyle::Classic)
{
    return LivePage::Of(PreviewPageBuilder::BuildFile(s, style), s.Text(Field::PreviewText),
                        s.Text(Field::PreviewBackground));
}

TEST(LivePage, SplitsTheFiveStyleElementsAndTheBodyColours)
{
    StyleSettings s;
    s.SetText(Field::EditText, "#00FF00");
    s.SetText(Field::PreviewText, "#123456");
    // Both code styles must split alike, into five style texts plus the body's text and background
    // colours.
    for (const CodeStyle style : {CodeStyle::Classic, CodeStyle::Standard}) {
        const auto page = Split(s, style);
        ASSERT_TRUE(page);
        ASSERT_EQ(page->Styles().size(), 5u);
        EXPECT_EQ(page->Fore(), "#123456");
        EXPECT_EQ(page->Back(), s.Text(Field::PreviewBackground));
        // As the parser hands them on: LF line ends, the rules of the fields.
        for (const std::string& text : page->Styles())
            EXPECT_EQ(text.find('\r'), std::string::npos);
        // The fourth style text holds the smallInput rule, which is where the EditText colour set
        // above has to appear.
        EXPECT_NE(page->Styles()[3].find("INPUT.smallInput\n{"), std::string::npos);
        EXPECT_NE(page->Styles()[3].find("#00FF00"), std::string::npos);
    }
    // The doctype is markup: the two codes never update one another in place.
    EXPECT_FALSE(Split(s)->SameMarkup(*Split(s, CodeStyle::Standard)));
}

// One row sets a single field on default settings and states whether the rebuilt page still splits
// with markup equal to the default page's.
struct Change {
    const char* name;
    Field field;
    const char* text;
    bool sameMarkup; // false: the page cannot go in place, or its markup differs
};

class LivePageChange : public testing::TestWithParam<Change> {};

TEST_P(LivePageChange, OnlyStyleTextsAndPlainColoursKeepTheMarkup)
{
    const Change& c = GetParam();
    const auto before = Split(StyleSettings());
    ASSERT_TRUE(before);
    StyleSettings s;
    s.SetText(c.field, c.text);
    const auto after = Split(s);
    // A page that Of rejects counts as changed markup, so the && folds both outcomes into false.
    EXPECT_EQ(after && after->SameMarkup(*before), c.sameMarkup);
}

// True rows keep each change inside a style text or a plain colour value, including a URL, a style
// start tag, a lookalike end tag and an end tag cut short; false rows either close the style
// element in a form a parser accepts (any case, a newline or a slash before the bracket) or give a
// colour that is empty or holds a blank, tab, quote, tag end or character reference, or put a
// control character into a rule.
INSTANTIATE_TEST_SUITE_P(
    Fields, LivePageChange,
    testing::Values(Change{"ForeColour", Field::PreviewText, "#FF00FF", true},
                    Change{"BackColourWord", Field::PreviewBackground, "red", true},
                    Change{"ScrollbarFace", Field::ScrollFace, "#0080FF", true},
                    Change{"FontListChinese", Field::EditFonts, "黑体,宋体", true},
                    Change{"RuleWithUrl", Field::LinkColor, "red;background:url(http://x/)", true},
                    Change{"StyleTagInsideRule", Field::EditFonts, "x<style>y", true},
                    Change{"OtherEndTagInsideRule", Field::EditFonts, "x</styles>y", true},
                    Change{"EmptyColour", Field::PreviewText, "", false},
                    Change{"ColourWithBlank", Field::PreviewBackground, "#FFF onload=x", false},
                    Change{"ColourWithTab", Field::PreviewBackground, "#FFF\tx", false},
                    Change{"ColourEndsTag", Field::PreviewText, "#000><p", false},
                    Change{"QuotedColour", Field::PreviewText, "\"#000\"", false},
                    Change{"ColourReference", Field::PreviewText, "&#35;000", false},
                    Change{"RuleEndsStyle", Field::EditFonts, "x}</style><p>", false},
                    Change{"RuleEndsStyleCapitals", Field::HoverColor, "red}</STYLE\n><b>", false},
                    Change{"RuleEndsStyleSlash", Field::HoverColor, "red}</style/><b>", false},
                    Change{"EndTagCutShortStaysText", Field::HoverColor, "red}</style", true},
                    Change{"ControlCharacter", Field::EditFonts, "a\x01", false}),
    [](const testing::TestParamInfo<Change>& row) { return row.param.name; });

// Of accepts only the builder's layout: a closed style element, then the body tag with the given
// colours.
TEST(LivePage, PagesThatAreNotBuiltThatWayCannotGoInPlace)
{
    // No body tag follows the style element, so Of refuses the page.
    EXPECT_FALSE(LivePage::Of("<html><style>a{}</style>", "#000", "#FFF"));
    // The style element is never closed, so the page is refused even though the body tag is there.
    EXPECT_FALSE(
        LivePage::Of("<style>a{}<BODY text=#000 bgcolor=#FFF><BODY>\r\n</html>", "#000", "#FFF"));
    // The smallest accepted form, with its single style text coming back exactly as written.
    const auto plain = LivePage::Of(
        "<style>a{}</style> <BODY text=#000 bgcolor=#FFF><BODY>\r\n</html>", "#000", "#FFF");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Styles(), std::vector<std::string>{"a{}"});
}

} // namespace
} // namespace lumetrix
