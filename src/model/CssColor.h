#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumetrix::CssColor {

// The colour a CSS engine would accept for a colour property, in a canonical form made only
// of characters that are safe anywhere in a style sheet; nothing when an engine would drop
// the declaration. Accepts hex forms (#rgb, #rgba, #rrggbb, #rrggbbaa), the named colours,
// the CSS2 system colours, transparent, currentcolor and the rgb()/rgba()/hsl()/hsla()
// functions; case and surrounding blanks do not matter.
std::optional<std::string> Normalize(std::string_view text);

} // namespace lumetrix::CssColor
