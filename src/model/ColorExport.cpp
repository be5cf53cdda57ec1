/*
 * Holds the table of export formats and the helpers the writers share: reading a colour text as an
 * opaque 8-bit sRGB colour, collecting the role-bearing fields that hold one, and describing the
 * rest. Write sends a format to its writer, which returns the text together with the fields it
 * left out.
 */
#include "ColorExport.h"

#include "ColorRoles.h"
#include "CssBuilder.h"
#include "CssColor.h"
#include "CssVarsExport.h"
#include "DtcgExport.h"
#include "GplExport.h"

#include <algorithm>
#include <cmath>

namespace lumetrix::ColorExport {

namespace {

// Rows follow the order of Format's enumerators, since InfoOf indexes this array by the enum's
// value.
constexpr std::array<FormatInfo, 4> kFormats = {{
    {Format::CssVars, "css-vars", ".css"},
    {Format::CssVarsCode, "css-vars-code", ".css"},
    {Format::Dtcg, "dtcg", ".tokens.json"},
    {Format::Gpl, "gpl", ".gpl"},
}};

} // namespace

const std::array<FormatInfo, 4>& Formats()
{
    return kFormats;
}

const FormatInfo& InfoOf(Format format)
{
    return kFormats[static_cast<std::size_t>(format)];
}

std::optional<Format> FormatByWord(std::string_view word)
{
    for (const FormatInfo& info : kFormats) {
        if (info.word == word)
            return info.format;
    }
    return std::nullopt;
}

std::optional<Rgb8> OpaqueColor(std::string_view text)
{
    const auto read = CssColor::Read(text);
    // Any alpha below 1 is refused, so even 0.99 opacity gives nothing.
    if (!read || read->a < 1)
        return std::nullopt;
    // Each channel is clamped to 0..255 and rounded to nearest, halves away from zero: 127.5
    // becomes 128.
    const auto channel = [](double value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
    };
    return Rgb8{channel(read->r), channel(read->g), channel(read->b)};
}

std::vector<OpaqueField> OpaqueFields(const StyleSettings& values, std::vector<LeftOut>& leftOut)
{
    std::vector<OpaqueField> fields;
    // Fields without a role are skipped without a word; only role-bearing fields that fail to read
    // go to leftOut, which is appended to, never cleared.
    for (const FieldInfo& info : AllFields()) {
        const auto role = RoleOf(info.field);
        if (!role)
            continue;
        if (const auto color = OpaqueColor(values.Text(info.field)))
            fields.push_back({info, *role, *color});
        else
            leftOut.push_back(
                {info.field, values.Text(info.field), "is not an opaque sRGB colour"});
    }
    return fields;
}

std::string Hex(Rgb8 color)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex = "#";
    for (const std::uint8_t c : {color.r, color.g, color.b}) {
        // High nibble first, then low: 0xAB gives 'a' then 'b'.
        hex += kDigits[c >> 4];
        hex += kDigits[c & 0xF];
    }
    return hex;
}

std::string Describe(const LeftOut& left)
{
    const auto role = RoleOf(left.field);
    // A field without a role gets empty parentheses.
    return JoinTexts({Info(left.field).name, " (", role ? role->Name() : std::string(),
                      ") left out: \"", left.text, "\" ", left.reason});
}

Output Write(Format format, const StyleSettings& values, std::string_view name)
{
    switch (format) {
    case Format::CssVars:
        return CssVarsExport::Properties(values);
    case Format::CssVarsCode:
        return CssVarsExport::Code(values);
    case Format::Dtcg:
        return DtcgExport::Tokens(values);
    case Format::Gpl:
        return GplExport::Palette(values, name);
    }
    // Reached only for a value outside the enumerators: empty text, nothing left out.
    return {};
}

} // namespace lumetrix::ColorExport
