/*
 * Turns unsaved work into a line-based text and parses it back. Write emits the format line, the
 * `file` line and one `name=value` line per field, escaping backslash, CR and LF so that every
 * value fits on one line. Read splits on LF, checks the first line, unescapes each value, and
 * refuses any text that is malformed, names an unknown field, repeats a field or leaves one out.
 */
#include "RecoveryText.h"

#include <vector>

namespace lumetrix {

namespace {

constexpr std::string_view kFirstLine = "Lumetrix recovery 1";
constexpr std::string_view kFileKey = "file";

// Only backslash, LF and CR are escaped. For example, a, backslash, b, LF (four characters) become
// `a\\b\n` (six characters).
std::string Escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A trailing lone backslash has nothing to escape, so the whole text is refused.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        // Any other escape, such as `\t`, is refused, so only Escaped's output reads back.
        default:
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

std::string RecoveryText::Write(const RecoveredWork& work)
{
    std::string text(kFirstLine);
    text += '\n';
    text += std::string(kFileKey) + '=' + Escaped(work.schemePath) + '\n';
    // Fields are written in AllFields() order; Read accepts them in any order.
    for (const FieldInfo& info : AllFields())
        text += std::string(info.name) + '=' + Escaped(work.settings.Text(info.field)) + '\n';
    return text;
}

std::optional<RecoveredWork> RecoveryText::Read(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt; // every line ends: a file cut short is no recovery file
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (lines.empty() || lines.front() != kFirstLine)
        return std::nullopt;
    RecoveredWork work;
    std::vector<bool> seen(kFieldCount, false);
    bool file = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Splitting at the first '=' lets a value hold '=': `file=a=b` gives the key `file` and
        // the value `a=b`.
        const std::size_t equals = lines[i].find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = lines[i].substr(0, equals);
        const auto value = Unescaped(lines[i].substr(equals + 1));
        if (!value)
            return std::nullopt;
        // A repeated `file` line is not refused: the last one wins.
        if (key == kFileKey) {
            work.schemePath = *value;
            file = true;
            continue;
        }
        const auto field = FieldByName(key);
        if (!field || seen[static_cast<std::size_t>(*field)])
            return std::nullopt;
        seen[static_cast<std::size_t>(*field)] = true;
        work.settings.SetText(*field, *value);
    }
    // A text that lacks any field yields nothing.
    for (const bool found : seen) {
        if (!found)
            return std::nullopt;
    }
    if (!file)
        return std::nullopt;
    return work;
}

} // namespace lumetrix
