/*
 * Reads colour palettes from raw bytes into a list of named colours, or into a refusal that names
 * the file, the line or JSON path, and the reason. Read sniffs the first bytes and hands off to
 * ReadGpl or ReadDtcg. Both of these enforce kMaxBytes, drop a leading kUtf8Mark, and turn any
 * thrown PaletteRefusal into a PaletteRead through Refused. Every check inside throws a
 * PaletteRefusal built by Whole, AtLine or AtPath, so the first problem found ends the read. Gpl
 * parses line by line, while Tokens walks the parsed JSON tree, keeps its results in m_read and
 * resolves references against the root it holds.
 */
#include "PaletteReader.h"

#include "JsonReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace lumetrix::PaletteReader {

namespace {

// Read sends a file here when its start begins with this text, and Gpl then requires the whole
// trimmed first line to equal it.
constexpr std::string_view kGplHeader = "GIMP Palette";
// Dropped once from the front of the bytes in Read, ReadGpl and ReadDtcg, so a file that starts
// with it is read like one without it.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

using Problem = PaletteProblem;

// Builds a refusal about the whole file, with neither line nor path, so Refused writes only the
// file name before the reason; number carries the limit that a few reasons quote.
PaletteRefusal Whole(Problem problem, std::size_t number = 0)
{
    PaletteRefusal refusal;
    refusal.problem = problem;
    refusal.number = number;
    return refusal;
}

// A refusal at a line of a GIMP palette, counted from 1, which Refused shows as "line N".
PaletteRefusal AtLine(int line, Problem problem, std::size_t number = 0)
{
    PaletteRefusal refusal = Whole(problem, number);
    refusal.line = line;
    return refusal;
}

// A refusal at a JSON path such as "$.brand.red.$value"; name holds the file's own word that the
// reason quotes, such as an unknown type.
PaletteRefusal AtPath(std::string path, Problem problem, std::string name = {},
                      std::size_t number = 0)
{
    PaletteRefusal refusal = Whole(problem, number);
    refusal.path = std::move(path);
    refusal.name = std::move(name);
    return refusal;
}

PaletteRead Refused(std::string_view fileName, PaletteRefusal refusal)
{
    PaletteRead read;
    const std::string where =
        refusal.line > 0 ? "line " + std::to_string(refusal.line) : refusal.path;
    read.error =
        std::string(fileName) + ": " + (where.empty() ? "" : where + ": ") + Reason(refusal);
    read.refusal = std::move(refusal);
    return read;
}

// Strips spaces and tabs from both ends and carriage returns from the end, so lines ending in CR
// LF compare like lines ending in LF.
std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Checks well-formed UTF-8 one sequence at a time: the lead byte fixes the length, and each
// following byte must be a continuation byte (10xxxxxx). The gaps in the lead ranges reject C0, C1
// and F5 to FF, and the second-byte bounds reject overlong forms, UTF-16 surrogates and code
// points above U+10FFFF. Empty text counts as valid.
bool IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead >= 0x80) {
            if (lead >= 0xC2 && lead <= 0xDF)
                length = 2;
            else if (lead >= 0xE0 && lead <= 0xEF)
                length = 3;
            else if (lead >= 0xF0 && lead <= 0xF4)
                length = 4;
            else
                return false;
            // A sequence cut off by the end of the text is invalid, and this check also keeps
            // text[i + k] inside the view.
            if (i + length > text.size())
                return false;
            for (std::size_t k = 1; k < length; ++k) {
                if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                    return false;
            }
            // Only the second byte tells these cases apart; length is at least 2 here, so text[i +
            // 1] exists.
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
                (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
                return false;
        }
        i += length;
    }
    return true;
}

// The value of one hex digit in either case, or -1, which ReadHex uses as its test for a digit.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#rgb" or "#rrggbb".
bool ReadHex(std::string_view text, PaletteColor& color)
{
    // Only two lengths including the '#' pass: 4 for "#rgb" and 7 for "#rrggbb"; forms such as
    // "#rgba" fail.
    if (text.size() != 4 && text.size() != 7)
        return false;
    if (text[0] != '#' ||
        !std::all_of(text.begin() + 1, text.end(), [](char c) { return HexDigit(c) >= 0; }))
        return false;
    // In the short form each digit stands for a doubled digit, so it is multiplied by 17: "#a0f"
    // gives 170, 0, 255. In the long form two digits make one byte: red "1f" gives 1 * 16 + 15 =
    // 31.
    const auto channel = [&](int i) {
        if (text.size() == 4)
            return static_cast<std::uint8_t>(HexDigit(text[static_cast<std::size_t>(i) + 1]) * 17);
        return static_cast<std::uint8_t>(HexDigit(text[static_cast<std::size_t>(2 * i) + 1]) * 16 +
                                         HexDigit(text[static_cast<std::size_t>(2 * i) + 2]));
    };
    // The colour is written only after every digit has passed, so on false it is left as it was.
    color.r = channel(0);
    color.g = channel(1);
    color.b = channel(2);
    return true;
}

// GIMP's palette: the header line, then Name:, Columns:, comments (#), blank lines and one
// colour per line, "R G B" in 0..255 and an optional name after a blank.
PaletteRead Gpl(std::string_view bytes)
{
    PaletteRead read;
    int line = 0;
    bool nameSeen = false;
    bool columnsSeen = false;
    // Splits the bytes at each LF and counts lines from 1. A last line without an LF is still
    // read, and a final LF adds no empty line.
    while (!bytes.empty()) {
        // find gives npos when no LF is left, so min makes the last piece run to the end, and
        // remove_prefix uses the same min so it never passes the end.
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        const std::string_view raw = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        ++line;
        const std::string_view text = TrimBlanks(raw);
        if (line == 1) {
            if (text != kGplHeader)
                throw AtLine(1, Problem::NotGimpPalette);
            continue;
        }
        // Every line after the header must hold no NUL and be valid UTF-8; the colour names kept
        // later come from these lines.
        if (text.find('\0') != std::string_view::npos)
            throw AtLine(line, Problem::NulByte);
        if (!IsUtf8(text))
            throw AtLine(line, Problem::NotUtf8);
        // Because the text is trimmed, '#' starts a comment only as the first character after any
        // leading blanks.
        if (text.empty() || text.front() == '#')
            continue;
        // Only the first Name: line and the first Columns: line are skipped, and their values are
        // not kept; a second one falls through to the colour parser and is refused as
        // ExpectedColor.
        if (!nameSeen && text.substr(0, 5) == "Name:") {
            nameSeen = true;
            continue;
        }
        if (!columnsSeen && text.substr(0, 8) == "Columns:") {
            columnsSeen = true;
            continue;
        }
        PaletteColor color;
        std::string_view rest = text;
        // Reads three runs of decimal digits, each ended by a blank or by the end of the line. For
        // example, "255 128 0 Orange" gives 255, 128, 0 and the name "Orange"; "12a 0 0" and "1 2"
        // throw ExpectedColor; "256 0 0" throws ValueAbove255.
        for (std::uint8_t* channel : {&color.r, &color.g, &color.b}) {
            std::size_t digits = 0;
            while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
                ++digits;
            if (digits == 0 ||
                (digits < rest.size() && rest[digits] != ' ' && rest[digits] != '\t'))
                throw AtLine(line, Problem::ExpectedColor);
            // More than nine digits is refused before stoi, which could otherwise overflow int,
            // and at nine digits or fewer stoi cannot throw here. Leading zeros are allowed, so
            // "0255" is 255.
            if (digits > 9 || std::stoi(std::string(rest.substr(0, digits))) > 255)
                throw AtLine(line, Problem::ValueAbove255);
            *channel = static_cast<std::uint8_t>(std::stoi(std::string(rest.substr(0, digits))));
            // Drops the blanks before the next number; after the third number, what remains is the
            // name, trimmed at both ends and possibly empty.
            rest = TrimBlanks(rest.substr(digits));
        }
        // Checked before the push, so exactly kMaxColors colours are accepted and the next one
        // refuses the file.
        if (read.colors.size() == kMaxColors)
            throw AtLine(line, Problem::TooManyColors, kMaxColors);
        color.name = std::string(rest);
        read.colors.push_back(std::move(color));
    }
    // Zero lines means the bytes were empty, or held only the dropped kUtf8Mark; a header with no
    // colour lines gives NoColors instead.
    if (line == 0)
        throw Whole(Problem::EmptyFile);
    if (read.colors.empty())
        throw Whole(Problem::NoColors);
    return read;
}

// Design tokens: groups and tokens, the colour tokens taken in file order.
class Tokens final {
public:
    // Keeps only a reference, so the root must outlive this object.
    explicit Tokens(const JsonValue& root) : m_root(root) {}

    // Walks the tree from the root object with the path "$" and no inherited type. m_read is moved
    // out at the end, so each Tokens object serves a single Read call.
    PaletteRead Read()
    {
        if (m_root.kind != JsonValue::Kind::Object)
            throw AtPath("$", Problem::RootNotObject);
        Group(m_root, "$", {});
        // Tokens of other types and skipped colours do not count, so a file holding only those is
        // refused.
        if (m_read.colors.empty())
            throw Whole(Problem::NoColorTokens);
        return std::move(m_read);
    }

private:
    // The $type values that StatedType accepts; any other text refuses the file, even on a token
    // that is not a colour.
    static constexpr std::array<std::string_view, 13> kTypes = {
        "color",       "dimension", "fontFamily", "fontWeight", "duration", "cubicBezier", "number",
        "strokeStyle", "border",    "transition", "shadow",     "gradient", "typography"};
    // The colorSpace values that Color accepts; only "srgb" is converted from its components, and
    // the others need a hex fallback.
    static constexpr std::array<std::string_view, 14> kColorSpaces = {
        "srgb",  "srgb-linear", "hsl",     "hwb",          "lab",     "lch",     "oklab",
        "oklch", "display-p3",  "a98-rgb", "prophoto-rgb", "rec2020", "xyz-d65", "xyz-d50"};
    // Resolve follows at most this many references in one chain before refusing, which also ends
    // reference loops.
    static constexpr int kMaxAliasHops = 16;

    // Appends a member name to a JSON path. A plain name is added as ".name"; a name that is empty
    // or holds '.', brackets, quotes or a space is added as ["name"]. For example, "$.a" with "b
    // c" gives $.a["b c"].
    static std::string Child(const std::string& path, std::string_view name)
    {
        const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return c != '.' && c != '[' && c != ']' && c != '"' && c != ' ' && c != '\'';
        });
        return plain ? path + "." + std::string(name) : path + "[\"" + std::string(name) + "\"]";
    }

    // Any object with a $value member is a token, whatever else it holds; every other object is a
    // group.
    static bool IsToken(const JsonValue& node)
    {
        return node.kind == JsonValue::Kind::Object && node.Member("$value") != nullptr;
    }

    // The $type a node states: checked, or empty when it states none.
    static std::string_view StatedType(const JsonValue& node, const std::string& path)
    {
        const JsonValue* type = node.Member("$type");
        if (type == nullptr)
            return {};
        if (type->kind != JsonValue::Kind::String)
            throw AtPath(Child(path, "$type"), Problem::NotText, "$type");
        // An unknown type is refused at the node that states it, before any of that node's
        // children are read.
        if (std::find(kTypes.begin(), kTypes.end(), type->string) == kTypes.end())
            throw AtPath(Child(path, "$type"), Problem::UnknownType, type->string);
        return type->string;
    }

    // The members every node may have besides its own.
    static void CheckCommon(const std::string& path, const std::string& name,
                            const JsonValue& value)
    {
        using Kind = JsonValue::Kind;
        // Other names pass untouched here: the caller decides which names a node may have, and
        // this only checks the kinds of the shared ones.
        if (name == "$description" && value.kind != Kind::String)
            throw AtPath(Child(path, name), Problem::NotText, name);
        if (name == "$extensions" && value.kind != Kind::Object)
            throw AtPath(Child(path, name), Problem::NotObject, name);
        if (name == "$deprecated" && value.kind != Kind::Bool && value.kind != Kind::String)
            throw AtPath(Child(path, name), Problem::DeprecatedKind);
    }

    // Reads one group, whose own $type replaces the inherited one for everything inside it.
    // Members are handled in members order and depth-first, which gives the order of colors.
    void Group(const JsonValue& group, const std::string& path, std::string_view inherited)
    {
        const std::string_view stated = StatedType(group, path);
        const std::string_view type = stated.empty() ? inherited : stated;
        for (const auto& [name, value] : group.members) {
            if (name.empty())
                throw AtPath(Child(path, name), Problem::Nameless);
            // $root is a token that belongs to the group itself; it goes through TokenNode even
            // without a $value, and TokenNode then refuses it.
            if (name == "$root") {
                TokenNode(value, Child(path, name), type);
                continue;
            }
            // Any other $ name must be one of kGroupKeys. $type passes here because StatedType has
            // already checked it, and $extends and $schema are only checked to be texts.
            if (name[0] == '$') {
                static constexpr std::string_view kGroupKeys[] = {
                    "$type", "$description", "$extensions", "$deprecated", "$extends", "$schema"};
                if (std::find(std::begin(kGroupKeys), std::end(kGroupKeys), name) ==
                    std::end(kGroupKeys))
                    throw AtPath(Child(path, name), Problem::UnknownGroupMember, name);
                if ((name == "$extends" || name == "$schema") &&
                    value.kind != JsonValue::Kind::String)
                    throw AtPath(Child(path, name), Problem::NotText, name);
                CheckCommon(path, name, value);
                continue;
            }
            // Braces and dots build references such as "{group.token}", which Resolve splits on
            // '.', so names may not hold them.
            if (name.find_first_of("{}.") != std::string::npos)
                throw AtPath(Child(path, name), Problem::ReservedCharacter);
            if (value.kind != JsonValue::Kind::Object)
                throw AtPath(Child(path, name), Problem::NodeNotObject);
            if (IsToken(value))
                TokenNode(value, Child(path, name), type);
            else
                Group(value, Child(path, name), type);
        }
    }

    // Reads one token and appends it to m_read when it is a colour. Every member must be in
    // kTokenKeys: an unknown $ name gives UnknownTokenMember, and a plain name, which would be a
    // child, gives TokenHoldsChildren.
    void TokenNode(const JsonValue& token, const std::string& path, std::string_view inherited)
    {
        if (!IsToken(token))
            throw AtPath(path, Problem::TokenWithoutValue);
        for (const auto& [name, value] : token.members) {
            static constexpr std::string_view kTokenKeys[] = {"$value", "$type", "$description",
                                                              "$extensions", "$deprecated"};
            if (std::find(std::begin(kTokenKeys), std::end(kTokenKeys), name) ==
                std::end(kTokenKeys))
                throw name[0] == '$' ? AtPath(Child(path, name), Problem::UnknownTokenMember, name)
                                     : AtPath(Child(path, name), Problem::TokenHoldsChildren);
            CheckCommon(path, name, value);
        }
        // The token's own $type, if any, overrides the one inherited from its groups.
        const std::string_view stated = StatedType(token, path);
        const std::string_view type = stated.empty() ? inherited : stated;
        const JsonValue& value = *token.Member("$value");
        const std::string valuePath = Child(path, "$value");
        const auto alias = AliasOf(value);
        // A token may lack any type only when its value is a reference; its type then comes from
        // the target, and Resolve refuses the file when that target is not a colour token.
        if (type.empty() && !alias)
            throw AtPath(path, Problem::Untyped);
        // Tokens of other types are passed over without their values being checked.
        if (!type.empty() && type != "color")
            return;
        PaletteColor color;
        // Both branches return false only for a colour that cannot be taken and is already noted
        // in skipped; the token is then left out, but reading goes on.
        if (alias) {
            if (!Resolve(*alias, valuePath, color))
                return;
        } else if (!Color(value, valuePath, color)) {
            return;
        }
        // As in Gpl, kMaxColors colours pass and the next one refuses the file, with number
        // quoting the limit.
        if (m_read.colors.size() == kMaxColors)
            throw AtPath(path, Problem::TooManyColors, {}, kMaxColors);
        // Drops the leading "$.", so the token at "$.brand.red" is named "brand.red".
        color.name = path.substr(2);
        m_read.colors.push_back(std::move(color));
    }

    // A value is a reference when it is a text of at least three characters wrapped in braces, and
    // the result has the braces removed: "{brand.red}" gives "brand.red". "{}" is not a reference
    // and is read as a plain value.
    static std::optional<std::string> AliasOf(const JsonValue& value)
    {
        if (value.kind != JsonValue::Kind::String || value.string.size() < 3 ||
            value.string.front() != '{' || value.string.back() != '}')
            return std::nullopt;
        return value.string.substr(1, value.string.size() - 2);
    }

    // Follows "{group.token}" references to a colour token; false when the end is a colour
    // that cannot be taken (noted in skipped).
    bool Resolve(std::string reference, const std::string& path, PaletteColor& color)
    {
        // Each hop walks from the root along the dot-separated names of the reference and
        // remembers the last $type text met on the way, so the target's own $type wins over its
        // groups'. These types are not checked against kTypes.
        for (int hop = 0; hop < kMaxAliasHops; ++hop) {
            const JsonValue* node = &m_root;
            std::string_view type;
            std::string_view rest = reference;
            while (node != nullptr) {
                if (const JsonValue* stated = node->Member("$type");
                    stated != nullptr && stated->kind == JsonValue::Kind::String)
                    type = stated->string;
                if (rest.empty())
                    break;
                // Splits off one name; when no dot is left, the whole rest is the name and rest
                // becomes empty. For example, "brand.red" looks up "brand", then "red", and the
                // next pass reads the token's $type and stops.
                const std::size_t dot = std::min(rest.find('.'), rest.size());
                node = node->Member(rest.substr(0, dot));
                rest.remove_prefix(std::min(dot + 1, rest.size()));
                // A name that leads to a non-object ends the walk as a miss.
                if (node != nullptr && node->kind != JsonValue::Kind::Object)
                    node = nullptr;
            }
            // A reference is refused when it ends on a group or on nothing, or when the type found
            // along its path is not "color".
            if (node == nullptr || !IsToken(*node))
                throw AtPath(path, Problem::ReferenceToNothing, reference);
            if (type != "color")
                throw AtPath(path, Problem::ReferenceToNonColor, reference);
            const JsonValue& value = *node->Member("$value");
            // A target that is itself a reference starts the next hop with its text, which resets
            // both the walk and the type.
            if (const auto next = AliasOf(value)) {
                reference = *next;
                continue;
            }
            // The value is read under the referring token's path, so refusals and skipped notes
            // name the token that holds the reference, not its target.
            return Color(value, path, color);
        }
        // Reached after kMaxAliasHops references in a row, for example with a token that refers to
        // itself; the refusal's number is that limit.
        throw AtPath(path, Problem::ReferencesTooDeep, {}, kMaxAliasHops);
    }

    // Accepts a number from 0 to 1 inclusive; the negated test also refuses NaN.
    static double Unit(const JsonValue& value, const std::string& path)
    {
        if (value.kind != JsonValue::Kind::Number || !(value.number >= 0 && value.number <= 1))
            throw AtPath(path, Problem::NotUnit);
        return value.number;
    }

    bool Color(const JsonValue& value, const std::string& path, PaletteColor& color)
    {
        // A text value is accepted only as "#rgb" or "#rrggbb"; any other text is refused as
        // ColorNotObject.
        if (value.kind == JsonValue::Kind::String) {
            // The hex text of the format's earlier drafts.
            if (!ReadHex(value.string, color))
                throw AtPath(path, Problem::ColorNotObject);
            return true;
        }
        if (value.kind != JsonValue::Kind::Object)
            throw AtPath(path, Problem::ColorNotObject);
        // Any member other than these four names refuses the value.
        for (const auto& [name, member] : value.members) {
            if (name != "colorSpace" && name != "components" && name != "alpha" && name != "hex")
                throw AtPath(Child(path, name), Problem::UnknownColorMember);
        }
        const JsonValue* space = value.Member("colorSpace");
        const JsonValue* components = value.Member("components");
        if (space == nullptr || space->kind != JsonValue::Kind::String)
            throw AtPath(Child(path, "colorSpace"), Problem::NoColorSpace);
        if (std::find(kColorSpaces.begin(), kColorSpaces.end(), space->string) ==
            kColorSpaces.end())
            throw AtPath(Child(path, "colorSpace"), Problem::UnknownColorSpace, space->string);
        if (components == nullptr || components->kind != JsonValue::Kind::Array ||
            components->items.size() != 3)
            throw AtPath(Child(path, "components"), Problem::NotThreeComponents);
        // alpha is checked to lie in 0..1 but is not kept, since PaletteColor holds no
        // transparency.
        if (const JsonValue* alpha = value.Member("alpha"))
            Unit(*alpha, Child(path, "alpha"));
        PaletteColor fromHex;
        const JsonValue* hex = value.Member("hex");
        // The fallback must be exactly "#rrggbb"; the length test turns away the short form that
        // ReadHex alone would accept.
        if (hex != nullptr && (hex->kind != JsonValue::Kind::String || hex->string.size() != 7 ||
                               !ReadHex(hex->string, fromHex)))
            throw AtPath(Child(path, "hex"), Problem::BadHex);
        const std::string componentsPath = Child(path, "components");
        if (space->string != "srgb") {
            // Other spaces need their own maths; the format gives an sRGB fallback for that.
            if (hex == nullptr) {
                // The note names the $value path; the token is then left out and the read goes on.
                m_read.skipped.push_back(path + ": colour space \"" + space->string +
                                         "\" without a hex fallback");
                return false;
            }
            color = fromHex;
            return true;
        }
        // sRGB components in 0..1 become bytes by rounding, so 0.5 * 255 = 127.5 gives 128 and 1
        // gives 255. A component of "none" counts as 0, and a hex member, if present, is checked
        // above but not used.
        std::array<std::uint8_t, 3> channels{};
        for (std::size_t i = 0; i < 3; ++i) {
            const JsonValue& item = components->items[i];
            const std::string itemPath = componentsPath + "[" + std::to_string(i) + "]";
            if (item.kind == JsonValue::Kind::String && item.string == "none") {
                channels[i] = 0;
                continue;
            }
            channels[i] = static_cast<std::uint8_t>(std::lround(Unit(item, itemPath) * 255));
        }
        color.r = channels[0];
        color.g = channels[1];
        color.b = channels[2];
        return true;
    }

    const JsonValue& m_root;
    PaletteRead m_read;
};

} // namespace

// Reads bytes taken to be a GIMP palette. The size check comes first, so an oversized file is
// refused before any parsing, and TooLarge quotes the limit in MiB: kMaxBytes / (1024 * 1024) = 2.
PaletteRead ReadGpl(std::string_view bytes, std::string_view fileName)
{
    try {
        if (bytes.size() > kMaxBytes)
            throw Whole(Problem::TooLarge, kMaxBytes / (1024 * 1024));
        if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark)
            bytes.remove_prefix(kUtf8Mark.size());
        return Gpl(bytes);
    } catch (PaletteRefusal& refusal) {
        return Refused(fileName, std::move(refusal));
    }
}

// Parses the bytes as JSON and then reads the tree as design tokens. A parse failure becomes a
// Json refusal at the parser's error line, carrying the parser's problem, detail and limit so that
// Reason can word them through JsonReader::Describe.
PaletteRead ReadDtcg(std::string_view bytes, std::string_view fileName)
{
    try {
        if (bytes.size() > kMaxBytes)
            throw Whole(Problem::TooLarge, kMaxBytes / (1024 * 1024));
        if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark)
            bytes.remove_prefix(kUtf8Mark.size());
        const JsonReader::Result parsed = JsonReader::Parse(bytes);
        if (!parsed.value) {
            PaletteRefusal refusal = AtLine(parsed.errorLine, Problem::Json, parsed.limit);
            refusal.json = parsed.problem;
            refusal.name = parsed.detail;
            throw refusal;
        }
        // parsed lives until the end of this block, so the root that Tokens refers to stays valid
        // for the whole of Read.
        return Tokens(*parsed.value).Read();
    } catch (PaletteRefusal& refusal) {
        return Refused(fileName, std::move(refusal));
    }
}

// Looks only at the first 64 bytes, after kUtf8Mark. Text starting with the GIMP header goes to
// ReadGpl. Text whose first character other than space, tab, CR or LF is '{' or '[' goes to
// ReadDtcg, where a '[' root is then refused as RootNotObject. Anything else, including text that
// is blank through those bytes, is NotAPalette.
PaletteRead Read(std::string_view bytes, std::string_view fileName)
{
    std::string_view start = bytes.substr(0, 64);
    if (start.substr(0, kUtf8Mark.size()) == kUtf8Mark)
        start.remove_prefix(kUtf8Mark.size());
    if (start.substr(0, kGplHeader.size()) == kGplHeader)
        return ReadGpl(bytes, fileName);
    const std::size_t first = start.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && (start[first] == '{' || start[first] == '['))
        return ReadDtcg(bytes, fileName);
    return Refused(fileName, Whole(Problem::NotAPalette));
}

PaletteRead ReadFile(const std::string& path)
{
    // Opened in binary so that CR LF reaches the readers unchanged; TrimBlanks removes the CR.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Refused(path, Whole(Problem::Unreadable));
    // One byte more than the limit is read, so a larger file arrives with kMaxBytes + 1 bytes and
    // is refused as TooLarge once Read has chosen a reader, without the rest of the file being
    // read.
    std::string bytes(kMaxBytes + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short file sets eof and fail but not bad, so only a real read error is refused here;
    // gcount then gives how many bytes arrived.
    if (file.bad())
        return Refused(path, Whole(Problem::Unreadable));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return Read(bytes, path);
}

// Words a refusal without its place. number and name fill in the few reasons that quote them, and
// a value outside the enum gives an empty text.
std::string Reason(const PaletteRefusal& refusal)
{
    const std::string number = std::to_string(refusal.number);
    const std::string& name = refusal.name;
    switch (refusal.problem) {
    case Problem::Unreadable:
        return "cannot be read";
    case Problem::TooLarge:
        return "larger than " + number + " MiB";
    case Problem::NotAPalette:
        return "not a palette (neither a GIMP palette nor a design-token file)";
    case Problem::Json:
        return JsonReader::Describe(refusal.json, name, refusal.number);
    case Problem::NotGimpPalette:
        return "not a GIMP palette (it does not begin with \"GIMP Palette\")";
    case Problem::NulByte:
        return "a NUL byte: this is no text file";
    case Problem::NotUtf8:
        return "not UTF-8 text";
    case Problem::ExpectedColor:
        return "expected a colour: red, green and blue as whole numbers 0-255";
    case Problem::ValueAbove255:
        return "a colour value above 255";
    case Problem::TooManyColors:
        return "more than " + number + " colours";
    case Problem::EmptyFile:
        return "the file is empty";
    case Problem::NoColors:
        return "the palette has no colours";
    case Problem::RootNotObject:
        return "a design-token file is a JSON object";
    case Problem::NoColorTokens:
        return "the file holds no colour tokens";
    case Problem::NotText:
        return name + " must be a text";
    case Problem::NotObject:
        return name + " must be an object";
    case Problem::DeprecatedKind:
        return "$deprecated must be true, false or a text";
    case Problem::Nameless:
        return "a group or token needs a name";
    case Problem::UnknownType:
        return "unknown type \"" + name + "\"";
    case Problem::UnknownGroupMember:
        return "unknown member " + name + " of a group";
    case Problem::ReservedCharacter:
        return "a name may not hold '{', '}' or '.'";
    case Problem::NodeNotObject:
        return "a group or token must be a JSON object";
    case Problem::TokenWithoutValue:
        return "a token must be an object with a $value";
    case Problem::UnknownTokenMember:
        return "unknown member " + name + " of a token";
    case Problem::TokenHoldsChildren:
        return "a token holds no groups or tokens";
    case Problem::Untyped:
        return "the token has no $type, nor has any group around it";
    case Problem::ReferenceToNothing:
        return "the reference {" + name + "} names no token";
    case Problem::ReferenceToNonColor:
        return "the reference {" + name + "} names no colour token";
    case Problem::ReferencesTooDeep:
        return "references nested deeper than " + number + " (a loop?)";
    case Problem::NotUnit:
        return "must be a number from 0 to 1";
    case Problem::ColorNotObject:
        return "a colour value is an object with colorSpace and components";
    case Problem::UnknownColorMember:
        return "unknown member of a colour value";
    case Problem::NoColorSpace:
        return "a colour value needs a colorSpace text";
    case Problem::UnknownColorSpace:
        return "unknown colour space \"" + name + "\"";
    case Problem::NotThreeComponents:
        return "a colour value needs three components";
    case Problem::BadHex:
        return "hex must be a text \"#rrggbb\"";
    }
    return {};
}

} // namespace lumetrix::PaletteReader
