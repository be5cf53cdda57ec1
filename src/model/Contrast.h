#pragma once

#include "ContrastPairs.h"
#include "CssColor.h"
#include "Fields.h"
#include "StyleSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumetrix::ColorVision {
enum class Vision : std::uint8_t;
}

// Contrast of the colour pairs a reader sees, by the WCAG 2 formula (relative luminance of
// sRGB colours), from the colour texts as a browser reads them in standards mode (CssColor),
// each colour as the page shows it over what lies beneath. The pairs are ContrastPairs'.
namespace lumetrix::Contrast {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

using Rgba = CssColor::Rgba;

// The ratio a pair needs so that body text stays readable (WCAG 2, level AA).
inline constexpr double kReadable = 4.5;

// The browser's canvas, beneath a page without a background of its own.
inline constexpr Rgb kCanvas{255, 255, 255};

// Source-over compositing: what shows of a colour laid over an opaque one, a translucent
// colour mixed with it, a transparent one the colour beneath itself.
Rgb CompositeOver(const Rgba& top, Rgb below);
// The colour a text shows laid over an opaque colour beneath (transparent: that colour);
// nothing for a text that is no colour, a system colour or currentcolor.
std::optional<Rgb> ShownOver(std::string_view text, Rgb below);

std::string ToHex(Rgb color); // "#RRGGBB"
double Luminance(Rgb color);  // 0 (black) .. 1 (white)
double Ratio(Rgb a, Rgb b);   // 1 .. 21, order free
// "AAA" (>= 7), "AA" (>= 4.5), "AA-large" (>= 3) or "fail".
std::string_view Level(double ratio);
// Two decimals, cut rather than rounded, so that a ratio just under an edge never reads as
// the edge itself ("4.49", not "4.50", for 4.497).
std::string FormatRatio(double ratio);

struct Measure {
    std::optional<Rgb> fore; // as shown: a translucent colour laid over what lies beneath
    // As shown over what lies beneath it on the page (ContrastPairs::Beneath): a translucent
    // or transparent button face over the page background, the page over the white canvas.
    std::optional<Rgb> back;
    std::optional<double> ratio;
};

// A fully transparent foreground shows nothing to judge: no ratio.
Measure MeasurePair(const StyleSettings& settings, ContrastPairs::Pair pair);

// SmallestFix (LightnessFix.h) for one pair: the colour nearest to fore in OKLCH lightness,
// keeping its hue and chroma, whose contrast with back reaches target; fore itself when it
// already does. Black or white always reach 4.5:1, so there is always an answer for targets
// up to that; beyond, the better of black and white.
Rgb NearestReadable(Rgb fore, Rgb back, double target = kReadable);

struct Rating {
    ContrastPairs::SchemePair pair;
    Field fore;      // the candidate that counts
    Measure measure; // of that candidate, the colours as seen
    std::optional<double> apca;
    bool Fails() const
    {
        return measure.ratio && *measure.ratio < ContrastPairs::Threshold(pair.kind);
    }
};

// Every pair of ContrastPairs::SchemePairs, with the colours passed through the vision first.
std::vector<Rating> RateScheme(const StyleSettings& settings, ColorVision::Vision vision);
std::vector<Rating> RateScheme(const StyleSettings& settings); // normal vision

} // namespace lumetrix::Contrast
