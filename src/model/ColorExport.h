#pragma once

#include "ColorRoles.h"
#include "Fields.h"
#include "StyleSettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the export writers share: the formats, the colours of a scheme as other programs take
// them, and the fields a format leaves out. Every export is UTF-8, unlike the GBK code files:
// the formats are read by today's tools, which expect it.
namespace lumetrix::ColorExport {

enum class Format : std::uint8_t {
    CssVars,     // custom properties in one :root block
    CssVarsCode, // those, then the standard code using var(--…) for each colour
    Dtcg,        // design tokens (JSON)
    Gpl,         // GIMP palette
};

struct FormatInfo {
    Format format;
    std::string_view word;      // as the command line names it
    std::string_view extension; // of the file, with its dot
};

const std::array<FormatInfo, 4>& Formats();
const FormatInfo& InfoOf(Format format);
std::optional<Format> FormatByWord(std::string_view word);

// An opaque sRGB colour, 0..255 per channel.
struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb8& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb8& o) const { return !(*this == o); }
};

// The colour a browser shows for a colour text when it is opaque: hex forms, named colours,
// rgb()/hsl() with full alpha. Nothing for an empty text, a word that is no colour, a
// translucent or transparent colour, the system colours and currentcolor.
std::optional<Rgb8> OpaqueColor(std::string_view text);

// "#rrggbb", lower case, as design tokens write it.
std::string Hex(Rgb8 color);

// A colour field the format could not carry, with its text and the reason.
struct LeftOut {
    Field field;
    std::string text;
    std::string_view reason;
};

struct Output {
    std::string text;
    std::vector<LeftOut> leftOut;
};

// A colour field with a published role and the opaque sRGB colour it holds.
struct OpaqueField {
    const FieldInfo& info;
    ColorRole role;
    Rgb8 color;
};

// The colour fields with a published role that hold an opaque sRGB colour, in field order, for
// the formats that carry nothing else (tokens, palettes); each other one goes to `leftOut`.
std::vector<OpaqueField> OpaqueFields(const StyleSettings& values, std::vector<LeftOut>& leftOut);

// "c1 (scrollbar-face) left out: "transparent" is not an opaque sRGB colour"
std::string Describe(const LeftOut& left);

// Writes `format` for the scheme's one variant. `name` titles a palette.
Output Write(Format format, const StyleSettings& values, std::string_view name);

} // namespace lumetrix::ColorExport
