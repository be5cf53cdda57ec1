#pragma once

#include "Fields.h"

#include <optional>
#include <string>
#include <string_view>

namespace lumetrix {

// The name a colour field goes by outside the program: in custom properties
// (`--scrollbar-face`), design tokens (group `scrollbar`, token `face`) and palettes. Other
// programs and style sheets refer to these names, so they never change once released; a new
// colour field gets a new one.
struct ColorRole {
    std::string_view
        group; // the section as a word of the web: scrollbar, button, textbox, link, page
    std::string_view token; // the part it colours within the group: face, text, visited …

    // "scrollbar-face": the custom property without its two dashes, and the palette name.
    std::string Name() const;
};

// The role of a colour field; nothing for a field of another kind.
std::optional<ColorRole> RoleOf(Field field);

} // namespace lumetrix
