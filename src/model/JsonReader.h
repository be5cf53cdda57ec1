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

// Why a text is no JSON. The few that name something carry it apart (Result::detail), so each
// language words them once: Describe in English, the windows in their own.
enum class JsonProblem : unsigned char {
    None,
    TextAfterValue,
    ExpectedValue,
    EndsBeforeValue,
    ExpectedMemberName,
    EndsInsideObject,
    ExpectedMark,     // detail: the marks that may stand here, e.g. ",}"
    EndsBeforeMark,   // detail: as ExpectedMark
    TooManyValues,    // limit: kMaxValues
    TooDeep,          // limit: kMaxDepth
    DuplicateMember,  // detail: the member's name
    BadUnicodeEscape, // fewer than four hexadecimal digits in a Unicode escape
    HalfCharacter,    // a lone surrogate
    NotUtf8,
    EndsInsideString,
    NewlineInString,
    ControlCharacter,
    UnknownEscape,
    NumberWithoutDigits,
    NoDigitsAfterPoint,
    NoDigitsInExponent,
    NumberOutOfRange,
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
    JsonProblem problem = JsonProblem::None;
    std::string detail;
    std::size_t limit = 0;
};

Result Parse(std::string_view text);

// The problem in English, without its line: "the member \"a\" appears twice".
std::string Describe(JsonProblem problem, std::string_view detail, std::size_t limit);

} // namespace JsonReader
} // namespace lumetrix
