#pragma once

#include "ColorExport.h"
#include "StyleSettings.h"

#include <string>

// The colours as CSS custom properties, one per colour field, named by its role
// (`--scrollbar-face`, ColorRoles). CR LF line ends like the other style sheets, UTF-8.
//
// A field whose text a browser takes as a colour (any CSS colour value: hex, a named colour,
// rgb()/hsl(), transparent, a system colour, currentcolor) is written as typed, blanks at
// the ends trimmed. Any other text (empty, "#12345", a stray word) is left out and listed in
// Output::leftOut; the var() code keeps that field's literal text, so both forms style the
// page alike.
namespace lumetrix::CssVarsExport {

// `:root{…}`. With `dark`, the dark texts that differ from the light ones follow in a
// `@media (prefers-color-scheme: dark)` block of their own.
ColorExport::Output Properties(const StyleSettings& values, const StyleSettings* dark = nullptr);

// Properties(), then the standard style sheet with `var(--…)` in place of each colour written
// there. The rules are StandardCss's own; only the colour texts differ.
ColorExport::Output Code(const StyleSettings& values, const StyleSettings* dark = nullptr);

// The text a custom property holds for a colour text; nothing when it is no CSS colour.
std::optional<std::string> PropertyValue(std::string_view text);

} // namespace lumetrix::CssVarsExport
