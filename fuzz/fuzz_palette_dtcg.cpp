// The JSON reader and the design-token reader on any bytes a user could import: a value is
// read within the nesting and count limits, a refusal names the file and the line or JSON
// path, and the colours taken are within the limit and named by their token paths.
#include "model/JsonReader.h"
#include "model/PaletteReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace lumetrix;

constexpr std::string_view kName = "fuzz.tokens.json";

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

int Depth(const JsonValue& value)
{
    int deepest = 0;
    for (const JsonValue& item : value.items)
        deepest = std::max(deepest, Depth(item));
    for (const auto& member : value.members)
        deepest = std::max(deepest, Depth(member.second));
    const bool nested =
        value.kind == JsonValue::Kind::Array || value.kind == JsonValue::Kind::Object;
    return deepest + (nested ? 1 : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The token reader lets a UTF-8 byte-order mark stand before the JSON text.
    std::string_view json = bytes;
    if (json.substr(0, 3) == "\xEF\xBB\xBF")
        json.remove_prefix(3);
    const JsonReader::Result parsed = JsonReader::Parse(json);
    if (parsed.value)
        Check(Depth(*parsed.value) <= JsonReader::kMaxDepth, "nesting beyond the limit was read");
    else
        Check(parsed.error.compare(0, 5, "line ") == 0, "a JSON error names no line");

    const PaletteRead read = PaletteReader::ReadDtcg(bytes, kName);
    if (!read.Ok()) {
        Check(read.error.compare(0, kName.size(), kName) == 0, "a refusal does not name the file");
        const std::string_view where = std::string_view(read.error).substr(kName.size() + 2);
        Check(where.compare(0, 5, "line ") == 0 || where.compare(0, 1, "$") == 0 ||
                  where.compare(0, 8, "larger t") == 0 || where.compare(0, 8, "the file") == 0,
              "a refusal names neither a line nor a JSON path");
        return 0;
    }
    Check(parsed.value.has_value(), "tokens were read from a file that is no JSON");
    Check(!read.colors.empty() && read.colors.size() <= PaletteReader::kMaxColors,
          "the colours taken are not within the limit");
    for (const PaletteColor& color : read.colors)
        Check(!color.name.empty(), "a colour token without its path");
    return 0;
}
