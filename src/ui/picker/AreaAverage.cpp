/*
 * Averages screen pixels in linear light. ToLinear reads a 256-entry table that is built on first
 * use from Srgb::ToLinear. Average sums each channel over the clipped centre square, and
 * FromLinear turns each mean back through Srgb.
 */
#include "AreaAverage.h"

#include "model/ColorValue.h"
#include "model/Srgb.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumetrix::AreaAverage {

namespace {

// Each sample converts up to 81 pixels: a table, filled once, instead of a power per channel.
const std::array<double, 256>& LinearTable()
{
    // A function-local static, so the table is filled once, on the first call, and then shared.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i)
            values[static_cast<std::size_t>(i)] = Srgb::ToLinear(static_cast<std::uint8_t>(i));
        return values;
    }();
    return table;
}

} // namespace

double ToLinear(int channel)
{
    // Out-of-range input is clamped: -5 reads entry 0, and 300 reads entry 255.
    return LinearTable()[static_cast<std::size_t>(std::clamp(channel, 0, 255))];
}

int FromLinear(double linear)
{
    return Srgb::FromLinear(linear);
}

std::optional<std::int32_t> Average(const QImage& area, int side)
{
    // An even side has no centre pixel, so it is refused, as is an empty image.
    if (side < 1 || side % 2 == 0 || area.isNull())
        return std::nullopt;
    const int cx = area.width() / 2;
    const int cy = area.height() / 2;
    const int half = side / 2;
    double sum[3] = {0, 0, 0};
    int counted = 0;
    // The square is clipped to the image. For side 9 in a 5×5 area, cx is 2 and half is 4, so x
    // runs from 0 to 4 and all 25 pixels count.
    for (int y = std::max(0, cy - half); y <= std::min(area.height() - 1, cy + half); ++y) {
        for (int x = std::max(0, cx - half); x <= std::min(area.width() - 1, cx + half); ++x) {
            const QRgb pixel = area.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            sum[0] += ToLinear(qRed(pixel));
            sum[1] += ToLinear(qGreen(pixel));
            sum[2] += ToLinear(qBlue(pixel));
            ++counted;
        }
    }
    if (counted == 0)
        return std::nullopt;
    // A single pixel is returned as read, skipping the linear round trip.
    if (counted == 1 && side == 1) {
        const QRgb pixel = area.pixel(cx, cy);
        return ColorValue::FromRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
    }
    return ColorValue::FromRgb(FromLinear(sum[0] / counted), FromLinear(sum[1] / counted),
                               FromLinear(sum[2] / counted));
}

} // namespace lumetrix::AreaAverage
