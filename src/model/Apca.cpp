/*
 * Computes APCA's lightness contrast of two sRGB colours: each goes to screen luminance, the two
 * are compared with exponents that depend on which is lighter, and small results are clipped to
 * zero.
 */
#include "Apca.h"

#include <cmath>

namespace lumetrix::Contrast {

namespace {

// APCA's screen luminance: a plain 2.4 power per channel, then a soft clamp near black.
double ScreenLuminance(Rgb color)
{
    const auto channel = [](std::uint8_t v) {
        return std::pow(v / 255.0, 2.4);
    };
    const double y =
        0.2126729 * channel(color.r) + 0.7151522 * channel(color.g) + 0.0721750 * channel(color.b);
    constexpr double kBlackThreshold = 0.022, kBlackClamp = 1.414;
    // Below the threshold a power of the gap is added, lifting near-black luminances; y = 0
    // becomes 0.022^1.414.
    return y > kBlackThreshold ? y : y + std::pow(kBlackThreshold - y, kBlackClamp);
}

} // namespace

double ApcaLc(Rgb text, Rgb background)
{
    const double yText = ScreenLuminance(text), yBack = ScreenLuminance(background);
    // Luminances within 0.0005 of each other count as equal.
    if (std::fabs(yBack - yText) < 0.0005)
        return 0;
    constexpr double kScale = 1.14, kOffset = 0.027, kLowClip = 0.1;
    double lc = 0;
    // The lighter side picks the polarity: a lighter background gives a positive Lc, a lighter
    // text a negative one.
    if (yBack > yText) {
        const double sapc = (std::pow(yBack, 0.56) - std::pow(yText, 0.57)) * kScale;
        lc = sapc < kLowClip ? 0 : sapc - kOffset;
    } else {
        const double sapc = (std::pow(yBack, 0.65) - std::pow(yText, 0.62)) * kScale;
        lc = sapc > -kLowClip ? 0 : sapc + kOffset;
    }
    return lc * 100;
}

} // namespace lumetrix::Contrast
