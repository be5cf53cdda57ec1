/*
 * Keeps an INI profile as its list of lines, so that one key can be read or changed and the rest
 * of the file written back as it was. The constructor picks the encoding from the byte-order mark,
 * decodes UTF-16 to UTF-8 and splits the text into lines that each keep their own line end, and
 * ParseLine records where a header's or key's name and value lie in its line. Lookups ignore ASCII
 * case and take the first section and first key of a name. Write edits one line or inserts new
 * ones, Text joins and re-encodes the lines, and the static functions wrap this around reading and
 * writing a file.
 */
#include "IniProfile.h"

#include <cerrno>

namespace lumetrix {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// The characters the profile functions trim from names and values; ^Z is the end-of-file
// mark that old editors leave behind.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    // Only A to Z are folded, so "COLORS" matches "colors" while the bytes of non-ASCII letters
    // must match exactly.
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

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A name that reads back as itself: not empty, no blank at either end (reading trims
// them), no line break.
bool IsPlainName(std::string_view name)
{
    return !name.empty() && Trimmed(name).size() == name.size() && !HasLineBreak(name);
}

// A ']' inside would end the header early on reading.
bool IsSectionName(std::string_view name)
{
    return IsPlainName(name) && name.find(']') == std::string_view::npos;
}

bool IsKeyName(std::string_view name)
{
    // An '=' would split the key on reading, and a leading '[' or ';' would make the line a header
    // or a comment.
    return IsPlainName(name) && name.find('=') == std::string_view::npos && name[0] != '[' &&
           name[0] != ';';
}

std::string_view EndText(std::uint8_t end)
{
    // Indexed by a LineEnd cast to its number, so the entries follow that enum's values: no end,
    // LF, CR LF, CR.
    static constexpr std::string_view kEnds[] = {"", "\n", "\r\n", "\r"};
    return kEnds[end];
}

// UTF-16 code units to UTF-8; a surrogate without its partner gets the three-byte form of
// its own value, so that the file's exact units come back on writing.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    auto unit = [&](std::size_t i) -> std::uint32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8U) | b : (b << 8U) | a;
    };
    std::string out;
    out.reserve(bytes.size());
    // The condition stops before a lone last byte, which the constructor has already set aside.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::uint32_t cp = unit(i);
        // A high surrogate is joined only with a low one in a whole following unit: D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; otherwise it is written on its own
        // below.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                cp = 0x10000 + ((cp - 0xD800) << 10U) + (low - 0xDC00);
                i += 2;
            }
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6U));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12U));
            out += static_cast<char>(0x80 | ((cp >> 6U) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18U));
            out += static_cast<char>(0x80 | ((cp >> 12U) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6U) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// The code point of the UTF-8 sequence at text[i] and its length, surrogates included;
// nothing for bytes that start no such sequence.
std::optional<std::pair<std::uint32_t, std::size_t>> NextCodePoint(std::string_view text,
                                                                   std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80)
        return std::make_pair(std::uint32_t{lead}, std::size_t{1});
    std::size_t length = 0;
    std::uint32_t cp = 0;
    // least is the smallest value each length may carry, which rejects overlong forms such as C0
    // 80 for U+0000.
    std::uint32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1FU, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0FU, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07U, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (i + length > text.size())
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6U) | (next & 0x3FU);
    }
    // Values D800 to DFFF are accepted, so a lone surrogate that Utf16ToUtf8 wrote in three bytes
    // reads back as its own unit.
    if (cp < least || cp > 0x10FFFF)
        return std::nullopt;
    return std::make_pair(cp, length);
}

// True only when the whole text splits into sequences NextCodePoint accepts; empty text is true.
bool IsUtf16Text(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto next = NextCodePoint(text, i);
        if (!next)
            return false;
        i += next->second;
    }
    return true;
}

// The inverse of Utf16ToUtf8, for text that IsUtf16Text accepts.
std::string Utf8ToUtf16(std::string_view text, bool bigEndian)
{
    std::string out;
    out.reserve(text.size() * 2);
    auto put = [&](std::uint32_t unit) {
        const auto high = static_cast<char>(unit >> 8U);
        const auto low = static_cast<char>(unit & 0xFFU);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto next = NextCodePoint(text, i);
        if (!next)
            break;
        const std::uint32_t cp = next->first;
        // For 0x1F600 the offset 0xF600 splits into 0xD800 + 0x3D = D83D and 0xDC00 + 0x200 =
        // DE00.
        if (cp >= 0x10000) {
            put(0xD800 + ((cp - 0x10000) >> 10U));
            put(0xDC00 + ((cp - 0x10000) & 0x3FFU));
        } else {
            put(cp);
        }
        i += next->second;
    }
    return out;
}

bool IsUtf16(ProfileEncoding encoding)
{
    return encoding == ProfileEncoding::Utf16Le || encoding == ProfileEncoding::Utf16Be;
}

} // namespace

IniProfile::IniProfile(std::string_view bytes)
{
    std::string decoded;
    std::string_view text = bytes;
    // A UTF-8 mark only sets the encoding and is cut off; the remaining bytes, like those of a
    // file without a mark, are kept undecoded.
    if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
        m_encoding = ProfileEncoding::Utf8Mark;
        text.remove_prefix(kUtf8Mark.size());
    } else if (bytes.substr(0, 2) == kUtf16LeMark || bytes.substr(0, 2) == kUtf16BeMark) {
        const bool bigEndian = bytes.substr(0, 2) == kUtf16BeMark;
        m_encoding = bigEndian ? ProfileEncoding::Utf16Be : ProfileEncoding::Utf16Le;
        std::string_view units = bytes.substr(2);
        // An odd trailing byte cannot form a unit; it is kept in m_oddByte and put back after the
        // units by Text.
        if (units.size() % 2 != 0) {
            m_oddByte = std::string(units.substr(units.size() - 1));
            units.remove_suffix(1);
        }
        decoded = Utf16ToUtf8(units, bigEndian);
        text = decoded;
    }

    bool styleKnown = false;
    while (!text.empty()) {
        const auto brk = text.find_first_of("\r\n");
        const std::string_view body = text.substr(0, brk);
        LineEnd end = LineEnd::None;
        if (brk == std::string_view::npos) {
            text = {};
        } else if (text[brk] == '\n') {
            end = LineEnd::Lf;
            text.remove_prefix(brk + 1);
        } else if (brk + 1 < text.size() && text[brk + 1] == '\n') {
            end = LineEnd::CrLf;
            text.remove_prefix(brk + 2);
        } else {
            end = LineEnd::Cr;
            text.remove_prefix(brk + 1);
        }
        // The first line end met becomes the style for lines Write inserts; text without any break
        // leaves m_newLine as it was.
        if (!styleKnown && end != LineEnd::None) {
            m_newLine = end;
            styleKnown = true;
        }
        // Text ending in a break adds no empty last line, since the loop stops once nothing
        // remains.
        m_lines.push_back(ParseLine(std::string(body), end));
    }
}

std::string_view IniProfile::ReadsAs(std::string_view value)
{
    // Trimming comes first, so in Face = 'Arial' the quotes stand at both ends and Arial is read;
    // a quote at one end only is kept.
    value = Trimmed(value);
    // The pair goes only where no such quote stands inside: a font list such as
    // "Times New Roman", "Arial" would otherwise lose its inner quotes' partners.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front() &&
        value.substr(1, value.size() - 2).find(value.front()) == std::string_view::npos) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

IniProfile::Line IniProfile::ParseLine(std::string text, LineEnd end)
{
    Line line;
    line.text = std::move(text);
    line.end = end;
    // Names and values are kept as offsets into line.text, not views, so they stay right when the
    // Line is moved or copied.
    const std::string_view t = line.text;
    std::size_t start = 0;
    while (start < t.size() && IsBlank(t[start]))
        ++start;
    // Blank lines and lines whose first non-blank character is ';' keep the Line's default kind
    // and no name.
    if (start == t.size() || t[start] == ';')
        return line;

    auto trimmed = [&](std::size_t first, std::size_t last) {
        const std::string_view name = Trimmed(t.substr(first, last - first));
        line.nameBegin = name.empty() ? first : static_cast<std::size_t>(name.data() - t.data());
        line.nameEnd = line.nameBegin + name.size();
    };
    if (t[start] == '[') {
        const auto close = t.find(']', start + 1);
        // Without a closing bracket the line is neither header nor key, so lookups pass over
        // "[abc"; text after the ']' is ignored, so "[ Colors ] x" names Colors.
        if (close != std::string_view::npos) {
            line.kind = LineKind::Header;
            trimmed(start + 1, close);
        }
        return line;
    }
    line.kind = LineKind::Item;
    const auto equals = t.find('=', start);
    if (equals == std::string_view::npos) {
        // The profile functions take the whole line for a key that has no value.
        trimmed(start, t.size());
        // hasValue stays false, so Find and KeyNames pass this key over, while Write still finds
        // its line and replaces it.
        line.valueBegin = line.valueEnd = t.size();
        return line;
    }
    line.hasValue = true;
    trimmed(start, equals);
    const std::string_view value = ReadsAs(t.substr(equals + 1));
    // An empty value is placed at the line's end: "Face=" gives valueBegin = valueEnd = 5.
    line.valueBegin = value.empty() ? t.size() : static_cast<std::size_t>(value.data() - t.data());
    line.valueEnd = line.valueBegin + value.size();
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
    // FindSection gives the first section of the name, so keys in a later section of the same name
    // are not read.
    const std::size_t header = FindSection(section);
    if (header == m_lines.size())
        return std::nullopt;
    const std::size_t item = FindItem(header, key);
    // A key line without '=' counts as absent and the fallback is used.
    if (item == std::string::npos || !m_lines[item].hasValue)
        return std::nullopt;
    return m_lines[item].Value();
}

std::string IniProfile::Read(std::string_view section, std::string_view key,
                             std::string_view fallback) const
{
    return std::string(Find(section, key).value_or(fallback));
}

bool IniProfile::CanHold(std::string_view value) const
{
    // A UTF-16 file takes only text that decodes fully, since Utf8ToUtf16 drops everything from
    // the first byte that starts no sequence.
    return !HasLineBreak(value) && (!IsUtf16(m_encoding) || IsUtf16Text(value));
}

bool IniProfile::Write(std::string_view section, std::string_view key, std::string_view value)
{
    // Section and key must also pass CanHold so a UTF-16 file can encode them, and the name checks
    // make them read back as written.
    if (!CanHold(value) || !CanHold(section) || !CanHold(key) || !IsSectionName(section) ||
        !IsKeyName(key))
        return false;
    const std::size_t header = FindSection(section);
    const std::size_t found = header == m_lines.size() ? std::string::npos : FindItem(header, key);
    // An unchanged value keeps its line as it stands: its blanks, quotes and spelling.
    if (found != std::string::npos && m_lines[found].hasValue && m_lines[found].Value() == value)
        return true;

    value = Trimmed(value);
    std::string item;
    item.reserve(key.size() + 1 + value.size());
    if (header == m_lines.size()) {
        // A missing section is appended at the end with its key; InsertLine gives the old last
        // line an end first, so the header starts its own line.
        InsertLine(m_lines.size(), "[" + std::string(section) + "]");
        item.append(key).append("=").append(value);
        InsertLine(m_lines.size(), std::move(item));
        return true;
    }
    if (found != std::string::npos) {
        // The key keeps its spelling and indentation.
        Line& line = m_lines[found];
        // Everything after the name is replaced: "  Face = 1" written with 2 becomes "  Face=2"
        // and keeps its old line end.
        item.append(line.text, 0, line.nameEnd).append("=").append(value);
        line = ParseLine(std::move(item), line.end);
        return true;
    }
    // A new key goes after the section's last line with any content, so that blank lines
    // that set the section off from the next one stay where they are.
    std::size_t at = SectionEnd(header);
    // With a header, a=1 and two blank lines before the next header, at steps back to the first
    // blank line so the key follows a=1; it never passes the header.
    while (at > header + 1 && Trimmed(m_lines[at - 1].text).empty())
        --at;
    item.append(key).append("=").append(value);
    InsertLine(at, std::move(item));
    return true;
}

void IniProfile::InsertLine(std::size_t index, std::string text)
{
    // A previous line with no end, as the file's last line may be, gets m_newLine so the inserted
    // text does not join it.
    if (index > 0 && m_lines[index - 1].end == LineEnd::None)
        m_lines[index - 1].end = m_newLine;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(index),
                   ParseLine(std::move(text), m_newLine));
}

std::vector<std::string> IniProfile::SectionNames() const
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // A header is listed only where it is the first of its name, so a repeated section appears
        // once.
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
        // Key lines without '=' and later repeats of a key are left out, matching what Find can
        // read.
        if (m_lines[i].kind == LineKind::Item && m_lines[i].hasValue &&
            FindItem(header, m_lines[i].Name()) == i)
            names.emplace_back(m_lines[i].Name());
    }
    return names;
}

std::string IniProfile::Text() const
{
    std::size_t size = kUtf8Mark.size();
    for (const Line& line : m_lines)
        size += line.text.size() + 2;
    std::string text;
    text.reserve(size);
    if (m_encoding == ProfileEncoding::Utf8Mark)
        text += kUtf8Mark;
    for (const Line& line : m_lines)
        text.append(line.text).append(EndText(static_cast<std::uint8_t>(line.end)));
    if (!IsUtf16(m_encoding))
        return text;
    const bool bigEndian = m_encoding == ProfileEncoding::Utf16Be;
    // The joined text is encoded back with the same mark, and the odd byte set aside on reading
    // follows the units.
    return std::string(bigEndian ? kUtf16BeMark : kUtf16LeMark) + Utf8ToUtf16(text, bigEndian) +
           m_oddByte;
}

FileResult IniProfile::LoadForUpdate(const std::string& path, IniProfile& profile)
{
    FileBytes file = SafeFile::Read(path, kMaxFileBytes);
    if (!file.result) {
        // A missing file gives an empty profile, so WriteItem creates the file; any other read
        // error is passed on.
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
    // Any read failure, a missing file included, gives the fallback.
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
    // Write refuses line breaks, names that would not read back and, for UTF-16 files, text that
    // cannot be encoded; the file is then left untouched.
    if (!profile.Write(section, key, value))
        return FileResult::Failure("the value or name cannot stand on one INI line");
    // The whole profile is read, changed in memory and written back, so the other lines keep their
    // text and line ends.
    return SafeFile::Write(path, profile.Text());
}

} // namespace lumetrix
