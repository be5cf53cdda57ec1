/*
 * Parses text into a JsonValue tree by recursive descent. Parse builds a Parser over the text, and
 * Document reads one value between blanks and refuses anything after it. Value picks Object,
 * Array, String, Word or Number by the first character, and each of these moves the shared cursor
 * m_at and the LF-counted m_line. Any problem throws the internal Error with its problem, detail,
 * limit and current line, which Parse catches, so a failed parse yields no partial value. Describe
 * words each problem in English.
 */
#include "JsonReader.h"

#include <charconv>
#include <cmath>

namespace lumetrix {

// A linear scan in file order. Object refuses duplicate names, so the first match is the only one.
// Returns null when the name is absent; the pointer stays valid while the members vector is not
// changed.
const JsonValue* JsonValue::Member(std::string_view name) const
{
    for (const auto& [key, value] : members) {
        if (key == name)
            return &value;
    }
    return nullptr;
}

namespace JsonReader {

namespace {

// Thrown only by Fail and caught only in Parse. line is the line the cursor stood on when the
// problem was found, counted from 1.
struct Error {
    JsonProblem problem;
    std::string detail;
    std::size_t limit;
    int line;
};

class Parser final {
public:
    // Keeps only a view, so the text must outlive the parser; each parser reads one document.
    explicit Parser(std::string_view text) : m_text(text) {}

    JsonValue Document()
    {
        SkipBlanks();
        JsonValue value = Value(0);
        SkipBlanks();
        // For example "1 2" fails here as TextAfterValue.
        if (m_at < m_text.size())
            Fail(JsonProblem::TextAfterValue);
        return value;
    }

private:
    // The throw unwinds every nested Value, Object and Array call at once, so callers need no
    // error paths of their own.
    [[noreturn]] void Fail(JsonProblem problem, std::string detail = {},
                           std::size_t limit = 0) const
    {
        throw Error{problem, std::move(detail), limit, m_line};
    }

    bool AtEnd() const { return m_at >= m_text.size(); }
    // Returning '\0' at the end lets callers compare without bounds checks. A real NUL byte in the
    // text is not AtEnd, so it still fails as an unexpected value or a control character.
    char Peek() const { return AtEnd() ? '\0' : m_text[m_at]; }

    // Skips only JSON's four blank characters. Only LF advances m_line, so CRLF counts once and a
    // lone CR not at all.
    void SkipBlanks()
    {
        while (!AtEnd()) {
            const char c = m_text[m_at];
            if (c == '\n')
                ++m_line;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++m_at;
        }
    }

    // `c`, where any of `marks` may stand (said when it is missing).
    void Expect(char c, const char* marks)
    {
        // marks becomes the detail, so ",}" is worded by Describe as "expected ',' or '}'".
        if (Peek() != c)
            Fail(AtEnd() ? JsonProblem::EndsBeforeMark : JsonProblem::ExpectedMark, marks);
        ++m_at;
    }

    JsonValue Value(int depth)
    {
        // Counts every value in the document, containers and scalars alike, so the check holds
        // however flat the file is.
        if (++m_values > kMaxValues)
            Fail(JsonProblem::TooManyValues, {}, kMaxValues);
        JsonValue value;
        // Taken before reading, so a value's line is the one it starts on.
        value.line = m_line;
        switch (Peek()) {
        case '{':
            // Checked before descending. The top value is read at depth 0, so 64 nested containers
            // pass and a 65th fails as TooDeep.
            Nested(depth);
            value.kind = JsonValue::Kind::Object;
            Object(value, depth + 1);
            break;
        case '[':
            Nested(depth);
            value.kind = JsonValue::Kind::Array;
            Array(value, depth + 1);
            break;
        case '"':
            value.kind = JsonValue::Kind::String;
            value.string = String();
            break;
        case 't':
            Word("true");
            value.kind = JsonValue::Kind::Bool;
            value.boolean = true;
            break;
        case 'f':
            Word("false");
            value.kind = JsonValue::Kind::Bool;
            // boolean keeps its default false.
            break;
        case 'n':
            // kind keeps its default Null.
            Word("null");
            break;
        default:
            if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) {
                value.kind = JsonValue::Kind::Number;
                value.number = Number();
                break;
            }
            // Fail does not return, so nothing falls out of the switch here.
            Fail(AtEnd() ? JsonProblem::EndsBeforeValue : JsonProblem::ExpectedValue);
        }
        return value;
    }

    void Nested(int depth) const
    {
        if (depth >= kMaxDepth)
            Fail(JsonProblem::TooDeep, {}, kMaxDepth);
    }

    void Word(std::string_view word)
    {
        // substr stops at the end of the text, so a truncated "tru" compares unequal and fails as
        // ExpectedValue.
        if (m_text.substr(m_at, word.size()) != word)
            Fail(JsonProblem::ExpectedValue);
        m_at += word.size();
    }

    void Object(JsonValue& object, int depth)
    {
        ++m_at; // {
        SkipBlanks();
        // Only an object empty from the start may close here. After a comma a '}' fails as
        // ExpectedMemberName, so trailing commas are refused.
        if (Peek() == '}') {
            ++m_at;
            return;
        }
        while (true) {
            SkipBlanks();
            if (Peek() != '"')
                Fail(AtEnd() ? JsonProblem::EndsInsideObject : JsonProblem::ExpectedMemberName);
            std::string name = String();
            // The lookup scans the members read so far, so the cost grows with the square of a
            // member count, which kMaxValues bounds.
            if (object.Member(name) != nullptr)
                Fail(JsonProblem::DuplicateMember, name);
            SkipBlanks();
            Expect(':', ":");
            SkipBlanks();
            JsonValue member = Value(depth);
            object.members.emplace_back(std::move(name), std::move(member));
            SkipBlanks();
            if (Peek() == ',') {
                ++m_at;
                continue;
            }
            Expect('}', ",}");
            return;
        }
    }

    void Array(JsonValue& array, int depth)
    {
        ++m_at; // [
        SkipBlanks();
        // As with objects, "[1,]" fails: Value meets ']' and reports ExpectedValue.
        if (Peek() == ']') {
            ++m_at;
            return;
        }
        while (true) {
            SkipBlanks();
            array.items.push_back(Value(depth));
            SkipBlanks();
            if (Peek() == ',') {
                ++m_at;
                continue;
            }
            Expect(']', ",]");
            return;
        }
    }

    // Encodes a code point of at most 0x10FFFF as UTF-8 of one to four bytes. For example 0xE9
    // becomes C3 A9: 0xC0|3, then 0x80|0x29.
    static void Append(std::string& out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    unsigned Hex4()
    {
        unsigned code = 0;
        // Exactly four digits. A short escape meets a non-digit, or '\0' at the end, and fails.
        for (int i = 0; i < 4; ++i) {
            const char c = Peek();
            unsigned digit = 0;
            if (c >= '0' && c <= '9')
                digit = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<unsigned>(c - 'A' + 10);
            else
                Fail(JsonProblem::BadUnicodeEscape);
            code = code * 16 + digit;
            ++m_at;
        }
        return code;
    }

    // One UTF-8 sequence as it stands in the file, checked.
    void Utf8(std::string& out)
    {
        const auto lead = static_cast<unsigned char>(m_text[m_at]);
        int length = 0;
        unsigned code = 0;
        // These lead ranges leave out C0 and C1, whose two-byte forms would be overlong, and F5
        // and up, which would pass U+10FFFF. A stray continuation byte as a lead also fails.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            Fail(JsonProblem::NotUtf8);
        }
        if (m_at + static_cast<std::size_t>(length) > m_text.size())
            Fail(JsonProblem::NotUtf8);
        for (int i = 1; i < length; ++i) {
            const auto next =
                static_cast<unsigned char>(m_text[m_at + static_cast<std::size_t>(i)]);
            if ((next & 0xC0) != 0x80)
                Fail(JsonProblem::NotUtf8);
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong three- and four-byte forms and encoded surrogates are refused; valid bytes are
        // copied unchanged.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            Fail(JsonProblem::NotUtf8);
        out.append(m_text.substr(m_at, static_cast<std::size_t>(length)));
        m_at += static_cast<std::size_t>(length);
    }

    std::string String()
    {
        ++m_at; // "
        std::string out;
        while (true) {
            if (AtEnd())
                Fail(JsonProblem::EndsInsideString);
            const char c = m_text[m_at];
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"') {
                ++m_at;
                return out;
            }
            // Raw bytes below 0x20 are refused, with a newline given its own wording.
            if (byte < 0x20)
                Fail(c == '\n' ? JsonProblem::NewlineInString : JsonProblem::ControlCharacter);
            if (byte >= 0x80) {
                Utf8(out);
                continue;
            }
            ++m_at;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash at the very end reads '\0' here and fails as UnknownEscape.
            const char escape = Peek();
            ++m_at;
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                out += escape;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned code = Hex4();
                // A low surrogate with no high one before it is half a character.
                if (code >= 0xDC00 && code <= 0xDFFF)
                    Fail(JsonProblem::HalfCharacter);
                if (code >= 0xD800 && code <= 0xDBFF) {
                    if (m_text.substr(m_at, 2) != "\\u")
                        Fail(JsonProblem::HalfCharacter);
                    m_at += 2;
                    const unsigned low = Hex4();
                    if (low < 0xDC00 || low > 0xDFFF)
                        Fail(JsonProblem::HalfCharacter);
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                Append(out, code);
                break;
            }
            default:
                Fail(JsonProblem::UnknownEscape);
            }
        }
    }

    double Number()
    {
        // The grammar is checked by hand first, then from_chars converts exactly the checked span.
        const std::size_t start = m_at;
        const auto digits = [this] {
            const std::size_t first = m_at;
            while (Peek() >= '0' && Peek() <= '9')
                ++m_at;
            return m_at - first;
        };
        if (Peek() == '-')
            ++m_at;
        // A leading zero stands alone: in "01" the number ends after the 0, and the 1 then fails
        // in the caller.
        if (Peek() == '0')
            ++m_at;
        else if (digits() == 0)
            Fail(JsonProblem::NumberWithoutDigits);
        if (Peek() == '.') {
            ++m_at;
            if (digits() == 0)
                Fail(JsonProblem::NoDigitsAfterPoint);
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_at;
            if (Peek() == '+' || Peek() == '-')
                ++m_at;
            if (digits() == 0)
                Fail(JsonProblem::NoDigitsInExponent);
        }
        double number = 0;
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_at;
        // The scan has already refused a '+' sign and stray characters, so end != last should not
        // occur. Overflow such as "1e400" reports an error code, and the isfinite test also turns
        // any infinity into NumberOutOfRange.
        const auto [end, ec] = std::from_chars(first, last, number);
        if (ec != std::errc() || end != last || !std::isfinite(number))
            Fail(JsonProblem::NumberOutOfRange);
        return number;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    int m_line = 1;
    std::size_t m_values = 0;
};

} // namespace

Result Parse(std::string_view text)
{
    Result result;
    try {
        result.value = Parser(text).Document();
    } catch (const Error& error) {
        result.errorLine = error.line;
        result.problem = error.problem;
        result.detail = error.detail;
        result.limit = error.limit;
        result.error = "line " + std::to_string(error.line) + ": " +
                       Describe(error.problem, error.detail, error.limit);
    }
    return result;
}

std::string Describe(JsonProblem problem, std::string_view detail, std::size_t limit)
{
    // ",}" -> "',' or '}'"
    std::string marks;
    for (const char mark : detail)
        marks += (marks.empty() ? "'" : " or '") + std::string(1, mark) + "'";
    switch (problem) {
    case JsonProblem::None:
        return {};
    case JsonProblem::TextAfterValue:
        return "text after the end of the JSON value";
    case JsonProblem::ExpectedValue:
        return "expected a value";
    case JsonProblem::EndsBeforeValue:
        return "the file ends where a value should be";
    case JsonProblem::ExpectedMemberName:
        return "expected a member name";
    case JsonProblem::EndsInsideObject:
        return "the file ends inside an object";
    case JsonProblem::ExpectedMark:
        return "expected " + marks;
    case JsonProblem::EndsBeforeMark:
        return "the file ends where " + marks + " should be";
    case JsonProblem::TooManyValues:
        return "more than " + std::to_string(limit) + " values";
    case JsonProblem::TooDeep:
        return "nested deeper than " + std::to_string(limit) + " levels";
    case JsonProblem::DuplicateMember:
        return "the member \"" + std::string(detail) + "\" appears twice";
    case JsonProblem::BadUnicodeEscape:
        return "a \\u escape needs four hexadecimal digits";
    case JsonProblem::HalfCharacter:
        return "a \\u escape holds half a character";
    case JsonProblem::NotUtf8:
        return "not UTF-8 text";
    case JsonProblem::EndsInsideString:
        return "the file ends inside a string";
    case JsonProblem::NewlineInString:
        return "a string runs past the end of its line";
    case JsonProblem::ControlCharacter:
        return "a control character inside a string";
    case JsonProblem::UnknownEscape:
        return "an unknown escape in a string";
    case JsonProblem::NumberWithoutDigits:
        return "a number needs digits";
    case JsonProblem::NoDigitsAfterPoint:
        return "a number needs digits after its point";
    case JsonProblem::NoDigitsInExponent:
        return "a number needs digits in its exponent";
    case JsonProblem::NumberOutOfRange:
        return "a number out of range";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

} // namespace JsonReader
} // namespace lumetrix
