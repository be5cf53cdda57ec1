#include "IniProfile.h"

#include <cerrno>

namespace lumetrix {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// A name that reads back as itself: not empty, no blank at either end (reading trims
// them), no line break.
bool IsPlainName(std::string_view name)
{
    return !name.empty() && !IsBlank(name.front()) && !IsBlank(name.back()) && !HasLineBreak(name);
}

bool IsSectionName(std::string_view name)
{
    return IsPlainName(name) && name.find(']') == std::string_view::npos;
}

bool IsKeyName(std::string_view name)
{
    return IsPlainName(name) && name.find('=') == std::string_view::npos && name[0] != '[' &&
           name[0] != ';';
}

std::string_view EndText(std::uint8_t end)
{
    static constexpr std::string_view kEnds[] = {"", "\n", "\r\n"};
    return kEnds[end];
}

} // namespace

IniProfile::IniProfile(std::string_view text)
{
    if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
        m_utf8Mark = true;
        text.remove_prefix(kUtf8Mark.size());
    }
    bool styleKnown = false;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        std::string_view body = text.substr(0, newline);
        LineEnd end = LineEnd::None;
        if (newline != std::string_view::npos) {
            end = LineEnd::Lf;
            if (!body.empty() && body.back() == '\r') {
                body.remove_suffix(1);
                end = LineEnd::CrLf;
            }
            text.remove_prefix(newline + 1);
        } else {
            text = {};
        }
        if (!styleKnown && end != LineEnd::None) {
            m_newLine = end;
            styleKnown = true;
        }
        m_lines.push_back(ParseLine(std::string(body), end));
    }
}

IniProfile::Line IniProfile::ParseLine(std::string text, LineEnd end)
{
    Line line;
    line.text = std::move(text);
    line.end = end;
    const std::string_view t = line.text;
    std::size_t start = 0;
    while (start < t.size() && IsBlank(t[start]))
        ++start;
    if (start == t.size() || t[start] == ';')
        return line;

    auto trimmed = [&](std::size_t first, std::size_t last) {
        while (first < last && IsBlank(t[first]))
            ++first;
        while (last > first && IsBlank(t[last - 1]))
            --last;
        line.nameBegin = first;
        line.nameEnd = last;
    };
    if (t[start] == '[') {
        const auto close = t.find(']', start + 1);
        if (close != std::string_view::npos) {
            line.kind = LineKind::Header;
            trimmed(start + 1, close);
        }
        return line;
    }
    const auto equals = t.find('=', start);
    if (equals == std::string_view::npos)
        return line;
    line.kind = LineKind::Item;
    trimmed(start, equals);
    line.valueBegin = equals + 1;
    // "KEY = value" is a hand-written line whose blank after '=' is layout. A line written
    // here never has a blank before '=', so a value that starts with blanks keeps them.
    if (equals > start && IsBlank(t[equals - 1])) {
        while (line.valueBegin < t.size() && IsBlank(t[line.valueBegin]))
            ++line.valueBegin;
    }
    return line;
}

std::size_t IniProfile::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == LineKind::Header && SameName(m_lines[i].Name(), section))
            return i;
    }
    return m_lines.size();
}

std::size_t IniProfile::SectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < m_lines.size() && m_lines[i].kind != LineKind::Header)
        ++i;
    return i;
}

std::size_t IniProfile::FindItem(std::size_t header, std::string_view key) const
{
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == LineKind::Item && SameName(m_lines[i].Name(), key))
            return i;
    }
    return std::string::npos;
}

std::optional<std::string_view> IniProfile::Find(std::string_view section,
                                                 std::string_view key) const
{
    const std::size_t header = FindSection(section);
    if (header == m_lines.size())
        return std::nullopt;
    const std::size_t item = FindItem(header, key);
    if (item == std::string::npos)
        return std::nullopt;
    const Line& line = m_lines[item];
    return std::string_view(line.text).substr(line.valueBegin);
}

std::string IniProfile::Read(std::string_view section, std::string_view key,
                             std::string_view fallback) const
{
    return std::string(Find(section, key).value_or(fallback));
}

bool IniProfile::CanHold(std::string_view value)
{
    return !HasLineBreak(value);
}

bool IniProfile::Write(std::string_view section, std::string_view key, std::string_view value)
{
    if (!CanHold(value) || !IsSectionName(section) || !IsKeyName(key))
        return false;
    std::string item;
    item.reserve(key.size() + 1 + value.size());

    const std::size_t header = FindSection(section);
    if (header == m_lines.size()) {
        InsertLine(m_lines.size(), "[" + std::string(section) + "]");
        item.append(key).append("=").append(value);
        InsertLine(m_lines.size(), std::move(item));
        return true;
    }
    if (const std::size_t found = FindItem(header, key); found != std::string::npos) {
        // The key keeps its spelling and indentation; the blanks around '=' go, so that the
        // value reads back exactly.
        Line& line = m_lines[found];
        item.append(line.text, 0, line.nameEnd).append("=").append(value);
        line = ParseLine(std::move(item), line.end);
        return true;
    }
    // A new key goes after the section's last line with any content, so that blank lines
    // that set the section off from the next one stay where they are.
    std::size_t at = SectionEnd(header);
    while (at > header + 1 && m_lines[at - 1].text.find_first_not_of(" \t") == std::string::npos)
        --at;
    item.append(key).append("=").append(value);
    InsertLine(at, std::move(item));
    return true;
}

void IniProfile::InsertLine(std::size_t index, std::string text)
{
    if (index > 0 && m_lines[index - 1].end == LineEnd::None) {
        // A last line ending in a lone CR would lose it to an added LF.
        Line& last = m_lines[index - 1];
        last.end = (!last.text.empty() && last.text.back() == '\r') ? LineEnd::CrLf : m_newLine;
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(index),
                   ParseLine(std::move(text), m_newLine));
}

std::vector<std::string> IniProfile::SectionNames() const
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == LineKind::Header && FindSection(m_lines[i].Name()) == i)
            names.emplace_back(m_lines[i].Name());
    }
    return names;
}

std::vector<std::string> IniProfile::KeyNames(std::string_view section) const
{
    std::vector<std::string> names;
    const std::size_t header = FindSection(section);
    if (header == m_lines.size())
        return names;
    const std::size_t end = SectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (m_lines[i].kind == LineKind::Item && FindItem(header, m_lines[i].Name()) == i)
            names.emplace_back(m_lines[i].Name());
    }
    return names;
}

std::string IniProfile::Text() const
{
    std::size_t size = m_utf8Mark ? kUtf8Mark.size() : 0;
    for (const Line& line : m_lines)
        size += line.text.size() + 2;
    std::string text;
    text.reserve(size);
    if (m_utf8Mark)
        text += kUtf8Mark;
    for (const Line& line : m_lines)
        text.append(line.text).append(EndText(static_cast<std::uint8_t>(line.end)));
    return text;
}

FileResult IniProfile::LoadForUpdate(const std::string& path, IniProfile& profile)
{
    FileBytes file = SafeFile::Read(path, kMaxFileBytes);
    if (!file.result) {
        if (file.result.Error() != ENOENT)
            return file.result;
        file.bytes.clear();
    }
    profile = IniProfile(file.bytes);
    return FileResult::Success();
}

std::string IniProfile::ReadItem(const std::string& path, std::string_view section,
                                 std::string_view key, std::string_view fallback)
{
    const FileBytes file = SafeFile::Read(path, kMaxFileBytes);
    if (!file.result)
        return std::string(fallback);
    return IniProfile(file.bytes).Read(section, key, fallback);
}

FileResult IniProfile::WriteItem(const std::string& path, std::string_view section,
                                 std::string_view key, std::string_view value)
{
    IniProfile profile;
    if (FileResult loaded = LoadForUpdate(path, profile); !loaded)
        return loaded;
    if (!profile.Write(section, key, value))
        return FileResult::Failure("the value or name cannot stand on one INI line");
    return SafeFile::Write(path, profile.Text());
}

} // namespace lumetrix
