/*
 * Writes the opaque colour fields as a JSON design-token document. ColorExport::OpaqueFields
 * yields each field with its role and colour and fills leftOut with the rest. Tokens opens a group
 * object whenever role.group changes from the previous field. It then writes one token per field,
 * using Component for the sRGB components, ColorExport::Hex for the hex and the field's caption as
 * description.
 */
#include "DtcgExport.h"

#include "ColorRoles.h"
#include "CssBuilder.h"

#include <charconv>

namespace lumetrix::DtcgExport {

namespace {

std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            static constexpr char kDigits[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += kDigits[byte >> 4];
            quoted += kDigits[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

// The caption without the colon the page puts after it.
std::string_view Caption(Field field)
{
    std::string_view label = Info(field).label;
    if (!label.empty() && label.back() == ':')
        label.remove_suffix(1);
    return label;
}

} // namespace

std::string Component(std::uint8_t channel)
{
    char buffer[16];
    // Four fixed decimals, then trailing zeros and a bare point are dropped: 128 gives 0.50196,
    // "0.5020", then "0.502"; 255 gives "1.0000", then "1"; 0 gives "0".
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, channel / 255.0, std::chars_format::fixed, 4);
    // A failed conversion yields an empty text.
    std::string text(buffer, ec == std::errc() ? end : buffer);
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

ColorExport::Output Tokens(const StyleSettings& values)
{
    ColorExport::Output out;
    std::string text = "{";
    std::string_view openGroup;
    bool firstToken = true;
    for (const auto& [info, role, color] : ColorExport::OpaqueFields(values, out.leftOut)) {
        // Closes the previous group first, except before the first group; firstToken resets so a
        // group's first token takes no leading comma.
        if (role.group != openGroup) {
            text += JoinTexts(
                {openGroup.empty() ? "" : "\n  },", "\n  ", JsonString(role.group), ": {"});
            openGroup = role.group;
            firstToken = true;
        }
        text +=
            JoinTexts({firstToken ? "" : ",", "\n    ", JsonString(role.token), ": {",
                       "\n      \"$type\": \"color\",",
                       "\n      \"$value\": {\n        \"colorSpace\": \"srgb\",",
                       "\n        \"components\": [", Component(color.r), ", ", Component(color.g),
                       ", ", Component(color.b), "],", "\n        \"hex\": \"",
                       ColorExport::Hex(color), "\"\n      },",
                       "\n      \"$description\": ", JsonString(Caption(info.field)), "\n    }"});
        firstToken = false;
    }
    // With no token at all, the document is "{}" plus a line end.
    text += openGroup.empty() ? "}\n" : "\n  }\n}\n";
    out.text = std::move(text);
    return out;
}

} // namespace lumetrix::DtcgExport
