#pragma once

#include "Fields.h"
#include "StyleSettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Contrast of the colour pairs a reader sees, by the WCAG 2 formula (relative luminance of
// sRGB colours), from the colour texts as a browser reads them in standards mode.
namespace lumetrix::Contrast {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// Channels 0..255 and alpha 0..1, before rounding.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// The ratio a pair needs so that body text stays readable (WCAG 2, level AA).
inline constexpr double kReadable = 4.5;

// The colour a browser takes from a colour text: hex forms, named colours, transparent and
// the rgb()/rgba()/hsl()/hsla() functions. Nothing for a text that is no colour, and for the
// system colours and currentcolor, whose value depends on the platform or the element.
std::optional<Rgba> ReadColor(std::string_view text);

// What shows of a colour laid over an opaque one: a translucent colour mixed with it,
// transparent the colour beneath itself.
Rgb LaidOver(const Rgba& top, Rgb below);

std::string ToHex(Rgb color); // "#RRGGBB"
double Luminance(Rgb color);  // 0 (black) .. 1 (white)
double Ratio(Rgb a, Rgb b);   // 1 .. 21, order free
// "AAA" (>= 7), "AA" (>= 4.5), "AA-large" (>= 3) or "fail".
std::string_view Level(double ratio);
// Two decimals, cut rather than rounded, so that a ratio just under an edge never reads as
// the edge itself ("4.49", not "4.50", for 4.497).
std::string FormatRatio(double ratio);

struct Pair {
    Field fore;
    Field back;
};

// Button text on button face, text-box text on its background, each link state and the page
// text on the page background.
const std::array<Pair, 7>& ReadingPairs();

struct Measure {
    std::optional<Rgb> fore; // as shown: a translucent colour laid over what lies beneath
    std::optional<Rgb> back; // a translucent background laid over a white page
    std::optional<double> ratio;
};

Measure MeasurePair(const StyleSettings& settings, Pair pair);

// The colour nearest to fore in lightness, keeping its hue and saturation, whose contrast
// with back reaches target; fore itself when it already does. Black or white always reach
// 4.5:1, so there is always an answer for targets up to that.
Rgb NearestReadable(Rgb fore, Rgb back, double target = kReadable);

// One line per reading pair: "FORE/BACK", the two colours, "R.RR:1" and the level, separated
// by tabs; "n/a" twice where a text is no colour (the text itself stands in its column).
std::string Report(const StyleSettings& settings);

} // namespace lumetrix::Contrast
