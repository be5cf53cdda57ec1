#pragma once

#include "SafeFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumetrix {

// How a profile file stores its text. Windows' profile functions read all four; a file keeps
// its own form when it is updated.
enum class ProfileEncoding : std::uint8_t {
    Gbk,      // no byte-order mark: bytes as the Chinese code page has them
    Utf8Mark, // UTF-8 after a byte-order mark
    Utf16Le,  // UTF-16 after FF FE (Notepad's "Unicode")
    Utf16Be,  // UTF-16 after FE FF
};

// An INI profile file held as its lines, with the item semantics of the Windows profile
// functions: section and key names match without regard to ASCII case, the first of
// duplicate sections and of duplicate keys wins (a line without '=' is a key without a
// value: it reads as the fallback and hides a later line of that key), a line starting with
// ';' is a comment, CR LF,
// LF and a lone CR each end a line, blanks (space, tab, vertical tab, form feed) and ^Z are
// trimmed at both ends of names and values, and a value in a matched pair of quotes reads
// without them. Writing an item changes only that item's line (or adds lines for a new item
// or section); every other line stays byte for byte, line ends included.
//
// A UTF-16 file is held as UTF-8 text (an unpaired surrogate as its three-byte form), so
// that every encoding shares one parser; Text() gives the file's own bytes back.
class IniProfile final {
public:
    IniProfile() = default;
    explicit IniProfile(std::string_view bytes);

    // The value of key in section as the profile functions read it, if both are present.
    // For a UTF-16 file the value is UTF-8; otherwise it is the file's bytes.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
    std::string Read(std::string_view section, std::string_view key,
                     std::string_view fallback) const;

    // Sets the value as the profile function stores it: blanks at its ends dropped. A key
    // whose value already reads as value keeps its line untouched. Refuses (returns false
    // and changes nothing) a value that holds a line break or that the file's encoding
    // cannot hold, and a section or key name that would not read back as itself.
    bool Write(std::string_view section, std::string_view key, std::string_view value);
    bool CanHold(std::string_view value) const;

    // What a value written now reads back as: trimmed, and without a matched pair of quotes.
    static std::string_view ReadsAs(std::string_view value);

    std::vector<std::string> SectionNames() const;
    std::vector<std::string> KeyNames(std::string_view section) const;

    // The file's bytes: the lines with their own line ends, in the file's own encoding.
    std::string Text() const;
    ProfileEncoding Encoding() const { return m_encoding; }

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
    enum class LineEnd : std::uint8_t { None, Lf, CrLf, Cr };

    struct Line {
        std::string text; // without its line end
        LineEnd end = LineEnd::None;
        LineKind kind = LineKind::Other;
        std::size_t nameBegin = 0; // section or key name, blanks trimmed
        std::size_t nameEnd = 0;
        std::size_t valueBegin = 0; // items only: the value as read, trimmed and unquoted
        std::size_t valueEnd = 0;
        bool hasValue = false; // an item line without '=' names a key but holds no value

        std::string_view Name() const
        {
            return std::string_view(text).substr(nameBegin, nameEnd - nameBegin);
        }
        std::string_view Value() const
        {
            return std::string_view(text).substr(valueBegin, valueEnd - valueBegin);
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
    ProfileEncoding m_encoding = ProfileEncoding::Gbk;
    std::string m_oddByte; // a UTF-16 file of odd length: its last byte, kept as it was
};

} // namespace lumetrix
