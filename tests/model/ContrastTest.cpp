// Contrast of the reading pairs: colour texts read as a browser reads them, WCAG 2 ratios,
// the levels, and the nearest readable colour of the same hue.
#include "model/Contrast.h"

#include "model/ColorVision.h"
#include "model/LightnessFix.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace lumetrix {
namespace {

using Contrast::Rgb;

struct RatioCase {
    const char* name;
    const char* fore;
    const char* back;
    const char* ratio; // as the report writes it, "n/a" where a text is no colour
    const char* level;
};

std::ostream& operator<<(std::ostream& out, const RatioCase& c)
{
    return out << c.fore << " on " << c.back;
}

class PairRatio : public testing::TestWithParam<RatioCase> {};

TEST_P(PairRatio, ReportsTheRatioAndLevel)
{
    const RatioCase& c = GetParam();
    StyleSettings s;
    s.SetText(Field::ButtonText, c.fore);
    s.SetText(Field::ButtonBackground, c.back);
    const Contrast::Measure m =
        Contrast::MeasurePair(s, {Field::ButtonText, Field::ButtonBackground});
    if (std::string(c.ratio) == "n/a") {
        EXPECT_FALSE(m.ratio);
        return;
    }
    ASSERT_TRUE(m.ratio);
    EXPECT_EQ(Contrast::FormatRatio(*m.ratio), c.ratio);
    EXPECT_EQ(Contrast::Level(*m.ratio), c.level);
    // The order of the two colours does not matter.
    EXPECT_DOUBLE_EQ(Contrast::Ratio(*m.back, *m.fore), *m.ratio);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairRatio,
    testing::Values(RatioCase{"BlackOnWhite", "#000000", "#FFFFFF", "21.00", "AAA"},
                    RatioCase{"WhiteOnBlackShortHex", "#fff", "#000", "21.00", "AAA"},
                    RatioCase{"NamedColours", "black", "WHITE", "21.00", "AAA"},
                    RatioCase{"JustAboveTheEdge", "#767676", "#FFFFFF", "4.54", "AA"},
                    RatioCase{"JustBelowTheEdge", "#777777", "#FFFFFF", "4.47", "AA-large"},
                    RatioCase{"RedOnWhite", "red", "#FFFFFF", "3.99", "AA-large"},
                    RatioCase{"StartUpLinkHover", "#0099ff", "#FFB84D", "1.74", "fail"},
                    RatioCase{"Same", "#D4D0C8", "rgb(212, 208, 200)", "1.00", "fail"},
                    RatioCase{"HslFunction", "hsl(0, 0%, 0%)", "hsl(120deg 100% 100%)", "21.00",
                              "AAA"},
                    // Half-transparent black over white shows as #808080.
                    RatioCase{"TranslucentText", "rgba(0,0,0,0.5)", "#FFFFFF", "3.94", "AA-large"},
                    RatioCase{"TransparentBackground", "#000000", "transparent", "n/a", "n/a"},
                    RatioCase{"TransparentText", "transparent", "#FFFFFF", "n/a", "n/a"},
                    RatioCase{"BadText", "#12", "#FFFFFF", "n/a", "n/a"},
                    RatioCase{"HexWithoutHash", "000000", "#FFFFFF", "n/a", "n/a"},
                    RatioCase{"Empty", "", "#FFFFFF", "n/a", "n/a"},
                    RatioCase{"SystemColour", "ButtonText", "ButtonFace", "n/a", "n/a"}),
    [](const testing::TestParamInfo<RatioCase>& param) { return param.param.name; });

TEST(Contrast, LevelEdges)
{
    const struct {
        double ratio;
        const char* level;
    } cases[] = {{21, "AAA"},          {7, "AAA"},      {6.999, "AA"},   {4.5, "AA"},
                 {4.4999, "AA-large"}, {3, "AA-large"}, {2.999, "fail"}, {1, "fail"}};
    for (const auto& c : cases)
        EXPECT_EQ(Contrast::Level(c.ratio), c.level) << c.ratio;
    // Cut, never rounded up to an edge the pair does not reach.
    EXPECT_EQ(Contrast::FormatRatio(4.4999), "4.49");
    EXPECT_EQ(Contrast::FormatRatio(6.996), "6.99");
    EXPECT_EQ(Contrast::FormatRatio(1.05 / 0.05), "21.00");
}

TEST(Contrast, ReadsColourTextsAsABrowserDoes)
{
    const struct {
        const char* text;
        Contrast::Rgba expected;
    } cases[] = {
        {"#abc", {170, 187, 204, 1}},
        {" #A0B0C0 ", {160, 176, 192, 1}},
        {"#11223380", {17, 34, 51, 128.0 / 255}},
        {"rgb(100%, 0%, 50%)", {255, 0, 127.5, 1}},
        {"rgba(300, -5, 10, 2)", {255, 0, 10, 1}},
        {"rgb(1 2 3 / 25%)", {1, 2, 3, 0.25}},
        {"hsl(120, 100%, 25%)", {0, 127.5, 0, 1}},
        {"hsl(0.5turn 100% 50%)", {0, 255, 255, 1}},
        {"rebeccapurple", {102, 51, 153, 1}},
        {"Gray", {128, 128, 128, 1}},
        {"transparent", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto color = Contrast::ReadColor(c.text);
        ASSERT_TRUE(color) << c.text;
        EXPECT_NEAR(color->r, c.expected.r, 1e-9) << c.text;
        EXPECT_NEAR(color->g, c.expected.g, 1e-9) << c.text;
        EXPECT_NEAR(color->b, c.expected.b, 1e-9) << c.text;
        EXPECT_NEAR(color->a, c.expected.a, 1e-9) << c.text;
    }
    for (const char* text :
         {"", "D4D0C8", "#GGGGGG", "currentColor", "Window", "rgb(1,2)", "notacolour", "#1234567"})
        EXPECT_FALSE(Contrast::ReadColor(text)) << text;
}

struct FixCase {
    const char* name;
    Rgb fore;
    Rgb back;
};

class NearestReadable : public testing::TestWithParam<FixCase> {};

TEST_P(NearestReadable, ReachesTheRatioWithTheSameHueAndNoFurtherThanNeeded)
{
    const FixCase& c = GetParam();
    const Rgb fixed = Contrast::NearestReadable(c.fore, c.back);
    EXPECT_GE(Contrast::Ratio(fixed, c.back), Contrast::kReadable) << Contrast::ToHex(fixed);
    if (Contrast::Ratio(c.fore, c.back) >= Contrast::kReadable) {
        EXPECT_EQ(fixed, c.fore);
        return;
    }
    // The hue stays (where the colour has one), and the lightness moved one hundredth back
    // toward the original's, with its chroma, loses the ratio: the fix goes no further than
    // it must.
    const Contrast::Oklch before = Contrast::ToOklch(c.fore), after = Contrast::ToOklch(fixed);
    if (before.c > 0.05 && after.c > 0.03) {
        EXPECT_NEAR(std::remainder(after.h - before.h, 2 * 3.14159265358979323846), 0, 0.06)
            << Contrast::ToHex(fixed);
    }
    const double back = after.l < before.l ? 0.01 : -0.01;
    const Rgb nearer = Contrast::FromOklch({after.l + back, before.c, before.h});
    EXPECT_LT(Contrast::Ratio(nearer, c.back), Contrast::kReadable) << Contrast::ToHex(nearer);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, NearestReadable,
    testing::Values(FixCase{"StartUpHoverLinkOnOrange", {0x00, 0x99, 0xFF}, {0xFF, 0xB8, 0x4D}},
                    FixCase{"GrayOnWhite", {0x99, 0x99, 0x99}, {0xFF, 0xFF, 0xFF}},
                    FixCase{"GrayOnBlackGoesLighter", {0x55, 0x55, 0x55}, {0x00, 0x00, 0x00}},
                    FixCase{"RedOnWhite", {0xFF, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}},
                    FixCase{"DarkBlueOnNavy", {0x20, 0x20, 0x90}, {0x00, 0x00, 0x40}},
                    FixCase{"SameAsBackground", {0xD4, 0xD0, 0xC8}, {0xD4, 0xD0, 0xC8}},
                    FixCase{"AlreadyReadable", {0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}}),
    [](const testing::TestParamInfo<FixCase>& param) { return param.param.name; });

TEST(Contrast, ReportHasOneTabSeparatedLinePerPair)
{
    StyleSettings s;
    s.SetText(Field::ButtonText, "#FFFFFF");
    s.SetText(Field::ButtonBackground, "black");
    s.SetText(Field::EditBackground, "transparent");
    s.SetText(Field::ActiveColor, "#12");
    s.SetText(Field::PreviewBackground, "#FFFFFF");
    s.SetText(Field::PreviewText, "#767676");
    s.SetText(Field::HoverColor, "#0099ff");
    s.SetText(Field::LinkColor, "#000000");
    s.SetText(Field::VisitedColor, "#777777");
    // The first five columns as before; then APCA's Lc and the kind. Links that are not
    // underlined are also rated against the page text.
    EXPECT_EQ(Contrast::Report(s),
              "But2/But1\t#FFFFFF\t#000000\t21.00:1\tAAA\t-107.9\ttext\n"
              "Edit2/Edit1\t#000000\ttransparent\tn/a\tn/a\tn/a\ttext\n"
              "Link1/BackColor\t#0099FF\t#FFFFFF\t2.99:1\tfail\t55.9\ttext\n"
              "Link2/BackColor\t#000000\t#FFFFFF\t21.00:1\tAAA\t106.0\ttext\n"
              "Link3/BackColor\t#12\t#FFFFFF\tn/a\tn/a\tn/a\ttext\n"
              "Link4/BackColor\t#777777\t#FFFFFF\t4.47:1\tAA-large\t71.1\ttext\n"
              "ForeColor/BackColor\t#767676\t#FFFFFF\t4.54:1\tAA\t71.6\ttext\n"
              "Link1/ForeColor\t#0099FF\t#767676\t1.51:1\tfail\t-15.0\tlink-vs-text\n"
              "Link2/ForeColor\t#000000\t#767676\t4.62:1\tA\t32.5\tlink-vs-text\n"
              "Link3/ForeColor\t#12\t#767676\tn/a\tn/a\tn/a\tlink-vs-text\n"
              "Link4/ForeColor\t#777777\t#767676\t1.01:1\tfail\t0.0\tlink-vs-text\n"
              "c1+a1+f1/h1\t#000000\t#D4D0C8\t13.65:1\tAA\t78.9\tnon-text\n"
              "d1/c1\t#000000\t#D4D0C8\t13.65:1\tAA\t78.9\tnon-text\n");
}

// One row per kind of pair and mark. The expected ratios and Lc values were worked out apart
// from this code (WCAG 2 luminance, APCA 0.0.98G-4g and the protanopia matrix in Python).
struct SchemeCase {
    const char* name;
    std::vector<std::pair<Field, const char*>> sets;
    const char* line; // the report's line for the pair, whole
};

std::ostream& operator<<(std::ostream& out, const SchemeCase& c)
{
    return out << c.name;
}

class SchemePair : public testing::TestWithParam<SchemeCase> {};

TEST_P(SchemePair, IsRatedByItsKindsMark)
{
    const SchemeCase& c = GetParam();
    StyleSettings s;
    for (const auto& [field, text] : c.sets)
        s.SetText(field, text);
    const std::string report = "\n" + Contrast::Report(s); // every line after a line end
    const std::string line = c.line;
    const std::string name = line.substr(0, line.find('\t') + 1);
    const std::size_t at = report.find("\n" + name);
    ASSERT_NE(at, std::string::npos) << report;
    EXPECT_EQ(report.substr(at + 1, line.size()), line) << report;
}

using F = Field;
INSTANTIATE_TEST_SUITE_P(
    Kinds, SchemePair,
    testing::Values(
        SchemeCase{"TextAA",
                   {{F::EditText, "#767676"}, {F::EditBackground, "#FFFFFF"}},
                   "Edit2/Edit1\t#767676\t#FFFFFF\t4.54:1\tAA\t71.6\ttext\n"},
        SchemeCase{"TextAAA",
                   {{F::EditText, "#595959"}, {F::EditBackground, "#FFFFFF"}},
                   "Edit2/Edit1\t#595959\t#FFFFFF\t7.00:1\tAAA\t84.3\ttext\n"},
        SchemeCase{"TextBelowAAPassesOnlyIfLarge",
                   {{F::VisitedColor, "#777777"}, {F::PreviewBackground, "#FFFFFF"}},
                   "Link4/BackColor\t#777777\t#FFFFFF\t4.47:1\tAA-large\t71.1\ttext\n"},
        SchemeCase{"LargeBySizeAA",
                   {{F::HoverColor, "#949494"},
                    {F::HoverFontSize, "18"},
                    {F::PreviewBackground, "#FFFFFF"}},
                   "Link1/BackColor\t#949494\t#FFFFFF\t3.03:1\tAA\t57.1\tlarge-text\n"},
        SchemeCase{"LargeBySizeFails",
                   {{F::HoverColor, "#959595"},
                    {F::HoverFontSize, "18"},
                    {F::PreviewBackground, "#FFFFFF"}},
                   "Link1/BackColor\t#959595\t#FFFFFF\t2.99:1\tfail\t56.6\tlarge-text\n"},
        SchemeCase{"LargeByBoldAt14AAA",
                   {{F::ButtonText, "#767676"},
                    {F::ButtonBackground, "#FFFFFF"},
                    {F::ButtonFontSize, "14"},
                    {F::ButtonFontWeight, "Bold"}},
                   "But2/But1\t#767676\t#FFFFFF\t4.54:1\tAAA\t71.6\tlarge-text\n"},
        SchemeCase{"At14TooLightForLarge",
                   {{F::ButtonText, "#767676"},
                    {F::ButtonBackground, "#FFFFFF"},
                    {F::ButtonFontSize, "14"},
                    {F::ButtonFontWeight, "600"}},
                   "But2/But1\t#767676\t#FFFFFF\t4.54:1\tAA\t71.6\ttext\n"},
        // Of the two 3D edges, the one that shows best counts.
        SchemeCase{"BorderAgainstFace",
                   {{F::ButtonBorderStyle, "Solid"},
                    {F::ButtonBackground, "#D4D0C8"},
                    {F::ButtonTopLeftBorder, "#A0A0A0"},
                    {F::ButtonBottomRightBorder, "#6E6E6E"}},
                   "But3+But4/But1\t#6E6E6E\t#D4D0C8\t3.31:1\tAA\t48.1\tnon-text\n"},
        SchemeCase{"BorderAgainstFaceFails",
                   {{F::ButtonBorderStyle, "Solid"},
                    {F::ButtonBackground, "#D4D0C8"},
                    {F::ButtonTopLeftBorder, "#A0A0A0"},
                    {F::ButtonBottomRightBorder, "#7A7A7A"}},
                   "But3+But4/But1\t#7A7A7A\t#D4D0C8\t2.79:1\tfail\t42.6\tnon-text\n"},
        // A half-transparent edge shows over the box's white face, against the orange page.
        SchemeCase{"TranslucentBorderAgainstThePage",
                   {{F::EditBorderStyle, "Dashed"},
                    {F::EditBackground, "#FFFFFF"},
                    {F::EditTopLeftBorder, "rgba(0,0,0,0.5)"},
                    {F::EditBottomRightBorder, "#FFFFFF"}},
                   "Edit3+Edit4/BackColor\t#808080\t#FFB84D\t2.29:1\tfail\t33.9\tnon-text\n"},
        // The face matches the track; the outer dark edge shows the thumb.
        SchemeCase{"ThumbByItsOuterEdge",
                   {{F::ScrollFace, "#D4D0C8"},
                    {F::ScrollBase, "#D4D0C8"},
                    {F::ScrollHighlight, "#D4D0C8"},
                    {F::ScrollDarkShadow, "#6E6E6E"}},
                   "c1+a1+f1/h1\t#6E6E6E\t#D4D0C8\t3.31:1\tAA\t48.1\tnon-text\n"},
        SchemeCase{"ArrowsOnTheFace",
                   {{F::ScrollArrow, "#7A7A7A"}, {F::ScrollFace, "#D4D0C8"}},
                   "d1/c1\t#7A7A7A\t#D4D0C8\t2.79:1\tfail\t42.6\tnon-text\n"},
        SchemeCase{"LinkAmongTextFails",
                   {{F::LinkColor, "#0000EE"}, {F::PreviewText, "#000000"}},
                   "Link2/ForeColor\t#0000EE\t#000000\t2.23:1\tfail\t-14.0\tlink-vs-text\n"},
        SchemeCase{"LinkAmongTextPasses",
                   {{F::ActiveColor, "#0099FF"}, {F::PreviewText, "#000000"}},
                   "Link3/ForeColor\t#0099FF\t#000000\t7.00:1\tA\t-45.9\tlink-vs-text\n"}),
    [](const testing::TestParamInfo<SchemeCase>& param) { return param.param.name; });

TEST(Contrast, PairsThePageDoesNotShowAreLeftOut)
{
    StyleSettings s;
    // The start-up borders are hidden: a button or box named by its text needs no outline.
    const std::string startUp = Contrast::Report(s);
    EXPECT_EQ(startUp.find("But3+But4"), std::string::npos) << startUp;
    EXPECT_EQ(startUp.find("Edit3+Edit4"), std::string::npos) << startUp;
    s.SetText(Field::ButtonBorderStyle, "solid");
    s.SetText(Field::ButtonBorderWidth, "0");
    EXPECT_EQ(Contrast::Report(s).find("But3+But4"), std::string::npos);
    s.SetText(Field::ButtonBorderWidth, "2");
    EXPECT_NE(Contrast::Report(s).find("But3+But4/But1\t"), std::string::npos);
    EXPECT_NE(Contrast::Report(s).find("But3+But4/BackColor\t"), std::string::npos);
    // An underlined link is told from the text by its underline.
    EXPECT_NE(startUp.find("Link2/ForeColor\t"), std::string::npos) << startUp;
    s.SetText(Field::LinkDecoration, "UnderLine");
    EXPECT_EQ(Contrast::Report(s).find("Link2/ForeColor"), std::string::npos);
}

TEST(Contrast, RatesTheColoursAsSeenThroughAnotherVision)
{
    StyleSettings s;
    s.SetText(Field::ButtonText, "#FF0000");
    s.SetText(Field::ButtonBackground, "#FFFFFF");
    const std::string normal = Contrast::Report(s, ColorVision::Vision::Normal);
    const std::string protan = Contrast::Report(s, ColorVision::Vision::Protan);
    EXPECT_EQ(normal.substr(0, normal.find('\n') + 1),
              "But2/But1\t#FF0000\t#FFFFFF\t3.99:1\tAA-large\t64.1\ttext\n");
    // Red is dark olive to a protanope: it reads better on white than it looks.
    EXPECT_EQ(protan.substr(0, protan.find('\n') + 1),
              "But2/But1\t#6D5F00\t#FFFFFF\t6.38:1\tAA\t81.6\ttext\n");
    std::size_t failing = 0;
    for (const Contrast::Rating& rating : Contrast::RateScheme(s, ColorVision::Vision::Protan))
        failing += rating.Fails() && rating.pair.name == "But2/But1";
    EXPECT_EQ(failing, 0U);
}

} // namespace
} // namespace lumetrix
