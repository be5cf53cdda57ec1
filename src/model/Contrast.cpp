#include "Contrast.h"

#include "Apca.h"
#include "ColorVision.h"
#include "LightnessFix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lumetrix::Contrast {

namespace {

std::uint8_t Round(double channel)
{
    return static_cast<std::uint8_t>(std::lround(std::min(255.0, std::max(0.0, channel))));
}

double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A field's colour as the page shows it: over the field beneath it (ContrastPairs::Beneath),
// or over the canvas. An opaque colour needs nothing beneath; a translucent one over a text
// that is no colour cannot be told.
std::optional<Rgb> ShownField(const StyleSettings& s, Field field)
{
    const auto color = CssColor::Read(s.Text(field));
    if (!color)
        return std::nullopt;
    std::optional<Rgb> below = kCanvas;
    if (const auto beneath = ContrastPairs::Beneath(field); beneath && color->a < 1)
        below = ShownField(s, *beneath);
    if (!below)
        return std::nullopt;
    return CompositeOver(*color, *below);
}

// A foreground drawn over below; a transparent one draws nothing.
std::optional<Rgb> DrawnOver(std::string_view text, Rgb below)
{
    const auto color = CssColor::Read(text);
    if (!color || color->a <= 0)
        return std::nullopt;
    return CompositeOver(*color, below);
}

// The candidate fore of a pair: drawn over its under field where it has one, else over back;
// with no back to judge against, an opaque colour is still shown (over the canvas).
Measure Measured(const StyleSettings& s, Field fore, Field back, std::optional<Field> under)
{
    Measure m;
    m.back = ShownField(s, back);
    if (m.back) {
        Rgb below = *m.back;
        if (under && *under != fore)
            below = ShownOver(s.Text(*under), *m.back).value_or(*m.back);
        m.fore = DrawnOver(s.Text(fore), below);
    } else if (const auto color = CssColor::Read(s.Text(fore)); color && color->a >= 1) {
        m.fore = CompositeOver(*color, kCanvas); // shown, though not judged
    }
    return m;
}

} // namespace

Rgb CompositeOver(const Rgba& top, Rgb below)
{
    const auto mix = [&](double a, std::uint8_t b) {
        return a * top.a + b * (1.0 - top.a);
    };
    return {Round(mix(top.r, below.r)), Round(mix(top.g, below.g)), Round(mix(top.b, below.b))};
}

std::optional<Rgb> ShownOver(std::string_view text, Rgb below)
{
    const auto color = CssColor::Read(text);
    if (!color)
        return std::nullopt;
    return CompositeOver(*color, below);
}

std::string ToHex(Rgb color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color.r, color.g, color.b);
    return text;
}

double Luminance(Rgb color)
{
    return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

double Ratio(Rgb a, Rgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string_view Level(double ratio)
{
    if (ratio >= 7.0)
        return "AAA";
    if (ratio >= 4.5)
        return "AA";
    if (ratio >= 3.0)
        return "AA-large";
    return "fail";
}

std::string FormatRatio(double ratio)
{
    // The small allowance keeps 21 (computed as 20.999...) from reading 20.99.
    const double cut = std::floor(ratio * 100.0 + 1e-9) / 100.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", cut);
    return text;
}

Measure MeasurePair(const StyleSettings& settings, ContrastPairs::Pair pair)
{
    Measure measure = Measured(settings, pair.fore, pair.back, std::nullopt);
    if (measure.fore && measure.back)
        measure.ratio = Ratio(*measure.fore, *measure.back);
    return measure;
}

Rgb NearestReadable(Rgb fore, Rgb back, double target)
{
    if (const auto fixed = SmallestFix(fore, back, target))
        return *fixed;
    // Only for targets beyond what black or white can reach: the better of the two.
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    return Ratio(black, back) >= Ratio(white, back) ? black : white;
}

std::vector<Rating> RateScheme(const StyleSettings& s, ColorVision::Vision vision)
{
    std::vector<Rating> ratings;
    for (ContrastPairs::SchemePair& pair : ContrastPairs::SchemePairs(s)) {
        std::optional<Rating> best;
        for (const Field fore : pair.fores) {
            Measure m = Measured(s, fore, pair.back, pair.under);
            std::optional<double> apca;
            if (m.fore && m.back) {
                m.fore = ColorVision::Simulate(*m.fore, vision);
                m.back = ColorVision::Simulate(*m.back, vision);
                m.ratio = Ratio(*m.fore, *m.back);
                apca = ApcaLc(*m.fore, *m.back);
            }
            const bool better =
                !best || (m.ratio && (!best->measure.ratio || *m.ratio > *best->measure.ratio));
            if (better)
                best = Rating{pair, fore, m, apca};
        }
        ratings.push_back(std::move(*best));
    }
    return ratings;
}

std::vector<Rating> RateScheme(const StyleSettings& settings)
{
    return RateScheme(settings, ColorVision::Vision::Normal);
}

} // namespace lumetrix::Contrast
