/*
 * Pins down ColorValue's integer colour format. FromText reads at most the last six characters as
 * three two-character pieces, and the first piece goes into the lowest byte. ToText writes the
 * three low bytes back as upper-case hex, lowest byte first. The cases record FromText's quirks,
 * ToText's padding and its notice on negative values, and a round trip over all 24-bit colours.
 */
#include "model/ColorValue.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace lumetrix {
namespace {

struct FromTextCase {
    std::string text;
    std::int32_t expected;
};

class ColorValueFromText : public testing::TestWithParam<FromTextCase> {};

TEST_P(ColorValueFromText, GivesTheNumberOfTheRules)
{
    EXPECT_EQ(ColorValue::FromText(GetParam().text), GetParam().expected) << GetParam().text;
}

// D4, D0 and C8 are 212, 208 and 200, and the first pair sits in the lowest byte.
constexpr std::int32_t kD4D0C8 = 212 + 256 * 208 + 65536 * 200;

// Trace of "#0099ff": "00" reads 0, "99" reads 153 and "ff" reads 0 because lower case stops the
// read, so the result is 153 * 256 = 39168.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorValueFromText,
    testing::Values(FromTextCase{"#D4D0C8", kD4D0C8}, FromTextCase{"D4D0C8", kD4D0C8},
                    FromTextCase{"xx#D4D0C8", kD4D0C8}, // anything before the last six is ignored
                    FromTextCase{"#000000", 0}, FromTextCase{"#FFFFFF", 16777215},
                    FromTextCase{"#d4d0c8", 0},                       // lower case is no hex digit
                    FromTextCase{"#0099ff", 39168},                   // 00, 99, then "ff" reads 0
                    FromTextCase{"#9f9f9f", 9 + 256 * 9 + 65536 * 9}, // leading decimal digit
                    FromTextCase{"", 0}, FromTextCase{"#FFF", 65280}, // pieces "#F", "FF", ""
                    FromTextCase{"transparent", 0},                   // pieces "pa", "re", "nt"
                    FromTextCase{"7", 7}, // a single digit reads decimally
                    FromTextCase{"G0A0B0", 0 + 256 * 160 + 65536 * 176},
                    FromTextCase{"#-1FFFF",
                                 0 + 256 * 255 + 65536 * 255})); // sign: not a digit -> 0

TEST(ColorValue, ShortAndNonAsciiPiecesReadTheirLeadingDigits)
{
    // "#12" keeps "#12": pieces "#1" (0), "2" (2), "" (0).
    EXPECT_EQ(ColorValue::FromText("#12"), 2 * 256);
    // A Chinese character is one character of a piece: "#中" reads 0, "FF" 255, "00" 0.
    EXPECT_EQ(ColorValue::FromText("#中FF00"), 255 * 256);
    // These five characters split from the front as "中F", "F0" and "0"; only "F0" = 240 counts,
    // and it lands in the middle byte.
    EXPECT_EQ(ColorValue::FromText("中FF00"), 240 * 256); // "中F", "F0", "0"
    EXPECT_EQ(ColorValue::FromText("9中"), 9);
}

TEST(ColorValue, ToTextWritesUpperCaseWithLeadingZeros)
{
    EXPECT_EQ(ColorValue::ToText(kD4D0C8), "#D4D0C8");
    EXPECT_EQ(ColorValue::ToText(0), "#000000");
    EXPECT_EQ(ColorValue::ToText(16777215), "#FFFFFF");
    EXPECT_EQ(ColorValue::ToText(ColorValue::FromRgb(0, 255, 10)), "#00FF0A");
    EXPECT_EQ(ColorValue::ToText(0x30303030), "#303030"); // bits 24-31 ignored
}

// For -255 the absolute value 255 lands in the lowest byte, which is written first, hence
// "#FF0000"; the notice fires once per call.
TEST(ColorValue, NegativeValueShowsTheNoticeOnceThenUsesTheAbsoluteValue)
{
    std::vector<std::string> notices;
    const auto text =
        ColorValue::ToText(-255, [&](std::string_view n) { notices.emplace_back(n); });
    EXPECT_EQ(text, "#FF0000");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], ColorValue::kNegativeColorNotice);
    EXPECT_EQ(ColorValue::ToText(INT32_MIN, [&](std::string_view n) { notices.emplace_back(n); }),
              "#000000");
    EXPECT_EQ(notices.size(), 2u);
    // Without a callback the conversion still goes on.
    EXPECT_EQ(ColorValue::ToText(-1), "#010000");
}

TEST(ColorValue, NonNegativeValuesNeverCallTheNotice)
{
    bool called = false;
    ColorValue::ToText(0, [&](std::string_view) { called = true; });
    ColorValue::ToText(0x7FFFFFFF, [&](std::string_view) { called = true; });
    EXPECT_FALSE(called);
}

TEST(ColorValue, EveryTwentyFourBitColourSurvivesTheRoundTrip)
{
    // FAIL() is fatal and leaves the test, so of the 16,777,216 values only the first mismatch is
    // reported.
    for (std::int32_t value = 0; value <= 0xFFFFFF; ++value) {
        const std::string text = ColorValue::ToText(value);
        if (ColorValue::FromText(text) != value)
            FAIL() << value << " -> " << text << " -> " << ColorValue::FromText(text);
    }
}

} // namespace
} // namespace lumetrix
