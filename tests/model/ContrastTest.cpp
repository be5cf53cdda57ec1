// Contrast of the reading pairs: colour texts read as a browser reads them, WCAG 2 ratios,
// the levels, and the nearest readable colour of the same hue.
#include "model/Contrast.h"

#include "model/ColorVision.h"
#include "model/ContrastPairs.h"
#include "model/LightnessFix.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace lumetrix {
namespace {

using Contrast::Rgb;

// One button pair as typed. The name becomes the test's name suffix, so it may hold only letters,
// digits and underscores.
struct RatioCase {
    const char* name;
    const char* fore;
    const char* back;
    const char* ratio; // as the report writes it, "n/a" where a text is no colour
    const char* level;
};

// Lets gtest print a case as "fore on back" in failure output instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const RatioCase& c)
{
    return out << c.fore << " on " << c.back;
}

class PairRatio : public testing::TestWithParam<RatioCase> {};

// Only the button pair is set; every other field keeps its start-up text, which matters where the
// background is transparent and the page shows through.
TEST_P(PairRatio, ReportsTheRatioAndLevel)
{
    const RatioCase& c = GetParam();
    StyleSettings s;
    s.SetText(Field::ButtonText, c.fore);
    s.SetText(Field::ButtonBackground, c.back);
    const Contrast::Measure m =
        Contrast::MeasurePair(s, {Field::ButtonText, Field::ButtonBackground});
    // "n/a" means MeasurePair judged no ratio; the test stops before touching fore or back, which
    // may be absent.
    if (std::string(c.ratio) == "n/a") {
        EXPECT_FALSE(m.ratio);
        return;
    }
    // ASSERT ends the test here on failure, so the dereferences below never read an empty
    // optional.
    ASSERT_TRUE(m.ratio);
    EXPECT_EQ(Contrast::FormatRatio(*m.ratio), c.ratio);
    EXPECT_EQ(Contrast::Level(*m.ratio), c.level);
    // The order of the two colours does not matter.
    EXPECT_DOUBLE_EQ(Contrast::Ratio(*m.back, *m.fore), *m.ratio);
}

// JustAboveTheEdge and JustBelowTheEdge straddle the 4.5 AA edge. HexWithoutHash is refused here
// although ColorValue::FromText accepts the same text, because colour text is read as a browser
// reads CSS.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PairRatio,
    testing::Values(
        RatioCase{"BlackOnWhite", "#000000", "#FFFFFF", "21.00", "AAA"},
        RatioCase{"WhiteOnBlackShortHex", "#fff", "#000", "21.00", "AAA"},
        RatioCase{"NamedColours", "black", "WHITE", "21.00", "AAA"},
        RatioCase{"JustAboveTheEdge", "#767676", "#FFFFFF", "4.54", "AA"},
        RatioCase{"JustBelowTheEdge", "#777777", "#FFFFFF", "4.47", "AA-large"},
        RatioCase{"RedOnWhite", "red", "#FFFFFF", "3.99", "AA-large"},
        RatioCase{"StartUpLinkHover", "#0099ff", "#FFB84D", "1.74", "fail"},
        RatioCase{"Same", "#D4D0C8", "rgb(212, 208, 200)", "1.00", "fail"},
        RatioCase{"HslFunction", "hsl(0, 0%, 0%)", "hsl(120deg 100% 100%)", "21.00", "AAA"},
        // Half-transparent black over white shows as #808080.
        RatioCase{"TranslucentText", "rgba(0,0,0,0.5)", "#FFFFFF", "3.94", "AA-large"},
        RatioCase{"TransparentBackgroundShowsThePage", "#000000", "transparent", "12.21", "AAA"},
        RatioCase{"TransparentText", "transparent", "#FFFFFF", "n/a", "n/a"},
        RatioCase{"BadText", "#12", "#FFFFFF", "n/a", "n/a"},
        RatioCase{"HexWithoutHash", "000000", "#FFFFFF", "n/a", "n/a"},
        RatioCase{"Empty", "", "#FFFFFF", "n/a", "n/a"},
        RatioCase{"SystemColour", "ButtonText", "ButtonFace", "n/a", "n/a"}),
    [](const testing::TestParamInfo<RatioCase>& param) { return param.param.name; });

// A background shows what lies beneath it where it is translucent: a button face or a text
// box the page background, the page the browser's white canvas; text is drawn on the result.
struct LayerCase {
    // The field texts are set in order on fresh settings; pair names which field is drawn on
    // which.
    const char* name;
    std::vector<std::pair<Field, const char*>> sets;
    ContrastPairs::Pair pair;
    const char* fore;  // as shown, "n/a" where it cannot be told
    const char* back;  // as shown
    const char* ratio; // "n/a" where there is no pair to judge
};

std::ostream& operator<<(std::ostream& out, const LayerCase& c)
{
    return out << c.name;
}

class ShownBackground : public testing::TestWithParam<LayerCase> {};

TEST_P(ShownBackground, LiesOverWhatIsBeneathIt)
{
    const LayerCase& c = GetParam();
    StyleSettings s;
    for (const auto& [field, text] : c.sets)
        s.SetText(field, text);
    const Contrast::Measure m = Contrast::MeasurePair(s, c.pair);
    // Prints an absent colour as "n/a", so fore, back and ratio all compare as plain strings.
    const auto hex = [](const std::optional<Rgb>& color) {
        return color ? Contrast::ToHex(*color) : std::string("n/a");
    };
    EXPECT_EQ(hex(m.fore), c.fore);
    EXPECT_EQ(hex(m.back), c.back);
    EXPECT_EQ(m.ratio ? Contrast::FormatRatio(*m.ratio) : std::string("n/a"), c.ratio);
}

using F = Field;
// The button text on its face, the pair most of the layer cases measure.
constexpr ContrastPairs::Pair kButton{F::ButtonText, F::ButtonBackground};
// In TranslucentFaceOverADarkPage, white at half alpha over black shows #808080, and black text on
// it gives 5.31. When both layers are transparent they fall through to the white canvas, giving
// 21.00. TranslucentPageTextBeneathTheLinks shows that a text field can be the back of a pair.
INSTANTIATE_TEST_SUITE_P(
    Layers, ShownBackground,
    testing::Values(LayerCase{"InvisibleTextOnATransparentFace",
                              {{F::ButtonText, "#121212"},
                               {F::ButtonBackground, "transparent"},
                               {F::PreviewBackground, "#121212"}},
                              kButton,
                              "#121212",
                              "#121212",
                              "1.00"},
                    LayerCase{"TranslucentFaceOverADarkPage",
                              {{F::ButtonText, "#000000"},
                               {F::ButtonBackground, "rgba(255,255,255,0.5)"},
                               {F::PreviewBackground, "#000000"}},
                              kButton,
                              "#000000",
                              "#808080",
                              "5.31"},
                    LayerCase{"TransparentBoxOverThePage",
                              {{F::EditText, "#767676"},
                               {F::EditBackground, "transparent"},
                               {F::PreviewBackground, "#FFFFFF"}},
                              {F::EditText, F::EditBackground},
                              "#767676",
                              "#FFFFFF",
                              "4.54"},
                    LayerCase{"TransparentPageShowsTheCanvas",
                              {{F::PreviewText, "#767676"}, {F::PreviewBackground, "transparent"}},
                              {F::PreviewText, F::PreviewBackground},
                              "#767676",
                              "#FFFFFF",
                              "4.54"},
                    LayerCase{"TransparentFaceOverATransparentPage",
                              {{F::ButtonText, "#000000"},
                               {F::ButtonBackground, "transparent"},
                               {F::PreviewBackground, "transparent"}},
                              kButton,
                              "#000000",
                              "#FFFFFF",
                              "21.00"},
                    LayerCase{"TranslucentPageTextBeneathTheLinks",
                              {{F::LinkColor, "#000000"},
                               {F::PreviewText, "rgba(0,0,0,0.5)"},
                               {F::PreviewBackground, "#FFFFFF"}},
                              {F::LinkColor, F::PreviewText},
                              "#000000",
                              "#808080",
                              "5.31"},
                    // A system colour has no value of its own: what shows through it cannot be
                    // told, while an opaque face hides it.
                    LayerCase{"TransparentFaceOverASystemColour",
                              {{F::ButtonText, "#000000"},
                               {F::ButtonBackground, "transparent"},
                               {F::PreviewBackground, "Window"}},
                              kButton,
                              "#000000",
                              "n/a",
                              "n/a"},
                    LayerCase{"OpaqueFaceOverASystemColour",
                              {{F::ButtonText, "#000000"},
                               {F::ButtonBackground, "#FFFFFF"},
                               {F::PreviewBackground, "Window"}},
                              kButton,
                              "#000000",
                              "#FFFFFF",
                              "21.00"}),
    [](const testing::TestParamInfo<LayerCase>& param) { return param.param.name; });

// Each edge counts from below: 7 is AAA, 4.5 is AA and 3 is AA-large, while anything a hair under
// drops a level.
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
    // 1.05 / 0.05 is the WCAG ratio of white over black, (1 + 0.05) / (0 + 0.05), and cutting must
    // still print 21.00 for it.
    EXPECT_EQ(Contrast::FormatRatio(1.05 / 0.05), "21.00");
}

// A colour pair given as raw channels; the name becomes the test name suffix.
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
    // Checked for every case, including those that start out readable.
    EXPECT_GE(Contrast::Ratio(fixed, c.back), Contrast::kReadable) << Contrast::ToHex(fixed);
    // A colour that is already readable comes back unchanged; the minimality checks below only
    // make sense for a colour that moved.
    if (Contrast::Ratio(c.fore, c.back) >= Contrast::kReadable) {
        EXPECT_EQ(fixed, c.fore);
        return;
    }
    // The hue stays (where the colour has one), and the lightness moved one hundredth back
    // toward the original's, with its chroma, loses the ratio: the fix goes no further than
    // it must.
    const Contrast::Oklch before = Contrast::ToOklch(c.fore), after = Contrast::ToOklch(fixed);
    // Hue is compared only where both colours carry chroma; near grey, OKLCH hue is unstable and a
    // small lightness change can swing it widely.
    if (before.c > 0.05 && after.c > 0.03) {
        // std::remainder wraps the difference into [-pi, pi], so hues just either side of zero
        // radians count as close; 0.06 is the allowed drift.
        EXPECT_NEAR(std::remainder(after.h - before.h, 2 * 3.14159265358979323846), 0, 0.06)
            << Contrast::ToHex(fixed);
    }
    // The probe steps back toward the original: if the fix darkened the colour, the probe is 0.01
    // lighter, otherwise 0.01 darker.
    const double back = after.l < before.l ? 0.01 : -0.01;
    // The probe takes the original chroma and hue, so it tests the nearer lightness along the same
    // hue.
    const Rgb nearer = Contrast::FromOklch({after.l + back, before.c, before.h});
    EXPECT_LT(Contrast::Ratio(nearer, c.back), Contrast::kReadable) << Contrast::ToHex(nearer);
}

// GrayOnBlackGoesLighter needs the fix to move up in lightness, and SameAsBackground starts at a
// ratio of 1.00. AlreadyReadable takes the unchanged path.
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

} // namespace
} // namespace lumetrix
