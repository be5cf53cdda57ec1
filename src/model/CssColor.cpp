#include "CssColor.h"

#include <algorithm>
#include <vector>

namespace lumetrix::CssColor {

namespace {

constexpr std::string_view kKeywords[] = {
    // named colours
    "aliceblue", "antiquewhite", "aqua", "aquamarine", "azure", "beige", "bisque", "black",
    "blanchedalmond", "blue", "blueviolet", "brown", "burlywood", "cadetblue", "chartreuse",
    "chocolate", "coral", "cornflowerblue", "cornsilk", "crimson", "cyan", "darkblue", "darkcyan",
    "darkgoldenrod", "darkgray", "darkgreen", "darkgrey", "darkkhaki", "darkmagenta",
    "darkolivegreen", "darkorange", "darkorchid", "darkred", "darksalmon", "darkseagreen",
    "darkslateblue", "darkslategray", "darkslategrey", "darkturquoise", "darkviolet", "deeppink",
    "deepskyblue", "dimgray", "dimgrey", "dodgerblue", "firebrick", "floralwhite", "forestgreen",
    "fuchsia", "gainsboro", "ghostwhite", "gold", "goldenrod", "gray", "green", "greenyellow",
    "grey", "honeydew", "hotpink", "indianred", "indigo", "ivory", "khaki", "lavender",
    "lavenderblush", "lawngreen", "lemonchiffon", "lightblue", "lightcoral", "lightcyan",
    "lightgoldenrodyellow", "lightgray", "lightgreen", "lightgrey", "lightpink", "lightsalmon",
    "lightseagreen", "lightskyblue", "lightslategray", "lightslategrey", "lightsteelblue",
    "lightyellow", "lime", "limegreen", "linen", "magenta", "maroon", "mediumaquamarine",
    "mediumblue", "mediumorchid", "mediumpurple", "mediumseagreen", "mediumslateblue",
    "mediumspringgreen", "mediumturquoise", "mediumvioletred", "midnightblue", "mintcream",
    "mistyrose", "moccasin", "navajowhite", "navy", "oldlace", "olive", "olivedrab", "orange",
    "orangered", "orchid", "palegoldenrod", "palegreen", "paleturquoise", "palevioletred",
    "papayawhip", "peachpuff", "peru", "pink", "plum", "powderblue", "purple", "rebeccapurple",
    "red", "rosybrown", "royalblue", "saddlebrown", "salmon", "sandybrown", "seagreen", "seashell",
    "sienna", "silver", "skyblue", "slateblue", "slategray", "slategrey", "snow", "springgreen",
    "steelblue", "tan", "teal", "thistle", "tomato", "turquoise", "violet", "wheat", "white",
    "whitesmoke", "yellow", "yellowgreen",
    // system colours of CSS 2, which the scrollbar defaults of old pages were made of
    "activeborder", "activecaption", "appworkspace", "background", "buttonface", "buttonhighlight",
    "buttonshadow", "buttontext", "captiontext", "graytext", "highlight", "highlighttext",
    "inactiveborder", "inactivecaption", "inactivecaptiontext", "infobackground", "infotext",
    "menu", "menutext", "scrollbar", "threeddarkshadow", "threedface", "threedhighlight",
    "threedlightshadow", "threedshadow", "window", "windowframe", "windowtext",
    // special values
    "transparent", "currentcolor"};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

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

struct Token {
    enum class Kind { Number, Percentage, Angle, Comma, Slash };
    Kind kind;
    std::string text; // lower case, as written otherwise
};

// Reads a CSS <number> at the front of text: [+-] (digits [. digits] | . digits) [e [+-] digits].
std::optional<std::string_view> TakeNumber(std::string_view& text)
{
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

bool IsAlpha(const Token& token)
{
    return token.kind == Token::Kind::Number || token.kind == Token::Kind::Percentage;
}

// Splits "a, b, c[, alpha]" or "a b c[ / alpha]" into the three channels and the alpha.
bool SplitChannels(const std::vector<Token>& tokens, std::vector<const Token*>& channels,
                   const Token*& alpha, bool& legacy)
{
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

} // namespace

std::optional<std::string> Normalize(std::string_view text)
{
    text = Trim(text);
    if (text.empty())
        return std::nullopt;

    if (text.front() == '#') {
        const std::string_view digits = text.substr(1);
        const std::size_t n = digits.size();
        if ((n != 3 && n != 4 && n != 6 && n != 8) ||
            !std::all_of(digits.begin(), digits.end(), IsHexDigit))
            return std::nullopt;
        return Lower(text);
    }

    const std::size_t open = text.find('(');
    if (open != std::string_view::npos) {
        if (text.back() != ')')
            return std::nullopt;
        const std::string name = Lower(text.substr(0, open));
        if (!std::all_of(name.begin(), name.end(), IsLetter))
            return std::nullopt;
        return NormalizeFunction(name, text.substr(open + 1, text.size() - open - 2));
    }

    const std::string word = Lower(text);
    for (const std::string_view keyword : kKeywords) {
        if (word == keyword)
            return word;
    }
    return std::nullopt;
}

} // namespace lumetrix::CssColor
