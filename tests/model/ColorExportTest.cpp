// The export formats, each read back by a reader written here apart from the writers (Qt's
// JSON reader for the design tokens), for the start-up scheme and a colourful one.
#include "model/ColorExport.h"

#include "model/ColorRoles.h"
#include "model/CssVarsExport.h"
#include "model/DtcgExport.h"
#include "model/GplExport.h"
#include "model/PaletteReader.h"
#include "model/StandardCss.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>

namespace lumetrix {
namespace {

using ColorExport::Format;
using ColorExport::Rgb8;

// The names other programs and style sheets know the colours by. A rename breaks them: it
// must fail here.
const std::vector<std::pair<Field, std::string>> kPinnedNames = {
    {Field::ScrollHighlight, "scrollbar-highlight"},
    {Field::Scroll3dLight, "scrollbar-3dlight"},
    {Field::ScrollFace, "scrollbar-face"},
    {Field::ScrollArrow, "scrollbar-arrow"},
    {Field::ScrollShadow, "scrollbar-shadow"},
    {Field::ScrollDarkShadow, "scrollbar-dark-shadow"},
    {Field::ScrollBase, "scrollbar-track"},
    {Field::ButtonBackground, "button-background"},
    {Field::ButtonText, "button-text"},
    {Field::ButtonTopLeftBorder, "button-border-top-left"},
    {Field::ButtonBottomRightBorder, "button-border-bottom-right"},
    {Field::EditBackground, "textbox-background"},
    {Field::EditText, "textbox-text"},
    {Field::EditTopLeftBorder, "textbox-border-top-left"},
    {Field::EditBottomRightBorder, "textbox-border-bottom-right"},
    {Field::LinkColor, "link-unvisited"},
    {Field::HoverColor, "link-hover"},
    {Field::ActiveColor, "link-active"},
    {Field::VisitedColor, "link-visited"},
    {Field::PreviewText, "page-text"},
    {Field::PreviewBackground, "page-background"},
};

// Walks every field. A field that is not a colour must have no role. Each colour field must have a
// pinned row, and its role's name must equal that row's text.
TEST(ColorRolesTest, EveryColourFieldKeepsItsPublishedName)
{
    std::size_t colourFields = 0;
    for (const FieldInfo& info : AllFields()) {
        const auto role = RoleOf(info.field);
        if (info.kind != FieldKind::Colour) {
            EXPECT_FALSE(role) << info.name << " is no colour field";
            continue;
        }
        ++colourFields;
        const auto pinned = std::find_if(kPinnedNames.begin(), kPinnedNames.end(),
                                         [&](const auto& row) { return row.first == info.field; });
        // Stops the test at the first colour field with no pinned row, since the role and name
        // checks below would have nothing to compare against.
        ASSERT_NE(pinned, kPinnedNames.end()) << info.name << " has no published name yet";
        ASSERT_TRUE(role) << info.name;
        EXPECT_EQ(role->Name(), pinned->second) << info.name;
    }
    // Each colour field found its row, so equal counts leave no pinned row without a colour field,
    // as long as no field is pinned twice.
    EXPECT_EQ(colourFields, kPinnedNames.size());
}

// What a colour field should come out as: the custom property's text (nothing: left out) and
// the opaque colour of the tokens and the palette (nothing: left out).
struct Expected {
    Field field;
    // The raw text handed to SetText, surrounding spaces and all.
    std::string text;
    std::optional<std::string> css;
    std::optional<Rgb8> rgb;
};

struct Scheme {
    std::string name;
    std::vector<Expected> colours;

    // Starts from a default StyleSettings, so fields a scheme does not list keep their start-up
    // text.
    StyleSettings Settings() const
    {
        StyleSettings settings;
        for (const Expected& e : colours)
            settings.SetText(e.field, e.text);
        return settings;
    }
};

// Expects exactly "#RRGGBB" and reads the pairs at 1, 3 and 5 in base 16: "#D4D0C8" gives 212,
// 208, 200. A shorter text makes substr or stoi throw rather than return a colour.
Rgb8 FromHex(const std::string& hex)
{
    const auto channel = [&](int i) {
        return static_cast<std::uint8_t>(std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16));
    };
    return {channel(0), channel(1), channel(2)};
}

std::vector<Scheme> Schemes()
{
    Scheme startUp{"StartUp", {}};
    for (const FieldInfo& info : AllFields()) {
        if (info.kind == FieldKind::Colour) {
            const std::string text(info.startText);
            // Every start-up text must be a six-digit hex, because FromHex reads it that way. It
            // is expected back unchanged as the property and as the opaque colour.
            startUp.colours.push_back({info.field, text, text, FromHex(text)});
        }
    }
    using F = Field;
    const auto rgb = [](int r, int g, int b) {
        return Rgb8{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                    static_cast<std::uint8_t>(b)};
    };
    const std::nullopt_t none = std::nullopt;
    // Covers each way a colour may be written. "#0a1" doubles each digit to 00, aa and 11, giving
    // 0, 170, 17. hsl(120, 100%, 25%) is green at half of 255, which rounds to 128. Spaces around
    // "#12AB9F" are trimmed for the property. Translucent, "transparent" and "ButtonText" keep
    // their text as a property but have no opaque colour. "#12345" and the empty text are left out
    // of every format.
    Scheme colourful{
        "Colourful",
        {
            {F::ScrollHighlight, "#FF0000", "#FF0000", rgb(255, 0, 0)},
            {F::Scroll3dLight, "#0a1", "#0a1", rgb(0, 170, 17)},
            {F::ScrollFace, "  #12AB9F ", "#12AB9F", rgb(18, 171, 159)},
            {F::ScrollArrow, "red", "red", rgb(255, 0, 0)},
            {F::ScrollShadow, "rgb(10, 200, 30)", "rgb(10, 200, 30)", rgb(10, 200, 30)},
            {F::ScrollDarkShadow, "hsl(120, 100%, 25%)", "hsl(120, 100%, 25%)", rgb(0, 128, 0)},
            {F::ScrollBase, "#336699", "#336699", rgb(0x33, 0x66, 0x99)},
            {F::ButtonBackground, "transparent", "transparent", none},
            {F::ButtonText, "#FFFFFF", "#FFFFFF", rgb(255, 255, 255)},
            {F::ButtonTopLeftBorder, "rgba(0, 0, 255, 0.5)", "rgba(0, 0, 255, 0.5)", none},
            {F::ButtonBottomRightBorder, "#12345", none, none},
            {F::EditBackground, "", none, none},
            {F::EditText, "ButtonText", "ButtonText", none},
            {F::EditTopLeftBorder, "rebeccapurple", "rebeccapurple", rgb(102, 51, 153)},
            {F::EditBottomRightBorder, "#000000", "#000000", rgb(0, 0, 0)},
            {F::LinkColor, "#0000EE", "#0000EE", rgb(0, 0, 0xEE)},
            {F::HoverColor, "#0099ff", "#0099ff", rgb(0, 0x99, 0xFF)},
            {F::ActiveColor, "Crimson", "Crimson", rgb(220, 20, 60)},
            {F::VisitedColor, "#551A8B", "#551A8B", rgb(0x55, 0x1A, 0x8B)},
            {F::PreviewText, "#222222", "#222222", rgb(0x22, 0x22, 0x22)},
            {F::PreviewBackground, "#FAFAFA", "#FAFAFA", rgb(0xFA, 0xFA, 0xFA)},
        }};
    return {startUp, colourful};
}

std::string NameOf(Field field)
{
    // Dereferences the role without a check, so only colour fields may be passed; the first test
    // shows each has a role.
    return RoleOf(field)->Name();
}

// Keeps the writer's order, and the tests compare it with the order of the Expected rows, so that
// order counts as well.
std::vector<Field> LeftOut(const ColorExport::Output& output)
{
    std::vector<Field> fields;
    for (const ColorExport::LeftOut& left : output.leftOut)
        fields.push_back(left.field);
    return fields;
}

// --- readers written apart from the writers ---

// The custom properties of the first :root block.
std::map<std::string, std::string> ReadProperties(const std::string& css)
{
    std::smatch block;
    // regex_search stops at the first ":root{" directly followed by CRLF, so a later dark block
    // inside @media is never read here. The body ends at the first '}'.
    EXPECT_TRUE(std::regex_search(css, block, std::regex(R"(:root\{\r\n([^}]*)\})")));
    std::map<std::string, std::string> properties;
    const std::string body = block[1];
    // In multiline mode '$' matches before '\n', so each declaration must sit on its own line: two
    // spaces, a lower-case name, a value without ';', then ";\r".
    const std::regex declaration(R"(^  --([a-z0-9-]+):([^;\r\n]+);\r$)", std::regex::multiline);
    for (auto it = std::sregex_iterator(body.begin(), body.end(), declaration);
         it != std::sregex_iterator(); ++it) {
        EXPECT_EQ(properties.count((*it)[1]), 0u) << "declared twice: " << (*it)[1];
        properties[(*it)[1]] = (*it)[2];
    }
    // Every ';' must belong to a parsed declaration. A line in any other shape leaves one extra
    // ';' and fails here.
    EXPECT_EQ(std::count(body.begin(), body.end(), ';'), static_cast<long>(properties.size()))
        << "a declaration the reader did not understand:\n"
        << body;
    return properties;
}

struct GplEntry {
    int r, g, b;
    std::string name;
};

std::vector<GplEntry> ReadGplIndependently(const std::string& text, std::string& name)
{
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    // The header must have no trailing '\r', since a CRLF line would not equal "GIMP Palette".
    EXPECT_EQ(line, "GIMP Palette");
    std::getline(in, line);
    EXPECT_EQ(line.rfind("Name: ", 0), 0u) << line;
    name = line.substr(6);
    std::getline(in, line);
    EXPECT_EQ(line.rfind("Columns: ", 0), 0u) << line;
    EXPECT_GT(std::stoi(line.substr(9)), 0);
    std::vector<GplEntry> entries;
    while (std::getline(in, line)) {
        EXPECT_EQ(line.find('\r'), std::string::npos);
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << line;
        std::istringstream numbers(line.substr(0, tab));
        // The -1 starting values make a failed number read fail the 0..255 check below.
        GplEntry entry{-1, -1, -1, line.substr(tab + 1)};
        numbers >> entry.r >> entry.g >> entry.b;
        // After the three numbers, only whitespace may remain before the tab.
        EXPECT_TRUE(numbers.eof() || (numbers >> std::ws).eof()) << line;
        for (const int c : {entry.r, entry.g, entry.b})
            EXPECT_TRUE(c >= 0 && c <= 255) << line;
        entries.push_back(entry);
    }
    return entries;
}

// The rules of the Design Tokens Format Module 2025.10 that a colour file must keep: every
// `$` member known where it stands, tokens typed "color", sRGB values with three components
// in 0..1 that round to the hex, names without '{', '}' or '.'. Returns the tokens by path.
void ValidateGroup(const QJsonObject& group, const QString& path,
                   std::map<std::string, QJsonObject>& tokens)
{
    // Recurses through groups and collects each object holding "$value" as a token. Group members
    // starting with '$' are limited to $description and $type. Each token must carry its own
    // "color" $type and a string $description.
    for (auto it = group.begin(); it != group.end(); ++it) {
        const QString name = it.key();
        const QString here = path + QLatin1Char('.') + name;
        EXPECT_FALSE(name.contains(QRegularExpression(QStringLiteral("[{}.]"))))
            << here.toStdString();
        if (name.startsWith(QLatin1Char('$'))) {
            EXPECT_TRUE(name == QLatin1String("$description") || name == QLatin1String("$type"))
                << "unknown group member " << here.toStdString();
            continue;
        }
        // An ASSERT in a void function returns from this call only, so the remaining members of
        // this group go unchecked.
        ASSERT_TRUE(it.value().isObject()) << here.toStdString();
        const QJsonObject node = it.value().toObject();
        if (!node.contains(QStringLiteral("$value"))) {
            ValidateGroup(node, here, tokens);
            continue;
        }
        for (const QString& key : node.keys())
            EXPECT_TRUE(key == QLatin1String("$value") || key == QLatin1String("$type") ||
                        key == QLatin1String("$description"))
                << "unknown token member " << here.toStdString() << "." << key.toStdString();
        EXPECT_EQ(node[QStringLiteral("$type")].toString(), QStringLiteral("color"))
            << here.toStdString();
        EXPECT_TRUE(node[QStringLiteral("$description")].isString()) << here.toStdString();
        const QJsonObject value = node[QStringLiteral("$value")].toObject();
        // QJsonObject keeps its keys sorted, so this checks the set of members whatever order they
        // were written in.
        EXPECT_EQ(value.keys(), (QStringList{QStringLiteral("colorSpace"),
                                             QStringLiteral("components"), QStringLiteral("hex")}))
            << here.toStdString();
        EXPECT_EQ(value[QStringLiteral("colorSpace")].toString(), QStringLiteral("srgb"));
        const QJsonArray components = value[QStringLiteral("components")].toArray();
        const QString hex = value[QStringLiteral("hex")].toString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^#[0-9a-f]{6}$")).match(hex).hasMatch())
            << hex.toStdString();
        EXPECT_EQ(components.size(), 3) << here.toStdString();
        // The length guard skips the channel check when the hex is already malformed, so mid never
        // reads past a short string.
        for (int i = 0; i < components.size() && hex.size() == 7; ++i) {
            EXPECT_TRUE(components[i].isDouble()) << here.toStdString();
            const double c = components[i].toDouble();
            EXPECT_TRUE(c >= 0 && c <= 1) << here.toStdString() << " component " << c;
            // Each component must round back to its hex pair: 0.502 × 255 = 128.01, which rounds
            // to 128, matching "80".
            EXPECT_EQ(std::lround(c * 255), hex.mid(1 + 2 * i, 2).toInt(nullptr, 16))
                << here.toStdString() << " component " << i << " does not round to the hex";
        }
        // Paths start at "$", so "$.group.token" loses its first two characters and becomes the
        // "group.token" key the tests look up.
        tokens[here.mid(2).toStdString()] = node;
    }
}

class ExportTest : public ::testing::TestWithParam<Scheme> {};

TEST_P(ExportTest, CssVarsHoldEveryColourAsTypedAndLeaveOutTheRest)
{
    // Each row's property must hold the expected text, or be absent and appear in the writer's
    // left-out list in the same order.
    const ColorExport::Output out = CssVarsExport::Properties(GetParam().Settings());
    const auto properties = ReadProperties(out.text);
    std::vector<Field> leftOut;
    for (const Expected& e : GetParam().colours) {
        const auto found = properties.find(NameOf(e.field));
        if (!e.css) {
            EXPECT_EQ(found, properties.end()) << NameOf(e.field);
            leftOut.push_back(e.field);
            continue;
        }
        ASSERT_NE(found, properties.end()) << NameOf(e.field);
        EXPECT_EQ(found->second, *e.css) << NameOf(e.field);
    }
    EXPECT_EQ(LeftOut(out), leftOut);
    // With 21 pinned names, present plus left-out must add up to 21, so no property beyond the
    // colour fields can slip in.
    EXPECT_EQ(properties.size() + leftOut.size(), kPinnedNames.size());
}

// The text must be the charset line, the :root block, a blank line, then rules whose colours are
// all var() references.
TEST_P(ExportTest, VarCodeIsTheStandardCodeWithEachColourByItsProperty)
{
    const StyleSettings settings = GetParam().Settings();
    const std::string text = CssVarsExport::Code(settings).text;
    const std::string charset = "@charset \"UTF-8\";\r\n";
    ASSERT_EQ(text.rfind(charset, 0), 0u);
    const auto properties = ReadProperties(text);
    const std::size_t rules = text.find("}\r\n\r\n");
    ASSERT_NE(rules, std::string::npos);
    // Skips the five characters of "}\r\n\r\n" that close the :root block and the blank line.
    std::string code = text.substr(rules + 5);

    // Every colour the standard code holds comes through a property.
    std::size_t references = 0;
    const std::regex reference(R"(var\(--([a-z0-9-]+)\))");
    std::string literal = charset;
    std::smatch match;
    // Rebuilds the literal code piece by piece: each reference's prefix is kept and the reference
    // is replaced by its property's value. A missing property inserts nothing, which also fails
    // the final comparison.
    while (std::regex_search(code, match, reference)) {
        const auto value = properties.find(match[1]);
        EXPECT_NE(value, properties.end()) << "no property " << match[1];
        literal += match.prefix().str() + (value != properties.end() ? value->second : "");
        code = match.suffix();
        ++references;
    }
    literal += code;
    EXPECT_GE(references, 12u);
    // With the values put back, the rules are the standard code of the same texts exactly.
    StyleSettings trimmed = settings;
    for (const Expected& e : GetParam().colours) {
        if (e.css)
            trimmed.SetText(e.field, *e.css);
    }
    EXPECT_EQ(literal, StandardCss::BuildCssFile(trimmed, "UTF-8"));
}

// The output must parse as a JSON object and pass ValidateGroup. Each row's token exists at
// "group.token" exactly when the row has an opaque colour, with a matching hex and the field's
// caption as description.
TEST_P(ExportTest, DesignTokensFollowTheFormatAndCarryTheColours)
{
    const ColorExport::Output out = DtcgExport::Tokens(GetParam().Settings());
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(out.text), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(document.isObject());
    std::map<std::string, QJsonObject> tokens;
    ValidateGroup(document.object(), QStringLiteral("$"), tokens);

    std::vector<Field> leftOut;
    for (const Expected& e : GetParam().colours) {
        const auto role = RoleOf(e.field);
        const std::string path = std::string(role->group) + "." + std::string(role->token);
        const auto token = tokens.find(path);
        if (!e.rgb) {
            EXPECT_EQ(token, tokens.end()) << path;
            leftOut.push_back(e.field);
            continue;
        }
        ASSERT_NE(token, tokens.end()) << path;
        const QJsonObject value = token->second[QStringLiteral("$value")].toObject();
        EXPECT_EQ(value[QStringLiteral("hex")].toString().toStdString(), ColorExport::Hex(*e.rgb));
        EXPECT_EQ(FromHex(value[QStringLiteral("hex")].toString().toStdString()), *e.rgb);
        std::string caption(Info(e.field).label);
        // Assumes a non-empty label; its last character is dropped before the comparison.
        caption.pop_back(); // the colon
        EXPECT_EQ(token->second[QStringLiteral("$description")].toString().toStdString(), caption);
    }
    EXPECT_EQ(LeftOut(out), leftOut);
    EXPECT_EQ(tokens.size() + leftOut.size(), kPinnedNames.size());
}

TEST_P(ExportTest, GimpPaletteHoldsTheColoursAndReadsBack)
{
    // The palette name contains CRLF, so the writer must keep it on the one Name: line.
    const ColorExport::Output out = GplExport::Palette(GetParam().Settings(), "网站\r\n配色");
    std::string name;
    const std::vector<GplEntry> entries = ReadGplIndependently(out.text, name);
    // The carriage return and the line feed each come out as a space.
    EXPECT_EQ(name, "网站  配色");

    std::vector<PaletteColor> expected;
    std::vector<Field> leftOut;
    for (const Expected& e : GetParam().colours) {
        if (e.rgb)
            expected.push_back({e.rgb->r, e.rgb->g, e.rgb->b, NameOf(e.field)});
        else
            leftOut.push_back(e.field);
    }
    // Entries must follow the order of the Expected rows that have a colour, each named by its
    // role's published name.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].name);
        EXPECT_EQ(
            (Rgb8{static_cast<std::uint8_t>(entries[i].r), static_cast<std::uint8_t>(entries[i].g),
                  static_cast<std::uint8_t>(entries[i].b)}),
            (Rgb8{expected[i].r, expected[i].g, expected[i].b}))
            << entries[i].name;
    }
    EXPECT_EQ(LeftOut(out), leftOut);

    // The import's reader takes it back whole.
    const PaletteRead read = PaletteReader::Read(out.text, "back.gpl");
    ASSERT_TRUE(read.Ok()) << read.error;
    // The import reader must return the same colours and names, in the same order, as the
    // independent reader.
    EXPECT_EQ(read.colors, expected);
}

// Read back through the import, each token keeps its opaque colour and is named by its
// "group.token" path. Left-out fields simply do not appear.
TEST_P(ExportTest, DesignTokensReadBackThroughTheImport)
{
    const ColorExport::Output out = DtcgExport::Tokens(GetParam().Settings());
    const PaletteRead read = PaletteReader::Read(out.text, "back.tokens.json");
    ASSERT_TRUE(read.Ok()) << read.error;
    std::vector<PaletteColor> expected;
    for (const Expected& e : GetParam().colours) {
        if (e.rgb) {
            const auto role = RoleOf(e.field);
            expected.push_back({e.rgb->r, e.rgb->g, e.rgb->b,
                                std::string(role->group) + "." + std::string(role->token)});
        }
    }
    EXPECT_EQ(read.colors, expected);
}

INSTANTIATE_TEST_SUITE_P(Schemes, ExportTest, ::testing::ValuesIn(Schemes()),
                         [](const auto& param) { return param.param.name; });

// Every channel 0..255 must round-trip: the text × 255, rounded, gives the channel back. The text
// may have at most four decimals and no trailing zero, as in 128 → "0.502".
TEST(ColorExportTest, ComponentsAreShortAndRoundBackToTheirChannel)
{
    for (int channel = 0; channel <= 255; ++channel) {
        const std::string text = DtcgExport::Component(static_cast<std::uint8_t>(channel));
        EXPECT_EQ(std::lround(std::stod(text) * 255), channel) << text;
        const std::size_t dot = text.find('.');
        if (dot != std::string::npos) {
            EXPECT_LE(text.size() - dot - 1, 4u) << text;
            EXPECT_NE(text.back(), '0') << text;
        }
    }
    EXPECT_EQ(DtcgExport::Component(0), "0");
    EXPECT_EQ(DtcgExport::Component(255), "1");
    EXPECT_EQ(DtcgExport::Component(128), "0.502");
}

// Only texts that differ from the light scheme and read as colours go into the dark block. The
// block comes last and indents its declarations by four spaces.
TEST(ColorExportTest, DarkTextsThatDifferGoInTheirMediaBlock)
{
    StyleSettings light;
    StyleSettings dark = light;
    dark.SetText(Field::PreviewBackground, "#101010");
    dark.SetText(Field::PreviewText, "#EEEEEE");
    dark.SetText(Field::LinkColor, "not a colour"); // the light one stays for it
    const std::string text = CssVarsExport::Properties(light, &dark).text;
    const std::string media = "@media (prefers-color-scheme: dark){\r\n  :root{\r\n"
                              "    --page-text:#EEEEEE;\r\n"
                              "    --page-background:#101010;\r\n  }\r\n}\r\n";
    ASSERT_GE(text.size(), media.size());
    EXPECT_EQ(text.substr(text.size() - media.size()), media);
    // ReadProperties reads only the first :root block, so this is the light value: the start-up
    // page background, untouched by the dark one.
    EXPECT_EQ(ReadProperties(text).at("page-background"), "#FFB84D");
    // A dark scheme equal to the light one adds nothing, not even an empty media block.
    EXPECT_EQ(CssVarsExport::Properties(light, &light).text, CssVarsExport::Properties(light).text);
}

TEST(ColorExportTest, FormatsAreNamedByTheirWords)
{
    // Each format's word must lead back to that format, and InfoOf must return the very entry in
    // the table, compared by address.
    for (const ColorExport::FormatInfo& info : ColorExport::Formats()) {
        EXPECT_EQ(ColorExport::FormatByWord(info.word), info.format);
        EXPECT_EQ(&ColorExport::InfoOf(info.format), &info);
    }
    // No format answers to "GPL", so FormatByWord gives an empty result for that spelling.
    EXPECT_FALSE(ColorExport::FormatByWord("GPL"));
}

} // namespace
} // namespace lumetrix
