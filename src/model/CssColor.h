#pragma once

#include <optional>
#include <string>
#include <string_view>

// The one reader of CSS colour texts: what a CSS engine keeps of a colour text, and the
// colour it takes from it.
namespace lumetrix::CssColor {

// Channels 0..255 and alpha 0..1, before rounding.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// The colour a CSS engine would accept for a colour property, in a canonical form made only
// of characters that are safe anywhere in a style sheet; nothing when an engine would drop
// the declaration. Accepts hex forms (#rgb, #rgba, #rrggbb, #rrggbbaa), the named colours,
// the CSS2 system colours, transparent, currentcolor and the rgb()/rgba()/hsl()/hsla()
// functions; case and surrounding blanks do not matter.
std::optional<std::string> Normalize(std::string_view text);

// The colour a browser takes from a colour text: every form Normalize accepts, channels
// clamped as a browser clamps them. Nothing for a text that is no colour, and for the system
// colours and currentcolor, whose value depends on the platform or the element.
std::optional<Rgba> Read(std::string_view text);

} // namespace lumetrix::CssColor
