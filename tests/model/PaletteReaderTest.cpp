// Palettes in: GIMP's own palettes, a design-token file written by another tool, and files
// that are no palette, broken or hostile.
#include "model/PaletteReader.h"

#include "Golden.h"
#include "model/JsonReader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace lumetrix {
namespace {

namespace fs = std::filesystem;

// Reads a file whole, in binary. A path that cannot be opened gives an empty string rather than a
// failure.
std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// GIMP's palettes (package gimp-data): every one is read, with as many colours as it has
// colour lines, the first of them as the line says.
TEST(PaletteReaderTest, ReadsGimpsOwnPalettes)
{
    // A fixed system path: without the package the test fails outright instead of being skipped.
    const fs::path folder = "/usr/share/gimp/2.0/palettes";
    ASSERT_TRUE(fs::is_directory(folder)) << "gimp-data is in the test packages";
    // An independent definition of a colour line: three whole numbers, optionally followed by
    // whitespace and a name, with an optional CR before the end of the line.
    const std::regex colourLine(R"(^\s*(\d+)\s+(\d+)\s+(\d+)(\s.*)?\r?$)");
    int palettes = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".gpl")
            continue;
        ++palettes;
        const std::string bytes = ReadAll(entry.path());
        const PaletteRead read = PaletteReader::Read(bytes, entry.path().filename().string());
        ASSERT_TRUE(read.Ok()) << read.error;
        std::istringstream lines(bytes);
        std::string line;
        std::vector<std::smatch> colours;
        std::vector<std::string> kept;
        while (std::getline(lines, line)) {
            std::smatch match;
            // rfind(x, 0) is the starts-with test: the header and '#' comment lines are excluded
            // even if they match. "Name:" and "Columns:" lines never match, so they drop out too.
            if (line.rfind("GIMP", 0) != 0 && line.rfind('#', 0) != 0 &&
                std::regex_match(line, match, colourLine))
                kept.push_back(line);
        }
        // The reader must keep exactly as many colours as this independent count finds, and the
        // first colour's channels must equal the first kept line's numbers.
        ASSERT_EQ(read.colors.size(), kept.size()) << entry.path();
        std::smatch first;
        ASSERT_TRUE(std::regex_match(kept[0], first, colourLine));
        EXPECT_EQ(read.colors[0].r, std::stoi(first[1])) << entry.path();
        EXPECT_EQ(read.colors[0].g, std::stoi(first[2])) << entry.path();
        EXPECT_EQ(read.colors[0].b, std::stoi(first[3])) << entry.path();
    }
    // Requiring ten palettes keeps an almost empty folder from passing the loop vacuously.
    EXPECT_GE(palettes, 10);
}

TEST(PaletteReaderTest, ReadsTheColourTokensOfADesignTokenFile)
{
    // Colours come in file order, named by their dotted token path. A token that cannot be
    // converted is listed in skipped with its path and reason, yet the read still succeeds.
    const PaletteRead read =
        PaletteReader::Read(test::ReadGolden("palette.tokens.json"), "palette.tokens.json");
    ASSERT_TRUE(read.Ok()) << read.error;
    const std::vector<PaletteColor> expected = {
        {0x11, 0x88, 0xCC, "brand.primary"}, {255, 128, 0, "brand.secondary"}, // "none" counts as 0
        {0x11, 0x88, 0xCC, "brand.accent"}, // a reference to brand.primary
        {255, 0, 0, "brand.wide"},          // display-p3 through its hex
        {0x11, 0x22, 0x33, "brand.$root"},  // the earlier drafts' hex text
        {245, 245, 245, "surface.page"},
    };
    EXPECT_EQ(read.colors, expected);
    EXPECT_EQ(read.skipped, (std::vector<std::string>{
                                "$.brand.unconverted.$value: colour space \"oklch\" without a hex "
                                "fallback"}));
}

TEST(PaletteReaderTest, GimpPaletteToleratesItsVariants)
{
    // The tolerated variants in this text include Windows line ends, a comment, a blank line,
    // leading spaces and zeros, and a tab before a name. The trailing space is trimmed from the
    // name, and a line with no name gets an empty one.
    const PaletteRead read = PaletteReader::Read(
        "\xEF\xBB\xBFGIMP Palette\r\nName: x\r\nColumns: 2\r\n# note\r\n\r\n  0 007   9\t"
        "深 蓝 \r\n255 255 255\r\n",
        "v.gpl");
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.colors, (std::vector<PaletteColor>{{0, 7, 9, "深 蓝"}, {255, 255, 255, ""}}));
}

// Builds the large inputs of the limit cases, reserving once so the string grows a single time.
std::string Repeated(std::string_view part, std::size_t times)
{
    std::string text;
    text.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += part;
    return text;
}

// Wraps a type and a raw JSON value as token "t" in group "g", so every error path in these cases
// begins with $.g.t.
std::string Token(std::string_view type, std::string_view value)
{
    return "{\"g\": {\"t\": {\"$type\": \"" + std::string(type) +
           "\", \"$value\": " + std::string(value) + "}}}";
}

// A valid sRGB colour value, used where the failure under test lies elsewhere, as in WrongType or
// the truncated file.
constexpr std::string_view kSrgb = R"({"colorSpace": "srgb", "components": [0, 0.5, 1]})";

// name becomes the instantiated test's suffix through the lambda that ends the list.
struct BadInput {
    const char* name;
    std::string bytes;
    std::string message; // the whole message after the file's name
};

class BadPaletteTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadPaletteTest, IsRefusedWithTheLineOrPath)
{
    const PaletteRead read = PaletteReader::Read(GetParam().bytes, "in.file");
    EXPECT_FALSE(read.Ok());
    EXPECT_TRUE(read.colors.empty());
    EXPECT_EQ(read.error, "in.file: " + GetParam().message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BadPaletteTest, ::testing::Values(
    BadInput{"Empty", "", "not a palette (neither a GIMP palette nor a design-token file)"},
    BadInput{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
             "not a palette (neither a GIMP palette nor a design-token file)"},
    BadInput{"GplNoColours", "GIMP Palette\nName: empty\n#\n", "the palette has no colours"},
    BadInput{"GplAbove255", "GIMP Palette\nName: x\n0 0 0\n12 256 0 bright\n",
             "line 4: a colour value above 255"},
    BadInput{"GplNegative", "GIMP Palette\n-1 0 0\n",
             "line 2: expected a colour: red, green and blue as whole numbers 0-255"},
    BadInput{"GplTruncated", "GIMP Palette\nName: x\n10 20",
             "line 3: expected a colour: red, green and blue as whole numbers 0-255"},
    BadInput{"GplFraction", "GIMP Palette\n0.5 0 0\n",
             "line 2: expected a colour: red, green and blue as whole numbers 0-255"},
    BadInput{"GplNul", std::string("GIMP Palette\n1 2 3 a\n4 5 6 b\0c\n", 29),
             "line 3: a NUL byte: this is no text file"},
    BadInput{"GplNotUtf8", "GIMP Palette\n1 2 3 caf\xE9\n", "line 2: not UTF-8 text"},
    BadInput{"GplManyColours", "GIMP Palette\n" + Repeated("1 2 3\n", 300000),
             "line 10002: more than 10000 colours"},
    BadInput{"GplMillionColours", "GIMP Palette\n" + Repeated("1 2 3\n", 1000000),
             "larger than 2 MiB"},
    BadInput{"TooLarge", "GIMP Palette\n#" + std::string(PaletteReader::kMaxBytes, 'x'),
             "larger than 2 MiB"},
    BadInput{"JsonTruncated", Token("color", kSrgb).substr(0, 60),
             "line 1: the file ends inside a string"},
    BadInput{"JsonDeep", Repeated("[", 100000) + Repeated("]", 100000),
             "line 1: nested deeper than 64 levels"},
    BadInput{"JsonMillionEntries", "{\"a\": [" + Repeated("0,", 999999) + "0]}",
             "line 1: more than 200000 values"},
    BadInput{"JsonTrailingComma", "{\"a\": 1,\n}", "line 2: expected a member name"},
    BadInput{"JsonDuplicate", "{\"a\": 1,\n \"a\": 2}", "line 2: the member \"a\" appears twice"},
    BadInput{"JsonLoneSurrogate", R"({"a": "\ud800"})", "line 1: a \\u escape holds half a character"},
    BadInput{"JsonNotUtf8", "{\"a\": \"\xC0\xAF\"}", "line 1: not UTF-8 text"},
    BadInput{"JsonHugeNumber", "{\n\"a\": 1e999}", "line 2: a number out of range"},
    BadInput{"JsonComment", "{ // note\n}", "line 1: expected a member name"},
    BadInput{"JsonArray", "[1, 2]", "$: a design-token file is a JSON object"},
    BadInput{"TokensNotAnObject", "{\"a\": [1]}", "$.a: a group or token must be a JSON object"},
    BadInput{"ComponentAboveOne",
             Token("color", R"({"colorSpace": "srgb", "components": [0, 1.5, 1]})"),
             "$.g.t.$value.components[1]: must be a number from 0 to 1"},
    BadInput{"ComponentNegative",
             Token("color", R"({"colorSpace": "srgb", "components": [-0.1, 0, 1]})"),
             "$.g.t.$value.components[0]: must be a number from 0 to 1"},
    BadInput{"ComponentAsText",
             Token("color", R"({"colorSpace": "srgb", "components": ["1", 0, 1]})"),
             "$.g.t.$value.components[0]: must be a number from 0 to 1"},
    BadInput{"TwoComponents", Token("color", R"({"colorSpace": "srgb", "components": [0, 1]})"),
             "$.g.t.$value.components: a colour value needs three components"},
    BadInput{"AlphaAboveOne",
             Token("color", R"({"colorSpace": "srgb", "components": [0, 1, 1], "alpha": 2})"),
             "$.g.t.$value.alpha: must be a number from 0 to 1"},
    BadInput{"HexNotAColour",
             Token("color", R"({"colorSpace": "srgb", "components": [0, 1, 1], "hex": "#12345"})"),
             "$.g.t.$value.hex: hex must be a text \"#rrggbb\""},
    BadInput{"UnknownColourSpace",
             Token("color", R"({"colorSpace": "cmyk", "components": [0, 1, 1]})"),
             "$.g.t.$value.colorSpace: unknown colour space \"cmyk\""},
    BadInput{"UnknownValueMember",
             Token("color", R"({"colorSpace": "srgb", "components": [0, 1, 1], "r": 1})"),
             "$.g.t.$value.r: unknown member of a colour value"},
    BadInput{"WrongType", Token("colour", kSrgb), "$.g.t.$type: unknown type \"colour\""},
    BadInput{"TypeNotText", "{\"g\": {\"$type\": 7, \"t\": {\"$value\": \"#fff\"}}}",
             "$.g.$type: $type must be a text"},
    BadInput{"UnknownDollarKey", "{\"g\": {\"t\": {\"$type\": \"color\", \"$value\": \"#fff\", "
                                 "\"$note\": 1}}}",
             "$.g.t.$note: unknown member $note of a token"},
    BadInput{"UnknownGroupKey", "{\"g\": {\"$colour\": 1}}",
             "$.g.$colour: unknown member $colour of a group"},
    BadInput{"DotInName", "{\"a.b\": {\"$type\": \"color\", \"$value\": \"#fff\"}}",
             "$[\"a.b\"]: a name may not hold '{', '}' or '.'"},
    BadInput{"Untyped", "{\"g\": {\"t\": {\"$value\": \"#fff\"}}}",
             "$.g.t: the token has no $type, nor has any group around it"},
    BadInput{"ReferenceLoop", "{\"g\": {\"$type\": \"color\", \"a\": {\"$value\": \"{g.b}\"}, "
                              "\"b\": {\"$value\": \"{g.a}\"}}}",
             "$.g.a.$value: references nested deeper than 16 (a loop?)"},
    BadInput{"ReferenceNowhere", "{\"g\": {\"$type\": \"color\", \"a\": {\"$value\": \"{g.z}\"}}}",
             "$.g.a.$value: the reference {g.z} names no token"},
    BadInput{"NoColourTokens", "{\"s\": {\"$type\": \"number\", \"one\": {\"$value\": 1}}}",
             "the file holds no colour tokens"}),
    [](const auto& param) { return std::string(param.param.name); });
// clang-format on

TEST(PaletteReaderTest, AFileThatCannotBeReadIsNamed)
{
    // A missing file gets a fixed message. For a folder only the leading path is pinned, not the
    // wording after it.
    const PaletteRead missing = PaletteReader::ReadFile("/nonexistent/colours.gpl");
    EXPECT_EQ(missing.error, "/nonexistent/colours.gpl: cannot be read");
    const PaletteRead folder = PaletteReader::ReadFile("/usr/share");
    EXPECT_FALSE(folder.Ok());
    EXPECT_EQ(folder.error.rfind("/usr/share: ", 0), 0u) << folder.error;
}

TEST(JsonReaderTest, ReadsTheValuesOfRfc8259)
{
    const JsonReader::Result result = JsonReader::Parse(
        " {\"a\": [true, false, null, -0.5e1, \"\\u00e9\\ud83d\\ude00\\n\\/\"],\n \"b\": {}} ");
    ASSERT_TRUE(result.value) << result.error;
    const JsonValue& a = *result.value->Member("a");
    ASSERT_EQ(a.items.size(), 5u);
    EXPECT_TRUE(a.items[0].boolean);
    EXPECT_EQ(a.items[1].kind, JsonValue::Kind::Bool);
    EXPECT_EQ(a.items[2].kind, JsonValue::Kind::Null);
    EXPECT_EQ(a.items[3].number, -5);
    EXPECT_EQ(a.items[4].string, "\xC3\xA9\xF0\x9F\x98\x80\n/");
    EXPECT_EQ(result.value->Member("b")->line, 2);
    EXPECT_EQ(result.value->Member("b")->kind, JsonValue::Kind::Object);
    // The depth limit's boundary: 64 nested arrays parse and 65 are refused.
    EXPECT_TRUE(JsonReader::Parse(Repeated("[", 64) + Repeated("]", 64)).value);
    EXPECT_FALSE(JsonReader::Parse(Repeated("[", 65) + Repeated("]", 65)).value);
}

} // namespace
} // namespace lumetrix
