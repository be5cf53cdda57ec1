#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// The sRGB transfer curve: an 8-bit channel to linear light (0..1) and back, rounded to the
// nearest 8-bit value. What colour maths on mixtures and matrices works in.
namespace lumetrix::Srgb {

inline double ToLinear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline std::uint8_t FromLinear(double linear)
{
    const double l = std::clamp(linear, 0.0, 1.0);
    const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
}

} // namespace lumetrix::Srgb
