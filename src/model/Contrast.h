#pragma once

#include "Fields.h"
#include "StyleSettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumetrix::ColorVision {
enum class Vision : std::uint8_t;
}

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

// The colour a text shows laid over an opaque colour beneath; nothing for a text that is no
// colour, and for a fully transparent one, which shows only what lies beneath.
std::optional<Rgb> LayOver(std::string_view text, Rgb below);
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

// SmallestFix (LightnessFix.h) for one pair: the colour nearest to fore in OKLCH lightness,
// keeping its hue and chroma, whose contrast with back reaches target; fore itself when it
// already does. Black or white always reach 4.5:1, so there is always an answer for targets
// up to that; beyond, the better of black and white.
Rgb NearestReadable(Rgb fore, Rgb back, double target = kReadable);

// What a pair lets a reader see, which decides the ratio it needs.
enum class PairKind : std::uint8_t {
    Text,       // 4.5:1 (AA), 7:1 (AAA)
    LargeText,  // 18 pt, or 14 pt bold: 3:1 (AA), 4.5:1 (AAA)
    NonText,    // what shows a control and its parts: 3:1 (AA)
    LinkVsText, // a link without an underline against the text around it: 3:1
};

std::string_view KindWord(PairKind kind); // "text", "large-text", "non-text", "link-vs-text"
double Threshold(PairKind kind);          // the pass mark: 4.5 for text, 3 for the others
// The highest level the ratio reaches for its kind: "AAA", "AA", "AA-large" (text that
// passes only when large), "A" (a link told from its text) or "fail".
std::string_view Level(PairKind kind, double ratio);

// A pair of the whole scheme. A part drawn with several colours (the 3D edges of a border,
// the scrollbar thumb's face and outer edges) has several candidates: the one that stands
// out best from back counts, since that is the edge that lets the reader see the part.
struct SchemePair {
    std::string name;         // "FORE/BACK", candidates joined by "+"
    std::vector<Field> fores; // the candidates, at least one
    Field back;
    // What a candidate is drawn on when that is not back itself (a border on the button's
    // face, compared with the page around it); a candidate equal to it lies on back.
    std::optional<Field> under;
    PairKind kind;
};

// The pairs the page shows with these settings: the reading pairs (text or large text by
// their font size and weight), each link state that is not underlined against the page
// text, a drawn border's edges against the face and the page, the scrollbar thumb against
// its track and the arrows against the face.
std::vector<SchemePair> SchemePairs(const StyleSettings& settings);

struct Rating {
    SchemePair pair;
    Field fore;      // the candidate that counts
    Measure measure; // of that candidate, the colours as seen
    std::optional<double> apca;
    bool Fails() const { return measure.ratio && *measure.ratio < Threshold(pair.kind); }
};

// Every pair of SchemePairs, with the colours passed through the vision first.
std::vector<Rating> RateScheme(const StyleSettings& settings, ColorVision::Vision vision);
std::vector<Rating> RateScheme(const StyleSettings& settings); // normal vision

// One line per pair of the scheme: "FORE/BACK", the two colours, "R.RR:1", the level, APCA's
// Lc and the kind, separated by tabs; "n/a" where a text is no colour (the text itself
// stands in its colour column). The reading pairs come first, in their order.
std::string Report(const StyleSettings& settings, ColorVision::Vision vision);
std::string Report(const StyleSettings& settings);

} // namespace lumetrix::Contrast
