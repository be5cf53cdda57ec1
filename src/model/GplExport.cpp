#include "GplExport.h"

#include "ColorRoles.h"
#include "CssBuilder.h"

namespace lumetrix::GplExport {

namespace {

// Seven a row: the scrollbar's colours, then the rest in rows of the same width.
constexpr std::string_view kColumns = "7";

std::string Channel(std::uint8_t value)
{
    // GIMP's own layout: right-aligned in three places.
    std::string text = std::to_string(value);
    text.insert(0, 3 - text.size(), ' ');
    return text;
}

} // namespace

ColorExport::Output Palette(const StyleSettings& values, std::string_view name)
{
    ColorExport::Output out;
    std::string title(name.empty() ? std::string_view("Lumetrix") : name);
    for (char& c : title) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    out.text = JoinTexts({"GIMP Palette\nName: ", title, "\nColumns: ", kColumns, "\n#\n"});
    for (const auto& [info, role, color] : ColorExport::OpaqueFields(values, out.leftOut)) {
        out.text += JoinTexts({Channel(color.r), " ", Channel(color.g), " ", Channel(color.b), "\t",
                               role.Name(), "\n"});
    }
    return out;
}

} // namespace lumetrix::GplExport
