#pragma once

#include "SafeFile.h"
#include "model/Fields.h"
#include "model/StyleSettings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumetrix {

class IniProfile;

// What a scheme file holds: one section of the editor, or all four.
enum class SchemeKind : std::uint8_t { Scroll, Button, Edit, Link, All };

// What the kind item of a file that was read says: one of the kinds, a word that is none of
// them, or no kind at all (no item, or the word "err"): not a scheme file.
enum class SchemeFileKind : std::uint8_t { Scroll, Button, Edit, Link, All, OtherWord, Err };

// "scroll", "button", "edit", "link", "all": the words as stored.
std::string_view SchemeKindWord(SchemeKind kind);
std::optional<SchemeKind> SchemeKindFromWord(std::string_view word);
// The kind item's text (any letter case) as a file kind.
SchemeFileKind SchemeFileKindFromWord(std::string_view word);
// The kind whose fields a file of this file kind loads, if any.
std::optional<SchemeKind> LoadedKind(SchemeFileKind kind);
// The fields a kind holds, as an index range of AllFields() in writing order.
SectionRange SchemeFieldsOf(SchemeKind kind);

struct SchemeContents {
    SchemeFileKind kind = SchemeFileKind::Err;
    std::string kindText; // the kind item as stored, lower-cased, for showing; "err" if absent
    std::string foreColor;
    std::string backColor;
    std::vector<std::pair<Field, std::string>> values; // empty unless the kind is one of five
};

struct SchemeReadResult {
    FileResult file = FileResult::Success(); // a failure: the file could not be read at all
    SchemeContents contents;
};

struct SchemeWriteResult {
    FileResult file = FileResult::Success();
    std::optional<Field> lineBreakIn; // this field's text holds a line break; nothing written
    bool Ok() const { return file.Ok(); }
};

// The colour-scheme file (*.QVN): an INI file with the kind in [KIND] VALUE and the field
// texts in [COLORSETTING] VALUE1..VALUEn, FORECOLORVALUE, BACKCOLORVALUE. Texts are UTF-8
// in memory and GBK in the file (or the file's own UTF-8 or UTF-16). A byte that is no
// character shows in a text as U+F780 + (byte - 0x80) and is written back as that byte.
namespace SchemeFile {

inline constexpr std::string_view kKindSection = "KIND";
inline constexpr std::string_view kKindKey = "VALUE";
inline constexpr std::string_view kSettingSection = "COLORSETTING";
// A scheme file is small; anything larger is refused as too large.
inline constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

using FieldTexts = std::function<std::string(Field)>;

// Stores the kind's fields and the two preview colours into the file, keeping every other
// item and line of an existing file. All items go in one replacement of the file, so a
// failure leaves the old file as it was. texts is asked once per field, in writing order.
SchemeWriteResult Write(const std::string& path, SchemeKind kind, const FieldTexts& texts);
SchemeWriteResult Write(const std::string& path, SchemeKind kind, const StyleSettings& settings);

// Reads a file. A file that cannot be read, or is too large to be a scheme file, gives a
// failure and no contents.
SchemeReadResult Read(const std::string& path);

// The same two steps on a profile in memory.
SchemeContents Parse(const IniProfile& profile);
// Returns the first field whose text holds a line break; the profile is then unchanged.
std::optional<Field> Update(IniProfile& profile, SchemeKind kind, const FieldTexts& texts);

// What opening a file sets, in the open command's order: the preview colours first (every
// file that could be read gives them), then the fields of its kind.
std::vector<std::pair<Field, std::string>> OpenedTexts(const SchemeContents& contents);

// The key that holds a field in a file of that kind (the field table's own column).
std::string_view KeyOf(Field field, SchemeKind kind);

} // namespace SchemeFile
} // namespace lumetrix
