#pragma once

#include "ColorExport.h"
#include "StyleSettings.h"

#include <string>
#include <string_view>

// The colours as a GIMP palette (the format GIMP, Inkscape and Krita read): the
// "GIMP Palette" line, `Name:`, `Columns:`, then `R G B<TAB>name` per colour field, named by
// its role (ColorRoles). UTF-8, LF line ends (GIMP's reader keeps a CR in the names).
//
// A palette holds opaque sRGB colours only: a field whose text is none is left out and listed
// in Output::leftOut. A dark variant would be a palette of its own, as GIMP keeps one colour
// per name.
namespace lumetrix::GplExport {

// `name` heads the palette; line breaks in it become blanks.
ColorExport::Output Palette(const StyleSettings& values, std::string_view name);

} // namespace lumetrix::GplExport
