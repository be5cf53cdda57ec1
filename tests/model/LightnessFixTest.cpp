// The smallest fix: OKLCH conversions against values worked out apart from this code (Python,
// Ottosson's matrices; red agrees with CSS Color 4's oklch(62.8% 0.2577 29.23)), and the fix
// against a brute-force search over lightness.
#include "model/LightnessFix.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

namespace lumetrix {
namespace {

using Contrast::Goal;
using Contrast::Oklch;
using Contrast::Rgb;

constexpr double kDegree = 3.14159265358979323846 / 180;

TEST(LightnessFix, ConvertsToOklch)
{
    const struct {
        Rgb color;
        double l, c, hueDegrees;
    } cases[] = {
        {{255, 0, 0}, 0.62796, 0.25768, 29.23389},
        {{0, 153, 255}, 0.66905, 0.18368, -111.19339},
        {{255, 184, 77}, 0.83051, 0.14532, 74.17904},
        {{128, 128, 128}, 0.59987, 0, 0},
        {{255, 255, 255}, 1, 0, 0},
        {{0, 0, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const Oklch o = Contrast::ToOklch(c.color);
        EXPECT_NEAR(o.l, c.l, 1e-5) << Contrast::ToHex(c.color);
        EXPECT_NEAR(o.c, c.c, 1e-5) << Contrast::ToHex(c.color);
        if (c.c > 0) {
            EXPECT_NEAR(o.h / kDegree, c.hueDegrees, 1e-3) << Contrast::ToHex(c.color);
        }
        // And back to the same 8-bit colour.
        EXPECT_EQ(Contrast::FromOklch(o), c.color) << Contrast::ToHex(c.color);
    }
}

TEST(LightnessFix, ChromaGivesWayOnlyAtTheEdgeOfSrgb)
{
    // Red's chroma does not fit at lightness 0.9: the colour stays red, as saturated as fits.
    const Oklch red = Contrast::ToOklch({255, 0, 0});
    const Oklch light = Contrast::ToOklch(Contrast::FromOklch({0.9, red.c, red.h}));
    EXPECT_NEAR(light.l, 0.9, 0.003);
    EXPECT_LT(light.c, red.c - 0.05);
    EXPECT_NEAR(light.h, red.h, 3 * kDegree);
    // Where it fits it is kept.
    const Oklch dark = Contrast::ToOklch(Contrast::FromOklch({0.45, 0.1, red.h}));
    EXPECT_NEAR(dark.c, 0.1, 0.003);
    // The ends of lightness are black and white whatever the chroma.
    EXPECT_EQ(Contrast::FromOklch({0, 0.3, 1}), (Rgb{0, 0, 0}));
    EXPECT_EQ(Contrast::FromOklch({1, 0.3, 1}), (Rgb{255, 255, 255}));
}

TEST(LightnessFix, KeepsAColourThatAlreadyReaches)
{
    const Rgb gray{0x76, 0x76, 0x76};
    EXPECT_EQ(Contrast::SmallestFix(gray, {255, 255, 255}, 4.5), gray);
}

TEST(LightnessFix, SaysSoWhenNoLightnessReaches)
{
    // Black reaches 5.31:1 on mid-grey, white 3.94:1: nothing of any hue reaches 7:1.
    EXPECT_FALSE(Contrast::SmallestFix({0xFF, 0, 0}, {0x80, 0x80, 0x80}, 7));
    // A link on an orange page that must also stand out from black text by 3:1: reading on
    // the page needs luminance at most 0.09, standing out from black needs at least 0.1.
    const std::vector<Goal> apart = {{{0xFF, 0xB8, 0x4D}, 4.5}, {{0, 0, 0}, 3}};
    EXPECT_FALSE(Contrast::SmallestFix({0, 0, 0xEE}, apart));
}

TEST(LightnessFix, MeetsEveryGoalAtOnce)
{
    // A blue link on white that must also stand out from black text: a narrow band.
    const std::vector<Goal> goals = {{{255, 255, 255}, 4.5}, {{0, 0, 0}, 3}};
    const Rgb link{0, 0, 0x80}; // reads on white, but only 1.5:1 against the black text
    const auto fixed = Contrast::SmallestFix(link, goals);
    ASSERT_TRUE(fixed);
    EXPECT_GE(Contrast::Ratio(*fixed, {255, 255, 255}), 4.5) << Contrast::ToHex(*fixed);
    EXPECT_GE(Contrast::Ratio(*fixed, {0, 0, 0}), 3) << Contrast::ToHex(*fixed);
    EXPECT_NEAR(Contrast::ToOklch(*fixed).h, Contrast::ToOklch(link).h, 2 * kDegree);
}

// The lightness of the nearest reaching colour of that hue and chroma on each side, by
// trying every step of 0.0005 (a tenth of the allowance) outward from the colour's own;
// the lightness of the 8-bit colour found, -1 for a side where nothing reaches.
struct Sides {
    double darker = -1, lighter = -1;
};

Sides BruteForceLightness(Rgb fore, Rgb back, double target)
{
    const Oklch start = Contrast::ToOklch(fore);
    Sides sides;
    for (int step = 0; step <= 2000 && (sides.darker < 0 || sides.lighter < 0); ++step) {
        for (const int side : {-1, 1}) {
            double& found = side < 0 ? sides.darker : sides.lighter;
            const double l = start.l + side * step * 5e-4;
            if (found >= 0 || l < 0 || l > 1)
                continue;
            const Rgb color = Contrast::FromOklch({l, start.c, start.h});
            if (Contrast::Ratio(color, back) >= target)
                found = Contrast::ToOklch(color).l; // the colour as written, rounded
        }
    }
    return sides;
}

// How far the fix lies from the brute-force optimum. When both sides are about as near
// (within the allowance), either is an optimum and the fix is measured against its own.
double DistanceFromOptimum(Rgb fore, Rgb fixed, Rgb back, double target)
{
    const double start = Contrast::ToOklch(fore).l, l = Contrast::ToOklch(fixed).l;
    const Sides sides = BruteForceLightness(fore, back, target);
    const auto away = [&](double side) {
        return side < 0 ? 2.0 : std::fabs(side - start);
    };
    const double nearest = std::min(away(sides.darker), away(sides.lighter));
    double distance = 2;
    for (const double side : {sides.darker, sides.lighter}) {
        if (side >= 0 && away(side) <= nearest + 0.005)
            distance = std::min(distance, std::fabs(l - side));
    }
    return distance;
}

TEST(LightnessFix, TenThousandRandomFailingPairsPassNoFurtherThanTheBruteForceOptimum)
{
    std::mt19937 random(20240528); // fixed: the same pairs on every run
    std::uniform_int_distribution<int> channel(0, 255);
    const auto color = [&] {
        return Rgb{static_cast<std::uint8_t>(channel(random)),
                   static_cast<std::uint8_t>(channel(random)),
                   static_cast<std::uint8_t>(channel(random))};
    };
    constexpr double kTargets[] = {4.5, 3.0}; // text; large text, non-text, links
    int pairs = 0, passed = 0;
    double largest = 0;
    std::string worst;
    while (pairs < 10000) {
        const Rgb fore = color(), back = color();
        const double target = kTargets[pairs % 2];
        if (Contrast::Ratio(fore, back) >= target)
            continue;
        ++pairs;
        const auto fixed = Contrast::SmallestFix(fore, back, target);
        ASSERT_TRUE(fixed) << Contrast::ToHex(fore) << " on " << Contrast::ToHex(back);
        if (Contrast::Ratio(*fixed, back) >= target)
            ++passed;
        const Oklch before = Contrast::ToOklch(fore), after = Contrast::ToOklch(*fixed);
        // Hue kept wherever rounding to 8 bits leaves it meaningful; chroma never grows.
        if (before.c > 0.06 && after.c > 0.04) {
            // Rounding to 8 bits moves a and b by up to about 0.002.
            const double allowance = std::atan(0.004 / after.c) + kDegree;
            const double turn = std::remainder(after.h - before.h, 2 * 3.14159265358979323846);
            EXPECT_LT(std::fabs(turn), allowance)
                << Contrast::ToHex(fore) << " -> " << Contrast::ToHex(*fixed);
        }
        EXPECT_LT(after.c, before.c + 0.01) << Contrast::ToHex(fore);
        const double distance = DistanceFromOptimum(fore, *fixed, back, target);
        if (distance > largest) {
            largest = distance;
            worst = Contrast::ToHex(fore) + " on " + Contrast::ToHex(back) + " -> " +
                    Contrast::ToHex(*fixed);
        }
    }
    EXPECT_EQ(passed, pairs);
    EXPECT_LE(largest, 0.005) << worst;
    RecordProperty("passed", passed);
    RecordProperty("largest_distance", std::to_string(largest));
    std::cout << "[ figures  ] " << passed << " of " << pairs
              << " pass after the fix; largest distance from the brute-force optimum " << largest
              << " (" << worst << ")\n";
}

} // namespace
} // namespace lumetrix
