#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumetrix {

// A JSON value as RFC 8259 defines it. Objects keep their members in file order (a duplicate
// name is refused); every value knows the line it starts on.
struct JsonValue {
    enum class Kind : unsigned char { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string string;
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;
    int line = 1;

    const JsonValue* Member(std::string_view name) const;
};

// A strict reader with limits, for files from anywhere: UTF-8 text only, no comments, no
// trailing commas, numbers a double holds. Nesting deeper than kMaxDepth or more than
// kMaxValues values in all are refused, so no file can exhaust the stack or the memory.
namespace JsonReader {

inline constexpr int kMaxDepth = 64;
inline constexpr std::size_t kMaxValues = 200000;

struct Result {
    std::optional<JsonValue> value;
    std::string error; // "line 3: …" when there is no value
    int errorLine = 0;
    std::string errorMessage; // the error without its line
};

Result Parse(std::string_view text);

} // namespace JsonReader
} // namespace lumetrix
