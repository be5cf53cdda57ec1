/*
 * Checks CSS colour text and turns it into numbers in two stages. Normalize accepts hex forms,
 * rgb/rgba and hsl/hsla functions, named colours, transparent and the valueless keywords. It
 * rewrites each to one canonical text: lower case, single separators, blanks trimmed. Read runs
 * Normalize first and decodes only that canonical form, so its readers can split on fixed
 * separators and assume lower-case hex digits. A text Normalize accepts may still read as nothing,
 * as a system colour does.
 */
#include "CssColor.h"

#include "DecimalNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace lumetrix::CssColor {

namespace {

// rgb packs red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, as Read unpacks it. Names
// are lower case, so a word must be lowered before lookup.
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

// Colours whose value depends on the platform or the element: an engine keeps them, but they
// have no value of their own. The system colours of CSS 2 are what the scrollbar defaults of
// old pages were made of.
constexpr std::string_view kValuelessKeywords[] = {
    "activeborder",   "activecaption",   "appworkspace",
    "background",     "buttonface",      "buttonhighlight",
    "buttonshadow",   "buttontext",      "captiontext",
    "graytext",       "highlight",       "highlighttext",
    "inactiveborder", "inactivecaption", "inactivecaptiontext",
    "infobackground", "infotext",        "menu",
    "menutext",       "scrollbar",       "threeddarkshadow",
    "threedface",     "threedhighlight", "threedlightshadow",
    "threedshadow",   "window",          "windowframe",
    "windowtext",     "currentcolor"};

// The characters CSS counts as whitespace.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Accepts both cases, since Normalize checks the digits before lowering them; HexDigit later sees
// only lower case.
bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// ASCII only: bytes outside A to Z, including every byte of a multi-byte character, pass
// unchanged.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The character after a number decides its kind: '%' makes a percentage and an angle unit makes an
// angle. Comma and slash are tokens of their own.
struct Token {
    enum class Kind { Number, Percentage, Angle, Comma, Slash };
    Kind kind;
    std::string text; // lower case, as written otherwise
};

// Reads a CSS <number> at the front of text: [+-] (digits [. digits] | . digits) [e [+-] digits].
std::optional<std::string_view> TakeNumber(std::string_view& text)
{
    // The text is cut only on success; a failed read leaves it untouched. A '.' counts only when a
    // digit follows, so "5." takes "5" and leaves ".". An exponent is taken only with digits after
    // its optional sign, so "1em" takes "1" and leaves "em". Example: "+.5e-3deg" gives "+.5e-3"
    // and leaves "deg".
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1])) {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // A sign alone, or a sign then '.', has no digits and is no number.
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    const std::string_view number = text.substr(0, i);
    text.remove_prefix(i);
    return number;
}

// Fails as a whole on anything that is not a number, comma or slash, such as a keyword or a nested
// function. A unit must touch its number: "10 deg" yields the number 10 and then fails on "deg".
// Only deg, grad, rad and turn count as units, so "px" rejects the text. A number keeps its
// written form apart from case: "+050" stays "+050".
std::optional<std::vector<Token>> Tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    while (true) {
        text = Trim(text);
        if (text.empty())
            return tokens;
        if (text.front() == ',' || text.front() == '/') {
            tokens.push_back({text.front() == ',' ? Token::Kind::Comma : Token::Kind::Slash,
                              std::string(1, text.front())});
            text.remove_prefix(1);
            continue;
        }
        const auto number = TakeNumber(text);
        if (!number)
            return std::nullopt;
        if (!text.empty() && text.front() == '%') {
            text.remove_prefix(1);
            tokens.push_back({Token::Kind::Percentage, Lower(*number) + "%"});
            continue;
        }
        std::size_t unitLength = 0;
        while (unitLength < text.size() && IsLetter(text[unitLength]))
            ++unitLength;
        if (unitLength == 0) {
            tokens.push_back({Token::Kind::Number, Lower(*number)});
            continue;
        }
        const std::string unit = Lower(text.substr(0, unitLength));
        if (unit != "deg" && unit != "grad" && unit != "rad" && unit != "turn")
            return std::nullopt;
        text.remove_prefix(unitLength);
        tokens.push_back({Token::Kind::Angle, Lower(*number) + unit});
    }
}

// An alpha may be a number or a percentage, never an angle.
bool IsAlpha(const Token& token)
{
    return token.kind == Token::Kind::Number || token.kind == Token::Kind::Percentage;
}

// Splits "a, b, c[, alpha]" or "a b c[ / alpha]" into the three channels and the alpha.
bool SplitChannels(const std::vector<Token>& tokens, std::vector<const Token*>& channels,
                   const Token*& alpha, bool& legacy)
{
    // The second token fixes the form: a comma there means the comma form. Example: "255, 0, 0,
    // 0.5" is 7 tokens, with commas at 1, 3 and 5 and the alpha at 6; "255 0 0 / 50%" is 5 tokens,
    // with the slash at 3.
    legacy = tokens.size() >= 2 && tokens[1].kind == Token::Kind::Comma;
    alpha = nullptr;
    channels.clear();
    if (legacy) {
        if (tokens.size() != 5 && tokens.size() != 7)
            return false;
        for (std::size_t i = 1; i < tokens.size(); i += 2) {
            if (tokens[i].kind != Token::Kind::Comma)
                return false;
        }
        channels = {&tokens[0], &tokens[2], &tokens[4]};
        if (tokens.size() == 7)
            alpha = &tokens[6];
    } else {
        if (tokens.size() != 3 && tokens.size() != 5)
            return false;
        channels = {&tokens[0], &tokens[1], &tokens[2]};
        if (tokens.size() == 5) {
            if (tokens[3].kind != Token::Kind::Slash)
                return false;
            alpha = &tokens[4];
        }
    }
    // A comma or slash in a channel position, as in "1 / 2", is rejected here.
    for (const Token* channel : channels) {
        if (channel->kind == Token::Kind::Comma || channel->kind == Token::Kind::Slash)
            return false;
    }
    return !alpha || IsAlpha(*alpha);
}

std::optional<std::string> NormalizeFunction(std::string_view name, std::string_view arguments)
{
    const bool isRgb = name == "rgb" || name == "rgba";
    const bool isHsl = name == "hsl" || name == "hsla";
    if (!isRgb && !isHsl)
        return std::nullopt;
    const auto tokens = Tokenize(arguments);
    if (!tokens)
        return std::nullopt;
    std::vector<const Token*> channels;
    const Token* alpha = nullptr;
    bool legacy = false;
    if (!SplitChannels(*tokens, channels, alpha, legacy))
        return std::nullopt;

    // rgb channels must be all numbers or all percentages, so "255 50% 0" fails. hsl needs a
    // number or angle hue and percentage saturation and lightness. Ranges are not checked:
    // "rgb(300,0,0)" passes and is clamped when read.
    if (isRgb) {
        const Token::Kind kind = channels[0]->kind;
        if (kind != Token::Kind::Number && kind != Token::Kind::Percentage)
            return std::nullopt;
        const bool same = std::all_of(channels.begin(), channels.end(),
                                      [kind](const Token* t) { return t->kind == kind; });
        if (!same)
            return std::nullopt;
    } else {
        if (channels[0]->kind != Token::Kind::Number && channels[0]->kind != Token::Kind::Angle)
            return std::nullopt;
        if (channels[1]->kind != Token::Kind::Percentage ||
            channels[2]->kind != Token::Kind::Percentage)
            return std::nullopt;
    }

    // Rebuilds the text with the lowered name and single separators: "RGB( 255 , 0 , 0 )" becomes
    // "rgb(255,0,0)" and "rgb(255 0 0/50%)" becomes "rgb(255 0 0 / 50%)". The name stays as given,
    // so rgba without an alpha keeps its name.
    const std::string_view separator = legacy ? "," : " ";
    std::string text(name);
    text += '(';
    text += channels[0]->text;
    text += separator;
    text += channels[1]->text;
    text += separator;
    text += channels[2]->text;
    if (alpha) {
        text += legacy ? "," : " / ";
        text += alpha->text;
    }
    text += ')';
    return text;
}

// A linear search with exact comparison; the word must already be lower case.
const NamedColor* FindNamed(std::string_view word)
{
    for (const NamedColor& named : kNamedColors) {
        if (named.name == word)
            return &named;
    }
    return nullptr;
}

// From here on, the value of a canonical text (what Normalize gives): one form per colour, so
// each reading below needs to know only that form.
double Clamp(double value, double low, double high)
{
    return std::min(high, std::max(low, value));
}

bool EndsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A channel or alpha token of the canonical text: a number, or a number with "%".
std::optional<double> Scaled(std::string_view token, double percentScale)
{
    // Example: "50%" with scale 255 gives 127.5; with scale 1, as used for alpha, saturation and
    // lightness, it gives 0.5.
    if (EndsWith(token, "%")) {
        const auto percent = DecimalNumber(token.substr(0, token.size() - 1));
        return percent ? std::optional<double>(*percent * percentScale / 100.0) : std::nullopt;
    }
    return DecimalNumber(token);
}

std::optional<double> HueDegrees(std::string_view token)
{
    constexpr double kPi = 3.14159265358979323846;
    // grad is tried before rad because every token ending in "grad" also ends in "rad". Examples:
    // "100grad" is 90 and "0.5turn" is 180; a bare number is already in degrees.
    const struct {
        std::string_view unit;
        double degrees;
    } units[] = {{"grad", 0.9}, {"turn", 360.0}, {"rad", 180.0 / kPi}, {"deg", 1.0}};
    for (const auto& unit : units) {
        if (EndsWith(token, unit.unit)) {
            const auto value = DecimalNumber(token.substr(0, token.size() - unit.unit.size()));
            return value ? std::optional<double>(*value * unit.degrees) : std::nullopt;
        }
    }
    return DecimalNumber(token);
}

// Hue in degrees, saturation and lightness 0..1, to channels 0..255.
Rgba FromHsl(double hue, double saturation, double lightness)
{
    // fmod keeps the sign, so a negative hue is lifted into range: -30 becomes 330.
    hue = std::fmod(hue, 360.0);
    if (hue < 0)
        hue += 360.0;
    // Channel n is 0 for red, 8 for green and 4 for blue. Example hsl(120, 100%, 50%): a is 0.5;
    // red has k 4, giving 0; green has k 0, where the inner -3 clamps to -1, giving 255; blue has
    // k 8, giving 0. Results are not rounded.
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        const double a = saturation * std::min(lightness, 1.0 - lightness);
        return 255.0 * (lightness - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0})));
    };
    // Alpha is 1 here; FromFunction overwrites it.
    return {channel(0), channel(8), channel(4), 1.0};
}

std::optional<Rgba> FromFunction(std::string_view name, std::string_view arguments)
{
    std::vector<std::string_view> tokens;
    // Splits on comma, space and slash and drops empty pieces, which suits the canonical forms.
    // "255 0 0 / 50%" yields four pieces, because the blanks around the slash leave only empty
    // ones.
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
        // An alpha out of range is clamped rather than rejected, so 1.5 reads as 1.
        alpha = Clamp(*a, 0.0, 1.0);
    }
    Rgba color;
    if (name == "rgb" || name == "rgba") {
        double* channels[] = {&color.r, &color.g, &color.b};
        // Percent channels scale to 255 and then clamp: "rgb(300,0,0)" gives red 255, and
        // "rgb(50%,0%,0%)" gives red 127.5.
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
        // The hue is not clamped, only wrapped in FromHsl; saturation and lightness are clamped to
        // 0..1.
        color = FromHsl(*hue, Clamp(*saturation, 0.0, 1.0), Clamp(*lightness, 0.0, 1.0));
    }
    color.a = alpha;
    return color;
}

// Gives the right value only for lower-case digits, which holds because Normalize lowers hex text
// before Read calls this.
int HexDigit(char c)
{
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

Rgba FromHex(std::string_view digits)
{
    // Three or four digits are the short form, each digit times 17, so "f" is 255 and "8" is 136.
    // Six or eight digits are read in pairs, so "#1a2b3c" gives red 26. A fourth value, when
    // present, is alpha out of 255: "#0008" has alpha 136/255.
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

} // namespace

std::optional<std::string> Normalize(std::string_view text)
{
    // Only blanks around the whole text are dropped here; Tokenize handles blanks inside a
    // function.
    text = Trim(text);
    if (text.empty())
        return std::nullopt;

    if (text.front() == '#') {
        const std::string_view digits = text.substr(1);
        const std::size_t n = digits.size();
        // Takes only 3, 4, 6 or 8 hex digits, so a lone "#" fails; the result keeps the '#' and
        // lowers the digits.
        if ((n != 3 && n != 4 && n != 6 && n != 8) ||
            !std::all_of(digits.begin(), digits.end(), IsHexDigit))
            return std::nullopt;
        return Lower(text);
    }

    // The first '(' splits the name from the arguments, and the text must end at ')'. The name
    // must be letters only, so "rgb (" fails, and a nested bracket reaches Tokenize and fails
    // there.
    const std::size_t open = text.find('(');
    if (open != std::string_view::npos) {
        if (text.back() != ')')
            return std::nullopt;
        const std::string name = Lower(text.substr(0, open));
        if (!std::all_of(name.begin(), name.end(), IsLetter))
            return std::nullopt;
        return NormalizeFunction(name, text.substr(open + 1, text.size() - open - 2));
    }

    // Keywords are matched in lower case and returned that way; any other word is no colour.
    std::string word = Lower(text);
    if (word == "transparent" || FindNamed(word) ||
        std::find(std::begin(kValuelessKeywords), std::end(kValuelessKeywords), word) !=
            std::end(kValuelessKeywords))
        return word;
    return std::nullopt;
}

std::optional<Rgba> Read(std::string_view text)
{
    // Each branch below parses only the canonical text, never the raw input.
    const auto normal = Normalize(text);
    if (!normal)
        return std::nullopt;
    const std::string_view canonical = *normal;
    if (canonical.front() == '#')
        return FromHex(canonical.substr(1));
    const std::size_t open = canonical.find('(');
    if (open != std::string_view::npos)
        return FromFunction(canonical.substr(0, open),
                            canonical.substr(open + 1, canonical.size() - open - 2));
    // transparent reads as black with alpha 0.
    if (canonical == "transparent")
        return Rgba{0, 0, 0, 0};
    if (const NamedColor* named = FindNamed(canonical)) {
        return Rgba{static_cast<double>((named->rgb >> 16) & 0xFF),
                    static_cast<double>((named->rgb >> 8) & 0xFF),
                    static_cast<double>(named->rgb & 0xFF), 1.0};
    }
    return std::nullopt; // a system colour or currentcolor
}

} // namespace lumetrix::CssColor
