#pragma once

#include <QImage>
#include <cstdint>
#include <optional>

namespace lumetrix {

// The colour of a square of device pixels as the eye mixes it: each channel averaged in
// linear light and turned back into sRGB, rounded to the nearest 8-bit value.
namespace AreaAverage {

// sRGB channel 0..255 to linear light 0..1, and back (rounded, clamped).
double ToLinear(int channel);
int FromLinear(double linear);

// The average of the `side` × `side` pixels at the centre of `area` (a square of odd size
// with the pointer's pixel at its centre). Transparent pixels lie beyond the screen and do
// not count; nothing when none counts or `side` is not odd and positive.
std::optional<std::int32_t> Average(const QImage& area, int side);

} // namespace AreaAverage

} // namespace lumetrix
