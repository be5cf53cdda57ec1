// Colours as seen with a colour-vision deficiency. The expected colours were worked out apart
// from this code (the published matrices, sRGB to linear light and back, in Python).
#include "model/ColorVision.h"

#include <gtest/gtest.h>

namespace lumetrix {
namespace {

using ColorVision::Vision;
using Contrast::Rgb;

// One input colour, the vision to simulate, and the expected result in ToHex form.
struct SeenCase {
    Rgb color;
    Vision vision;
    const char* seen;
};

TEST(ColorVision, SimulatesThroughTheMatricesInLinearLight)
{
    const SeenCase cases[] = {
        {{255, 0, 0}, Vision::Protan, "#6D5F00"},    {{255, 0, 0}, Vision::Deutan, "#A39000"},
        {{255, 0, 0}, Vision::Tritan, "#FF000F"},    {{255, 0, 0}, Vision::Achroma, "#7F7F7F"},
        {{0, 0, 255}, Vision::Tritan, "#006B96"},    {{0, 128, 0}, Vision::Deutan, "#776A18"},
        {{255, 184, 77}, Vision::Protan, "#D2BB40"}, {{255, 184, 77}, Vision::Achroma, "#C5C5C5"},
        {{12, 34, 56}, Vision::Normal, "#0C2238"},
    };
    // A failure prints the input as hex and the vision's word so the failing row can be found.
    for (const SeenCase& c : cases) {
        EXPECT_EQ(Contrast::ToHex(ColorVision::Simulate(c.color, c.vision)), c.seen)
            << Contrast::ToHex(c.color) << " " << ColorVision::Word(c.vision);
    }
}

TEST(ColorVision, GreysStayGreyInEveryVision)
{
    for (const Vision vision : ColorVision::kAllVisions) {
        // Black, middle grey and white: a neutral must map to itself under every vision in
        // kAllVisions.
        for (const std::uint8_t level : {0, 128, 255}) {
            const Rgb grey{level, level, level};
            EXPECT_EQ(ColorVision::Simulate(grey, vision), grey) << ColorVision::Word(vision);
        }
    }
}

TEST(ColorVision, WordsRoundTripAndUnknownWordsAreRefused)
{
    for (const Vision vision : ColorVision::kAllVisions)
        EXPECT_EQ(ColorVision::FromWord(ColorVision::Word(vision)), vision);
    // "Protan" as spelled here is not a word Word produces, since the round trip above would then
    // map it to a vision; FromWord gives nothing, as for the empty text.
    EXPECT_FALSE(ColorVision::FromWord("Protan"));
    EXPECT_FALSE(ColorVision::FromWord(""));
}

} // namespace
} // namespace lumetrix
