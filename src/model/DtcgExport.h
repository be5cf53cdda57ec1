#pragma once

#include "ColorExport.h"
#include "StyleSettings.h"

#include <string>

// The colours as design tokens in the Design Tokens Format Module 2025.10 (JSON, UTF-8, LF):
// a group per section (`scrollbar`, `button`, `textbox`, `link`, `page`) and a token per
// colour field (ColorRoles), `$type` "color", `$value` in sRGB with components in 0..1 that
// round back to the hex exactly, `$description` the field's caption.
//
// A token's value is an opaque sRGB colour; a field whose text is none (empty, transparent,
// a translucent colour, a system colour, a word no browser reads) is left out and listed in
// Output::leftOut.
//
// A dark variant is written by the same function into a file of its own: the format's
// resolver swaps such files as contexts of a modifier, which needs the same token paths in
// both, as a sibling group would not give.
namespace lumetrix::DtcgExport {

ColorExport::Output Tokens(const StyleSettings& values);

// A channel 0..255 as a component: the fewest decimals (at most four) that still round back.
std::string Component(std::uint8_t channel);

} // namespace lumetrix::DtcgExport
