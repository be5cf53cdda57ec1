// Contrast of the reading pairs: colour texts read as a browser reads them, WCAG 2 ratios,
// the levels, and the nearest readable colour of the same hue.
#include "model/Contrast.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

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

double Lightness(Rgb c)
{
    const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    return (high + low) / 510.0;
}

double Hue(Rgb c)
{
    const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b}), d = high - low;
    if (d == 0)
        return 0;
    if (high == r)
        return 60 * std::fmod((g - b) / d + 6, 6);
    if (high == g)
        return 60 * ((b - r) / d + 2);
    return 60 * ((r - g) / d + 4);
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
    const bool gray = c.fore.r == c.fore.g && c.fore.g == c.fore.b;
    if (!gray) {
        EXPECT_NEAR(Hue(fixed), Hue(c.fore), 3.0) << Contrast::ToHex(fixed);
    }
    // Moving the result one percent of lightness back toward the original loses the ratio:
    // the fix goes no further than it must.
    const double step = Lightness(fixed) < Lightness(c.fore) ? 0.01 : -0.01;
    const double factor = (Lightness(fixed) + step) / std::max(Lightness(fixed), 1e-9);
    const auto scale = [&](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(v * factor), 0L, 255L));
    };
    if (gray) {
        const auto v = static_cast<std::uint8_t>(std::lround((Lightness(fixed) + step) * 255));
        EXPECT_LT(Contrast::Ratio({v, v, v}, c.back), Contrast::kReadable);
    } else {
        const Rgb nearer{scale(fixed.r), scale(fixed.g), scale(fixed.b)};
        EXPECT_LT(Contrast::Ratio(nearer, c.back), Contrast::kReadable) << Contrast::ToHex(nearer);
    }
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
    EXPECT_EQ(Contrast::Report(s), "But2/But1\t#FFFFFF\t#000000\t21.00:1\tAAA\n"
                                   "Edit2/Edit1\t#000000\ttransparent\tn/a\tn/a\n"
                                   "Link1/BackColor\t#0099FF\t#FFFFFF\t2.99:1\tfail\n"
                                   "Link2/BackColor\t#000000\t#FFFFFF\t21.00:1\tAAA\n"
                                   "Link3/BackColor\t#12\t#FFFFFF\tn/a\tn/a\n"
                                   "Link4/BackColor\t#777777\t#FFFFFF\t4.47:1\tAA-large\n"
                                   "ForeColor/BackColor\t#767676\t#FFFFFF\t4.54:1\tAA\n");
}

} // namespace
} // namespace lumetrix
