#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lumetrix {

// Every style field of the editor. The order is the writing order of the scheme files:
// scroll, button, edit, link, then the two preview colours. An "all" scheme file's key
// number is a field's index + 1, so do not reorder.
// clang-format off
enum class Field : std::uint8_t {
    // scroll
    a1, b1, c1, d1, e1, f1, h1, BodyCursor,
    // button
    But1, But2, But3, But4, ButCursor, FontName, FontSize, LW, LStyle, FontWidth, FontHeight,
    // edit
    Edit1, Edit2, Edit3, Edit4, FontCX, FontSS, editCursor, FontList, EditFontSize, EditLineKD,
    EditBK, Align,
    // link
    Link2, Link2FontSize, Link2SS, Link1, Link1FontSize, Link1SS, Link3, Link3FontSize, Link3SS,
    Link4, Link4FontSize, Link4SS,
    // preview
    ForeColor, BackColor,
};
// clang-format on

inline constexpr std::size_t kFieldCount = 45;
inline constexpr std::size_t kSectionFieldCount = 43; // all but the preview colours

enum class Section : std::uint8_t { Scroll, Button, Edit, Link, Preview };

enum class FieldKind : std::uint8_t { Colour, Size, Width, Word, FontList, Pointer };

struct WordList {
    std::string_view name;
    const std::string_view* words;
    int size;

    std::string_view At(int position) const { return words[position - 1]; } // 1-based
};

struct FieldInfo {
    Field field;
    std::string_view name; // the control's form name
    Section section;
    FieldKind kind;
    std::string_view label;     // the caption beside the field
    std::string_view startText; // also the default for a key missing from a scheme file
    const WordList* words;      // list fields only
    int startPosition;          // list fields only, 1-based
    int spinBound;              // size and width fields only
    std::string_view resetText; // what a double-click writes; empty: no reset
    std::string_view colorTag;  // colour fields only: the picker/redraw tag
};

const std::array<FieldInfo, kFieldCount>& AllFields();
const FieldInfo& Info(Field field);
std::optional<Field> FieldByName(std::string_view name);
std::optional<Field> FieldByColorTag(std::string_view tag);

// Index range of a section's fields within AllFields(), in writing order.
struct SectionRange {
    std::size_t first;
    std::size_t count;
};
SectionRange FieldsOf(Section section);

// The section as stored in scheme files and used by colour operations.
std::string_view SectionKindWord(Section section); // "scroll", "button", "edit", "link"
std::optional<Section> SectionFromKindWord(std::string_view word);

namespace WordLists {
extern const WordList Decoration;
extern const WordList Weight;
extern const WordList BorderStyle;
extern const WordList Align;
extern const WordList Pointer;
} // namespace WordLists

} // namespace lumetrix
