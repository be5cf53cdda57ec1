#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lumetrix {

// Every style field of the editor, in writing order: scroll, button, edit, link, then the two
// preview colours. Each field's scheme-file keys are columns of its row, not its position.
// clang-format off
enum class Field : std::uint8_t {
    // scroll
    ScrollHighlight, Scroll3dLight, ScrollFace, ScrollArrow, ScrollShadow, ScrollDarkShadow,
    ScrollBase, PageCursor,
    // button
    ButtonBackground, ButtonText, ButtonTopLeftBorder, ButtonBottomRightBorder, ButtonCursor,
    ButtonFonts, ButtonFontSize, ButtonBorderWidth, ButtonBorderStyle, ButtonFontWeight,
    ButtonDecoration,
    // edit
    EditBackground, EditText, EditTopLeftBorder, EditBottomRightBorder, EditFontWeight,
    EditDecoration, EditCursor, EditFonts, EditFontSize, EditBorderWidth, EditBorderStyle,
    EditAlign,
    // link
    LinkColor, LinkFontSize, LinkDecoration, HoverColor, HoverFontSize, HoverDecoration,
    ActiveColor, ActiveFontSize, ActiveDecoration, VisitedColor, VisitedFontSize,
    VisitedDecoration,
    // preview
    PreviewText, PreviewBackground,
};
// clang-format on

inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::PreviewBackground) + 1;
// All but the two preview colours, which come last.
inline constexpr std::size_t kSectionFieldCount = static_cast<std::size_t>(Field::PreviewText);

enum class Section : std::uint8_t { Scroll, Button, Edit, Link, Preview };
inline constexpr std::size_t kSectionCount = 5;

enum class FieldKind : std::uint8_t { Colour, Size, Width, Word, FontList, Pointer };

struct WordList {
    std::string_view name;
    const std::string_view* words;
    int size;

    constexpr std::string_view At(int position) const { return words[position - 1]; } // 1-based
};

// What the window shows and says of a field besides its text.
struct FieldView {
    std::string_view hint; // what panel 0 says over the field; empty: nothing
    // What a screen reader calls the field, and, after their action, its buttons: the second
    // is clear outside the field's page ("按钮背景颜色" where the caption says "背景颜色:").
    std::string_view spokenName;
    std::string_view buttonSubject;
    std::string_view labelName; // the form name of its caption
    // Colour fields: the colour-dialog button beside it; font and pointer fields: their tool.
    std::string_view selectButton;
    std::string_view selectHint;
    std::string_view getButton; // colour fields: the screen picker's button
};

// The hint of every screen picker button.
inline constexpr std::string_view kCaptureColorHint = "单击可以全屏捕获颜色。";

struct FieldInfo {
    Field field;
    std::string_view name; // the control's form name
    Section section;
    FieldKind kind;
    std::string_view label;            // the caption beside the field
    std::string_view startText;        // also the default for a key missing from a scheme file
    const WordList* words;             // list fields only
    int startPosition;                 // list fields only, 1-based
    int spinBound;                     // size and width fields only
    std::string_view resetText;        // what a double-click writes; empty: no reset
    std::string_view schemeKey;        // its key in a scheme file of all sections
    std::string_view sectionSchemeKey; // its key in a scheme file of its own section
    FieldView view;
};

const std::array<FieldInfo, kFieldCount>& AllFields();
const FieldInfo& Info(Field field);
std::optional<Field> FieldByName(std::string_view name);

// Index range of a section's fields within AllFields(), in writing order.
struct SectionRange {
    std::size_t first;
    std::size_t count;
};
SectionRange FieldsOf(Section section);

namespace WordLists {
extern const WordList Decoration;
extern const WordList Weight;
extern const WordList BorderStyle;
extern const WordList Align;
extern const WordList Pointer;
} // namespace WordLists

} // namespace lumetrix
