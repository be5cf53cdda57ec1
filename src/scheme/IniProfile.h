#pragma once

#include "SafeFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumetrix {

// An INI profile file held as its lines, with the item semantics of the Windows profile
// functions: section and key names match without regard to ASCII case, the first of
// duplicate sections and of duplicate keys wins, blanks around names are tolerated, and a
// line starting with ';' is a comment. Values are bytes, kept exactly. Writing an item
// changes only that item's line (or adds lines for a new item or section); every other
// line stays byte for byte, line ends included.
class IniProfile final {
public:
    IniProfile() = default;
    explicit IniProfile(std::string_view text);

    // The stored value of key in section, if both are present.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    std::string Read(std::string_view section, std::string_view key,
                     std::string_view fallback) const;

    // Sets the value, creating the section and the key as needed. Refuses (returns false and
    // changes nothing) a value that holds a line break, which no INI line can carry, and a
    // section or key name that would not read back as itself.
    bool Write(std::string_view section, std::string_view key, std::string_view value);
    static bool CanHold(std::string_view value);

    std::vector<std::string> SectionNames() const;
    std::vector<std::string> KeyNames(std::string_view section) const;

    // The file text: the lines with their own line ends, and the UTF-8 mark if it had one.
    std::string Text() const;
    // The text began with a UTF-8 byte-order mark; its values are UTF-8, not GBK.
    bool HasUtf8Mark() const { return m_utf8Mark; }

    // One item of one file, each call a whole read or a whole replacement of the file. A
    // file that cannot be read reads as empty; see SafeFile for the write.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
    static std::string ReadItem(const std::string& path, std::string_view section,
                                std::string_view key, std::string_view fallback);
    static FileResult WriteItem(const std::string& path, std::string_view section,
                                std::string_view key, std::string_view value);
    // The current text of a file about to be updated; a missing file is an empty profile.
    static FileResult LoadForUpdate(const std::string& path, IniProfile& profile);

private:
    enum class LineKind : std::uint8_t { Other, Header, Item };
    enum class LineEnd : std::uint8_t { None, Lf, CrLf };

    struct Line {
        std::string text; // without its line end
        LineEnd end = LineEnd::None;
        LineKind kind = LineKind::Other;
        std::size_t nameBegin = 0; // section or key name, blanks trimmed
        std::size_t nameEnd = 0;
        std::size_t valueBegin = 0; // items only

        std::string_view Name() const
        {
            return std::string_view(text).substr(nameBegin, nameEnd - nameBegin);
        }
    };

    static Line ParseLine(std::string text, LineEnd end);
    // Index of the first header named section, or lines count.
    std::size_t FindSection(std::string_view section) const;
    // One past the last line of the section whose header is at index header.
    std::size_t SectionEnd(std::size_t header) const;
    std::size_t FindItem(std::size_t header, std::string_view key) const;
    void InsertLine(std::size_t index, std::string text);

    std::vector<Line> m_lines;
    LineEnd m_newLine = LineEnd::CrLf; // for added lines: the file's own style
    bool m_utf8Mark = false;
};

} // namespace lumetrix
