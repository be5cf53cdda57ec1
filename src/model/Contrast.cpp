#include "Contrast.h"

#include "CssBuilder.h"
#include "CssColor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace lumetrix::Contrast {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// The named colours of CSS Color 4.
constexpr NamedColor kNamedColors[] = {
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
};

double Clamp(double value, double low, double high)
{
    return std::min(high, std::max(low, value));
}

std::optional<double> Number(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool EndsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A channel or alpha token of the canonical text: a number, or a number with "%".
std::optional<double> Scaled(std::string_view token, double percentScale)
{
    if (EndsWith(token, "%")) {
        const auto percent = Number(token.substr(0, token.size() - 1));
        return percent ? std::optional<double>(*percent * percentScale / 100.0) : std::nullopt;
    }
    return Number(token);
}

std::optional<double> HueDegrees(std::string_view token)
{
    constexpr double kPi = 3.14159265358979323846;
    const struct {
        std::string_view unit;
        double degrees;
    } units[] = {{"grad", 0.9}, {"turn", 360.0}, {"rad", 180.0 / kPi}, {"deg", 1.0}};
    for (const auto& unit : units) {
        if (EndsWith(token, unit.unit)) {
            const auto value = Number(token.substr(0, token.size() - unit.unit.size()));
            return value ? std::optional<double>(*value * unit.degrees) : std::nullopt;
        }
    }
    return Number(token);
}

// Hue in degrees, saturation and lightness 0..1, to channels 0..255.
Rgba FromHsl(double hue, double saturation, double lightness)
{
    hue = std::fmod(hue, 360.0);
    if (hue < 0)
        hue += 360.0;
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        const double a = saturation * std::min(lightness, 1.0 - lightness);
        return 255.0 * (lightness - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0})));
    };
    return {channel(0), channel(8), channel(4), 1.0};
}

void ToHsl(Rgb color, double& hue, double& saturation, double& lightness)
{
    const double r = color.r / 255.0, g = color.g / 255.0, b = color.b / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    lightness = (high + low) / 2.0;
    const double delta = high - low;
    hue = 0;
    saturation = 0;
    if (delta <= 0)
        return;
    saturation = delta / (1.0 - std::fabs(2.0 * lightness - 1.0));
    if (high == r)
        hue = 60.0 * std::fmod((g - b) / delta + 6.0, 6.0);
    else if (high == g)
        hue = 60.0 * ((b - r) / delta + 2.0);
    else
        hue = 60.0 * ((r - g) / delta + 4.0);
}

std::optional<Rgba> FromFunction(std::string_view name, std::string_view arguments)
{
    std::vector<std::string_view> tokens;
    while (!arguments.empty()) {
        const std::size_t end = std::min(arguments.find_first_of(", /"), arguments.size());
        if (end > 0)
            tokens.push_back(arguments.substr(0, end));
        arguments.remove_prefix(std::min(end + 1, arguments.size()));
    }
    if (tokens.size() != 3 && tokens.size() != 4)
        return std::nullopt;
    double alpha = 1.0;
    if (tokens.size() == 4) {
        const auto a = Scaled(tokens[3], 1.0);
        if (!a)
            return std::nullopt;
        alpha = Clamp(*a, 0.0, 1.0);
    }
    Rgba color;
    if (name == "rgb" || name == "rgba") {
        double* channels[] = {&color.r, &color.g, &color.b};
        for (int i = 0; i < 3; ++i) {
            const auto value = Scaled(tokens[static_cast<std::size_t>(i)], 255.0);
            if (!value)
                return std::nullopt;
            *channels[i] = Clamp(*value, 0.0, 255.0);
        }
    } else {
        const auto hue = HueDegrees(tokens[0]);
        const auto saturation = Scaled(tokens[1], 1.0);
        const auto lightness = Scaled(tokens[2], 1.0);
        if (!hue || !saturation || !lightness)
            return std::nullopt;
        color = FromHsl(*hue, Clamp(*saturation, 0.0, 1.0), Clamp(*lightness, 0.0, 1.0));
    }
    color.a = alpha;
    return color;
}

int HexDigit(char c)
{
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

Rgba FromHex(std::string_view digits)
{
    const bool shortForm = digits.size() <= 4;
    const auto channel = [&](std::size_t i) {
        if (shortForm)
            return HexDigit(digits[i]) * 17.0;
        return HexDigit(digits[2 * i]) * 16.0 + HexDigit(digits[2 * i + 1]);
    };
    Rgba color{channel(0), channel(1), channel(2), 1.0};
    if (digits.size() == 4 || digits.size() == 8)
        color.a = channel(3) / 255.0;
    return color;
}

std::uint8_t Round(double channel)
{
    return static_cast<std::uint8_t>(std::lround(Clamp(channel, 0.0, 255.0)));
}

// A colour laid over an opaque one, as the page shows it.
Rgb Over(const Rgba& top, const Rgba& below)
{
    const auto mix = [&](double a, double b) {
        return a * top.a + b * (1.0 - top.a);
    };
    return {Round(mix(top.r, below.r)), Round(mix(top.g, below.g)), Round(mix(top.b, below.b))};
}

double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

std::optional<Rgba> ReadColor(std::string_view text)
{
    const auto normal = CssColor::Normalize(text);
    if (!normal)
        return std::nullopt;
    const std::string_view canonical = *normal;
    if (canonical.front() == '#')
        return FromHex(canonical.substr(1));
    const std::size_t open = canonical.find('(');
    if (open != std::string_view::npos)
        return FromFunction(canonical.substr(0, open),
                            canonical.substr(open + 1, canonical.size() - open - 2));
    if (canonical == "transparent")
        return Rgba{0, 0, 0, 0};
    for (const NamedColor& named : kNamedColors) {
        if (named.name == canonical) {
            return Rgba{static_cast<double>((named.rgb >> 16) & 0xFF),
                        static_cast<double>((named.rgb >> 8) & 0xFF),
                        static_cast<double>(named.rgb & 0xFF), 1.0};
        }
    }
    return std::nullopt; // a system colour or currentcolor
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

const std::array<Pair, 7>& ReadingPairs()
{
    static const std::array<Pair, 7> pairs = {{
        {Field::ButtonText, Field::ButtonBackground},
        {Field::EditText, Field::EditBackground},
        {Field::HoverColor, Field::PreviewBackground},
        {Field::LinkColor, Field::PreviewBackground},
        {Field::ActiveColor, Field::PreviewBackground},
        {Field::VisitedColor, Field::PreviewBackground},
        {Field::PreviewText, Field::PreviewBackground},
    }};
    return pairs;
}

Measure MeasurePair(const StyleSettings& settings, Pair pair)
{
    Measure measure;
    const auto back = ReadColor(settings.Text(pair.back));
    const auto fore = ReadColor(settings.Text(pair.fore));
    const Rgba white{255, 255, 255, 1};
    // A fully transparent colour shows whatever lies beneath: no pair to judge.
    if (back && back->a > 0)
        measure.back = Over(*back, white);
    if (fore && fore->a > 0 && measure.back) {
        const Rgb below = *measure.back;
        measure.fore = Over(*fore, Rgba{double(below.r), double(below.g), double(below.b), 1});
    } else if (fore && fore->a >= 1) {
        measure.fore = Over(*fore, white);
    }
    if (measure.fore && measure.back)
        measure.ratio = Ratio(*measure.fore, *measure.back);
    return measure;
}

Rgb NearestReadable(Rgb fore, Rgb back, double target)
{
    if (Ratio(fore, back) >= target)
        return fore;
    double hue = 0, saturation = 0, lightness = 0;
    ToHsl(fore, hue, saturation, lightness);
    // Lightness moves the luminance one way only, so the first readable step on each side
    // is that side's nearest; the finer the step, the nearer the answer.
    constexpr int kSteps = 4000;
    const auto at = [&](double l) {
        const Rgba c = FromHsl(hue, saturation, Clamp(l, 0.0, 1.0));
        return Rgb{Round(c.r), Round(c.g), Round(c.b)};
    };
    std::optional<Rgb> darker, lighter;
    double darkerDistance = 2, lighterDistance = 2;
    for (int i = 1; i <= kSteps && !darker; ++i) {
        const double l = lightness - static_cast<double>(i) / kSteps;
        const Rgb c = at(l);
        if (Ratio(c, back) >= target) {
            darker = c;
            darkerDistance = lightness - std::max(l, 0.0);
        }
        if (l <= 0)
            break;
    }
    for (int i = 1; i <= kSteps && !lighter; ++i) {
        const double l = lightness + static_cast<double>(i) / kSteps;
        const Rgb c = at(l);
        if (Ratio(c, back) >= target) {
            lighter = c;
            lighterDistance = std::min(l, 1.0) - lightness;
        }
        if (l >= 1)
            break;
    }
    if (darker && (!lighter || darkerDistance <= lighterDistance))
        return *darker;
    if (lighter)
        return *lighter;
    // Only for targets beyond what black or white can reach: the better of the two.
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    return Ratio(black, back) >= Ratio(white, back) ? black : white;
}

std::string Report(const StyleSettings& settings)
{
    std::string text;
    for (const Pair& pair : ReadingPairs()) {
        const Measure m = MeasurePair(settings, pair);
        const auto column = [&](const std::optional<Rgb>& color, Field field) {
            return color ? ToHex(*color) : settings.Text(field);
        };
        text += JoinTexts({Info(pair.fore).name, "/", Info(pair.back).name, "\t",
                           column(m.fore, pair.fore), "\t", column(m.back, pair.back), "\t",
                           m.ratio ? FormatRatio(*m.ratio) + ":1" : "n/a", "\t",
                           m.ratio ? Level(*m.ratio) : "n/a", "\n"});
    }
    return text;
}

} // namespace lumetrix::Contrast
